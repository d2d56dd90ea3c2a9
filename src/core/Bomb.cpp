#include "core/Bomb.h"

#include <string>
#include <type_traits>

#include "core/Block.h"
#include "core/GamePlayUI.h"
#include "engine/tween/Tween.h"

#include "rules/Bombs.h"

namespace Tessel {

using namespace engine;

namespace {
/// Each half of the counter's flip: shrink away, then grow back with the new number.
constexpr float kFlipHalf = 0.15f;
}  // namespace

void Bomb::OnEnable() {
    if (onShapePlaced_.Connected()) return;
    Ref<Bomb> self(this);
    onShapePlaced_ = GamePlayUI::OnShapePlacedEvent.Subscribe([self] {
        if (self) self->OnMove();
    });
}

void Bomb::OnDestroy() { onShapePlaced_.Disconnect(); }

void Bomb::OnCloned(const CloneMap& map) {
    auto repoint = [&map](auto& ref) {
        using T = std::remove_pointer_t<decltype(ref.get())>;
        auto it = map.find(ref.get());
        if (it != map.end()) ref = static_cast<T*>(it->second);
    };
    repoint(txtCounter);
    repoint(ringParticle);
}

void Bomb::SetCounter(int remainCounter) {
    remainingCounter = remainCounter;
    if (txtCounter) txtCounter->text = std::to_string(remainCounter);
}

bool Bomb::IsOnBoard() const {
    // A line or a rescue that takes the bomb away frees the cell first and shrinks the bomb
    // for a moment before destroying it: such a bomb no longer counts.
    const Block* cell = GetComponentInParent<Block>();
    return !cell || (cell->isBomb && cell->thisBomb.get() == this);
}

void Bomb::OnMove() {
    if (!IsOnBoard()) return;
    // The match has counted the move; the bomb shows its count. One whose cell a line of
    // this move has just taken is gone for the match and shows the count it would have had.
    const Block* cell = GetComponentInParent<Block>();
    const GamePlayUI* session = cell ? cell->context.session.get() : nullptr;
    const tessel::rules::Match* match = session ? session->match() : nullptr;
    const int n = match ? match->GetBoard().Size() : 0;
    const int i = cell && cell->RowId >= 0 && cell->RowId < n && cell->ColumnId >= 0 && cell->ColumnId < n
                      ? tessel::rules::Bits::Index(cell->RowId, cell->ColumnId)
                      : -1;
    if (i >= 0 && match->GetBoard().bombs.Test(i))
        remainingCounter = match->GetBoard().counter[static_cast<size_t>(i)];
    else
        remainingCounter = tessel::rules::NextCount(remainingCounter);
    StartCoroutine(CountDown());
}

Coroutine Bomb::CountDown() {
    if (txtCounter) tween::Scale(txtCounter->transform(), 0.0f, kFlipHalf).SetEase(tween::Ease::InQuad);
    co_await Seconds(kFlipHalf);
    if (txtCounter) {
        txtCounter->text = std::to_string(remainingCounter);
        tween::Scale(txtCounter->transform(), 1.0f, kFlipHalf).SetEase(tween::Ease::OutBack);
    }
    if (ringParticle) {
        ringParticle->SetActive(false);  // restarts a pulse still under way
        ringParticle->SetActive(true);
    }
    co_await Seconds(kFlipHalf);
    if (tessel::rules::GoesOff(remainingCounter) && IsOnBoard())
        if (const Block* cell = GetComponentInParent<Block>(); cell && cell->context.session)
            cell->context.session->TryRescueGame(BOMB_BLAST);
}

}  // namespace Tessel
