// How the game answers the player's hand on the real scene: the dragged shape stays under the
// finger on every frame, and every action is heard and felt (and silent and still with sound
// and vibration switched off).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/Drive.h"
#include "engine/NullBackends.h"
#include "engine/NullVibrator.h"
#include "engine/sdl/SdlVibrator.h"
#include "mechanics/BonusesScript.h"
#include "mechanics/DiceRoll.h"
#include "mechanics/RollcastDiceRoll.h"
#include "profile/CurrencyManager.h"
#include "profile/UIFeedback.h"
#include "scenarios/NoPopups.h"
#include "shapes/ShapesScene.h"

namespace {

using namespace engine;
using tessel::app::Drive;
using tessel::app::ShapeDrag;
using Names = std::vector<std::string>;

struct Feel : shapes_test::ShapesScene, ::testing::Test {
    /// A fresh 9×9 game with nothing over it and nothing heard or felt yet.
    void Begin(bool allowRotation = false) {
        scenario_test::CloseEveryPopup(rt);
        mode(Mode_9X9).allowRotation = allowRotation;
        mode(Mode_9X9).addBombs = false;
        Start(Mode_9X9, 1.0);
        scenario_test::CloseEveryPopup(rt);
        Sounds();
        Haptics();
    }
    /// The effects heard since the last call, in order (the music left out).
    Names Sounds() {
        Names out;
        auto* audio = dynamic_cast<NullAudio*>(&rt.audio());
        if (!audio) return out;
        for (const auto& p : audio->Plays())
            if (p.clip.rfind("music", 0) != 0) out.push_back(p.clip);
        audio->ClearPlays();
        return out;
    }
    /// The pulses felt since the last call, by strength: "light", "medium", "heavy" (or the call).
    Names Haptics() {
        Names out;
        auto* vibrator = dynamic_cast<NullVibrator*>(&rt.vibrator());
        if (!vibrator) return out;
        for (const auto& c : vibrator->Calls()) {
            const std::vector<int>& a = c.amplitudes;
            const int peak = a.empty() ? -1 : *std::max_element(a.begin(), a.end());
            out.push_back(peak == 40 ? "light" : peak == 120 ? "medium" : peak == 255 ? "heavy" : c.KindName());
        }
        vibrator->ClearCalls();
        return out;
    }
    /// Where a window point (origin top-left) is in the world, at depth 0.
    static Vector3 World(float wx, float wy) {
        Vector3 w = Camera::main()->ScreenToWorldPoint({wx, static_cast<float>(Runtime::Current()->screenHeight()) - wy, 0});
        w.z = 0;
        return w;
    }
    static void WindowOf(Vector3 world, float& wx, float& wy) {
        const Vector3 s = Camera::main()->WorldToScreenPoint(world);
        wx = s.x;
        wy = static_cast<float>(Runtime::Current()->screenHeight()) - s.y;
    }
    void Pointer(InputEvent::Type type, float wx, float wy) { rt.PushInput(InputEvent{type, 0, wx, wy}); }
    void TapObject(const GameObject* go) {
        float wx = 0, wy = 0;
        ASSERT_TRUE(go);
        ASSERT_TRUE(Drive::ObjectCentre(go, wx, wy));
        Drive::TapAt(rt, wx, wy);
    }
    /// Every cell of the listed lines, but the cells left out, gets a block (no scoring).
    void FillBut(const std::vector<std::pair<int, int>>& cells, const std::vector<std::pair<int, int>>& leftOut) {
        std::vector<std::pair<int, int>> fill;
        for (auto rc : cells)
            if (std::find(leftOut.begin(), leftOut.end(), rc) == leftOut.end() && Cell(rc.first, rc.second).isAvailable)
                fill.push_back(rc);
        Fill(fill);
    }
    static std::vector<std::pair<int, int>> RowCells(int r) {
        std::vector<std::pair<int, int>> out;
        for (int c = 0; c < 9; ++c) out.emplace_back(r, c);
        return out;
    }
    static std::vector<std::pair<int, int>> ColumnCells(int c) {
        std::vector<std::pair<int, int>> out;
        for (int r = 0; r < 9; ++r) out.emplace_back(r, c);
        return out;
    }
    static std::vector<std::pair<int, int>> CentreGrid() {
        std::vector<std::pair<int, int>> out;
        for (int r = 3; r < 6; ++r)
            for (int c = 3; c < 6; ++c) out.emplace_back(r, c);
        return out;
    }
};

// ---------------------------------------------------------------- drag

TEST_F(Feel, TheDraggedShapeIsUnderTheFingerOnEveryFrame) {
    for (bool allowRotation : {false, true}) {
        SCOPED_TRACE(allowRotation ? "with tap-to-turn" : "without tap-to-turn");
        Begin(allowRotation);
        Tessel::BlockShape* shape = Slot(0);
        ASSERT_TRUE(shape);
        const float lift = ui().currentModeSettings.shapeDragPositionOffset;
        EXPECT_FLOAT_EQ(shape->dragOffset, lift);
        float x = 0, y = 0;
        WindowOf(shape->transform()->position(), x, y);
        Pointer(InputEvent::Type::PointerDown, x, y);
        rt.Step(1);
        ASSERT_TRUE(shape->shouldDrag);

        // The finger moves off at once (while the lift towards it is still under way), then
        // wanders over the board: quick and slow steps, two moves within one frame, a frame
        // held still. After each frame the shape hangs exactly `lift` above the finger.
        struct Step {
            std::vector<std::pair<float, float>> moves;  // window offsets from the last point
        } steps[] = {{{{0, -30}}}, {{{40, -120}}}, {{{-5, -3}}}, {{{-150, -200}, {-20, -10}}}, {{}}, {{{260, 40}}}, {{{1, 1}}},
                     {{{-90, -300}}}};
        int frame = 0;
        for (const Step& s : steps) {
            for (auto [dx, dy] : s.moves) {
                x += dx;
                y += dy;
                Pointer(InputEvent::Type::PointerMove, x, y);
            }
            rt.Step(1);
            ++frame;
            const Vector3 finger = World(x, y);
            const Vector3 at = shape->transform()->position();
            EXPECT_NEAR(at.x, finger.x, 1e-4) << "frame " << frame;
            EXPECT_NEAR(at.y, finger.y + lift, 1e-4) << "frame " << frame;
            EXPECT_FLOAT_EQ(shape->transform()->localScale().x, 1.0f) << "frame " << frame << ": held at the board's size";
        }
        // Let go in the bottom-right corner, off the board and away from the pocket.
        Pointer(InputEvent::Type::PointerUp, 1070, 1910);
        rt.Advance(0.5);
    }
}

// ---------------------------------------------------------------- feedback

TEST_F(Feel, EveryActionIsHeardAndFeltAndSilentWithTheSwitchesOff) {
    struct Case {
        const char* action;
        std::function<void(Feel&)> play;
        Names sounds;   // in the order heard
        Names haptics;  // in the order felt
    };
    auto dragSingleTo = [](int r, int c) {
        return [r, c](Feel& f) {
            f.Put(0, "Shape_Single");
            EXPECT_EQ(f.Drag(0, r, c), ShapeDrag::Outcome::Placed);
            f.rt.Advance(6.0);  // the clears, the dots and the score's count
        };
    };
    const Names nine(9, "light");
    const Case cases[] = {
        {"a button press", [](Feel& f) { f.TapObject(f.rt.scene().Find("PauseButton")); }, {"sfx-button"}, {}},
        {"a shape picked up",
         [](Feel& f) {
             float x = 0, y = 0;
             f.WindowOf(f.Slot(0)->transform()->position(), x, y);
             f.Pointer(InputEvent::Type::PointerDown, x, y);
             f.rt.Step(1);
         },
         {"sfx-pick"},
         {}},
        {"a shape placed on free cells", dragSingleTo(4, 4), {"sfx-pick", "sfx-place"}, {}},
        {"a shape dropped where it cannot go",
         [](Feel& f) {
             ShapeDrag::Outcome out{};
             std::string error;
             EXPECT_TRUE(ShapeDrag::ToPoint(f.rt, {.slot = 0}, 1060, 1910, out, error)) << error;
             EXPECT_EQ(out, ShapeDrag::Outcome::Returned);
         },
         {"sfx-pick", "sfx-reset"},
         {}},
        {"one line",
         [&](Feel& f) {
             f.FillBut(RowCells(4), {{4, 4}});
             dragSingleTo(4, 4)(f);
         },
         {"sfx-pick", "sfx-line-1", "sfx-place", "sfx-score-chord"},
         {}},
        {"two lines crossing",
         [&](Feel& f) {
             f.FillBut(RowCells(4), {{4, 4}});
             f.FillBut(ColumnCells(4), {{4, 4}});
             dragSingleTo(4, 4)(f);
         },
         {"sfx-pick", "sfx-line-2", "sfx-place", "sfx-score-chord"},
         {"heavy"}},
        {"three lines",
         [&](Feel& f) {
             f.FillBut(RowCells(4), {{4, 4}});
             f.FillBut(ColumnCells(4), {{4, 4}});
             f.FillBut(CentreGrid(), {{4, 4}});
             dragSingleTo(4, 4)(f);
         },
         {"sfx-pick", "sfx-line-3", "sfx-place", "sfx-score-chord"},
         {"heavy"}},
        {"four lines",
         [](Feel& f) {
             const std::vector<std::pair<int, int>> hole{{4, 3}, {4, 4}};
             f.FillBut(RowCells(4), hole);
             f.FillBut(ColumnCells(3), hole);
             f.FillBut(ColumnCells(4), hole);
             f.FillBut(CentreGrid(), hole);
             f.Put(0, "Shape_I2_H");
             EXPECT_EQ(f.Drag(0, 4, 3), ShapeDrag::Outcome::Placed);
             // The two crossing cells send 24 dots each, 0.2 s apart, the last one flying up to
             // 1 s: the count can take a little over six seconds.
             f.rt.Advance(6.5);
         },
         {"sfx-pick", "sfx-line-4", "sfx-place", "sfx-score-chord"},
         {"heavy"}},
        {"a bomb cleared by a line",
         [&](Feel& f) {
             f.Cell(4, 0).PlaceBomb(7);
             f.FillBut(RowCells(4), {{4, 8}});
             dragSingleTo(4, 8)(f);
         },
         {"sfx-pick", "sfx-line-1", "sfx-place", "sfx-score-chord"},
         {"heavy"}},
        {"gems added",
         [](Feel& f) {
             Tessel::UIExtentions::Activate(Tessel::UIController::Instance()->homeScreen.get());
             f.rt.Advance(1.0);
             f.Sounds();
             Tessel::CurrencyManager::Instance()->AddGems(30);
             f.rt.Advance(1.5);
         },
         {"sfx-gem", "sfx-gem-chord", "sfx-gem-chord", "sfx-gem-chord", "sfx-gem-chord", "sfx-gem-chord", "sfx-gem-chord",
          "sfx-gem-chord", "sfx-gem-chord", "sfx-gem-chord", "sfx-gem-chord"},
         {}},
        {"the Row bonus used on a row",
         [&](Feel& f) {
             f.FillBut(RowCells(4), {{4, 4}, {4, 5}});
             BonusesScript& bonuses = *f.board().bonuses;
             bonuses.playerBonuses.at(static_cast<size_t>(Row)) = 1;
             f.TapObject(bonuses.bonusTextImg.at(static_cast<size_t>(Row))->gameObject());
             f.rt.Advance(0.3);
             ASSERT_TRUE(bonuses.bonusActivated);
             f.TapObject(f.Cell(4, 4).gameObject());
             f.rt.Advance(6.0);
         },
         {"sfx-button", "sfx-line-1", "sfx-score-chord"},
         nine},
        {"a roll of the die",
         [](Feel& f) {
             // The meta screen over the game, as the level's end opens it.
             GameObject& screen = *Tessel::UIController::Instance()->metaGameScreen;
             screen.transform()->SetLocalScale({1, 1, 1});
             Tessel::UIExtentions::Activate(&screen, true);
             f.rt.Advance(1.0);
             f.Sounds();
             ::DiceRoll& dice = *::DiceRoll::Existing();
             dice.AddAttempts(1);
             Rollcast::DiceRoll::fixedFace = 2;
             f.TapObject(f.rt.scene().Find("BtnDice"));
             f.rt.Advance(6.5);
         },
         {"sfx-button", "sfx-dice"},
         {}},
    };
    for (bool on : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.action) + (on ? ", sound and vibration on" : ", sound and vibration off"));
            Begin();
            Tessel::ProfileManager::Instance()->SetSoundStatus(on);
            Tessel::ProfileManager::Instance()->SetVibrationStatus(on);
            Sounds();
            Haptics();
            c.play(*this);
            EXPECT_EQ(Sounds(), on ? c.sounds : Names{});
            EXPECT_EQ(Haptics(), on ? c.haptics : Names{});
        }
    }
    Tessel::ProfileManager::Instance()->SetSoundStatus(true);
    Tessel::ProfileManager::Instance()->SetVibrationStatus(true);
}

TEST_F(Feel, ADesktopWithoutAControllerTakesEveryPulseQuietlyAndKeepsOnlyTheLatest) {
    sdl::SdlVibrator desktop;  // the test machine has no game controller
    rt.SetVibrator(&desktop);
    Begin();
    // A long evening of pulses nobody can feel: nothing fails and the record stays small.
    for (int i = 0; i < 5000; ++i) Tessel::UIFeedback::Instance()->PlayHapticLight();
    Tessel::UIFeedback::Instance()->PlayHapticHeavy();
    EXPECT_LE(desktop.Calls().size(), NullVibrator::kKeptCalls);
    ASSERT_FALSE(desktop.Calls().empty());
    EXPECT_EQ(desktop.Calls().back().amplitudes, (std::vector<int>{0, 255})) << "the latest is kept";
    EXPECT_FALSE(desktop.HasAmplitudeControl());
    rt.SetVibrator(nullptr);
}

}  // namespace
