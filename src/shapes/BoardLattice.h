#pragma once
// Where the board's cells are, for finding the cell under a point without asking every hit
// area in the scene. The cells' hit areas are the only ones on the board, so the cell whose
// area holds a point is found by the board's own geometry and then confirmed against that
// cell's and its neighbours' real areas: the answer is always the one the point query over
// all hit areas gives, also while cells tremble in a preview.
#include <vector>

#include "engine/Engine.h"

namespace Tessel {

class Block;
class GamePlay;

class BoardLattice {
public:
    /// Rebuilds when the board changed (new cells, or the board moved); false with no board.
    bool Refresh(const GamePlay& gamePlay);
    /// Forgets the board (the next Refresh rebuilds).
    void Invalidate() { built_ = false; }

    /// The cell whose enabled hit area holds `world` (the topmost when areas overlap), or
    /// none; whether it is free is the caller's question.
    Block* CellAt(engine::Vector2 world) const;
    /// The cell at (row, column), or none.
    Block* Cell(int row, int column) const;
    /// Cells per edge.
    int size() const { return n_; }

    /// True when every cell rests at its place and all hit areas are alike and upright: then a
    /// point's row depends only on its y and its column only on its x.
    bool Separable() const;
    /// Column whose hit areas span `x` (the rightmost when two do), or −1.
    int ColumnAt(float x) const;
    /// Row whose hit areas span `y` (the lowest when two do), or −1.
    int RowAt(float y) const;
    /// World x of column `c`'s cell centres.
    float ColumnX(int c) const { return xs_[static_cast<size_t>(c)]; }
    /// World y of row `r`'s cell centres.
    float RowY(int r) const { return ys_[static_cast<size_t>(r)]; }

private:
    int GuessColumn(float x) const;
    int GuessRow(float y) const;

    bool built_ = false;
    int n_ = 0;
    std::vector<engine::Ref<Block>> cells_;  // row-major
    std::vector<float> xs_, ys_;            // rest centres per column and per row
    float halfX_ = 0, halfY_ = 0;           // half extent of a hit area in world units
    bool uniform_ = false;                   // every area the same size, upright, unscaled apart
    engine::Matrix4x4 parentWorld_;          // the cells' parent when built
    const void* firstCell_ = nullptr;
    const void* lastCell_ = nullptr;
};

}  // namespace Tessel
