// Any text as the saved game of a mode: reading it never crashes, and a text the game accepts
// resumes to a sound board (every cell free or taken, multipliers in range).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/Host.h"
#include "core/Block.h"
#include "core/GamePlay.h"
#include "core/GamePlayUI.h"
#include "core/ProgressData.h"
#include "engine/Prefs.h"
#include "profile/ProfileManager.h"
#include "ui/UIExtentions.h"

namespace {
std::unique_ptr<tessel::app::Host> gHost;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gHost = std::make_unique<tessel::app::Host>(tessel::app::HostOptions{.seed = 1});
    if (!gHost->ok()) std::abort();
    gHost->runtime().Advance(0.2);
    std::atexit([] { gHost.reset(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Tessel::ProgressData parsed;
    std::string problem;
    if (!Tessel::ProgressData::FromJson(text, parsed, problem)) return 0;

    // Accepted: the game must resume it soundly.
    Tessel::GamePlayUI* ui = Tessel::GamePlayUI::Existing();
    if (!ui) std::abort();
    ui->ResetGame();
    gHost->runtime().Step(1);
    engine::Prefs::SetString(Tessel::ProfileManager::GameProgressKey(Mode_9X9), text);
    Tessel::UIExtentions::Activate(ui->gameObject());
    ui->StartGamePlay(Mode_9X9);
    gHost->runtime().Step(2);
    Tessel::GamePlay* board = Tessel::GamePlay::Existing();
    if (!board || board->allRows.size() != 9) std::abort();
    for (const auto& row : board->allRows) {
        if (row.size() != 9) std::abort();
        for (const auto& cell : row) {
            if (!cell) std::abort();
            if (cell->isAvailable == cell->isFilled && !cell->isHole) std::abort();
            if (!cell->isHole && (cell->multiplier < 1 || cell->multiplier > 6)) std::abort();
        }
    }
    return 0;
}
