// What a phone's screen showed wrong, checked at a phone's full size in English: the settings'
// sound rows each with an icon of its own and every switch row's name on one line, and the
// game-over card's bottom buttons clear of its edge by about the margin the rescue card keeps.
// On a phone 412 px wide (915 tall), in every language: the home screen's option captions at
// a size a phone reads and with room around each.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ScreenTour.h"
#include "engine/Engine.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "profile/LocalizationManager.h"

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

// A phone 412 px wide and 915 tall at a pixel ratio of 2.625, in its own pixels.
constexpr int kPhoneWidth = 1082, kPhoneHeight = 2402;
constexpr float kPhoneCssWidth = 412;
/// The smallest text a phone's browser counts as legible, in its CSS pixels.
constexpr float kLegiblePx = 12;
/// Room kept between a caption's words and any other caption or button: 8 dp (3 canvas units a dp).
constexpr float kRoom = 24;

/// Where a one-line text's words are drawn, centred in its box, in canvas units.
Rect Words(GameObject* label, IFontMetrics& fonts) {
    const Text* t = label->GetComponent<Text>();
    const Rect box = CanvasRect(label->rectTransform());
    const float w = fonts.MeasureWidth(t->text, t->fontSize, t->bold), h = fonts.LineHeight(t->fontSize, t->bold);
    return {box.x + (box.width - w) / 2, box.y + (box.height - h) / 2, w, h};
}

/// How far apart two boxes are: the larger of the gaps across and up (negative: they overlap).
float Apart(const Rect& a, const Rect& b) {
    const float across = std::max(b.x - (a.x + a.width), a.x - (b.x + b.width));
    const float up = std::max(b.y - (a.y + a.height), a.y - (b.y + b.height));
    return std::max(across, up);
}

struct HomeCaptionsOnAPhone : ::testing::TestWithParam<const char*> {};

TEST_P(HomeCaptionsOnAPhone, ReadAndKeepApart) {
    LookHost host(kPhoneWidth, kPhoneHeight);
    ASSERT_TRUE(host.ok()) << host.error();
    tessel::looks::ClosePopups(host);
    auto* words = Tessel::Localization::LocalizationManager::Existing();
    ASSERT_TRUE(words);
    const auto* language = words->FindLanguage(GetParam());
    ASSERT_TRUE(language) << GetParam();
    words->SetLocalizedLanguage(*language);
    host.Settle(0.2);
    IFontMetrics& fonts = host.window().Renderer().Fonts();

    GameObject* panel = Descendant(host.runtime().scene().FindIncludingInactive("HomeScreen"), "OptionPanel");
    ASSERT_TRUE(panel && panel->activeInHierarchy());
    const Rect screen = CanvasRect(host.runtime().scene().FindIncludingInactive("HomeScreen")->rectTransform());
    const float cssPerUnit = kPhoneCssWidth / screen.width;
    std::vector<std::pair<std::string, Rect>> captions, buttons;
    for (int i = 0; i < panel->childCount(); ++i) {
        GameObject* c = panel->GetChild(i);
        if (!c->activeInHierarchy()) continue;
        if (c->GetComponent<Text>()) {
            const Text* t = c->GetComponent<Text>();
            EXPECT_GE(t->fontSize * cssPerUnit, kLegiblePx) << "\"" << t->text << "\" is drawn at " << t->fontSize * cssPerUnit << " px";
            captions.emplace_back(t->text, Words(c, fonts));
        } else if (c->GetComponent<Button>()) {
            buttons.emplace_back(c->name, CanvasRect(c->rectTransform()));
        }
    }
    ASSERT_EQ(captions.size(), buttons.size()) << "a caption under every button";
    for (size_t i = 0; i < captions.size(); ++i) {
        const auto& [text, at] = captions[i];
        EXPECT_TRUE(at.x >= screen.x && at.x + at.width <= screen.x + screen.width) << "\"" << text << "\" runs off the screen";
        for (size_t j = i + 1; j < captions.size(); ++j)
            EXPECT_GE(Apart(at, captions[j].second), kRoom) << "\"" << text << "\" and \"" << captions[j].first << "\" nearly touch";
        for (const auto& [name, box] : buttons)
            EXPECT_GE(Apart(at, box), kRoom / 3) << "\"" << text << "\" touches " << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, HomeCaptionsOnAPhone, ::testing::Values("en", "de", "fr", "es", "pt", "ru"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
