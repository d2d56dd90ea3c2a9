/*
 * Forwards static preference calls to one process-wide store, creating a memory store when none is
 * set. Floats travel as text because the store holds only ints and strings. The data folder is
 * worked out from the environment, then the user database.
 */
#include "engine/Prefs.h"

#include <charconv>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace engine {

namespace {
std::shared_ptr<IPrefsStore> gStore;

// The shortest digits that read back to the same float, so a saved 0.1f shows as "0.1".
std::string FloatToText(float value) {
    // The shortest form of a float needs far fewer than 64 characters, so the conversion cannot
    // run out of room.
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

bool TextToFloat(const std::string& text, float& out) {
    const char* first = text.data();
    const char* last = first + text.size();
    float value = 0;
    auto [end, ec] = std::from_chars(first, last, value);
    // The whole text has to be a number: "1.5x" stops before the end and is refused, leaving `out`
    // untouched.
    if (ec != std::errc() || end != last) return false;
    out = value;
    return true;
}

std::string EnvOrEmpty(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}
}  // namespace

void Prefs::Install(std::shared_ptr<IPrefsStore> store) { gStore = std::move(store); }

IPrefsStore& Prefs::Store() {
    // Also runs after Install was given null, so the reference returned is always to a real store.
    // A later Install may destroy that store, so don't hold on to the reference.
    if (!gStore) gStore = MakeMemoryPrefs();
    return *gStore;
}

int Prefs::GetInt(const std::string& key, int defaultValue) {
    int v = defaultValue;
    return Store().GetInt(key, v) ? v : defaultValue;
}

void Prefs::SetInt(const std::string& key, int value) { Store().SetInt(key, value); }

float Prefs::GetFloat(const std::string& key, float defaultValue) {
    std::string text;
    float v = defaultValue;
    // A float saved through SetInt is not found here, because GetString refuses an int; the
    // default comes back instead.
    if (!Store().GetString(key, text) || !TextToFloat(text, v)) return defaultValue;
    return v;
}

void Prefs::SetFloat(const std::string& key, float value) { Store().SetString(key, FloatToText(value)); }

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
    std::string v;
    return Store().GetString(key, v) ? v : defaultValue;
}

void Prefs::SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }

bool Prefs::HasKey(const std::string& key) { return Store().HasKey(key); }

void Prefs::DeleteKey(const std::string& key) { Store().DeleteKey(key); }

void Prefs::DeleteAll() { Store().DeleteAll(); }

void Prefs::Save() { Store().Save(); }

std::string Prefs::DefaultDataDir() {
    // The XDG rules ignore a relative XDG_DATA_HOME.
    std::string xdg = EnvOrEmpty("XDG_DATA_HOME");
    if (!xdg.empty() && xdg.front() == '/') return xdg + "/tessel";
    std::string home = EnvOrEmpty("HOME");
    if (home.empty()) {
        // Asks the user database when HOME is unset or empty.
        if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) home = pw->pw_dir;
    }
    // With no home at all, falls back to a folder relative to the working directory.
    if (home.empty()) return "tessel-data";
    return home + "/.local/share/tessel";
}

}  // namespace engine
