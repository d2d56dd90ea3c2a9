/*
 * Caches the board's cells in row-major order with one rest x per column and one rest y per row,
 * so that a point leads to a cell by binary search. Refresh fills the cache and has to run before
 * the lookups, which read the arrays it sizes. CellAt then tests the real hit areas around the
 * guess, while RowAt and ColumnAt trust the cached numbers alone and fit the board only when
 * Separable says so.
 */
#include "shapes/BoardLattice.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/Block.h"
#include "core/GamePlay.h"
#include "engine/ui/Physics2D.h"

namespace Tessel {

using namespace engine;

namespace {

/// The slack a hit area allows around its edge, in its own units (as the point test has it).
constexpr float kAreaSlack = 1e-4f;
/// Two rest places closer than this (world units) are the same place.
constexpr float kSamePlace = 1e-4f;

// Points into the parent's own matrix, so Refresh copies the value it wants to compare later.
const Matrix4x4* ParentWorld(const Block* cell) {
    const Transform* parent = cell ? cell->transform()->parent() : nullptr;
    return parent ? &parent->localToWorldMatrix() : nullptr;
}

/// Where a cell sits when it is not trembling, in world units.
Vector3 RestPosition(const Block& cell) {
    const Vector3 now = cell.transform()->position();
    const RectTransform* rt = cell.rectTransform();
    const Matrix4x4* parent = ParentWorld(&cell);
    if (!rt || !parent) return now;
    // The displacement is in the parent's units, so it goes through the parent's matrix as a
    // vector, without translation. With a parent scale of 0.01, a cell 3 units right of its start
    // is 0.03 world units off.
    const Vector2 away = rt->anchoredPosition() - cell.startPos.xy();
    return now - parent->MultiplyVector({away.x, away.y, 0});
}

bool AtRest(const Block& cell) {
    const RectTransform* rt = cell.rectTransform();
    return !rt || rt->anchoredPosition() == cell.startPos.xy();
}

/// Index of the value in `v` nearest to `x`; `v` runs up (ascending) or down.
int Nearest(const std::vector<float>& v, float x, bool ascending) {
    // The search finds the first value not before x, and the value ahead of it may still be
    // nearer. For 0, 10, 20 and x = 12 it stops at 20, then steps back because 2 is less than 8. A
    // tie keeps the later index, and an empty list gives -1.
    const auto less = [ascending](float a, float b) { return ascending ? a < b : a > b; };
    const auto it = std::lower_bound(v.begin(), v.end(), x, less);
    int i = static_cast<int>(it - v.begin());
    if (i >= static_cast<int>(v.size())) return static_cast<int>(v.size()) - 1;
    if (i > 0 && std::fabs(v[static_cast<size_t>(i - 1)] - x) < std::fabs(v[static_cast<size_t>(i)] - x)) --i;
    return i;
}

}  // namespace

bool BoardLattice::Refresh(const GamePlay& gamePlay) {
    const auto& rows = gamePlay.allRows;
    const int n = static_cast<int>(rows.size());
    if (n == 0 || static_cast<int>(rows[0].size()) != n || !rows[0][0]) {
        built_ = false;
        return false;
    }
    const Block* first = rows[0][0].get();
    const Block* last = rows.back().back().get();
    const Matrix4x4* parent = ParentWorld(first);
    // An unchanged size, first cell, last cell and parent matrix keep the cache, so repeated calls
    // on a still board cost little.
    if (built_ && n == n_ && first == firstCell_ && last == lastCell_ && last && parent &&
        std::memcmp(parent->m, parentWorld_.m, sizeof parentWorld_.m) == 0)
        return true;

    n_ = n;
    cells_.assign(static_cast<size_t>(n * n), nullptr);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n && c < static_cast<int>(rows[static_cast<size_t>(r)].size()); ++c)
            cells_[static_cast<size_t>(r * n + c)] = rows[static_cast<size_t>(r)][static_cast<size_t>(c)];
    xs_.assign(static_cast<size_t>(n), 0);
    ys_.assign(static_cast<size_t>(n), 0);
    for (int i = 0; i < n; ++i) {
        // The top row supplies the column centres and the left column the row centres. Rest
        // positions are used so that a rebuild during a tremble doesn't store shifted centres.
        if (Block* top = Cell(0, i)) xs_[static_cast<size_t>(i)] = RestPosition(*top).x;
        if (Block* left = Cell(i, 0)) ys_[static_cast<size_t>(i)] = RestPosition(*left).y;
    }

    // The per-axis answers hold when all areas are the same upright box on one lattice.
    uniform_ = true;
    const BoxCollider2D* area0 = first->GetComponent<BoxCollider2D>();
    const Matrix4x4& world0 = first->transform()->localToWorldMatrix();
    // The slack is in the area's own units and is scaled with it: size 80 at scale 0.5 gives (40 +
    // 0.0001) * 0.5 = 20.00005.
    halfX_ = area0 ? (area0->size.x * 0.5f + kAreaSlack) * world0.at(0, 0) : 0;
    halfY_ = area0 ? (area0->size.y * 0.5f + kAreaSlack) * world0.at(1, 1) : 0;
    for (int r = 0; r < n && uniform_; ++r)
        for (int c = 0; c < n && uniform_; ++c) {
            const Block* cell = Cell(r, c);
            const BoxCollider2D* area = cell ? cell->GetComponent<BoxCollider2D>() : nullptr;
            if (!cell || !area || !area0) {
                uniform_ = false;
                break;
            }
            const Matrix4x4& w = cell->transform()->localToWorldMatrix();
            const Vector3 rest = RestPosition(*cell);
            // Zero off-diagonal terms rule out rotation and positive scales rule out mirroring.
            // Each rest place must also match its column's x and its row's y.
            uniform_ = area->size == area0->size && area->offset == Vector2{0, 0} && w.at(0, 1) == 0 && w.at(1, 0) == 0 &&
                       w.at(0, 0) == world0.at(0, 0) && w.at(1, 1) == world0.at(1, 1) && w.at(0, 0) > 0 &&
                       w.at(1, 1) > 0 && std::fabs(rest.x - xs_[static_cast<size_t>(c)]) < kSamePlace &&
                       std::fabs(rest.y - ys_[static_cast<size_t>(r)]) < kSamePlace;
        }
    // Nearest needs sorted values: x must rise with the column and y must fall with the row.
    for (int i = 1; i < n && uniform_; ++i)
        uniform_ = xs_[static_cast<size_t>(i)] > xs_[static_cast<size_t>(i - 1)] &&
                   ys_[static_cast<size_t>(i)] < ys_[static_cast<size_t>(i - 1)];

    firstCell_ = first;
    lastCell_ = last;
    if (parent) parentWorld_ = *parent;
    // Without a parent there is no matrix to compare, so the next call rebuilds.
    built_ = parent != nullptr;
    return true;
}

Block* BoardLattice::Cell(int row, int column) const {
    if (row < 0 || column < 0 || row >= n_ || column >= n_) return nullptr;
    return cells_[static_cast<size_t>(row * n_ + column)].get();
}

int BoardLattice::GuessColumn(float x) const { return Nearest(xs_, x, true); }

int BoardLattice::GuessRow(float y) const { return Nearest(ys_, y, false); }

Block* BoardLattice::CellAt(Vector2 world) const {
    if (n_ == 0) return nullptr;
    const int r0 = GuessRow(world.y), c0 = GuessColumn(world.x);
    Block* hit = nullptr;
    // Hierarchy order is row-major, so the last area that holds the point is the topmost.
    for (int r = std::max(0, r0 - 1); r <= std::min(n_ - 1, r0 + 1); ++r)
        for (int c = std::max(0, c0 - 1); c <= std::min(n_ - 1, c0 + 1); ++c) {
            // Searching one cell beyond the guess on each side covers overlapping areas and
            // shifted cells.
            Block* cell = Cell(r, c);
            BoxCollider2D* area = cell ? cell->thisCollider.get() : nullptr;
            if (area && area->isActiveAndEnabled() && area->OverlapPoint(world)) hit = cell;
        }
    return hit;
}

bool BoardLattice::Separable() const {
    if (!built_ || !uniform_) return false;
    for (const auto& ref : cells_) {
        const Block* cell = ref.get();
        // Checked on every call, since cells can move without causing a rebuild.
        if (!cell || !AtRest(*cell)) return false;
    }
    return true;
}

int BoardLattice::ColumnAt(float x) const {
    const int g = GuessColumn(x);
    // Going from right to left gives an overlap to the higher column, as CellAt does. With centres
    // 0 and 10, x = 5 gives column 1 if the half width is 5.1, and -1 if it is 4.
    for (int c = std::min(n_ - 1, g + 1); c >= std::max(0, g - 1); --c)
        if (std::fabs(x - xs_[static_cast<size_t>(c)]) <= halfX_) return c;
    return -1;
}

int BoardLattice::RowAt(float y) const {
    const int g = GuessRow(y);
    for (int r = std::min(n_ - 1, g + 1); r >= std::max(0, g - 1); --r)
        if (std::fabs(y - ys_[static_cast<size_t>(r)]) <= halfY_) return r;
    return -1;
}

}  // namespace Tessel
