/*
 * Looks for room for a shape by brute force. For each orientation that may be used, the blocks are
 * turned into offsets from the first block, and those offsets are laid over one open board cell
 * after another until a placement works. The cells come from GamePlay and the turning rule from
 * the settings held by GamePlayUI.
 */
#include "tutorial/BlockShapePlacementChecker.h"

#include <algorithm>

#include "tutorial/Block.h"
#include "tutorial/BlockShape.h"
#include "tutorial/GamePlay.h"
#include "tutorial/GamePlayUI.h"

namespace Tessel::Tutorial {

using namespace engine;

namespace {
constexpr float kQuarterTurns[] = {0, 90, 180, 270};
}  // namespace

std::vector<Vector2> BlockShapePlacementChecker::BlockOffsets(const BlockShape& blockShape, float degrees) const {
    // Where the blocks would stand as a copy under this object: at scale 1, turned by `degrees`.
    const Matrix4x4 frame = transform()->localToWorldMatrix() * Matrix4x4::TRS({}, {0, 0, degrees}, Vector3::one());
    std::vector<Vector2> offsets;
    Vector3 first;
    bool haveFirst = false;
    for (const auto& block : blockShape.activeBlocks) {
        if (!block) continue;
        const Vector3 local = block->localPosition();
        if (!haveFirst) {
            first = local;
            haveFirst = true;
        }
        // Subtracting before the transform gives the first block offset zero, so a position tried
        // later is where that block lands.
        const Vector3 d = frame.MultiplyVector(local - first);
        offsets.push_back({d.x, d.y});
    }
    return offsets;
}

bool BlockShapePlacementChecker::CheckShapeCanbePlaced(BlockShape* blockShape) {
    GamePlay* gp = GamePlay::Existing();
    GamePlayUI* ui = GamePlayUI::Existing();
    if (!blockShape || !gp || !ui) return false;
    if (blockShape->activeBlocks.empty()) blockShape->PrepareBlockShape();
    const bool turns = ui->currentModeSettings.allowRotation;
    const float own = blockShape->transform()->localEulerAngles().z;
    for (int i = 0; i < (turns ? 4 : 1); ++i) {
        // The shape's own angle matters only when turning is off; otherwise 0, 90, 180 and 270
        // cover it.
        const std::vector<Vector2> offsets = BlockOffsets(*blockShape, turns ? kQuarterTurns[i] : own);
        for (const BlockLine& row : gp->allRows)
            for (const Ref<Block>& cell : row) {
                if (!cell || !cell->thisCollider || !cell->thisCollider->isActiveAndEnabled()) continue;
                const Vector3 p = cell->transform()->position();
                if (CheckCanPlaceShapeAtPosition({p.x, p.y}, offsets)) return true;
            }
    }
    return false;
}

bool BlockShapePlacementChecker::CheckCanPlaceShapeAtPosition(Vector2 position, const std::vector<Vector2>& offsets) const {
    // Without this, a shape with no blocks would pass the loop untested and count as fitting.
    if (offsets.empty()) return false;
    std::vector<const Block*> hits;
    for (const Vector2& d : offsets) {
        const Block* b = BlockShape::CellAt(position + d);
        // Two blocks over one cell mean the spacing does not match the board there, so the
        // position fails.
        if (!b || std::find(hits.begin(), hits.end(), b) != hits.end()) return false;
        hits.push_back(b);
    }
    return true;
}

}  // namespace Tessel::Tutorial
