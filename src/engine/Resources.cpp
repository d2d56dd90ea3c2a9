/*
 * Finds designer JSON and text files under the assets folder and keeps parsed results in memory,
 * beside by-name registries of sprites and sounds. A typed load in the header gets its tree from
 * LoadJsonQuietly, which resolves the path, parses the file and stores it; the header then
 * converts the tree and caches the record by type and name. The from_json functions at the end
 * throw on a wrong shape, and Convert turns that into the error text. Failures are not cached, so
 * a later call tries the file again.
 */
#include "engine/Resources.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unordered_map>

namespace engine {

namespace {
std::string gAssetsDir;
std::string gLastError;
// Allocated on first use and never deleted, so static initialisers and destructors elsewhere can
// still use the map.
std::unordered_map<std::string, SpriteRef>& Sprites() {
    static auto* m = new std::unordered_map<std::string, SpriteRef>();
    return *m;
}
std::unordered_map<std::string, AudioClipRef>& Sounds() {
    static auto* m = new std::unordered_map<std::string, AudioClipRef>();
    return *m;
}
std::map<std::string, nlohmann::json>& JsonCache() {
    static auto* m = new std::map<std::string, nlohmann::json>();
    return *m;
}
bool FileExists(const std::string& p) {
    std::ifstream f(p);
    return f.good();
}
}  // namespace

std::string Resources::AssetsDir() {
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("TESSEL_ASSETS"); env && *env) return env;
    if (!gAssetsDir.empty()) return gAssetsDir;
    return std::string(TESSEL_SOURCE_DIR) + "/assets";
}

void Resources::SetAssetsDir(const std::string& dir) { gAssetsDir = dir; }

std::string Resources::PathFor(const std::string& name) {
    const std::string base = AssetsDir();
    // The settings folder is tried first, so its file wins when both exist.
    for (const std::string& p : {base + "/settings/" + name + ".json", base + "/" + name + ".json"})
        if (FileExists(p)) return p;
    return "";
}

const nlohmann::json* Resources::LoadJsonQuietly(const std::string& name, std::string& error) {
    auto& cache = JsonCache();
    // std::map nodes stay put when others are added, so the returned pointer holds until
    // ClearCache.
    if (auto it = cache.find(name); it != cache.end()) return &it->second;
    const std::string path = Resources::PathFor(name);
    if (path.empty()) {
        const std::string base = Resources::AssetsDir();
        error = "resource \"" + name + "\" is missing: neither " + base + "/settings/" + name + ".json nor " + base + "/" +
                name + ".json exists";
        return nullptr;
    }
    std::ifstream in(path);
    // With exceptions off, bad input gives a discarded value instead of throwing; an empty file
    // ends up there too.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded()) {
        error = "resource file " + path + " is not valid JSON";
        return nullptr;
    }
    return &(cache[name] = std::move(j));
}

const nlohmann::json* Resources::LoadJson(const std::string& name) {
    std::string error;
    const nlohmann::json* j = LoadJsonQuietly(name, error);
    if (!j) Report(error);
    return j;
}

void Resources::Report(const std::string& error) {
    gLastError = error;
    std::fprintf(stderr, "tessel: %s\n", error.c_str());
}

// The type is part of the key, so one file can be cached as two record types without either being
// cast to the wrong one.
std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>>& Resources::Cache() {
    static auto* m = new std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>>();
    return *m;
}

// Records already handed out live on through their shared_ptr, but raw pointers from LoadJson
// dangle after this.
void Resources::ClearCache() {
    Cache().clear();
    JsonCache().clear();
}

const std::string& Resources::LastError() { return gLastError; }

bool Resources::IsAssetPath(const std::string& relativePath) {
    if (relativePath.empty() || relativePath[0] == '/' || relativePath[0] == '\\') return false;
    size_t start = 0;
    // Compares whole parts: "lang/../x" is refused at its second part, while "a..b" passes.
    while (start <= relativePath.size()) {
        size_t end = relativePath.find_first_of("/\\", start);
        if (end == std::string::npos) end = relativePath.size();
        if (relativePath.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

bool Resources::ReadText(const std::string& relativePath, std::string& out) {
    if (!IsAssetPath(relativePath)) return false;
    // Binary mode keeps line endings as stored. An empty file succeeds with an empty string.
    std::ifstream in(AssetsDir() + "/" + relativePath, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

void Assets::AddSprite(const std::string& name, SpriteRef sprite) { Sprites()[name] = std::move(sprite); }
void Assets::AddSound(const std::string& name, AudioClipRef clip) { Sounds()[name] = std::move(clip); }
SpriteRef Assets::Sprite(const std::string& name) {
    auto it = Sprites().find(name);
    return it == Sprites().end() ? nullptr : it->second;
}
AudioClipRef Assets::Sound(const std::string& name) {
    auto it = Sounds().find(name);
    return it == Sounds().end() ? nullptr : it->second;
}
bool Assets::HasSprite(const std::string& name) { return Sprites().count(name) > 0; }
std::vector<std::string> Assets::SpriteNames() {
    std::vector<std::string> out;
    for (auto& [k, v] : Sprites()) out.push_back(k);
    return out;
}
void Assets::Clear() {
    Sprites().clear();
    Sounds().clear();
}

namespace {
float Channel(const nlohmann::json& v) { return v.get<float>(); }
}  // namespace

// Colours are "#RRGGBB" / "#RRGGBBAA" or [r, g, b, a] with channels in 0..1.
void from_json(const nlohmann::json& j, Color& c) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if (!s.empty() && s[0] == '#') s = s.substr(1);
        if (s.size() != 6 && s.size() != 8) throw std::runtime_error("colour \"" + j.get<std::string>() + "\" is not #RRGGBB or #RRGGBBAA");
        unsigned long v = std::stoul(s, nullptr, 16);
        // Six digits get an opaque alpha: FF8000 becomes 0xFF8000FF, giving 255, 128, 0, 255.
        if (s.size() == 6) v = (v << 8) | 0xFF;
        c = Color::RGBA8(static_cast<int>((v >> 24) & 0xFF), static_cast<int>((v >> 16) & 0xFF),
                         static_cast<int>((v >> 8) & 0xFF), static_cast<int>(v & 0xFF));
        return;
    }
    if (!j.is_array() || j.size() < 3) throw std::runtime_error("a colour must be \"#RRGGBB\" or [r, g, b, a]");
    c = Color(Channel(j[0]), Channel(j[1]), Channel(j[2]), j.size() > 3 ? Channel(j[3]) : 1.0f);
}

void to_json(nlohmann::json& j, const Color& c) {
    char buf[16];
    uint32_t argb = c.ToARGB();
    // Alpha moves from the top byte to the end: 0xFF112233 is written as #112233FF, which
    // from_json reads back.
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", (argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF, argb >> 24);
    j = buf;
}

// at() throws on a short array, so a missing component is reported rather than read out of range.
void from_json(const nlohmann::json& j, Vector2& v) { v = {j.at(0).get<float>(), j.at(1).get<float>()}; }
void from_json(const nlohmann::json& j, Vector3& v) {
    v = {j.at(0).get<float>(), j.at(1).get<float>(), j.size() > 2 ? j.at(2).get<float>() : 0.0f};
}

}  // namespace engine
