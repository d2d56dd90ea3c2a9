// What brings players back: the session counter, the daily reward screen, the review prompt,
// the rate-us popup of the game screen and the theme selection screen.
#include <algorithm>

#include "core/GamePlayUI.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "profile/DailyRewardManager.h"
#include "profile/DailyRewardPanel.h"
#include "profile/DailyRewards.h"
#include "profile/LocalizedText.h"
#include "profile/RateUsButton.h"
#include "profile/ReviewAppScreen.h"
#include "profile/SelectRatingStars.h"
#include "profile/SelectTheme.h"
#include "profile/SessionManager.h"
#include "profile/ThemeButton.h"
#include "profile/UIFeedback.h"
#include "scene/SceneKit.h"
#include "scene/Scenes.h"
#include "shapes/BlockShapesController.h"
#include "ui/UIController.h"

namespace tessel::scene {

using namespace engine;
using namespace kit;

namespace {

// Shared by the screens and the popup alike; the day strip and the theme grid are sized to fit
// inside it.
constexpr float kCardWidth = 940;

// Centred text whose component is returned so that a caller can keep it and change it later. An
// empty `tag` attaches no localisation, which suits text that is filled in elsewhere, such as a
// day's reward amount.
Text* Label(GameObject* parent, const std::string& name, const Box& box, const std::string& text, float size,
            const std::string& colorTag, const std::string& tag = "", bool bold = true) {
    GameObject* go = TextNode(parent, name, box, text, size, colorTag, Text::Align::MiddleCenter, bold);
    if (!tag.empty()) Localize(go, tag);
    Text* t = go->GetComponent<Text>();
    return t;
}

// Turns a component's method into a click handler. It captures a Ref instead of the raw pointer
// and tests it at each press, so a press does nothing once the Ref is empty.
template <class T>
std::function<void()> Call(T* component, void (T::*method)()) {
    return [ref = Ref<T>(component), method] {
        if (ref) (ref.get()->*method)();
    };
}

/// A full-screen layer that takes every press, with a shadowed card of `height` in the middle.
GameObject* Card(GameObject* screen, float height, float y = 0) { return ShadowedCard(screen, kCardWidth, height, y); }

/// A screen root, hidden before anything is put on it so that nothing wakes until it opens.
GameObject* Screen(GameObject* parent, const std::string& name) {
    GameObject* screen = Node(parent, name, Fill());
    screen->SetActive(false);
    return screen;
}

/// The round badge with an icon over a card's top edge and the card's title under it.
void Header(GameObject* card, const std::string& icon, const std::string& title, const std::string& tag) {
    GameObject* badge = ImageNode(card, "Badge", At({0, 0}, {170, 170}, {0.5f, 1}), "ui-circle", "Accent");
    ImageNode(badge, "Icon", At({0, 0}, {96, 96}), icon, "IconOnAccent")->GetComponent<Image>()->preserveAspect = true;
    // Narrow enough to keep clear of the close cross in the corner; a long title takes two lines.
    Label(card, "Title", At({0, -160}, {660, 156}, {0.5f, 1}), title, type::kHeading, "TextPrimary", tag);
}

// The label is a child that fills the pill less 24 units at either side, so the width in `box`
// also limits how long the text can run.
Button* WideButton(GameObject* parent, const std::string& name, const Box& box, const std::string& colorTag,
                   const std::string& textColorTag, const std::string& text, const std::string& tag,
                   std::function<void()> onClick) {
    Button* b = ButtonNode(parent, name, box, "ui-pill", colorTag, std::move(onClick));
    Label(b->gameObject(), "Label", Fill(24, 24, 0, 0), text, type::kButton, textColorTag, tag);
    return b;
}

Button* CloseCross(GameObject* card, std::function<void()> onClick) {
    return IconButton(card, "BtnClose", At({-40, -40}, {110, 110}, {1, 1}, {1, 1}), "ui-circle", "ButtonDanger",
                      "icon-close", "ButtonDangerText", std::move(onClick), 0.5f);
}

// --- sprites made from the generated art ----------------------------------------------------

/// A paler, colourless copy of a sprite (the gems of days already collected).
SpriteRef Bleached(const std::string& name, const std::string& newName) {
    // The copy is registered under `newName`, so the pixel loop runs once and later calls get the
    // same sprite.
    if (Assets::HasSprite(newName)) return Assets::Sprite(newName);
    SpriteRef source = Assets::Sprite(name);
    // Without a texture there is nothing to recolour, so the caller gets the source itself, which
    // may be null. Nothing is registered in that case, and a later call tries again.
    if (!source || !source->texture) return source;
    // Works on a copy, because the source's texture goes on drawing the coloured gem.
    auto pixels = std::make_shared<Pixmap>(*source->texture);
    for (uint32_t& p : pixels->pixels) {
        // A pixel is packed with alpha in the top byte, then red, green and blue. Alpha is written
        // back unchanged, so the sprite keeps its outline and soft edges.
        const uint32_t a = p >> 24, r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        // The weights add up to 100, so grey stays within 0 to 255. Pure red gives 255 * 30 / 100
        // = 76.
        const uint32_t grey = (r * 30 + g * 59 + b * 11) / 100;
        // Lifts the darkest pixel to 110 and squeezes the rest above it: a grey of 76 becomes 110
        // + 45 = 155. White would reach 263, which would spill into the next channel when shifted,
        // hence the cap at 255.
        const uint32_t pale = std::min<uint32_t>(255, 110 + grey * 6 / 10);
        p = (a << 24) | (pale << 16) | (pale << 8) | pale;
    }
    // The copy took over the source's version number although its pixels now differ.
    pixels->version += 1;
    SpriteRef out = Sprite::FromPixmap(newName, pixels);
    // The whole texture was copied, so the source's rect still picks out the same part of it.
    out->rect = source->rect;
    Assets::AddSprite(newName, out);
    return out;
}

/// The left or right half of a star sprite, for ratings in half stars.
SpriteRef HalfStar(const std::string& star, bool left, const std::string& newName) {
    if (Assets::HasSprite(newName)) return Assets::Sprite(newName);
    SpriteRef whole = Assets::Sprite(star);
    // A missing star gives null and registers nothing, so the rating row is then built with empty
    // sprites for that half.
    if (!whole) return nullptr;
    const float half = whole->rect.width / 2;
    // The cut is measured from the star's own corner, not from that of its texture. For a star 128
    // wide the left half takes x from 0 to 64 and the right half from 64 to 128.
    SpriteRef out = whole->Cut(newName, Rect{left ? 0 : half, 0, half, whole->rect.height});
    Assets::AddSprite(newName, out);
    return out;
}

// --- daily rewards -----------------------------------------------------------------------------

constexpr int kPanels = 7;
// Four panels with gaps of 20 take 4 * 196 + 3 * 20 = 844, which fits the strip's 880; a wider
// panel has to keep within that.
constexpr float kPanelW = 196, kPanelH = 270;

// Builds one day's panel with placeholder texts and hands its parts to the DailyRewardPanel. The
// caller still has to set `screens`, `manager` and `currency`. `whiteCoins` is passed in so that
// all the panels share one bleached sprite.
Tessel::DailyRewardPanel* BuildPanel(GameObject* strip, int index, SpriteRef whiteCoins) {
    // Four panels on the first row, three centred under them.
    const int row = index < 4 ? 0 : 1;
    const int inRow = row == 0 ? index : index - 4;
    // Positions count from the strip's centre in steps of 216. Indices 0 to 3 land at -324, -108,
    // 108 and 324, and indices 4 to 6 at -216, 0 and 216.
    const float x = row == 0 ? (inRow - 1.5f) * (kPanelW + 20) : (inRow - 1.0f) * (kPanelW + 20);
    // The rows sit 147 above and below the centre, which leaves a gap of 24 between them; the
    // strip's height of 2 * 270 + 24 counts on it.
    const float y = row == 0 ? kPanelH / 2 + 12 : -kPanelH / 2 - 12;
    GameObject* go = Node(strip, "DayPanel" + std::to_string(index + 1), At({x, y}, {kPanelW, kPanelH}));
    Image* back = AddImage(go, "ui-rounded", "DailyRewardFuture");
    ImageNode(go, "Frame", Fill(), "ui-rounded-outline", "PanelBorder");
    go->AddComponent<CanvasGroup>();
    auto* panel = go->AddComponent<Tessel::DailyRewardPanel>();
    panel->backImage = back;
    // This list and the two tag lists below run in the same order: past, today, future. The face
    // is the same for all three, so a day's state shows in its colours.
    panel->sprites = {Assets::Sprite("ui-rounded"), Assets::Sprite("ui-rounded"), Assets::Sprite("ui-rounded")};
    panel->backColorTags = {"DailyRewardPast", "DailyRewardToday", "DailyRewardFuture"};
    panel->textColorTags = {"DailyRewardText", "DailyRewardTodayText", "DailyRewardText"};
    panel->txtDay = Label(go, "TxtDay", At({0, -50}, {kPanelW - 20, 56}, {0.5f, 1}), "", type::kCaption, "DailyRewardText");
    GameObject* coins = ImageNode(go, "ImgCoins", At({0, 6}, {104, 104}), "gem");
    coins->GetComponent<Image>()->preserveAspect = true;
    panel->imgCoins = coins->GetComponent<Image>();
    panel->coins = Assets::Sprite("gem");
    panel->whiteCoins = whiteCoins;
    panel->txtReward = Label(go, "TxtReward", At({0, 46}, {kPanelW - 20, 60}, {0.5f, 0}), "0", type::kBody, "DailyRewardText");
    // On the corner, clear of the day's name (which runs long in some languages).
    GameObject* check = ImageNode(go, "ImgCheckmark", At({-4, -4}, {60, 60}, {1, 1}), "ui-circle", "TextSuccess");
    ImageNode(check, "Icon", At({0, 0}, {38, 38}), "icon-check", "IconOnAccent")->GetComponent<Image>()->preserveAspect = true;
    panel->imgCheckmark = check->GetComponent<Image>();
    check->SetActive(false);
    // An empty node that draws nothing; it marks the centre of the gem picture, so move the two
    // together.
    panel->GemsRewardPlacement = Node(go, "GemsRewardPlacement", At({0, 6}, {10, 10}));
    return panel;
}

void BuildDailyRewardScreen(MainSceneParts& parts, Tessel::UIController* ui, Tessel::DailyRewardManager* manager) {
    GameObject* screen = Screen(parts.canvas, "DailyRewardScreen");
    GameObject* card = Card(screen, 1240, -30);
    // Added while the screen is still inactive, so the fields below are in place before the
    // component wakes.
    auto* rewards = screen->AddComponent<Tessel::DailyRewards>();
    rewards->screens = ui;
    rewards->manager = manager;
    rewards->feedback = parts.services.feedback;
    Header(card, "icon-gift", "Daily reward", "txtDailyReward");
    Label(card, "Message", At({0, -240}, {820, 110}, {0.5f, 1}), "", type::kLabel, "TextSecondary", "txtDailyRewardMessage", false);
    GameObject* strip = Node(card, "Strip", At({0, 10}, {kCardWidth - 60, 2 * kPanelH + 24}));
    const SpriteRef whiteCoins = Bleached("gem", "gem-white");
    for (int i = 0; i < kPanels; ++i) {
        Tessel::DailyRewardPanel* panel = BuildPanel(strip, i, whiteCoins);
        panel->screens = ui;
        panel->manager = manager;
        panel->currency = parts.services.currency;
        // Panels go in by day, so entry 0 is the first day; the order has to match the panels'
        // places on the strip.
        rewards->allDayRewards.emplace_back(panel);
    }
    GameObject* bonus = TextNode(card, "Bonus", At({0, 262}, {820, 110}, {0.5f, 0}), "", type::kLabel, "GemText",
                                 Text::Align::MiddleCenter, true);
    Localize(bonus, "txtDailyBonus");
    Button* next = WideButton(card, "BtnContinue", At({0, 80}, {560, 140}, {0.5f, 0}, {0.5f, 0}), "ButtonPrimary",
                              "ButtonPrimaryText", "Continue", "txtContinue",
                              Call(rewards, &Tessel::DailyRewards::OnContinueButtonPressed));
    rewards->btnContinue = next;
    CloseCross(card, Call(rewards, &Tessel::DailyRewards::OnCloseButtonPressed));
    ui->dailyRewardScreen = screen;
}

// --- the review prompt -------------------------------------------------------------------------

void BuildReviewScreen(MainSceneParts& parts, Tessel::UIController* ui) {
    GameObject* screen = Screen(parts.canvas, "ReviewAppScreen");
    GameObject* card = Card(screen, 900, 0);
    // The star row below needs this pointer, so the component is made before the row.
    auto* review = screen->AddComponent<Tessel::ReviewAppScreen>();
    review->screens = ui;
    review->feedback = parts.services.feedback;
    review->profile = parts.services.profile;
    Header(card, "icon-star", "Enjoying the game?", "txtRateTitle");
    Label(card, "Message", At({0, -270}, {820, 110}, {0.5f, 1}), "", type::kLabel, "TextSecondary", "txtRateMessage", false);

    // Five stars of 140 units each, built as ten halves of 70 so that a rating can end on half a
    // star.
    GameObject* row = Node(card, "StarRow", At({0, 40}, {5 * 140, 150}));
    auto* stars = row->AddComponent<Tessel::SelectRatingStars>();
    stars->reviewAppScreen = review;
    stars->emptyLeftStarSprite = HalfStar("star-empty", true, "star-empty-left");
    stars->emptyRightStarSprite = HalfStar("star-empty", false, "star-empty-right");
    stars->filledLeftStarSprite = HalfStar("star-full", true, "star-full-left");
    stars->filledRightStarSprite = HalfStar("star-full", false, "star-full-right");
    for (int i = 0; i < 10; ++i) {
        // Centres run from -315 to 315 in steps of 70, the width of a half, so neighbours touch.
        // The first star is made of the halves at -315 and -245.
        const float x = -5 * 70 + 35 + 70 * i;
        // The name is the prefix that SelectRatingStars declares plus the half's index, 0 to 9.
        // That index equals the half's position in allStars, so names and list order must change
        // together.
        GameObject* half = Node(row, std::string(Tessel::SelectRatingStars::kStarPrefix) + std::to_string(i), At({x, 0}, {70, 140}));
        Image* img = half->AddComponent<Image>();
        // Even indices are left halves and odd ones right halves; every star starts empty.
        img->SetSprite(i % 2 == 0 ? stars->emptyLeftStarSprite : stars->emptyRightStarSprite);
        // Each half has to take touches itself, since the row has no image of its own to catch
        // them.
        img->raycastTarget = true;
        stars->allStars.emplace_back(img);
    }

    review->btnSubmitReview = WideButton(card, "BtnSubmit", At({0, 210}, {560, 130}, {0.5f, 0}, {0.5f, 0}),
                                         "ButtonPrimary", "ButtonPrimaryText", "Submit", "txtSubmit",
                                         Call(review, &Tessel::ReviewAppScreen::OnSubmitButtonPressed));
    WideButton(card, "BtnLater", At({0, 70}, {440, 110}, {0.5f, 0}, {0.5f, 0}), "ButtonSecondary", "ButtonSecondaryText",
               "Later", "txtLater", Call(review, &Tessel::ReviewAppScreen::OnCloseButtonPressed));
    // The cross and the Later button run the same handler, so both ways of declining behave alike.
    CloseCross(card, Call(review, &Tessel::ReviewAppScreen::OnCloseButtonPressed));
    ui->reviewScreen = screen;
}

// --- the rate-us popup of the game screen ---------------------------------------------------------

void BuildRateUsPopup(Tessel::UIController* ui, Ref<Tessel::GamePlayUI> session) {
    // The popup hangs under the game screen, not under the canvas like the other screens here, and
    // the shape supply holds it. Without a game screen or a supply nothing is built.
    GameObject* gameScreen = ui->gameScreen.get();
    Tessel::BlockShapesController* supply =
        gameScreen ? gameScreen->GetComponentInChildren<Tessel::BlockShapesController>(true) : nullptr;
    if (!supply) return;
    // The game screen's first draft of this popup only had a close button; this one replaces it.
    if (GameObject* old = supply->rateUsPopUp.get()) old->scene()->DestroyImmediate(old);

    GameObject* popup = Screen(gameScreen, "RateUsPopUp");
    GameObject* card = Card(popup, 820, 40);
    auto* rate = popup->AddComponent<Tessel::RateUsButton>();
    rate->RateUsPanel = popup;
    rate->anim = popup->GetComponent<Animator>();
    // While the popup was up a game over opened no game-over screen; once it is gone they may again.
    rate->onHide = [session] {
        if (session) session->rate = false;
    };
    Header(card, "icon-star", "Enjoying the game?", "txtRateTitle");
    Label(card, "Message", At({0, -270}, {820, 110}, {0.5f, 1}), "", type::kLabel, "TextSecondary", "txtRateUsMessage", false);
    // Stars at -260, -130, 0, 130 and 260. They are pictures only, with no handler; the two
    // buttons below take the answer.
    for (int i = 0; i < 5; ++i)
        ImageNode(card, "Star" + std::to_string(i + 1), At({-260.0f + 130.0f * i, 40}, {112, 112}), "star-full")
            ->GetComponent<Image>()
            ->preserveAspect = true;
    WideButton(card, "BtnRateUs", At({0, 200}, {560, 130}, {0.5f, 0}, {0.5f, 0}), "ButtonPrimary", "ButtonPrimaryText",
               "Rate us", "txtRateUs", Call(rate, &Tessel::RateUsButton::RateUs));
    WideButton(card, "BtnNoThanks", At({0, 60}, {440, 110}, {0.5f, 0}, {0.5f, 0}), "ButtonSecondary",
               "ButtonSecondaryText", "No, thanks", "txtNoThanks", Call(rate, &Tessel::RateUsButton::NoThanks));
    // Replaces the supply's reference to the popup destroyed above.
    supply->rateUsPopUp = popup;
}

// --- theme selection ---------------------------------------------------------------------------

constexpr float kThemeW = 410, kThemeH = 400;

/// A pill on the theme card; the theme button colours it from its own theme.
GameObject* ThemePill(GameObject* parent, const std::string& name, const std::string& icon, const std::string& text,
                      const std::string& tag) {
    // The select, active and unlock pills of a theme button all take this same place at the foot
    // of the card, so they are meant to be shown one at a time.
    GameObject* pill = ImageNode(parent, name, At({0, 36}, {330, 92}, {0.5f, 0}, {0.5f, 0}), "ui-pill");
    GameObject* iconGo = ImageNode(pill, "Icon", At({52, 0}, {48, 48}, {0, 0.5f}), icon);
    iconGo->GetComponent<Image>()->preserveAspect = true;
    // The icon ends at 52 + 24 = 76, so a label that starts at 86 stays clear of it.
    GameObject* label = TextNode(pill, "Label", Fill(86, 24, 0, 0), text, type::kLabel, "", Text::Align::MiddleCenter, true);
    label->GetComponent<Text>()->wrap = false;  // one word: smaller rather than cut in two
    // The unlock pill passes no tag, because its text is a price and needs no translation.
    if (!tag.empty()) Localize(label, tag);
    return pill;
}

/// A locked theme fades its block sample nearly away; a preview under it keeps the block in
/// sight, a little faded, so a player sees what the gems would buy.
class LockedSamplePreview : public Component {
public:
    // `sample` is the image the theme button controls and is only read here; `preview` is the copy
    // beneath it, and this component sets its sprite and colour.
    Ref<Image> sample;
    Ref<Image> preview;
    void LateUpdate() override {
        if (!sample || !preview) return;
        // Copied every frame, so the preview follows whenever the theme button puts another block
        // on the sample. Running in LateUpdate picks up changes made in the same frame's updates.
        preview->sprite = sample->sprite;
        // Any alpha below 1 counts as locked. A sample at 0.3 turns the preview on at 0.7, while
        // one at 1 hides it, so an unlocked block is not drawn twice.
        preview->color = Color(1, 1, 1, sample->color.a < 1 ? 0.7f : 0);
    }
};

// Builds a theme button with no theme of its own: the names, sprites and price here are
// placeholders. Creation order is drawing order, so the border lies behind the background, and the
// well, the preview and the sample stack up in that order.
GameObject* MakeThemeButton(GameObject* parent) {
    GameObject* root = Node(parent, "ThemeButton", At({0, 0}, {kThemeW, kThemeH}));
    auto* button = root->AddComponent<Tessel::ThemeButton>();
    // Reaches 10 units past the card on each side; the background made next covers the rest,
    // leaving a rim.
    GameObject* border = ImageNode(root, "ImgBorder", Fill(-10, -10, -10, -10), "ui-rounded-outline", "OptionButtonSelectedBorder");
    GameObject* bg = ImageNode(root, "ImgBg", Fill(), "ui-rounded");
    bg->GetComponent<Image>()->raycastTarget = true;
    // The Button sits on the root beside ThemeButton, while the background, a child, is what a
    // touch hits.
    Button* press = root->AddComponent<Button>();
    press->targetGraphic = bg->GetComponent<Image>();
    press->onClick.AddListener(Call(button, &Tessel::ThemeButton::OnThemeButtonPressed));

    GameObject* name = TextNode(bg, "TxtThemeName", At({0, -50}, {kThemeW - 40, 64}, {0.5f, 1}), "", type::kBody, "",
                                Text::Align::MiddleCenter, true);
    // Added without a tag, since the template serves every theme and the name depends on the one a
    // button is given.
    name->AddComponent<Tessel::Localization::LocalizedText>();
    // A soft well behind the sample, so that a pale block reads on a pale card.
    ImageNode(bg, "SampleWell", At({0, 20}, {178, 178}), "ui-rounded")->GetComponent<Image>()->color = Color(0, 0, 0, 0.14f);
    // Has to be made before the sample and share its box, so that it lies exactly beneath it.
    GameObject* preview = ImageNode(bg, "SamplePreview", At({0, 20}, {150, 150}), "block-blue");
    preview->GetComponent<Image>()->preserveAspect = true;
    GameObject* sample = ImageNode(bg, "ImgBlockSample", At({0, 20}, {150, 150}), "block-blue");
    sample->GetComponent<Image>()->preserveAspect = true;
    auto* shown = root->AddComponent<LockedSamplePreview>();
    shown->sample = sample->GetComponent<Image>();
    shown->preview = preview->GetComponent<Image>();

    button->imgBorder = border;
    button->imgBg = bg->GetComponent<Image>();
    button->txtThemeName = name->GetComponent<Text>();
    button->imgBlockSample = sample->GetComponent<Image>();
    button->btnSelect = ThemePill(bg, "BtnSelect", "icon-theme", "Select", "txtSelect");
    button->btnActive = ThemePill(bg, "BtnActive", "icon-check", "Active", "txtActive");
    GameObject* unlock = ThemePill(bg, "BtnUnlock", "gem", "0", "");
    button->btnUnlock = unlock;
    // The children are looked up by the names ThemePill gives them, "Icon" and "Label". Renaming
    // them there would leave the gem icon and the price unset here.
    button->gemsIcon = unlock->transform()->Find("Icon") ? unlock->transform()->Find("Icon")->gameObject() : nullptr;
    if (Transform* label = unlock->transform()->Find("Label")) button->txtUnlockPrice = label->gameObject()->GetComponent<Text>();
    GameObject* lock = ImageNode(bg, "ImgLock", At({-34, -34}, {56, 56}, {1, 1}), "icon-lock", "IconTintMuted");
    lock->GetComponent<Image>()->preserveAspect = true;
    lock->SetActive(false);
    button->imgLock = lock;
    return root;
}

void BuildSelectThemeScreen(MainSceneParts& parts, Tessel::UIController* ui) {
    // Theme buttons are made later, each time the template is called, so each one has its touch
    // targets grown on the spot. The lambda captures nothing and can therefore outlive `parts`.
    parts.scene.RegisterTemplate("ThemeButton", [](GameObject* parent) {
        GameObject* button = MakeThemeButton(parent);
        GrowTouchTargets(button);
        return button;
    });
    GameObject* screen = Screen(parts.canvas, "SelectTheme");
    GameObject* card = Card(screen, 1600, -60);
    auto* select = screen->AddComponent<Tessel::SelectTheme>();
    select->screens = ui;
    select->feedback = parts.services.feedback;
    select->services = parts.services;
    Header(card, "icon-theme", "Themes", "txtThemes");
    Label(card, "Message", At({0, -235}, {820, 60}, {0.5f, 1}), "", type::kCaption, "TextSecondary", "txtChooseTheme", false);
    // Stretched over the card, less 60 in width and 320 in height, and moved down by 130. On a
    // card 1600 high that leaves 290 free at the top for the title and message, and 30 at the
    // bottom.
    GameObject* list = Node(card, "ThemeList", Box{{0, 0}, {1, 1}, {0, -130}, {-60, -320}, {0.5f, 0.5f}});
    auto* grid = list->AddComponent<GridLayoutGroup>();
    // Two columns take 2 * 410 + 36 = 856 of the list's 880. Three rows take 3 * 400 + 2 * 36 =
    // 1272 of its 1280, so a seventh theme would run past the card; nothing here scrolls.
    grid->cellSize = {kThemeW, kThemeH};
    grid->spacing = {36, 36};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    // Centred across and packed from the top, so a short list leaves its free space at the bottom.
    grid->childAlignment = {0.5f, 1.0f};
    select->listContainer = list;
    CloseCross(card, Call(select, &Tessel::SelectTheme::OnCloseButtonPressed));
    ui->selectThemeScreen = screen;
}

}  // namespace

// Runs after the game screen is built, because the rate-us popup reads `ui->gameScreen` and copies
// the session reference. The canvas screens are made in drawing order: themes lie over the review
// prompt, and that over the daily reward.
void BuildComingBack(MainSceneParts& parts) {
    Tessel::UIController* ui = parts.screens;
    // Without the controller nothing is created, not even the session counter.
    if (!ui) return;
    // This and the reward manager live on objects of their own, so they can run while every screen
    // is hidden.
    GameObject::Create("SessionManager")->AddComponent<Tessel::SessionManager>();
    // Made before the daily reward screen, which passes this pointer to each of its panels.
    auto* rewards = GameObject::Create("DailyRewardManager")->AddComponent<Tessel::DailyRewardManager>();
    rewards->screens = ui;
    rewards->profile = parts.services.profile;
    BuildRateUsPopup(ui, parts.game.session);
    BuildDailyRewardScreen(parts, ui, rewards);
    BuildReviewScreen(parts, ui);
    BuildSelectThemeScreen(parts, ui);
}

}  // namespace tessel::scene
