#include "shapes/BlockShapePlacementChecker.h"

#include <algorithm>

#include "core/Block.h"
#include "core/GamePlay.h"
#include "core/GamePlayUI.h"
#include "rules/Fits.h"
#include "shapes/BlockShape.h"

namespace Tessel {

using namespace engine;

namespace {

constexpr float kQuarterTurns[] = {0, 90, 180, 270};

bool TakesBlock(const Block* cell) {
    if (!cell || !cell->isAvailable) return false;
    const BoxCollider2D* area = cell->thisCollider.get();
    return area && area->isActiveAndEnabled();
}

}  // namespace

BoardLattice* BlockShapePlacementChecker::Lattice() {
    GamePlay* gp = context.board.get();
    return gp && lattice_.Refresh(*gp) ? &lattice_ : nullptr;
}

std::vector<Vector2> BlockShapePlacementChecker::BlockOffsets(const BlockShape& blockShape, float degrees) const {
    // The shape as a copy under this object would stand: at scale 1, turned by `degrees`.
    const Matrix4x4 frame = transform()->localToWorldMatrix() * Matrix4x4::TRS({}, {0, 0, degrees}, Vector3::one());
    std::vector<Vector2> offsets;
    const GameObject* shape = blockShape.gameObject();
    Vector3 first;
    bool haveFirst = false;
    for (int i = 0; i < shape->childCount(); ++i) {
        const GameObject* child = shape->GetChild(i);
        if (!child->activeSelf()) continue;
        const Vector3 local = child->transform()->localPosition();
        if (!haveFirst) {
            first = local;
            haveFirst = true;
        }
        const Vector3 d = frame.MultiplyVector(local - first);
        offsets.push_back({d.x, d.y});
    }
    return offsets;
}

bool BlockShapePlacementChecker::CheckShapeCanbePlaced(BlockShape* blockShape) {
    activeBlocks.clear();
    GamePlay* gp = context.board.get();
    GamePlayUI* ui = context.session.get();
    if (!blockShape || !gp || !ui || !lattice_.Refresh(*gp)) return false;
    // A shape made this very frame has not laid itself out yet.
    if (blockShape->activeBlocks.empty()) blockShape->PrepareBlockShape();
    for (auto& t : blockShape->activeBlocks) activeBlocks.push_back(t);
    if (activeBlocks.empty()) return false;

    ReadBoard(*gp);
    const bool separable = lattice_.Separable();
    const bool turns = ui->currentModeSettings.allowRotation;
    // A resting board is its grid of cells: the rules answer from the cells that take a block.
    const tessel::rules::Match* match = ui->match();
    if (separable && match)
        if (const std::optional<tessel::rules::Shape> cells = blockShape->CellShape()) {
            tessel::rules::Board board = match->GetBoard();
            board.filled = board.geometry->all & ~board.holes;
            for (int r = 0; r < lattice_.size() && r < board.Size(); ++r)
                for (int c = 0; c < lattice_.size() && c < board.Size(); ++c)
                    if (free_[static_cast<size_t>(r * lattice_.size() + c)]) board.filled.Reset(tessel::rules::Bits::Index(r, c));
            return tessel::rules::Fits(board, *cells, blockShape->QuarterTurns(), turns);
        }
    const float own = blockShape->transform()->localEulerAngles().z;
    const int tries = turns ? 4 : 1;
    for (int i = 0; i < tries; ++i) {
        const std::vector<Vector2> offsets = BlockOffsets(*blockShape, turns ? kQuarterTurns[i] : own);
        if (separable ? FitsOnRestingBoard(offsets) : FitsAnywhere(offsets)) return true;
    }
    return false;
}

void BlockShapePlacementChecker::ReadBoard(const GamePlay& gamePlay) {
    const int n = lattice_.size();
    free_.assign(static_cast<size_t>(n * n), 0);
    anchor_.assign(static_cast<size_t>(n * n), 0);
    for (int r = 0; r < n; ++r) {
        const BlockLine* row = r < static_cast<int>(gamePlay.allRows.size()) ? &gamePlay.allRows[static_cast<size_t>(r)] : nullptr;
        for (int c = 0; c < n; ++c) {
            const Block* cell = lattice_.Cell(r, c);
            free_[static_cast<size_t>(r * n + c)] = TakesBlock(cell);
            const Block* listed = row && c < static_cast<int>(row->size()) ? (*row)[static_cast<size_t>(c)].get() : nullptr;
            anchor_[static_cast<size_t>(r * n + c)] = listed && listed->isAvailable;
        }
    }
    if (stamp_.size() != free_.size()) stamp_.assign(free_.size(), 0);
}

bool BlockShapePlacementChecker::FitsOnRestingBoard(const std::vector<Vector2>& offsets) {
    const int n = lattice_.size();
    const size_t k = offsets.size();
    rowHit_.resize(k * static_cast<size_t>(n));
    colHit_.resize(k * static_cast<size_t>(n));
    for (size_t b = 0; b < k; ++b)
        for (int i = 0; i < n; ++i) {
            colHit_[b * static_cast<size_t>(n) + static_cast<size_t>(i)] = lattice_.ColumnAt(lattice_.ColumnX(i) + offsets[b].x);
            rowHit_[b * static_cast<size_t>(n) + static_cast<size_t>(i)] = lattice_.RowAt(lattice_.RowY(i) + offsets[b].y);
        }
    for (int r0 = 0; r0 < n; ++r0)
        for (int c0 = 0; c0 < n; ++c0) {
            if (!anchor_[static_cast<size_t>(r0 * n + c0)]) continue;
            if (++stampNow_ == 0) {
                std::fill(stamp_.begin(), stamp_.end(), 0);
                stampNow_ = 1;
            }
            bool fits = true;
            for (size_t b = 0; b < k && fits; ++b) {
                const int r = rowHit_[b * static_cast<size_t>(n) + static_cast<size_t>(r0)];
                const int c = colHit_[b * static_cast<size_t>(n) + static_cast<size_t>(c0)];
                if (r < 0 || c < 0) {
                    fits = false;
                    break;
                }
                const size_t at = static_cast<size_t>(r * n + c);
                fits = free_[at] && stamp_[at] != stampNow_;
                stamp_[at] = stampNow_;
            }
            if (fits) return true;
        }
    return false;
}

bool BlockShapePlacementChecker::FitsAnywhere(const std::vector<Vector2>& offsets) {
    const int n = lattice_.size();
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            if (!anchor_[static_cast<size_t>(r * n + c)]) continue;
            const Vector3 p = lattice_.Cell(r, c)->transform()->position();
            if (CheckCanPlaceShapeAtPosition({p.x, p.y}, offsets)) return true;
        }
    return false;
}

bool BlockShapePlacementChecker::CheckCanPlaceShapeAtPosition(Vector2 position, const std::vector<Vector2>& offsets) {
    if (offsets.empty()) return false;
    std::vector<const Block*> hits;
    hits.reserve(offsets.size());
    for (const Vector2& d : offsets) {
        const Block* b = GetHittingBlock(position + d);
        if (!b || std::find(hits.begin(), hits.end(), b) != hits.end()) return false;
        hits.push_back(b);
    }
    return true;
}

Block* BlockShapePlacementChecker::GetHittingBlock(Vector2 point) {
    Block* cell = lattice_.CellAt(point);
    return cell && cell->isAvailable ? cell : nullptr;
}

}  // namespace Tessel
