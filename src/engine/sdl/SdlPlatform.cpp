/*
 * Hands links and minimising over to SDL and the window, and describes the system's language and
 * version as short strings. The language comes from SDL's first preferred locale or, when that
 * gives no usable tag, from the locale variables; both routes end in the same parser, so tags have
 * one shape. An empty string means the language is unknown. The object holds just a window
 * pointer, so its calls need no order among themselves.
 */
#include "engine/sdl/SdlPlatform.h"

#include <SDL.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/utsname.h>
#endif

#include "engine/Address.h"
#include "engine/sdl/SdlWindow.h"

namespace engine::sdl {

namespace {

bool IsAlnum(const std::string& s) {
    // The cast matters: a negative char passed to isalnum is undefined behaviour.
    for (char c : s)
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    // Empty fails too, which rejects "_DE" and "de_" in the locale parser.
    return !s.empty();
}

std::string Cased(std::string s, bool upper) {
    for (char& c : s) c = static_cast<char>(upper ? std::toupper(static_cast<unsigned char>(c)) : std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

bool SdlPlatform::IsOpenableUrl(const std::string& url) { return KindOfAddress(url) != AddressKind::None; }

void SdlPlatform::OpenURL(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        std::fprintf(stderr, "engine: not opening \"%s\": only http, https and mailto addresses are opened\n",
                     PrintableAddress(url).c_str());
        return;
    }
    // SDL starts the handler directly (no shell), so the address cannot turn into a command.
    if (SDL_OpenURL(url.c_str()) != 0)
        std::fprintf(stderr, "engine: could not open \"%s\": %s\n", PrintableAddress(url).c_str(), SDL_GetError());
}

void SdlPlatform::MoveToBackground() {
    if (window_) window_->Minimize();
}

// Cuts the encoding or modifier, then splits at the first separator alone. With "zh_Hant_TW" the
// region part is "Hant_TW", whose underscore fails IsAlnum, so the result is "".
std::string SdlPlatform::LanguageTagFromLocale(const std::string& locale) {
    const std::string base = locale.substr(0, locale.find_first_of(".@"));
    if (base.empty() || base == "C" || base == "POSIX") return "";
    const size_t sep = base.find_first_of("_-");
    const std::string language = base.substr(0, sep);
    if (!IsAlnum(language)) return "";
    if (sep == std::string::npos) return Cased(language, false);
    const std::string region = base.substr(sep + 1);
    if (!IsAlnum(region)) return "";
    return Cased(language, false) + "-" + Cased(region, true);
}

std::string SdlPlatform::LanguageFromEnvironment(const std::function<const char*(const char*)>& getEnv) {
    // POSIX order: the first of these that is set and not empty decides, even when it says "C".
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = getEnv(name);
        if (value && *value) return LanguageTagFromLocale(value);
    }
    return "";
}

std::string SdlPlatform::SystemLanguage() {
    std::string tag;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language) {
            std::string locale = locales[0].language;
            if (locales[0].country) locale += std::string("_") + locales[0].country;
            tag = LanguageTagFromLocale(locale);
        }
        // The tag is a separate string by now, so freeing the list leaves it intact.
        SDL_free(locales);
    }
    if (!tag.empty()) return tag;
    return LanguageFromEnvironment([](const char* name) { return std::getenv(name); });
}

std::string SdlPlatform::OperatingSystem() {
    std::string os = SDL_GetPlatform();
#if defined(__ANDROID__)
    os += " API-" + std::to_string(SDL_GetAndroidSDKVersion());
#elif defined(__unix__) || defined(__APPLE__)
    struct utsname u {};
    // If uname fails, the platform name stands alone.
    if (uname(&u) == 0) os += std::string(" ") + u.release;
#endif
    return os;
}

}  // namespace engine::sdl
