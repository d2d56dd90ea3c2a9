#pragma once
// Desktop platform services through SDL: opening links, minimising, and what the system
// says about its language and itself.
#include <functional>
#include <string>

#include "engine/Backends.h"

namespace engine::sdl {

class SdlWindow;

class SdlPlatform : public IPlatform {
public:
    /// Services for `window` (may be null: MoveToBackground then does nothing).
    explicit SdlPlatform(SdlWindow* window = nullptr) : window_(window) {}

    /// Opens http, https and mailto addresses with the system's handler; refuses anything else.
    void OpenURL(const std::string& url) override;
    /// Minimises the window.
    void MoveToBackground() override;
    /// The first preferred locale SDL reports, else LC_ALL / LC_MESSAGES / LANG, as "de-DE".
    std::string SystemLanguage() override;
    /// SDL's platform name and the kernel release, e.g. "Linux 6.1.0-18-amd64".
    std::string OperatingSystem() override;

    /// True for an address OpenURL may hand on: http://, https:// or mailto: with no
    /// whitespace or control characters.
    static bool IsOpenableUrl(const std::string& url);
    /// "de_DE.UTF-8" -> "de-DE", "pt_br@x" -> "pt-BR", "C" / "POSIX" / malformed -> "".
    static std::string LanguageTagFromLocale(const std::string& locale);
    /// The language the locale variables choose: the first set of LC_ALL, LC_MESSAGES, LANG.
    static std::string LanguageFromEnvironment(const std::function<const char*(const char*)>& getEnv);

private:
    SdlWindow* window_;
};

}  // namespace engine::sdl
