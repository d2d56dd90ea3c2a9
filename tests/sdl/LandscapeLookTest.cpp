// On a wide window the interface is a letterboxed column with the background filling the
// sides; a pop-up's dim layer must cover the sides too, or the screen behind it shows there
// undimmed and the pop-up looks pasted on.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ScreenTour.h"

using namespace engine;
using tessel::looks::LookHost;

namespace {

/// Mean brightness (0..255) of the window's left and right edge bands.
double SideBrightness(const Pixmap& frame) {
    double sum = 0;
    int n = 0;
    for (int x : {frame.width / 40, frame.width - 1 - frame.width / 40})
        for (int y = frame.height / 10; y < frame.height; y += frame.height / 10) {
            const uint32_t p = frame.at(x, y);
            sum += ((p >> 16) & 0xFF) * 0.3 + ((p >> 8) & 0xFF) * 0.59 + (p & 0xFF) * 0.11;
            ++n;
        }
    return sum / n;
}

TEST(Landscape, EveryPopupDimsTheWholeWindow) {
    // The screens that are not pop-ups over another: the home screen, the game, the campaign.
    const std::set<std::string> fullScreens = {"HomeScreen",         "GamePlay",     "GamePlay-Tip",    "GamePlay-LevelFailed",
                                               "GamePlay-LevelComplete", "MetaScreen", "MetaLevels", "TutorialGamePlay",
                                               "TutorialGamePlay-LineCleared"};
    LookHost host(960, 540);
    ASSERT_TRUE(host.ok()) << host.error();
    tessel::looks::ClosePopups(host);
    Pixmap frame;
    ASSERT_TRUE(host.Draw(frame));
    ASSERT_EQ(frame.width, 960);
    const double undimmed = SideBrightness(frame);
    ASSERT_GT(undimmed, 8) << "the sides show no background to dim";

    int popups = 0;
    tessel::looks::TourEveryScreen(
        host,
        [&](GameObject*, const std::string& name) {
            if (fullScreens.count(name)) return;
            ++popups;
            Pixmap shot;
            ASSERT_TRUE(host.Draw(shot)) << name;
            EXPECT_LT(SideBrightness(shot), undimmed * 0.75) << name << " leaves the sides of a wide window undimmed";
        },
        true);
    EXPECT_GE(popups, 12) << "the tour stopped early";
}

}  // namespace
