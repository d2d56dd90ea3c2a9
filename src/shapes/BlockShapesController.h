#pragma once
// Keeps the tray supplied: turns the mode's shape catalogue into a weighted pool, deals from a
// shuffled bag of it, slides new shapes into empty slots, refills or closes up the tray after
// every move, counts the moves (adding a bomb every so many in the bomb variant), saves and
// restores what the tray holds, asks after every move whether a move is left (dimming the
// shapes that fit nowhere and pointing at the pocket when that is the way out), and runs the
// end of a level.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/BlockShapeInfo.h"
#include "core/MatchNumber.h"
#include "core/ProgressData.h"
#include "core/ShapeInfo.h"
#include "engine/Engine.h"
#include "engine/tween/Tween.h"
#include "rules/Match.h"

namespace Tessel {

class BlockShape;
class BlockShapePlacementChecker;
class ShapeContainer;
class ShapePocket;

class BlockShapesController : public engine::Component {
public:
    /// The bag's shuffles and each dealt shape's quarter turn draw from generators of their own,
    /// numbered as the match numbers them, so that a seeded run deals the same shapes whatever
    /// else draws random numbers.
    static constexpr uint64_t kShuffleStreams = ::tessel::rules::kShuffleStreams;
    static constexpr uint64_t kTurnStreams = ::tessel::rules::kTurnStreams;

    /// The tray's slots, left to right.
    std::vector<engine::Ref<ShapeContainer>> allShapeContainers;
    /// The feasibility check on the same object.
    engine::Ref<BlockShapePlacementChecker> blockShapePlacementChecker;
    /// Each template once per unit of its catalogue weight.
    std::vector<engine::Template> blockShapesPool;
    /// The bag: what is still to be dealt, front first.
    std::vector<engine::Template> upcomingBlockShapes;
    /// The rating prompt shown at the end of the campaign's first meta level.
    engine::Ref<engine::GameObject> rateUsPopUp;
    /// The pointing hand of the pocket hint.
    engine::Ref<engine::GameObject> hand;
    /// Scale of a resting shape.
    engine::Vector3 shapeInactiveScale{1, 1, 1};
    /// The pocket hint's sequence while one waits or loops.
    engine::CoroutineHandle hint;
    bool hasInitialized = false;
    /// The next-level button of the level-complete screen was pressed.
    bool nextLevelPressed = false;
    /// Moves counted so far; kept across games and restored with a saved game (the match counts them).
    MatchNumber<int32_t> totalShapesPlaced{[](const rules::Match& m) { return static_cast<int32_t>(m.TotalShapesPlaced()); },
                                           [](rules::Match& m, int32_t v) { m.SetTotalShapesPlaced(v); }};
    /// The looping hand animation of the pocket hint.
    engine::tween::TweenHandle pocketHintSequence;

    /// Finds the checker on its object.
    void Awake() override;
    /// Counts moves while active.
    void OnEnable() override;
    /// Stops counting.
    void OnDisable() override;

    /// Builds pool and bag, then fills the tray anew or from the saved game.
    void PrepareShapeContainer(std::shared_ptr<const ProgressData> progressData);
    /// The same without a saved game.
    void PrepareShapeContainer() { PrepareShapeContainer(nullptr); }
    /// Refills or closes up the tray after a move, then checks for a move 0.5 s later.
    void UpdateShapeContainers();
    /// Closes the tray up to the left and slides a new shape into the last slot.
    void ReorderShapeContainer();
    /// Whether a move is left; dims the shapes that fit nowhere and may start the pocket hint.
    bool CheckBlockShapeCanPlaced();
    /// Whether a move would be left on `board` for the shapes waiting now (nothing dimmed).
    bool MoveLeftOn(const ::tessel::rules::Board& board) const;
    /// Stops the pocket hint and hides the hand.
    void StopAllHints();
    /// The tray's saved form, one entry per slot, left to right.
    std::vector<ShapeInfo> GetCurrentShapesInfo() const;
    /// The pocket's saved form; (false, "", 0) when it is empty.
    ShapeInfo GetPocketShapeInfo() const;
    /// Moves counted so far.
    int GetTotalShapesPlaced() const { return totalShapesPlaced; }
    /// Empties tray, pocket and bag.
    void ResetGame();
    /// The next-level button.
    void Pressed() { nextLevelPressed = true; }

    /// Deals the next shape from the bag (refilled and reshuffled when empty); none when the
    /// mode's catalogues give nothing to deal.
    BlockShape* GetBlockShape();
    /// The game's pocket, or none.
    static ShapePocket* Pocket();
    /// A new shape for a saved slot: the catalogue entry its name and catalogue flag pick,
    /// turned to its saved rotation; none for an empty slot or a name no catalogue has.
    BlockShape* RestoreShape(const ShapeInfo& info);
    /// A saved game reopened on a level that had reached its target: its end is counted again
    /// from the saved mark (to the same values) and goes on as the next-level button would.
    void ResumeLevelEnd(const LevelEnd& end);
    /// True while the end-of-level sequence runs.
    bool IsLevelEnding() const { return levelEnding_; }

private:
    struct Origin {
        std::string spriteTag;
        bool advanced = false;
    };
    void PrepareShapePool();
    void PrepareUpcomingShapes();
    void FillAllShapeContainers();
    void FillShapeInContainer(ShapeContainer* container);
    void FillLastShapeContainer();
    void Slide(BlockShape* shape, engine::RectTransform* parent, float fromX, float time, float delay);
    BlockShape* MakeShape(const engine::Template& shapeTemplate, float degrees);
    void RestoreShapes(const std::vector<ShapeInfo>& currentShapesInfo, const ShapeInfo& pocketInfo);
    void OnShapePlacedEvent();
    void CheckAllShapesCanbePlaced();
    bool CheckAndDim(BlockShape* shape);
    void GiveHintPocket(ShapeContainer* container);
    engine::Coroutine PocketHint(engine::Ref<ShapeContainer> container);
    /// What the end of level index `level` counts: the campaign's stage and the highest multiplier.
    static LevelEnd CountLevelEnd(int level);
    /// The end of a level; `resumed` when reopened on a saved level end (no wait for the button).
    engine::Coroutine EndLevel(LevelEnd end, bool resumed);
    static ShapeInfo InfoOf(const BlockShape* shape);

    /// The catalogue tag and advanced flag each template's shapes carry.
    std::map<std::string, Origin> origins_;
    engine::Connection placed_;
    uint64_t shuffles_ = 0;
    uint64_t deals_ = 0;
    bool levelEnding_ = false;
};

}  // namespace Tessel
