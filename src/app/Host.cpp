#include "app/Host.h"

#include <cstdio>

#include "art/Art.h"
#include "engine/Prefs.h"
#include "engine/PrefsHealth.h"
#include "engine/PrefsSqlite.h"
#include "engine/Resources.h"
#include "engine/render/SceneRenderer.h"
#include "profile/ProfileManager.h"
#include "scene/Scenes.h"
#include "services/GAManager.h"

namespace tessel::app {

namespace {
/// How long a start waits for the folder's owner to let go: a game just closed may still be
/// writing its last save.
constexpr double kClaimPatience = 1.0;

std::string HolderText(long pid) { return pid > 0 ? " (process " + std::to_string(pid) + ")" : ""; }
}  // namespace

bool Host::PrepareAssets(std::string& error) {
    static bool artMade = false;
    // The flag covers only the art: the designer data is checked again on each call.
    if (!artMade) {
        for (auto& [name, sprite] : art::MakeSprites()) engine::Assets::AddSprite(name, sprite);
        for (auto& [name, clip] : art::MakeSounds()) engine::Assets::AddSound(name, clip);
        artMade = true;
    }
    return scene::CheckDesignerData(error);
}

Host::Host(HostOptions options) : options_(std::move(options)) {
    if (!PrepareAssets(error_)) return;
    std::shared_ptr<engine::IPrefsStore> store = OpenStore();
    if (!store) return;
    engine::Prefs::Install(std::move(store));
    if (options_.tutorialShown) engine::Prefs::SetInt(Tessel::ProfileManager::Keys::tutorialShown, 1);

    engine::Runtime::Options ro;
    ro.seed = options_.seed;
    ro.window = options_.window;
    ro.audio = options_.audio;
    ro.platform = options_.platform;
    ro.fonts = options_.fonts;
    runtime_ = std::make_unique<engine::Runtime>(ro);
    if (!options_.window) runtime_->SetScreenSize(options_.screenWidth, options_.screenHeight);
    scene::RegisterScenes(*runtime_);
    engine::Runtime* rt = runtime_.get();
    if (options_.window)
        rt->drawHook = [rt](engine::IRenderer& r) { engine::DrawScene(rt->scene(), r, rt->screenWidth(), rt->screenHeight()); };
    if (!runtime_->LoadSceneNow(options_.firstScene)) error_ = "the scene \"" + options_.firstScene + "\" could not be built";
}

std::shared_ptr<engine::IPrefsStore> Host::OpenStore() {
    // A platform that opens its own store (the browser page) has reported what it found.
    if (options_.store) return options_.store;
    engine::PrefsHealth::Clear();
    if (options_.dataDir.empty()) return engine::MakeMemoryPrefs();
    const std::string path = options_.dataDir + "/prefs.sqlite3";
    dataLock_ = engine::DataFolderLock::Claim(options_.dataDir, kClaimPatience);
    // A lock file that cannot be made means a folder that cannot be written: opening the store
    // finds that out and says so itself.
    if (dataLock_.state() != engine::DataFolderLock::State::HeldElsewhere) return engine::OpenSqlitePrefs(path);
    const std::string holder = HolderText(dataLock_.holder());
    if (options_.mustOwnData) {
        error_ = "the data folder " + options_.dataDir + " is in use by another copy of the game" + holder +
                 "; close it first, or give this run its own --data-dir";
        return nullptr;
    }
    std::fprintf(stderr, "tessel: the data folder %s is in use by another copy of the game%s; this one plays from a copy and keeps nothing\n",
                 options_.dataDir.c_str(), holder.c_str());
    engine::PrefsHealth::Report(engine::PrefsTrouble::OpenElsewhere);
    // The copy writes nothing into the owner's folder, its analytics file included.
    GAManager::dataDirectory.clear();
    std::string error;
    if (auto copy = engine::PrefsSqlite::ReadCopy(path, error)) return copy;
    return engine::MakeMemoryPrefs();
}

Host::~Host() {
    // The runtime goes first, so that what the scene writes to the preferences while closing is
    // included in the save.
    runtime_.reset();
    // The store outlives the run only through its file: make it durable on the way out.
    engine::Prefs::Save();
}

}  // namespace tessel::app
