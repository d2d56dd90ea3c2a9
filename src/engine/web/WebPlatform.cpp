/*
 * Carries platform calls into the page by running small pieces of JavaScript through Emscripten,
 * passing strings as addresses in the program's memory.
 */
#include "engine/web/WebPlatform.h"

#include <emscripten.h>

#include <cstdio>

namespace engine::web {

void WebPlatform::OpenURL(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        std::fprintf(stderr, "engine: not opening an address that is not http, https or mailto\n");
        return;
    }
    // clang-format off
    EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener,noreferrer'); }, url.c_str());
    // clang-format on
}

void WebPlatform::MoveToBackground() {
    // Does nothing when the page script has not set up tesselPage.
    EM_ASM({ if (window.tesselPage) window.tesselPage.leave(); });
}

std::string WebPlatform::OperatingSystem() {
    // clang-format off
    const int length = EM_ASM_INT({ return lengthBytesUTF8(navigator.userAgent || ""); });
    // One byte more than the text, because stringToUTF8 also writes a terminating zero; the resize
    // below drops it again.
    std::string agent(static_cast<size_t>(length) + 1, '\0');
    EM_ASM({ stringToUTF8(navigator.userAgent || "", $0, $1); }, agent.data(), length + 1);
    // clang-format on
    agent.resize(static_cast<size_t>(length));
    return agent.empty() ? "Web" : "Web " + agent;
}

}  // namespace engine::web
