#pragma once
// The real Main scene, headless on the manual clock, with the shape tray at hand: start a
// mode with chosen catalogues and rules, fill the board, drag shapes as a finger would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Host.h"
#include "app/ShapeDrag.h"
#include "core/Block.h"
#include "core/GamePlay.h"
#include "core/GamePlayUI.h"
#include "core/ScoreManager.h"
#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "profile/ProfileManager.h"
#include "profile/SessionManager.h"
#include "engine/Clock.h"
#include "engine/ui/Layout.h"
#include "shapes/BlockShape.h"
#include "shapes/BlockShapePlacementChecker.h"
#include "shapes/BlockShapesController.h"
#include "shapes/ShapeContainer.h"
#include "shapes/ShapePocket.h"
#include "core/ShapeTemplate.h"
#include "engine/Resources.h"
#include "ui/UIExtentions.h"

namespace shapes_test {

using tessel::app::ShapeDrag;

struct ShapesScene {
    tessel::app::Host host{tessel::app::HostOptions{.dataDir = "", .seed = 7}};
    engine::Runtime& rt = host.runtime();

    ShapesScene() {
        // These games are not a first start: no daily reward comes up over the board.
        engine::Prefs::SetInt(Tessel::ProfileManager::Keys::currentSessionCount, 1);
        Tessel::SessionManager::WriteDateTime(Tessel::ProfileManager::Keys::lastRewardCollectionDate, engine::Clock::Now());
        rt.Advance(0.2);
    }

    Tessel::GamePlayUI& ui() { return *Tessel::GamePlayUI::Existing(); }
    Tessel::GamePlay& board() { return *Tessel::GamePlay::Existing(); }
    Tessel::BlockShapesController& supply() { return *board().blockShapeController; }
    Tessel::ShapePocket& pocket() { return *supply().Pocket(); }
    Tessel::BlockShapePlacementChecker& checker() { return *supply().blockShapePlacementChecker; }
    GamePlaySettings& settings() { return *ui().gamePlaySettings; }
    GameModeSettings& mode(GameMode m) { return const_cast<GameModeSettings&>(ui().ModeSettingsFor(m)); }

    /// Starts `m` afresh (as the screen controller does) and lets the shapes slide in.
    void Start(GameMode m, double settle = 1.0) {
        ui().ResetGame();
        rt.Step(1);
        // A fresh game each time, not the one the last game saved on its way out.
        engine::Prefs::DeleteKey(Tessel::ProfileManager::GameProgressKey(m));
        Tessel::UIExtentions::Activate(ui().gameObject());
        ui().StartGamePlay(m);
        rt.Advance(settle);
    }
    /// Both catalogues replaced by `entries` (standard) and nothing advanced.
    void Catalogue(std::vector<BlockShapeInfo> entries, std::vector<BlockShapeInfo> advanced = {}) {
        settings().standardBlockShapesInfo = std::move(entries);
        settings().advancedBlockShapesInfo = std::move(advanced);
    }
    static BlockShapeInfo Entry(const std::string& name, int weight, const std::string& tag = "BlockRed") {
        BlockShapeInfo e;
        e.blockShape.name = name;
        e.blockSpriteTag = tag;
        e.spawnProbability = weight;
        return e;
    }

    Tessel::Block& Cell(int r, int c) { return *board().allRows.at(static_cast<size_t>(r)).at(static_cast<size_t>(c)); }
    int Size() { return static_cast<int>(board().allRows.size()); }
    /// Puts a block on every listed cell without scoring (a prepared board).
    void Fill(const std::vector<std::pair<int, int>>& cells) {
        for (auto [r, c] : cells) Cell(r, c).PlaceBlock(nullptr, "BlockGray");
    }
    /// Fills the whole board but the listed cells.
    void FillAllBut(const std::vector<std::pair<int, int>>& free) {
        for (int r = 0; r < Size(); ++r)
            for (int c = 0; c < Size(); ++c)
                if (std::find(free.begin(), free.end(), std::make_pair(r, c)) == free.end()) Cell(r, c).PlaceBlock(nullptr, "BlockGray");
    }
    Tessel::BlockShape* Slot(int i) { return supply().allShapeContainers.at(static_cast<size_t>(i))->blockShape.get(); }
    /// Replaces slot `i`'s shape with one made from `name` at `degrees` (empty name: empties it),
    /// in the match and on screen.
    Tessel::BlockShape* Put(int i, const std::string& name, float degrees = 0) { return PutAt({false, i}, name, degrees); }
    /// The same for the pocket.
    Tessel::BlockShape* PutPocket(const std::string& name, float degrees = 0) { return PutAt({true, 0}, name, degrees); }
    Tessel::BlockShape* PutAt(tessel::rules::From where, const std::string& name, float degrees) {
        Tessel::BlockShape* shape = supply().PutShape(where, "");
        rt.Step(1);
        if (name.empty()) return shape;
        shape = supply().PutShape(where, name, Tessel::QuarterTurnsOf(degrees));
        if (!shape) return nullptr;
        shape->SetSpriteTag("BlockRed");
        shape->PrepareBlockShape();
        rt.Step(1);
        return shape;
    }
    /// Empties every slot.
    void ClearTray() {
        for (int i = 0; i < static_cast<int>(supply().allShapeContainers.size()); ++i) Put(i, "");
    }

    ShapeDrag::Outcome Drag(int slot, int r, int c) {
        ShapeDrag::Outcome out{};
        std::string error;
        EXPECT_TRUE(ShapeDrag::ToCell(rt, {.slot = slot}, r, c, out, error)) << error;
        return out;
    }
    ShapeDrag::Outcome DragPocket(int r, int c) {
        ShapeDrag::Outcome out{};
        std::string error;
        EXPECT_TRUE(ShapeDrag::ToCell(rt, {.pocket = true}, r, c, out, error)) << error;
        return out;
    }
    /// Drags slot `slot` and lets go a little under the pocket's centre, where the shape held
    /// above the finger hangs below the board.
    ShapeDrag::Outcome DragToPocket(int slot) {
        ShapeDrag::Outcome out{};
        std::string error;
        const engine::Vector2 at = CanvasPointOf(pocket().gameObject());
        EXPECT_TRUE(ShapeDrag::ToPoint(rt, {.slot = slot}, at.x, at.y + 90, out, error)) << error;
        return out;
    }
    /// An object's centre in canvas units from the top-left corner.
    engine::Vector2 CanvasPointOf(const engine::GameObject* go) {
        auto* canvas = engine::Scene::Current()->FindObjectOfType<engine::Canvas>();
        const engine::RectTransform* ct = canvas->rectTransform();
        const engine::Vector3 local = ct->InverseTransformPoint(go->transform()->position());
        const engine::Rect r = ct->rect();
        return {local.x - r.x, r.y + r.height - local.y};
    }
    int FilledCount() {
        int n = 0;
        for (auto& row : board().allRows)
            for (auto& cell : row)
                if (cell && cell->isFilled) ++n;
        return n;
    }
};

}  // namespace shapes_test
