/*
 * Turns the running game into one JSON text per mode and back again. Moves arrive as events that
 * schedule a delayed save; when the delay ends, SaveProgress takes a fresh snapshot of the match,
 * the board, the tray and the session and puts it in the preferences. The record in
 * currentProgressData is the switch for this path: a started game creates it, a finished one drops
 * it, and without it nothing is written. Reading checks that the stored text really holds a game
 * before handing it out.
 */
#include "core/GameProgressTracker.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <utility>

#include "core/Block.h"
#include "core/GamePlay.h"
#include "core/GamePlayUI.h"
#include "core/ProgressSaveOnExit.h"
#include "core/ScoreManager.h"
#include "engine/Prefs.h"
#include "profile/ProfileManager.h"
#include "core/IGameTray.h"

namespace Tessel {

using namespace engine;

namespace {

// The name a save waits under: scheduling it, asking whether one waits and cancelling it must all
// use the same name.
constexpr const char* kSaveProgress = "SaveProgress";

/// The bombs of a saved game, each cell once (the first entry for a cell wins).
std::vector<BombInfo> DistinctBombs(const std::vector<BombInfo>& bombs) {
    std::set<std::pair<int, int>> seen;
    std::vector<BombInfo> out;
    // insert() reports false for a cell already seen, so two entries for cell (2, 3) with counters
    // 5 and 1 leave only the one with 5.
    for (const BombInfo& b : bombs)
        if (seen.insert({b.rowId, b.columnId}).second) out.push_back(b);
    return out;
}

/// Every cell of an N × N board is there: a board being taken down is never saved, since its
/// text would replace a good saved game with one that cannot be resumed.
bool BoardIntact(const GamePlay& board, int n) {
    // The sign is tested first, since a negative n cast to size_t would become a huge number.
    if (n <= 0 || board.allRows.size() != static_cast<size_t>(n)) return false;
    for (const BlockLine& row : board.allRows) {
        if (row.size() != static_cast<size_t>(n)) return false;
        for (const Ref<Block>& cell : row)
            if (!cell) return false;
    }
    return true;
}

/// A record with nothing to resume (an empty object, say): the game never writes one.
bool HoldsNoGame(const ProgressData& data) {
    const auto empty = [](const ShapeInfo& s) { return s.shapeName.empty(); };
    // The grid, the tray and the pocket must all be empty: a record with no grid but one named
    // shape still counts as a game.
    return data.gridData.empty() && std::all_of(data.currentShapesInfo.begin(), data.currentShapesInfo.end(), empty) &&
           empty(data.pocket);
}

}  // namespace

// --- Lifecycle -------------------------------------------------------------------------------

void GameProgressTracker::Awake() {
    if (Runtime* rt = Runtime::Current()) rt->Get<ProgressSaveOnExit>();
}

void GameProgressTracker::OnEnable() {
    Ref<GameProgressTracker> self(this);
    // A fresh record drops whatever the last one carried, such as a level-end mark. It is made in
    // every mode; whether the mode saves is asked later, at each move.
    started_ = GamePlayUI::OnGameStartedEvent.Subscribe([self](GameMode) {
        if (self) self->currentProgressData = std::make_shared<ProgressData>();
    });
    auto onMove = [self] {
        if (self && self->SavingEnabled()) self->ScheduleSave(kSaveAfterMove);
    };
    placed_ = GamePlayUI::OnShapePlacedEvent.Subscribe(onMove);
    bonusUsed_ = GamePlayUI::OnBonusUsedEvent.Subscribe(onMove);
    over_ = GamePlayUI::OnGameOverEvent.Subscribe([self](GameMode) {
        if (self) self->ClearProgressData();
    });
}

void GameProgressTracker::OnDisable() {
    started_.Disconnect();
    placed_.Disconnect();
    bonusUsed_.Disconnect();
    over_.Disconnect();
}

// --- The store -------------------------------------------------------------------------------

bool GameProgressTracker::HasGameProgress(GameMode gameMode) const {
    return Prefs::HasKey(ProfileManager::GameProgressKey(gameMode));
}

std::shared_ptr<const ProgressData> GameProgressTracker::GetGameProgress(GameMode gameMode) const {
    const std::string key = ProfileManager::GameProgressKey(gameMode);
    std::string text;
    std::string error;
    // GetString fails for a missing key and for a value that is not text. HasKey tells them apart,
    // so a mode without a save returns quietly and only the second case is logged.
    if (!Prefs::Store().GetString(key, text)) {
        if (!Prefs::HasKey(key)) return nullptr;
        error = "the stored value is a number, not text";
    }
    auto data = std::make_shared<ProgressData>();
    // The order matters: the text is parsed only if it was read, and the test for an empty game
    // runs only on a record that parsed.
    if (error.empty() && ProgressData::FromJson(text, *data, error) && HoldsNoGame(*data))
        error = "it holds no board and no shapes";
    if (!error.empty()) {
        std::fprintf(stderr, "tessel: the saved %s game cannot be read (%s); starting a new game\n",
                     GameModeName(gameMode).c_str(), error.c_str());
        return nullptr;
    }
    data->allBombInfo = DistinctBombs(data->allBombInfo);
    return data;
}

void GameProgressTracker::DeleteProgress(GameMode gameMode) {
    const std::string key = ProfileManager::GameProgressKey(gameMode);
    if (!Prefs::HasKey(key)) return;
    Prefs::DeleteKey(key);
    Prefs::Save();  // a finished game must not come back after a power cut
}

void GameProgressTracker::ClearProgressData() {
    // Dropping the record also disarms a save still waiting: SaveProgress returns without one, so
    // the deleted game is not written back.
    currentProgressData.reset();
    if (GamePlayUI* ui = context.session.get()) DeleteProgress(ui->currentGameMode);
}

// --- Saving ----------------------------------------------------------------------------------

bool GameProgressTracker::SavingEnabled() const {
    const GamePlayUI* ui = context.session.get();
    return ui && ui->currentModeSettings.saveProgress;
}

void GameProgressTracker::ScheduleSave(float delay) {
    Ref<GameProgressTracker> self(this);
    Invoke(kSaveProgress, delay, [self] {
        if (self) self->SaveProgress();
    });
}

void GameProgressTracker::SaveProgressExplicitly() {
    if (!SavingEnabled()) return;
    // The record may be gone by now, and the delayed save would then return without writing.
    if (!currentProgressData) currentProgressData = std::make_shared<ProgressData>();
    ScheduleSave(kSaveAfterRescue);
}

void GameProgressTracker::SaveNow() {
    if (SavingEnabled() && currentProgressData) SaveProgress();
}

void GameProgressTracker::MarkLevelEnd(const LevelEnd& end) {
    if (!SavingEnabled()) return;
    if (!currentProgressData) currentProgressData = std::make_shared<ProgressData>();
    // CaptureProgress starts from a copy of this record and does not fill levelEnd itself, which
    // is how later saves keep the mark.
    currentProgressData->levelEnd = end;
    SaveProgress();
}

void GameProgressTracker::SavePendingNow() {
    if (!IsInvoking(kSaveProgress)) return;
    // Cancelled so that the same save does not run again when its delay ends.
    CancelInvoke(kSaveProgress);
    // Save the move as it will stand once its lines are gone and the tray is refilled; an empty
    // tray saved in between would come back as a game with nothing to place.
    GamePlay* board = context.board.get();
    if (board) board->FinishClearingNow();
    if (IGameTray* shapes = context.tray.get()) shapes->FinishPendingRefill();
    SaveProgress();
}

ProgressData GameProgressTracker::CaptureProgress() const {
    // Starting from the held record keeps the fields the steps below leave alone. With no session,
    // board or match, that copy is returned unchanged.
    ProgressData data = currentProgressData ? *currentProgressData : ProgressData{};
    GamePlayUI* ui = context.session.get();
    GamePlay* board = context.board.get();
    const rules::Match* match = ui ? ui->match() : nullptr;
    if (!ui || !board || !match) return data;

    // The game is the match's; the tags are what the cells show (a free cell its own tile).
    const int n = match->GetBoard().Size();
    const CellTag tagOf = [board](int r, int c, bool filled) -> std::string {
        const BlockLine& row = board->allRows[static_cast<size_t>(r)];
        const Block* cell = static_cast<size_t>(c) < row.size() ? row[static_cast<size_t>(c)].get() : nullptr;
        if (!cell) return {};
        return filled ? cell->assignedSpriteTag : cell->defaultSpriteTag;
    };
    WriteSavedMatch(match->Save(), n, tagOf, ui->currentModeSettings.addBombs, data);

    const IGameTray* shapes = context.tray.get();
    data.currentShapesInfo = shapes ? shapes->GetCurrentShapesInfo() : std::vector<ShapeInfo>{};
    data.pocket = shapes ? shapes->GetPocketShapeInfo() : ShapeInfo();
    ScoreManager* score = ui->scoreManager.get();
    // Levels count from 1, so a missing score manager or a level of 0 is saved as 1.
    data.level = score && score->level >= 1 ? score->level : 1;
    data.rescuePaid = ui->rescuePaid;
    data.remainingTimer = ui->GetRemainingTimer();
    return data;
}

void GameProgressTracker::SaveProgress() {
    if (!currentProgressData) return;
    GamePlayUI* ui = context.session.get();
    GamePlay* board = context.board.get();
    // Tested before the record is overwritten, so a board half taken down leaves both the record
    // and the stored text as they were.
    if (!ui || !board || !BoardIntact(*board, ui->GetBoardSize())) return;
    *currentProgressData = CaptureProgress();
    Prefs::SetString(ProfileManager::GameProgressKey(ui->currentGameMode), currentProgressData->ToJson());
    Prefs::Save();
}

}  // namespace Tessel
