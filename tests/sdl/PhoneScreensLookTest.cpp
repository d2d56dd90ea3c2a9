// What a phone's screen showed wrong, checked at a phone's full size in English: the settings'
// sound rows each with an icon of its own and every switch row's name on one line, and the
// game-over card's bottom buttons clear of its edge by about the margin the rescue card keeps.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ScreenTour.h"
#include "engine/Engine.h"
#include "engine/ui/Graphic.h"

using namespace engine;
using tessel::looks::CanvasRect;
using tessel::looks::LookHost;

namespace {

GameObject* Descendant(GameObject* root, const std::string& name) {
    for (int i = 0; root && i < root->childCount(); ++i) {
        GameObject* c = root->GetChild(i);
        if (c->name == name) return c;
        if (GameObject* deeper = Descendant(c, name)) return deeper;
    }
    return nullptr;
}

GameObject* Child(GameObject* root, const std::string& name) {
    GameObject* go = Descendant(root, name);
    EXPECT_TRUE(go) << name;
    return go;
}

/// How far the bottom of `name`'s box sits above the bottom of its screen's card.
float MarginUnder(GameObject* screen, const std::string& name) {
    GameObject* button = Child(screen, name);
    GameObject* card = Child(screen, "Card");
    if (!button || !card) return 0;
    return CanvasRect(button->rectTransform()).y - CanvasRect(card->rectTransform()).y;
}

constexpr float kMargin = 60;

TEST(PhoneScreens, SettingsRowsAndCardMarginsRead) {
    LookHost host(1080, 1920);
    ASSERT_TRUE(host.ok()) << host.error();
    tessel::looks::ClosePopups(host);
    IFontMetrics& fonts = host.window().Renderer().Fonts();
    std::set<std::string> seen;
    tessel::looks::TourEveryScreen(
        host,
        [&](GameObject* screen, const std::string& name) {
            seen.insert(name);
            if (name == "Settings") {
                std::set<const Sprite*> icons;
                for (const char* row : {"RowSound", "RowMusic", "RowAllSounds"})
                    if (GameObject* icon = Child(Child(screen, row), "Icon")) icons.insert(icon->GetComponent<Image>()->sprite.get());
                EXPECT_EQ(icons.size(), 3u) << "the sound rows share an icon";
                for (const char* row : {"RowSound", "RowMusic", "RowAllSounds", "RowVibration", "RowNotifications", "RowPatterns"}) {
                    GameObject* label = Child(Child(screen, row), "Label");
                    if (!label) continue;
                    const Text* text = label->GetComponent<Text>();
                    EXPECT_LE(fonts.MeasureWidth(text->text, text->fontSize, text->bold), CanvasRect(label->rectTransform()).width)
                        << "\"" << text->text << "\" takes two lines";
                }
            }
            // The rescue card keeps 70 under its home button; the game-over card as much.
            if (name == "RescueGame") {
                EXPECT_GE(MarginUnder(screen, "BtnRescueHome"), kMargin);
            }
            if (name == "GameOver") {
                for (const char* button : {"BtnGameOverHome", "BtnGameOverContinue"})
                    EXPECT_GE(MarginUnder(screen, button), kMargin) << button << " sits on the card's edge";
            }
        },
        false);
    EXPECT_TRUE(seen.count("Settings") && seen.count("GameOver") && seen.count("RescueGame")) << "the tour stopped early";
}

}  // namespace
