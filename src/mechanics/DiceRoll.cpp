/*
 * Runs the rolls of the die from the moment the screen opens until the next game starts.
 * Activation loads the roll count, RollSequence spends one roll and uncovers tiles, and
 * CheckAttempts then picks the look and message for what is left. The attempts member drives the
 * screen, while its stored copy carries the rolls over to a later visit. The rolling_ handle marks
 * a roll in progress and blocks a second one.
 */
#include "mechanics/DiceRoll.h"

#include "core/GamePlayUI.h"
#include "engine/Prefs.h"
#include "mechanics/FreeRoll.h"
#include "mechanics/MetaGameLevelsManager.h"
#include "mechanics/PuzzleScript.h"
#include "mechanics/RollcastDiceRoll.h"
#include "mechanics/StageScript.h"
#include "profile/LocalizationExtentions.h"
#include "profile/ProfileManager.h"
#include "profile/UIFeedback.h"
#include "rules/Board.h"
#include "ui/UIExtentions.h"
#include "utils/InputManager.h"

using namespace engine;
using Tessel::Localization::LocalizationExtentions;

namespace {
using Keys = Tessel::ProfileManager::Keys;
// Pause between the die showing its face and the tiles opening.
constexpr double kShowResultSeconds = 2.0;
// A stage grants a roll per multiplier step reached, and an advert one roll once none are left.
constexpr Tessel::ProfileManager::StoredRange kAttemptsRange{0, tessel::rules::kMaxMultiplier};
}  // namespace

int DiceRoll::StoredAttempts() { return Tessel::ProfileManager::ReadStoredInt(Keys::attemptsLeft, kAttemptsRange).value_or(0); }

void DiceRoll::OnEnable() {
    if (cubeImg) cubeImg->SetActive(true);
    if (playImg) playImg->SetActive(false);
    StageScript::LoadData();
    const int level = completedLevel;
    const std::vector<int>& multies = StageScript::allMulties;
    // Only the level end hands out a stage's rolls, those of the level it completed (a level
    // end resumed after a restart comes here with the counters already moved on); opening
    // the screen again (from the level list, or after a restart) shows the rolls that were left.
    if (level >= 0 && static_cast<size_t>(level) < multies.size()) {
        // If level 3 was completed and its entry is 4, the player gets 4 rolls; storing them at
        // once keeps them should the screen close before they are used.
        attempts = multies[static_cast<size_t>(level)];
        StoreAttempts();
    } else {
        attempts = StoredAttempts();
    }
    // Cleared once used; otherwise opening the screen again would hand out the same rolls a second
    // time.
    completedLevel = -1;
    rolling_ = {};
    // Has to run before CheckAttempts, which chooses between die and play button by the attempts
    // this may set to 0.
    CheckIfPuzzleCompleted();
    CheckAttempts();
}

void DiceRoll::OnDisable() { rolling_ = {}; }

void DiceRoll::StoreAttempts() { Prefs::SetInt(Keys::attemptsLeft, attempts); }

bool DiceRoll::PictureComplete() const {
    // Without a puzzle object the answer comes from the store: a picture with 5 tiles per line is
    // complete from 25 opened tiles on.
    if (puzzle) return puzzle->IsComplete();
    MetaGameLevelsManager* meta = levels.get();
    const int id = meta ? meta->GetCampaignMetaLevelId() : -1;
    if (id < 0) return false;
    const MetaLevel& m = meta->allLevels[static_cast<size_t>(id)];
    const std::vector<int> opened = PuzzleScript::LoadPuzzles();
    return static_cast<size_t>(id) < opened.size() &&
           static_cast<float>(m.tilesPerPuzzleLine) * static_cast<float>(m.tilesPerPuzzleLine) <=
               static_cast<float>(opened[static_cast<size_t>(id)]);
}

void DiceRoll::CheckIfPuzzleCompleted() {
    // A complete picture has nothing left to uncover, so the remaining rolls are dropped and the
    // play button takes over.
    if (PictureComplete()) attempts = 0;
}

void DiceRoll::CheckCanAds() {
    const bool offer = !PictureComplete() && freeRoll && freeRoll->tries < FreeRoll::kMostTries && attempts <= 0;
    if (freeRoll && freeRoll->button) freeRoll->button->SetActive(offer);
    if (hintText && hintText->gameObject()->parent()) hintText->gameObject()->parent()->SetActive(!offer);
}

void DiceRoll::CheckAttempts() {
    CheckCanAds();
    if (attempts > 0) {
        if (cubeImg) cubeImg->SetActive(true);
        if (playImg) playImg->SetActive(false);
        // 1 roll uses "rollDice1", 2 to 4 use "rollDice5-", and 5 or more use "rollDice5+".
        const char* tag = attempts > 4 ? "rollDice5+" : attempts > 1 ? "rollDice5-" : "rollDice1";
        if (hintText) LocalizationExtentions::SetFormattedTextWithTag(hintText.get(), tag, std::to_string(attempts));
    } else {
        MetaGameLevelsManager* meta = levels.get();
        const int id = meta ? meta->GetCampaignMetaLevelId() : -1;
        const bool complete = PictureComplete();
        // A complete picture gives "nextLevel" only from 3 passed stages on, otherwise
        // "passLevel"; an incomplete one gives "continueGame".
        const char* tag = complete ? (meta && meta->PassedOf(id) > 2 ? "nextLevel" : "passLevel") : "continueGame";
        if (hintText) LocalizationExtentions::SetTextWithTag(hintText.get(), tag);
        if (cubeImg) cubeImg->SetActive(false);
        if (playImg) playImg->SetActive(true);
    }
    // RollSequence ends with this call, so clearing the handle lets the next press start a roll.
    rolling_ = {};
}

void DiceRoll::Roll() {
    if (!Tessel::InputManager::canInput(0.25f, true)) return;
    RollNow();
}

void DiceRoll::RollNow() {
    if (Tessel::UIFeedback* fb = Tessel::UIFeedback::Instance()) fb->PlayButtonPressEffect();
    if (attempts <= 0) {
        StartNextGame();
        return;
    }
    // attempts drops only near the end of the sequence, so this handle is what stops a quick
    // second press from starting another roll.
    if (rolling_ || !isActiveAndEnabled()) return;
    rolling_ = StartCoroutine(RollSequence());
}

void DiceRoll::StartNextGame() {
    // Has to come before the game starts, since it may move the campaign on to the next level.
    if (levels) levels->CanUnclockNextMetaLevel();
    // The die's play button leads on into the campaign, whatever board the level was won on.
    if (Tessel::GamePlayUI* ui = game.session.get()) {
        ui->ResetGame();
        ui->StartGamePlay(MetaGame);
    }
    if (metaScreen && metaScreen->activeSelf()) Tessel::UIExtentions::Deactivate(metaScreen.get());
}

Coroutine DiceRoll::RollSequence() {
    if (dice) {
        dice->OnRollButton();
        // The wait also ends if the die goes away, so the sequence cannot hang on it.
        co_await Until([this] { return !dice || dice->pip() > 0; });
    }
    co_await Seconds(kShowResultSeconds);
    // Without a face to read the roll counts as 1, so it still opens a tile.
    const int face = dice && dice->pip() > 0 ? dice->pip() : 1;
    // The roll is paid only after the waits, so one stopped before this point costs nothing.
    attempts -= 1;
    StoreAttempts();
    if (puzzle) puzzle->OpenPuzzles(face);
    CheckIfPuzzleCompleted();
    CheckAttempts();
}

void DiceRoll::AddAttempts(int amount) {
    attempts += amount;
    StoreAttempts();
    CheckAttempts();
}
