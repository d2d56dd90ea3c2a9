#pragma once
// Shows the tray the match deals: makes a shape for each catalogue entry the match puts in a
// slot or the pocket and slides it in, moves the shapes as the match closes the tray up after
// a move, saves and restores what the tray holds through the match, shows after every move
// what the match found (dimming the shapes that fit nowhere and pointing at the pocket when
// that is the way out), and runs the end of a level. The match keeps the bag, the draws and
// the count of moves; this component keeps only the shapes on screen.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/BlockShapeInfo.h"
#include "core/GameContext.h"
#include "core/GameMode.h"
#include "core/IGameTray.h"
#include "core/MatchNumber.h"
#include "core/ProgressData.h"
#include "core/ShapeInfo.h"
#include "engine/Engine.h"
#include "engine/tween/Tween.h"
#include "profile/AppServices.h"
#include "rules/Match.h"

struct GameModeSettings;

namespace Tessel {

struct MatchCatalogue;
class BlockShape;
class BlockShapePlacementChecker;
class ShapeContainer;
class ShapePocket;

/// Templates of the match's bag, seen through a field: reading it reads the match of the game
/// on the board (nothing with no game). The component keeps no list of its own.
class BagTemplates {
public:
    using Entries = std::vector<int> (*)(const rules::Match&);
    explicit BagTemplates(Entries entries) : entries_(entries) {}
    std::vector<engine::Template> List() const;
    operator std::vector<engine::Template>() const { return List(); }
    size_t size() const { return List().size(); }
    bool empty() const { return List().empty(); }

private:
    Entries entries_;
};

class BlockShapesController : public engine::Component, public IGameTray {
public:
    /// What the game screen's builder hands the tray: the session, the board, the score, the
    /// screens and the variants. Each shape it makes is handed the same.
    GameContext context;
    /// The player's services, handed on to each shape it makes.
    AppServices services;
    /// The game's pocket, handed by the tray's builder.
    engine::Ref<ShapePocket> pocket;
    /// The tray's slots, left to right; slot i shows the match's tray slot i.
    std::vector<engine::Ref<ShapeContainer>> allShapeContainers;
    /// The feasibility check on the same object.
    engine::Ref<BlockShapePlacementChecker> blockShapePlacementChecker;
    /// Each template once per unit of its catalogue weight (the match's pool).
    BagTemplates blockShapesPool{[](const rules::Match& m) { return m.Bag().Pool(); }};
    /// The bag: what is still to be dealt, front first (the match's).
    BagTemplates upcomingBlockShapes{[](const rules::Match& m) { return m.Bag().Upcoming(); }};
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

    /// Shows the tray the match dealt, or the saved game's tray restored through the match.
    void PrepareShapeContainer(std::shared_ptr<const ProgressData> progressData) override;
    /// The same without a saved game.
    void PrepareShapeContainer() { PrepareShapeContainer(nullptr); }
    /// The match refills or closes up the tray after a move and the shapes follow; then checks
    /// for a move 0.5 s later.
    void UpdateShapeContainers() override;
    /// A refill waiting for its delay happens now.
    void FinishPendingRefill() override;
    /// True when no slot holds a shape.
    bool TrayEmpty() const override;
    /// Closes the tray up to the left and slides a new shape into the last slot.
    void ReorderShapeContainer();
    /// Whether a move is left, as the match finds; dims the shapes that fit nowhere and may
    /// start the pocket hint.
    bool CheckBlockShapeCanPlaced() override;
    /// Stops the pocket hint and hides the hand.
    void StopAllHints();
    /// The tray's saved form, one entry per slot, left to right.
    std::vector<ShapeInfo> GetCurrentShapesInfo() const override;
    /// The pocket's saved form; (false, "", 0) when it is empty.
    ShapeInfo GetPocketShapeInfo() const override;
    /// Moves counted so far.
    int GetTotalShapesPlaced() const { return totalShapesPlaced; }
    /// Takes the shapes off the tray and the pocket.
    void ResetGame() override;
    /// The next-level button.
    void Pressed() { nextLevelPressed = true; }

    /// A shape of the match's next deal from the bag, for no slot; none when the mode's
    /// catalogues give nothing to deal.
    BlockShape* GetBlockShape();
    /// The game's pocket, or none.
    ShapePocket* Pocket() const { return pocket.get(); }
    /// A new shape for a saved slot: the catalogue entry its name and catalogue flag pick,
    /// turned to its saved rotation; none for an empty slot or a name no catalogue has.
    BlockShape* RestoreShape(const ShapeInfo& info);
    /// Where the match holds the shape `shape` shows: its tray slot or the pocket; none for a
    /// shape of neither.
    std::optional<rules::From> FromOf(const BlockShape* shape) const;
    /// Puts a shape of template `name` turned by `turn` clockwise quarters at `where` (a tray
    /// prepared by hand: a designer's, a test's, a forced shape), in the match and on screen;
    /// an empty or unknown name empties the place. The shape shown, or none.
    BlockShape* PutShape(rules::From where, const std::string& name, int turn = 0);
    /// The tray's shape `slot` goes into the pocket as the match parks it (a move for the
    /// bombs); false when the match refuses (the pocket taken, the slot empty).
    bool ParkShape(int slot);
    /// A saved game reopened on a level that had reached its target: its end is counted again
    /// from the saved mark (to the same values) and goes on as the next-level button would.
    void ResumeLevelEnd(const LevelEnd& end) override;
    /// True while the end-of-level sequence runs.
    bool IsLevelEnding() const override { return levelEnding_; }

private:
    GameMode CurrentMode() const;
    const GameModeSettings* ModeSettings() const;
    const MatchCatalogue* Catalogue() const;
    /// The match of the game this tray belongs to, or none.
    rules::Match* Running() const;
    /// The same with the mode's numbers as they stand now, for a move.
    rules::Match* MatchNow() const;
    void PrepareShapePool();
    void FillAllShapeContainers();
    void FillShapeInContainer(ShapeContainer* container);
    void FillLastShapeContainer();
    void Show(ShapeContainer* container, int slot, float fromX, float time, float delay);
    void Slide(BlockShape* shape, engine::RectTransform* parent, float fromX, float time, float delay);
    BlockShape* MakeShape(const rules::Held& held);
    void RestoreShapes(const std::vector<ShapeInfo>& currentShapesInfo, const ShapeInfo& pocketInfo);
    void OnShapePlacedEvent();
    void CheckAllShapesCanbePlaced();
    void Dim(BlockShape* shape, bool fits);
    int SlotOf(const ShapeContainer* container) const;
    void GiveHintPocket(ShapeContainer* container);
    engine::Coroutine PocketHint(engine::Ref<ShapeContainer> container);
    /// What the end of level index `level` counts: the campaign's stage and the highest multiplier.
    LevelEnd CountLevelEnd(int level) const;
    /// The end of a level; `resumed` when reopened on a saved level end (no wait for the button).
    engine::Coroutine EndLevel(LevelEnd end, bool resumed);

    engine::Connection placed_;
    bool levelEnding_ = false;
};

}  // namespace Tessel
