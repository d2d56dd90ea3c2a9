// Every screen drawn for real, offscreen, in every theme and every shipped language.
// In each theme every screen shows a picture (many colours, not a blank or one-colour
// window) and no shown text runs out of its box or is cut inside a word; in each language
// the same for every screen's texts at a phone's full size (1080 × 1920; German and Russian
// run long). Set TESSEL_SHOTS to a folder to keep a PNG of each screen: a fresh install's
// theme (Theme-0) named after the screen, another theme's with "-Theme-N" or "-DefaultTheme"
// after it, another language's with "-de" and so on (language shots are drawn at full size
// and halved, so that all come out 540 × 960).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <cstdlib>
#include <iterator>
#include <set>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "ScreenTour.h"
#include "engine/Resources.h"
#include "engine/render/SceneRenderer.h"
#include "engine/sdl/SdlPng.h"
#include "engine/ui/Graphic.h"
#include "profile/LocalizationManager.h"
#include "profile/ThemeManager.h"
#include "scene/SceneKit.h"

using namespace engine;
using tessel::looks::LookHost;

namespace {

/// Distinct colours a drawn screen shows at the least (a blank or flat frame has one or two).
constexpr size_t kMinColours = 16;

/// Texts already reported in this run: a text shown under several screens fails once.
using Reported = std::set<std::pair<const Text*, std::string>>;

bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\t'; }

/// Whether the laid-out lines break `text` inside a word (a word too long for its line is cut
/// between letters, which reads as two words).
bool CutsAWord(const std::string& text, const std::vector<std::string>& lines) {
    size_t pos = 0;
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        std::string line = lines[i];
        while (!line.empty() && IsSpace(line.back())) line.pop_back();
        if (line.empty()) continue;
        const size_t at = text.find(line, pos);
        if (at == std::string::npos) return false;
        pos = at + line.size();
        if (pos < text.size() && !IsSpace(text[pos]) && line.back() != '-') return true;
    }
    return false;
}

/// Every shown text of the scene fits its box, whole words to a line.
void ExpectTextsFit(LookHost& host, const std::string& where, Reported& reported) {
    IFontMetrics& fonts = host.window().Renderer().Fonts();
    for (const auto& root : host.runtime().scene().roots())
        for (Text* t : root->GetComponentsInChildren<Text>()) {
            if (!t->enabled() || t->text.empty()) continue;
            const TextLayoutResult layout = LayoutTextElement(*t, fonts);
            const bool cut = CutsAWord(t->text, layout.lines);
            if ((layout.fits && !cut) || !reported.insert({t, t->text}).second) continue;
            GameObject* parent = t->gameObject()->parent();
            ADD_FAILURE() << where << ": \"" << t->text << "\" " << (layout.fits ? "breaks a word in " : "overflows ")
                          << t->gameObject()->name << " under " << (parent ? parent->name : "") << " ("
                          << (parent && parent->parent() ? parent->parent()->name : "") << ") : it takes "
                          << layout.maxWidth << " × " << layout.height << " px of a box of " << t->rectTransform()->rect().width
                          << " × " << t->rectTransform()->rect().height << " units";
        }
}

/// Halves a frame by averaging each 2 × 2 block.
Pixmap Halved(const Pixmap& in) {
    Pixmap out(in.width / 2, in.height / 2);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            uint32_t sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const uint32_t p = in.at(2 * x + dx, 2 * y + dy);
                    for (int c = 0; c < 4; ++c) sum[c] += (p >> (8 * c)) & 0xFFu;
                }
            uint32_t p = 0;
            for (int c = 0; c < 4; ++c) p |= ((sum[c] + 2) / 4) << (8 * c);
            out.at(x, y) = p;
        }
    return out;
}

void KeepShot(const Pixmap& frame, const std::string& file) {
    const char* dir = std::getenv("TESSEL_SHOTS");
    if (!dir) return;
    std::string error;
    EXPECT_TRUE(sdl::SavePng(frame, std::string(dir) + "/" + file + ".png", error)) << error;
}

// ---------------------------------------------------------------- contrast and type

/// The smallest contrast between a text and what is drawn behind it.
constexpr double kMinContrast = 4.5;

double Luminance(uint32_t argb) {
    auto channel = [](uint32_t v) {
        const double c = v / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel((argb >> 16) & 0xFF) + 0.7152 * channel((argb >> 8) & 0xFF) + 0.0722 * channel(argb & 0xFF);
}

double Contrast(uint32_t a, uint32_t b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

/// `colour` laid over `under` with opacity `alpha`.
uint32_t Over(Color colour, float alpha, uint32_t under) {
    auto mix = [&](float c, int shift) {
        const float u = ((under >> shift) & 0xFF) / 255.0f;
        return static_cast<uint32_t>(std::lround(255 * (c * alpha + u * (1 - alpha)))) << shift;
    };
    return 0xFF000000u | mix(colour.r, 16) | mix(colour.g, 8) | mix(colour.b, 0);
}

/// The colour most of `box` shows in the drawn frame: what a text there is read against.
uint32_t Behind(const Pixmap& frame, const Rect& box) {
    std::map<uint32_t, int> counts;
    const int x0 = std::max(0, static_cast<int>(box.x)), x1 = std::min(frame.width, static_cast<int>(box.x + box.width));
    const int y0 = std::max(0, static_cast<int>(box.y)), y1 = std::min(frame.height, static_cast<int>(box.y + box.height));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) ++counts[frame.at(x, y) & 0xF0F0F0u];
    uint32_t best = 0;
    int most = -1;
    for (const auto& [colour, n] : counts)
        if (n > most) best = colour, most = n;
    return 0xFF000000u | best | 0x080808u;
}

/// Texts on top (not under a pop-up's dim layer, fully faded in): each stands out from what the
/// frame draws behind it.
void ExpectReadable(LookHost& host, const Pixmap& frame, const std::string& where, Reported& reported) {
    const std::vector<tessel::looks::Drawn> drawn = tessel::looks::DrawnElements(host.runtime().scene());
    for (size_t i = tessel::looks::FirstOnTop(drawn); i < drawn.size(); ++i) {
        auto* text = dynamic_cast<Text*>(drawn[i].graphic);
        if (!text || drawn[i].alpha < 0.9f) continue;
        const uint32_t under = Behind(frame, tessel::looks::PixelRect(text->rectTransform(), frame.height));
        const Color ink = text->color * text->tint;
        const double contrast = Contrast(Over(ink, drawn[i].alpha, under), under);
        if (contrast >= kMinContrast || !reported.insert({text, text->text + "contrast"}).second) continue;
        GameObject* parent = text->gameObject()->parent();
        ADD_FAILURE() << where << ": \"" << text->text << "\" (" << text->gameObject()->name << " under "
                      << (parent ? parent->name : "") << ") reads at " << contrast << " : 1 against what is behind it";
    }
}

/// Every shown text has one of the type scale's sizes and keeps it (nothing shrinks to fit).
/// A bomb's counter is part of the bomb's picture, sized with the cell it sits in.
void ExpectTypeScale(LookHost& host, const std::string& where, Reported& reported) {
    IFontMetrics& fonts = host.window().Renderer().Fonts();
    const auto& sizes = tessel::scene::kit::type::kAll;
    for (const tessel::looks::Drawn& d : tessel::looks::DrawnElements(host.runtime().scene())) {
        auto* text = dynamic_cast<Text*>(d.graphic);
        if (!text) continue;
        GameObject* parent = text->gameObject()->parent();
        if (parent && parent->parent() && parent->parent()->name == "Bomb") continue;
        const bool inScale = std::find(std::begin(sizes), std::end(sizes), text->fontSize) != std::end(sizes);
        Text unshrunk = *text;
        const float shown = LayoutTextElement(*text, fonts).pixelSize;
        const bool shrunk = text->bestFit && shown < LayoutTextElement(unshrunk, fonts).pixelSize * 0.999f;
        if ((inScale && !text->bestFit && !shrunk) || !reported.insert({text, "type"}).second) continue;
        ADD_FAILURE() << where << ": \"" << text->text << "\" (" << text->gameObject()->name << " under "
                      << (parent ? parent->name : "") << ") is set at " << text->fontSize
                      << (inScale ? "" : ", a size outside the type scale") << (text->bestFit ? ", shrinking to fit" : "");
    }
}

// ---------------------------------------------------------------- themes

/// The theme named `name`: a catalogue entry, or the built-in theme the game falls back to.
Tessel::ThemeConfig ThemeNamed(const std::string& name) {
    for (const auto& config : Tessel::ThemeManager::GetThemeConfigs())
        if (config.themeName == name) return config;
    Tessel::ThemeConfig fallback;
    fallback.themeName = name;
    fallback.uiThemeName = Tessel::ThemeManager::kDefaultThemeResource;
    if (name == "DefaultTheme") fallback.uiTheme = Resources::Load<Tessel::UITheme>(fallback.uiThemeName);
    return fallback;
}

/// The built-in theme and the catalogue's.
const std::string kThemes[] = {"DefaultTheme", "Theme-0", "Theme-1", "Theme-2", "Theme-3", "Theme-4"};

struct EveryScreenInTheme : ::testing::TestWithParam<std::string> {};

TEST_P(EveryScreenInTheme, IsDrawnAndEveryTextFitsAndStandsOut) {
    const std::string theme = GetParam();
    LookHost host(540, 960);
    ASSERT_TRUE(host.ok()) << host.error();
    const Tessel::ThemeConfig config = ThemeNamed(theme);
    ASSERT_TRUE(config.uiTheme) << "no theme " << theme;
    Tessel::ThemeManager::Existing()->SetTheme(config);
    host.Settle(0.2);
    // A fresh install's theme names the plain shots.
    const std::string suffix = theme == "Theme-0" ? "" : "-" + theme;

    Reported reported;
    int screens = 0;
    tessel::looks::TourEveryScreen(
        host,
        [&](GameObject*, const std::string& name) {
            ++screens;
            Pixmap frame;
            ASSERT_TRUE(host.Draw(frame)) << name;
            KeepShot(frame, name + suffix);
            std::unordered_set<uint32_t> colours;
            for (uint32_t p : frame.pixels) colours.insert(p & 0xFFFFFFu);
            EXPECT_GE(colours.size(), kMinColours) << name << " in " << theme << " looks blank";
            ExpectTextsFit(host, name + " in " + theme, reported);
            ExpectReadable(host, frame, name + " in " + theme, reported);
        },
        true);
    EXPECT_GE(screens, 20) << "the tour stopped early";
}

INSTANTIATE_TEST_SUITE_P(Themes, EveryScreenInTheme, ::testing::ValuesIn(kThemes),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::erase(name, '-');
                             return name;
                         });

TEST(EveryScreenInThemes, TheWalkCoversTheWholeCatalogue) {
    for (const auto& config : Tessel::ThemeManager::GetThemeConfigs())
        EXPECT_NE(std::find(std::begin(kThemes), std::end(kThemes), config.themeName), std::end(kThemes))
            << "a theme the look test does not walk: " << config.themeName;
}

// ---------------------------------------------------------------- languages

struct EveryScreenInLanguage : ::testing::TestWithParam<const char*> {};

TEST_P(EveryScreenInLanguage, EveryTextFitsAtItsRolesSize) {
    const std::string code = GetParam();
    LookHost host(1080, 1920);
    ASSERT_TRUE(host.ok()) << host.error();
    auto* words = Tessel::Localization::LocalizationManager::Existing();
    ASSERT_TRUE(words);
    const auto* language = words->FindLanguage(code);
    ASSERT_TRUE(language) << code;
    words->SetLocalizedLanguage(*language);
    host.Settle(0.2);

    const bool shots = std::getenv("TESSEL_SHOTS") != nullptr;
    Reported reported;
    int screens = 0;
    tessel::looks::TourEveryScreen(
        host,
        [&](GameObject*, const std::string& name) {
            ++screens;
            if (shots) {
                Pixmap frame;
                ASSERT_TRUE(host.Draw(frame)) << name;
                KeepShot(Halved(frame), name + "-" + code);
            }
            ExpectTextsFit(host, name + " in " + code, reported);
            ExpectTypeScale(host, name + " in " + code, reported);
        },
        true);
    EXPECT_GE(screens, 20) << "the tour stopped early";
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryScreenInLanguage, ::testing::Values("en", "de", "fr", "es", "pt", "ru"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
