#pragma once
// Designer data and media by name.
//
// Resources::Load<T>("GamePlaySettings") reads assets/settings/GamePlaySettings.json (else
// assets/GamePlaySettings.json, so "UIThemes/DefaultTheme" is assets/UIThemes/DefaultTheme.json)
// into a T through `from_json(const nlohmann::json&, T&)`, once, and caches it. This is the one
// place designer files are read: a file that is missing, is not JSON, or holds a record of the
// wrong shape is refused here with a message naming the file (and the member). Sprites and
// sounds come from the registry the art generator fills at start-up.
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/DesignerData.h"
#include "engine/Media.h"

namespace engine {

class Resources {
public:
    /// The assets folder: $TESSEL_ASSETS, else the one set at start-up, else the source tree's.
    static std::string AssetsDir();
    static void SetAssetsDir(const std::string& dir);
    /// Path of the JSON file for a resource name, or "" when no file exists.
    static std::string PathFor(const std::string& name);

    /// The parsed JSON of a resource, cached; null (with one message on stderr) when the file
    /// is missing or is not valid JSON.
    static const nlohmann::json* LoadJson(const std::string& name);

    /// The resource as a record; null when the file is missing, malformed or of the wrong
    /// shape (one message on stderr names the file and the member).
    template <class T>
    static std::shared_ptr<const T> Load(const std::string& name) {
        std::string error;
        auto value = TryLoad<T>(name, error);
        if (!value) Report(error);
        return value;
    }

    /// The same without a message: null with `error` naming the file and the member at fault
    /// (start-up checks report it themselves). A record is read strictly: see DesignerData.h.
    template <class T>
    static std::shared_ptr<const T> TryLoad(const std::string& name, std::string& error) {
        auto key = std::make_pair(std::type_index(typeid(T)), name);
        auto& cache = Cache();
        if (auto it = cache.find(key); it != cache.end()) return std::static_pointer_cast<const T>(it->second);
        const nlohmann::json* j = LoadJsonQuietly(name, error);
        if (!j) return nullptr;
        auto value = std::make_shared<T>();
        std::string fault;
        if (!Convert(*j, *value, fault)) {
            error = "resource file " + PathFor(name) + ": " + fault;
            return nullptr;
        }
        cache[key] = value;
        return value;
    }

    /// Forgets every cached record (tests; a language or theme reload).
    static void ClearCache();
    /// The last load problem, for start-up checks ("" when none).
    static const std::string& LastError();

    /// A text file under the assets folder (e.g. "lang/en.xml"); false when unreadable or when
    /// the path leads outside the folder.
    static bool ReadText(const std::string& relativePath, std::string& out);
    /// Whether a path names something inside the assets folder: relative, and no ".." part.
    /// Designer data that names a file elsewhere is refused with it.
    static bool IsAssetPath(const std::string& relativePath);

private:
    template <class T>
    static bool Convert(const nlohmann::json& j, T& out, std::string& error) {
        try {
            data::Read(j, out);
            return true;
        } catch (const std::exception& e) {
            error = e.what();
            return false;
        }
    }
    static const nlohmann::json* LoadJsonQuietly(const std::string& name, std::string& error);
    static void Report(const std::string& error);
    static std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>>& Cache();
};

/// The sprites and sounds of the running game, by name.
class Assets {
public:
    static void AddSprite(const std::string& name, SpriteRef sprite);
    static void AddSound(const std::string& name, AudioClipRef clip);
    /// The sprite of that name, or null.
    static SpriteRef Sprite(const std::string& name);
    static AudioClipRef Sound(const std::string& name);
    static bool HasSprite(const std::string& name);
    static std::vector<std::string> SpriteNames();
    static void Clear();
};

}  // namespace engine

// JSON forms of the engine's value types, for designer data.
namespace engine {
void from_json(const nlohmann::json& j, Color& c);
void to_json(nlohmann::json& j, const Color& c);
void from_json(const nlohmann::json& j, Vector2& v);
void from_json(const nlohmann::json& j, Vector3& v);
}  // namespace engine
