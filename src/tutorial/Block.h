#pragma once
// One cell of the tutorial board: a game cell that plays its clear quicker and plainer (no
// score dots, shine, bombs or shake) and whose hit area decides whether a shape may land on
// it, so a dimmed or filled cell simply has its hit area switched off.
#include <memory>

#include "core/Block.h"
#include "rules/Match.h"

namespace Tessel::Tutorial {

class Block : public ::Tessel::Block {
public:
    /// The tutorial's game, handed by the board that made the cell.
    std::weak_ptr<tessel::rules::Match> match;

    Block();

    /// Finds its hit area and the badge painter above it.
    void Awake() override;
    /// Paints the multiplier badge once the cell is on the board.
    void Start() override;

    /// Shows the cell freed (the match has freed it and raised its multiplier): the badge shows
    /// the new multiplier first, then the clear animation runs.
    void Clear();
    /// Repaints the multiplier badges with the match's multiplier.
    void MultiplayerChanged() override;
    /// Takes part in the current step: hit area on, tile at full opacity.
    void Enable();
    /// Dimmed: hit area off, tile at 70 %.
    void Disable();
    /// Whether a dragged block over `world` lands here (the hit area is on and holds the point).
    bool Hits(engine::Vector2 world) const;

protected:
    ::tessel::rules::Match* GameMatch() const override { return match.lock().get(); }
};

}  // namespace Tessel::Tutorial
