#pragma once
// The real Main scene, headless on the manual clock, with the campaign's pieces at hand: the
// meta levels, the meta screen and its die, and the drive for taps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Drive.h"
#include "app/Host.h"
#include "core/GamePlayUI.h"
#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "mechanics/DiceRoll.h"
#include "mechanics/FreeRoll.h"
#include "mechanics/MetaGameLevelsManager.h"
#include "mechanics/PuzzleScript.h"
#include "mechanics/RollcastDiceRoll.h"
#include "mechanics/StageScript.h"
#include "profile/LocalizationExtentions.h"
#include "profile/ProfileManager.h"
#include "ui/UIController.h"
#include "ui/UIExtentions.h"

namespace campaign_test {

using nlohmann::json;

struct CampaignScene {
    tessel::app::Host host{tessel::app::HostOptions{.dataDir = "", .seed = 3}};
    engine::Runtime& rt = host.runtime();
    tessel::app::Drive drive{rt};

    CampaignScene() {
        engine::Prefs::SetInt("tutorialShown", 1);
        rt.Advance(0.3);  // start-up: themes, languages, the panels
        ClosePopups();
    }

    /// Closes the pop-ups a first start may queue (daily reward, consent, review), as a player would.
    void ClosePopups() {
        for (const char* name : {"DailyRewardScreen", "ConsentSetting", "ReviewAppScreen"})
            for (int i = 0; i < 3; ++i)
                if (engine::GameObject* popup = rt.scene().Find(name)) {
                    Tessel::UIExtentions::Deactivate(popup);
                    rt.Advance(0.4);
                }
    }

    json Call(const json& cmd) { return json::parse(drive.HandleLine(cmd.dump())); }
    MetaGameLevelsManager& meta() { return *MetaGameLevelsManager::Instance(); }
    Tessel::ProfileManager& profile() { return *Tessel::ProfileManager::Instance(); }
    engine::GameObject& metaScreen() { return *Tessel::UIController::Instance()->metaGameScreen; }
    DiceRoll& dice() { return *DiceRoll::Existing(); }
    PuzzleScript& puzzle() { return *dice().puzzle; }

    /// Meta levels with these stage counts and tiles per side, every count stored as zero.
    void UseLevels(const std::vector<std::pair<int, int>>& levels) {
        meta().allLevels.clear();
        for (size_t i = 0; i < levels.size(); ++i)
            meta().allLevels.push_back(MetaLevel{"Test" + std::to_string(i), "Test level " + std::to_string(i),
                                                 levels[i].first, levels[i].second, "no-such-picture"});
        meta().passedStages.assign(levels.size(), 0);
    }
    /// Opens the meta screen over the game as the level list does (a finished level's rolls
    /// come with `justCompleted`).
    void OpenMetaScreen(bool justCompleted = false) {
        Tessel::GamePlayUI* ui = Tessel::GamePlayUI::Existing();
        DiceRoll::completedLevel = justCompleted ? profile().GetCurrentLevel(ui ? ui->currentGameMode : MetaGame) : -1;
        engine::GameObject& screen = metaScreen();
        if (screen.activeSelf()) screen.SetActive(false);
        screen.transform()->SetLocalScale({1, 1, 1});
        Tessel::UIExtentions::Activate(&screen, true);
        rt.Step(1);
    }
    /// One roll of the die landing on `face`, played out to the end.
    void RollOnce(int face) {
        Rollcast::DiceRoll::fixedFace = face;
        dice().RollNow();
        rt.Advance(6.5);  // up to 3 s of spinning, 2 s showing the face, 1 s for the tiles to open
    }
    /// Scales of the tiles, in tile-number order (1 uncovered, 0 covered).
    std::vector<float> TileScales() {
        std::vector<float> out;
        for (auto& t : puzzle().puzzles) out.push_back(t ? t->transform()->localScale().x : -1.0f);
        return out;
    }
    std::string Hint() { return dice().hintText->text; }
    static std::string Text(const std::string& tag, const std::string& value = "") {
        return Tessel::Localization::LocalizationExtentions::GetFormattedTextWithTag(tag, value);
    }
};

}  // namespace campaign_test
