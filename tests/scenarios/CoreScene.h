#pragma once
// The real Main scene, headless on the manual clock, with helpers to start a mode and put
// blocks on cells as a placement does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Host.h"
#include "core/Block.h"
#include "core/GamePlay.h"
#include "core/GamePlayUI.h"
#include "core/ScoreManager.h"
#include "core/ScriptedPlacement.h"
#include "engine/Engine.h"
#include "engine/NullBackends.h"
#include "engine/Prefs.h"
#include "mechanics/CubesPanel.h"
#include "profile/ProfileManager.h"
#include "ui/RescueGame.h"
#include "ui/UIController.h"
#include "ui/UIExtentions.h"

namespace core_test {

struct CoreScene {
    tessel::app::Host host{tessel::app::HostOptions{.dataDir = "", .seed = 1, .tutorialShown = true}};
    engine::Runtime& rt = host.runtime();

    CoreScene() {
        rt.Advance(0.2);  // start-up: themes, languages, the home screen (tests start their game)
        // The rescue is offered on a rescue screen; the tests stand in for the player on it.
        Tessel::UIController* screens = Tessel::UIController::Instance();
        if (!screens->rescueGameScreen) {
            engine::GameObject* offer = engine::GameObject::CreateUI("RescueGame");
            offer->AddComponent<Tessel::RescueGame>();
            offer->SetActive(false);
            screens->rescueGameScreen = offer;
        }
    }

    Tessel::GamePlayUI& ui() { return *Tessel::GamePlayUI::Existing(); }
    Tessel::GamePlay& board() { return *Tessel::GamePlay::Existing(); }
    Tessel::ScoreManager& score() { return *ui().scoreManager; }
    CubesPanel& cubes() { return *score().cubesPanel; }

    /// Starts `mode` afresh, as the screen controller does, but as a new game: leaving the
    /// running game saves its last move, which the same mode would otherwise resume.
    void Start(GameMode mode) {
        ui().ResetGame();
        rt.Step(1);
        engine::Prefs::DeleteKey(Tessel::ProfileManager::GameProgressKey(mode));
        Tessel::UIExtentions::Activate(ui().gameObject());
        ui().StartGamePlay(mode);
        rt.Step(1);
    }
    Tessel::Block& Cell(int r, int c) { return *board().allRows.at(static_cast<size_t>(r)).at(static_cast<size_t>(c)); }
    /// Places blocks on the cells (they must be free); returns what the placement completed.
    Tessel::ScriptedPlacement::Result Place(const std::vector<Tessel::XYstruct>& cells, const std::string& tag = "BlockRed") {
        Tessel::ScriptedPlacement::Result result;
        std::string error;
        EXPECT_TRUE(Tessel::ScriptedPlacement::Place(cells, tag, result, error)) << error;
        return result;
    }
    /// Every cell of row `r` but the listed columns.
    static std::vector<Tessel::XYstruct> Row(int r, int n, std::vector<int> except = {}) {
        std::vector<Tessel::XYstruct> out;
        for (int c = 0; c < n; ++c)
            if (std::find(except.begin(), except.end(), c) == except.end()) out.emplace_back(r, c);
        return out;
    }
    /// Every cell of column `c` but the listed rows.
    static std::vector<Tessel::XYstruct> Column(int c, int n, std::vector<int> except = {}) {
        std::vector<Tessel::XYstruct> out;
        for (int r = 0; r < n; ++r)
            if (std::find(except.begin(), except.end(), r) == except.end()) out.emplace_back(r, c);
        return out;
    }
    /// The sounds played since the last call.
    std::vector<std::string> Played() {
        std::vector<std::string> names;
        if (auto* audio = dynamic_cast<engine::NullAudio*>(&rt.audio())) {
            for (const auto& p : audio->Plays()) names.push_back(p.clip);
            audio->ClearPlays();
        }
        return names;
    }
    /// Lets the clearing sequences, their animations and the score dots run out.
    void Settle(double seconds = 4.0) { rt.Advance(seconds); }
};

}  // namespace core_test
