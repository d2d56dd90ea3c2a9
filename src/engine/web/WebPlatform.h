#pragma once
// Platform services in a browser page: links open in a new tab, "leaving" goes back in the
// tab's history, the language is the browser's. The page script (web/app.js) holds the other
// half of each call.
#include <string>

#include "engine/sdl/SdlPlatform.h"

namespace engine::web {

class WebPlatform : public sdl::SdlPlatform {
public:
    /// Opens http, https and mailto addresses in a new tab, cut off from this page; refuses
    /// anything else with one line on the console.
    void OpenURL(const std::string& url) override;
    /// A page cannot minimise itself: it steps back in the tab's history, past the entry the
    /// back gesture is caught with, to wherever the player came from.
    void MoveToBackground() override;
    /// "Web " and the browser's user-agent text.
    std::string OperatingSystem() override;
};

}  // namespace engine::web
