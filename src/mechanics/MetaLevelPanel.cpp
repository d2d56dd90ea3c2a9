/*
 * Turns a press on a level-select panel into a running game. The panel's id becomes a level index,
 * which is stored as the MetaGame mode's current level before the list closes and gameplay loads.
 */
#include "mechanics/MetaLevelPanel.h"

#include "engine/Prefs.h"
#include "mechanics/MetaGameLevelsManager.h"
#include "profile/ProfileManager.h"
#include "profile/UIFeedback.h"
#include "ui/UIController.h"
#include "ui/UIExtentions.h"
#include "utils/InputManager.h"

void MetaLevelPanel::Play() {
    if (!Tessel::InputManager::canInput(0.25f, true)) return;
    if (Tessel::InputManager* gate = Tessel::InputManager::Instance()) gate->DisableTouchForDelay(0.25f);
    if (Tessel::UIFeedback* fb = Tessel::UIFeedback::Instance()) fb->PlayButtonPressEffect();
    MetaGameLevelsManager* meta = MetaGameLevelsManager::Instance();
    Tessel::ProfileManager* profile = Tessel::ProfileManager::Instance();
    if (!meta || !profile) return;
    // The result runs over all meta levels: with two of 5 stages each and 2 stages passed in the
    // second, id 1 gives 5 + 2 = 7. A negative result leaves the list open.
    const int level = meta->FirstOpenLevelOf(id);
    if (level < 0) return;
    profile->SetCurrentLevel(level, MetaGame);
    meta->HideMetaLevels();
    Tessel::UIController* screens = Tessel::UIController::Instance();
    if (!screens) return;
    screens->LoadGamePlay(MetaGame);
    // With the tutorial behind them, players see their stage circles and any rolls left first.
    if (engine::Prefs::HasKey("tutorialShown") && screens->metaGameScreen) {
        screens->metaGameScreen->transform()->SetLocalScale({1, 1, 1});
        Tessel::UIExtentions::Activate(screens->metaGameScreen.get(), true);
    }
}
