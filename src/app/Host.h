#pragma once
// Sets up one run of the game: art, preferences store, runtime, scenes. The program uses it,
// and so do scenario tests, which play the real Main scene headless.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Backends.h"
#include "engine/DataFolderLock.h"
#include "engine/Prefs.h"
#include "engine/Runtime.h"

namespace tessel::app {

struct HostOptions {
    /// Folder of the preferences store; "" keeps everything in memory (tests).
    std::string dataDir{};
    /// A store opened by the platform (the browser's), used instead of dataDir's.
    std::shared_ptr<engine::IPrefsStore> store = nullptr;
    uint64_t seed = 0;
    engine::IWindow* window = nullptr;
    engine::IAudioDevice* audio = nullptr;
    engine::IPlatform* platform = nullptr;
    engine::IFontMetrics* fonts = nullptr;
    /// Screen size when there is no window.
    int screenWidth = 1080;
    int screenHeight = 1920;
    /// Scene entered at start.
    std::string firstScene = "Main";
    /// Marks the tutorial as seen in the store before the scene starts, so that a first game
    /// goes straight to its mode (fixtures, the simulator). A real first start leaves it off.
    bool tutorialShown = false;
    /// The run must own its data folder: while another copy of the game holds it, start-up
    /// fails with a message (the drive and headless runs). Otherwise the run plays from a copy
    /// of the store that it never writes, and the player is told so.
    bool mustOwnData = false;
};

class Host {
public:
    explicit Host(HostOptions options);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    engine::Runtime& runtime() { return *runtime_; }
    /// False when start-up failed; error() says why.
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    /// Generates the sprites and sounds once per process and checks the designer data;
    /// false with a message naming the missing or broken file.
    static bool PrepareAssets(std::string& error);

private:
    /// The run's store: the data folder's own when this run owns the folder, a copy when
    /// another copy of the game does; null (with error_) when it must own the folder and cannot.
    std::shared_ptr<engine::IPrefsStore> OpenStore();

    HostOptions options_;
    // Held for the run's life: while it is, no other copy of the game writes this folder.
    engine::DataFolderLock dataLock_;
    std::unique_ptr<engine::Runtime> runtime_;
    std::string error_;
};

}  // namespace tessel::app
