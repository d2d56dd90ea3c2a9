// Platform services: which addresses are opened, and how locale settings become language tags.
#include <gtest/gtest.h>

#include <SDL.h>

#include <map>

#include "engine/sdl/SdlPlatform.h"

using engine::sdl::SdlPlatform;

namespace {

// The encoding and modifier are dropped, the underscore becomes a hyphen and the region is put in
// capitals. A malformed name gives an empty tag, not its valid part: "de_" does not become "de".
TEST(SdlPlatform, LocaleStringsBecomeLanguageTags) {
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE.UTF-8", "de-DE"}, {"de_DE", "de-DE"},   {"pt_BR@euro", "pt-BR"}, {"en", "en"},
        {"fr-ca", "fr-CA"},       {"sr_RS.UTF-8@latin", "sr-RS"}, {"C", ""}, {"C.UTF-8", ""},
        {"POSIX", ""},            {"", ""},             {"de_", ""},             {"../etc", ""},
        {"en US", ""},
    };
    for (const auto& [locale, tag] : cases) EXPECT_EQ(SdlPlatform::LanguageTagFromLocale(locale), tag) << locale;
}

// LC_ALL outranks LC_MESSAGES, which outranks LANG.
TEST(SdlPlatform, EnvironmentFollowsPosixPrecedence) {
    struct Case {
        std::map<std::string, std::string> env;
        const char* tag;
    } cases[] = {
        {{{"LANG", "de_DE.UTF-8"}}, "de-DE"},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, "fr-FR"},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "es_ES"}}, "es-ES"},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", ""}}, "de-DE"},  // empty counts as unset
        {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "C"}}, ""},      // "C" in force means no language
        {{}, ""},
    };
    for (const Case& c : cases) {
        // Stands in for getenv: null for an unset name, otherwise a pointer into the case's own
        // map, which stays valid during the call.
        auto getEnv = [&](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(SdlPlatform::LanguageFromEnvironment(getEnv), c.tag);
    }
}

TEST(SdlPlatform, SystemLanguageUsesPreferredLocale) {
    SDL_SetHint(SDL_HINT_PREFERRED_LOCALES, "fr_CA,en_US");
    SdlPlatform platform;
    // The first locale in the list wins, written as a tag.
    EXPECT_EQ(platform.SystemLanguage(), "fr-CA");
    // The hint is global to the process, so it is reset for later tests. The check above is an
    // EXPECT_, so this line runs even if it fails.
    SDL_ResetHint(SDL_HINT_PREFERRED_LOCALES);
}

// The scheme is matched in either case and something must follow it. A space or line break
// anywhere refuses the whole address, as does a missing scheme.
TEST(SdlPlatform, OnlyWebAndMailAddressesAreOpened) {
    const std::pair<const char*, bool> cases[] = {
        {"https://example.org/privacy", true},
        {"HTTP://example.org", true},
        {"mailto:someone@example.org?subject=Hi", true},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"example.org", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n; rm -rf ~", false},
        {"", false},
    };
    for (const auto& [url, ok] : cases) EXPECT_EQ(SdlPlatform::IsOpenableUrl(url), ok) << url;
}

TEST(SdlPlatform, OperatingSystemNamesPlatformAndRelease) {
    SdlPlatform platform;
    const std::string os = platform.OperatingSystem();
    const std::string name = SDL_GetPlatform();
    // rfind from position 0 returns 0 only when the string starts with the name.
    ASSERT_EQ(os.rfind(name, 0), 0u) << os;
    // More than one extra character is needed, so a separator alone is not enough: for "Linux" the
    // string must have at least 7 characters.
    EXPECT_GT(os.size(), name.size() + 1) << os;
}

}  // namespace
