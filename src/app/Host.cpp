/*
 * Brings a run up in a fixed order: assets, preferences store, runtime, scenes, first scene. A
 * failed step leaves its text in `error_`; when the assets fail, the constructor returns before a
 * runtime exists, so ok() must be checked before runtime() is used.
 */
#include "app/Host.h"

#include "art/Art.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/render/SceneRenderer.h"
#include "profile/ProfileManager.h"
#include "scene/Scenes.h"

namespace tessel::app {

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
    if (options_.store)
        engine::Prefs::Install(options_.store);
    else if (options_.dataDir.empty())
        engine::Prefs::Install(engine::MakeMemoryPrefs());
    else
        engine::Prefs::Install(engine::OpenSqlitePrefs(options_.dataDir + "/prefs.sqlite3"));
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
    // The hook is a member of the runtime it points to, so the raw pointer is captured instead of
    // an owning one.
    if (options_.window)
        rt->drawHook = [rt](engine::IRenderer& r) { engine::DrawScene(rt->scene(), r, rt->screenWidth(), rt->screenHeight()); };
    if (!runtime_->LoadSceneNow(options_.firstScene)) error_ = "the scene \"" + options_.firstScene + "\" could not be built";
}

Host::~Host() {
    // The runtime goes first, so that what the scene writes to the preferences while closing is
    // included in the save.
    runtime_.reset();
    // The store outlives the run only through its file: make it durable on the way out.
    engine::Prefs::Save();
}

}  // namespace tessel::app
