/*
 * Runs the game in an offscreen window, steps it from screen to screen and lists what a frame
 * would draw. LookHost takes the runtime's draw hook away at the start, so waiting costs no
 * drawing, and Draw lends it back for one frame. Tour opens a screen through the UIController,
 * waits, hands it to the visitor and closes it again, so the parts depend on the state the one
 * before left. The measuring functions need no frame: they walk the live scene and turn corners
 * into boxes in canvas units or pixels.
 */
#include "ScreenTour.h"

#include <algorithm>

#include "core/GamePlayUI.h"
#include "core/ScoreAnimator.h"
#include "core/ScoreManager.h"
#include "mechanics/ProgressBar.h"
#include "engine/ui/Layout.h"
#include "engine/Prefs.h"
#include "engine/PrefsHealth.h"
#include "engine/ui/Animator.h"
#include "mechanics/BonusesScript.h"
#include "mechanics/MetaGameLevelsManager.h"
#include "mechanics/MetaLevelPanel.h"
#include "profile/LocalizationManager.h"
#include "profile/ProfileManager.h"
#include "services/AdsManager.h"
#include "services/LocalAdvertCard.h"
#include "shapes/BlockShapesController.h"
#include "tutorial/GamePlayUI.h"
#include "ui/RescueGame.h"
#include "ui/TipView.h"
#include "ui/UIController.h"
#include "ui/UIExtentions.h"

namespace tessel::looks {

using namespace engine;
using Tessel::UIController;
using Tessel::UIExtentions;

namespace {

/// Seconds a screen takes to open and to close (its animations are shorter).
constexpr double kOpen = 0.6;
constexpr double kClose = 0.4;

// Dereferences the controller unchecked, so it may be called only once a LookHost has started the
// game.
UIController& Screens() { return *UIController::Existing(); }

}  // namespace

// A failed start returns early with host_ still null, so a caller must test ok() before it uses
// runtime(), Settle or Draw.
LookHost::LookHost(int width, int height, bool tutorialShown) {
    sdl::SdlWindowOptions o;
    o.offscreen = true;
    o.width = width;
    o.height = height;
    window_ = sdl::SdlWindow::Create(o, error_);
    if (!window_) return;
    // The host gets plain pointers to the window, audio and platform, which this object owns and
    // must keep alive as long as the host.
    host_ = std::make_unique<tessel::app::Host>(tessel::app::HostOptions{
        .dataDir = "", .seed = 1, .window = window_.get(), .audio = &audio_, .platform = &platform_,
        .tutorialShown = tutorialShown});
    if (!host_->ok()) {
        error_ = host_->error();
        return;
    }
    // The hook is set to null as well because a moved-from std::function has no specified state.
    // From here on frames advance without drawing.
    draw_ = std::move(host_->runtime().drawHook);
    host_->runtime().drawHook = nullptr;
    // A fixed moment, set before the first settled second, keeps what depends on the date from
    // changing with the day the tests run.
    Clock::SetNow(*DateTime::FromCivil(2026, 12, 22, 10, 0));
    Settle(1.0);
}

LookHost::~LookHost() {
    // The host points at the window, so it has to go first.
    host_.reset();
    window_.reset();
}

void LookHost::Settle(double seconds) { host_->runtime().Advance(seconds); }

// The hook is in place for this one step only, so later Settle calls stay cheap. The result is
// false when the pixels could not be read back.
bool LookHost::Draw(Pixmap& frame) {
    Runtime& rt = host_->runtime();
    rt.drawHook = draw_;
    rt.Step(1);
    rt.drawHook = nullptr;
    return window_->Renderer().ReadPixels(frame);
}

namespace {

GameObject* RootOf(GameObject* g) {
    while (g->parent()) g = g->parent();
    return g;
}

// Lists an object's own graphics before its children's and siblings in order, so a later entry is
// drawn over an earlier one. `alpha` is passed by value: a group fades its own subtree and leaves
// the siblings alone.
void Walk(GameObject& g, float alpha, std::vector<Drawn>& out) {
    if (!g.activeInHierarchy()) return;
    // Groups are multiplied in before any graphic is looked at, so a group fades graphics on its
    // own object too. Two nested groups at 0.5 give 0.25, and a colour alpha of 0.8 under them is
    // listed as 0.2.
    for (auto& c : g.components())
        if (auto* group = dynamic_cast<CanvasGroup*>(c.get()); group && group->isActiveAndEnabled()) alpha *= group->alpha;
    if (alpha <= 0.001f) return;
    for (auto& c : g.components()) {
        auto* graphic = dynamic_cast<Graphic*>(c.get());
        if (!graphic || !graphic->isActiveAndEnabled() || !graphic->rectTransform()) continue;
        const auto* image = dynamic_cast<Image*>(graphic);
        const auto* text = dynamic_cast<Text*>(graphic);
        // Images without a sprite, empty texts and graphics of any other kind are left out.
        if ((image && !image->sprite) || (text && text->text.empty()) || (!image && !text)) continue;
        const float a = alpha * graphic->color.a * graphic->tint.a;
        if (a > 0.001f) out.push_back({graphic, CanvasRect(graphic->rectTransform()), a});
    }
    for (auto& child : g.children()) Walk(*child, alpha, out);
}

}  // namespace

// Takes the smallest upright box around the four corners, so a turned element measures larger than
// its own size: a 10 × 10 square turned by 45° gives about 14.1 × 14.1.
Rect CanvasRect(const RectTransform* rt) {
    Vector3 c[4];
    rt->GetWorldCorners(c);
    const RectTransform* canvas = RootOf(rt->gameObject())->rectTransform();
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const Vector3& w : c) {
        const Vector3 p = canvas->InverseTransformPoint(w);
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Needs a main camera. Screen y runs upwards, so it is flipped before the minimum is taken: in a
// window 960 high, corners at 100 and 300 become 860 and 660, giving y = 660 and height 200.
Rect PixelRect(const RectTransform* rt, int windowHeight) {
    Vector3 c[4];
    rt->GetWorldCorners(c);
    const Camera* cam = Camera::main();
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const Vector3& w : c) {
        const Vector3 p = cam->WorldToScreenPoint(w);
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, windowHeight - p.y), y1 = std::max(y1, windowHeight - p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// The entries point into the live scene, so the list holds only while those objects exist; take a
// new one after frames have run.
std::vector<Drawn> DrawnElements(Scene& scene) {
    std::vector<Drawn> out;
    for (const auto& root : scene.roots()) Walk(*root, 1, out);
    return out;
}

// Goes by the object's name alone, so a dim layer under another name would count as an ordinary
// element.
bool IsDimmer(const Drawn& d) { return d.graphic->gameObject()->name == "Dim"; }

// Compares areas, not edges: on a canvas of 1000 × 2000, a box of 1000 × 1920 passes and one of
// 1000 × 1880 does not. A FillView counts at any size. Opacity is left to the caller.
bool IsBackdrop(const Drawn& d) {
    GameObject* g = d.graphic->gameObject();
    const Rect canvas = RootOf(g)->rectTransform()->rect();
    return g->GetComponent<FillView>() != nullptr || d.box.width * d.box.height >= 0.95f * canvas.width * canvas.height;
}

// A dim layer counts at any opacity, a backdrop only when nearly opaque. The last match wins:
// backdrop, button, Dim, card gives 1, then 3, the card's index. Without a match it is 0; a match
// at the very end gives the list's size.
size_t FirstOnTop(const std::vector<Drawn>& drawn) {
    size_t top = 0;
    for (size_t i = 0; i < drawn.size(); ++i)
        if (IsDimmer(drawn[i]) || (IsBackdrop(drawn[i]) && drawn[i].alpha > 0.99f)) top = i + 1;
    return top;
}

// Stops after five rounds even if pop-ups remain, so one that keeps coming back cannot hang the
// tests.
void ClosePopups(LookHost& host) {
    for (int i = 0; i < 5 && !Screens().orderedPopupStack.empty(); ++i) {
        // Copied, because closing the pop-up can change the stack the name is read from.
        const std::string head = Screens().orderedPopupStack.front();
        if (GameObject* screen = host.runtime().scene().Find(head)) UIExtentions::Deactivate(screen);
        else Screens().Pop(head);
        host.Settle(kClose);
    }
}

namespace {

class Tour {
public:
    Tour(LookHost& host, const Visit& visit) : host(host), visit(visit) {}

    void Menus() {
        Look(Screens().homeScreen.get(), "HomeScreen");
        Popup([] { Screens().ShowDailyRewardsPopup(); }, Screens().dailyRewardScreen.get(), "DailyRewardScreen");
        Opened(Screens().settingScreen.get(), "Settings");
        Opened(Screens().selectModeScreen.get(), "SelectMode");
        Opened(Screens().lanagueSelectionScreen.get(), "SelectLangauge");
        Opened(Screens().selectThemeScreen.get(), "SelectTheme");
        // Looked up among inactive objects too, as the window is closed at this point.
        Opened(host.runtime().scene().FindIncludingInactive("BoardSizeWindow"), "BoardSizeWindow");
        Popup([] { Screens().QuitGamePopup(); }, Screens().commonMessageScreen.get(), "CommonMessageScreen");
        // All four notices use the same message screen, so each visit gets a name of its own to
        // tell the failures apart.
        for (PrefsTrouble trouble :
             {PrefsTrouble::OpenElsewhere, PrefsTrouble::NotKept, PrefsTrouble::Reset, PrefsTrouble::WriteFailed})
            Popup([trouble] { PrefsHealth::Report(trouble); Screens().ShowStoreNotices(); }, Screens().commonMessageScreen.get(),
                  std::string("StoreNotice-") + PrefsHealth::Name(trouble));
        Popup([] { Screens().ShowConsentDialogue(); }, Screens().consentScreen.get(), "ConsentSetting");
        Popup([] { Screens().ShowReviewPopup(); }, Screens().reviewScreen.get(), "ReviewAppScreen");
        auto* meta = MetaGameLevelsManager::Existing();
        ASSERT_TRUE(meta);
        Popup([meta] { meta->ShowMetaLevels(); }, meta->levelSelectScreen.get(), "MetaLevels");
        Advert();
    }

    /// A game of 8 × 8 with its pause screen, tip and rate-us prompt, then its end: the rescue
    /// offer as a lost game opens it, declined, and the game-over screen.
    void Game() {
        // One bonus used up (its buy pill shows instead of a count), two in hand.
        Prefs::SetString(BonusesScript::kPrefsKey, "0|1|1");
        Screens().LoadGamePlay(Mode_8X8);
        host.Settle(kOpen);  // the tray's shapes slide in
        GameObject* game = Screens().gameScreen.get();
        auto* session = game ? game->GetComponent<Tessel::GamePlayUI>() : nullptr;
        ASSERT_TRUE(session);
        Look(game, "GamePlay");

        Screens().ShowBombPlaceTip();
        Look(Screens().tipView->gameObject(), "GamePlay-Tip");
        UIExtentions::Deactivate(Screens().tipView->gameObject());
        host.Settle(kClose);

        // The two level panels are optional: a null one is skipped without failing the tour.
        if (GameObject* failed = Screens().panelLevelFailed.get()) {
            failed->SetActive(true);
            Look(failed, "GamePlay-LevelFailed");
            failed->SetActive(false);
        }
        if (GameObject* complete = Screens().panelLevelComplete.get()) {
            // As at a level's end: the banner, the next level's circle reached, "Tap to continue".
            ProgressBar* bar = session->scoreManager ? session->scoreManager->progressBarScript.get() : nullptr;
            complete->SetActive(true);
            if (bar) bar->LevelFinished();
            Look(complete, "GamePlay-LevelComplete");
            // Undone after the visit so that the finished look does not carry over into later
            // shots.
            if (bar) bar->Reset();
            complete->SetActive(false);
        }
        auto* supply = game->GetComponentInChildren<Tessel::BlockShapesController>(true);
        if (supply && supply->rateUsPopUp) {
            supply->rateUsPopUp->SetActive(true);
            if (auto* anim = supply->rateUsPopUp->GetComponent<Animator>()) anim->Play("Open");
            Look(supply->rateUsPopUp.get(), "RateUsPopUp");
            supply->rateUsPopUp->SetActive(false);
        }

        Opened(Screens().pauseGameScreen.get(), "PauseGame");

        session->TryRescueGame(Tessel::GRID_FILLED);
        host.Settle(2.0);  // the game waits a moment before it offers the rescue
        Look(Screens().rescueGameScreen.get(), "RescueGame");
        // Nothing here activates the game-over screen: declining the rescue must bring it up, and
        // the next Look fails if it does not.
        Screens().rescueGameScreen->GetComponent<Tessel::RescueGame>()->OnCloseButtonPressed();
        host.Settle(kClose);
        Look(Screens().gameOverScreen.get(), "GameOver");
        Screens().OpenHomeScreenFromGameOver();
        host.Settle(1.0);
        ClosePopups(host);
        // The timed game's second tip comes 5 s after the start and stays 7 s, even once the
        // game is over; put away so that it does not sit on the next screens' shots.
        if (GameObject* tip = Screens().tipView ? Screens().tipView->gameObject() : nullptr; tip && tip->activeSelf()) {
            UIExtentions::Deactivate(tip);
            host.Settle(kClose);
        }
    }

    void Campaign() {
        auto* meta = MetaGameLevelsManager::Existing();
        ASSERT_TRUE(meta && !meta->allPanels.empty());
        meta->allPanels[0]->GetComponent<MetaLevelPanel>()->Play();
        host.Settle(kClose);
        Look(Screens().metaGameScreen.get(), "MetaScreen");
        Screens().OpenHomeScreenFromPauseGame();
        host.Settle(1.0);
        ClosePopups(host);
    }

    // Clearing the key first makes the load open the tutorial's game instead of the ordinary one.
    // Nothing here returns to the home screen, so this part has to run last.
    void Tutorial() {
        Prefs::DeleteKey(Tessel::ProfileManager::Keys::tutorialShown);
        Screens().LoadGamePlay(Mode_6X6);
        GameObject* tutorial = Screens().gameScreen_Tutorial.get();
        host.Settle(kOpen);  // the shape slides into its box
        Look(tutorial, "TutorialGamePlay");
        auto* session = tutorial ? tutorial->GetComponent<Tessel::Tutorial::GamePlayUI>() : nullptr;
        ASSERT_TRUE(session && session->tutorialCompletePopup);
        // The pop-up that names a cleared line over the board, as the first line played shows it
        // (the player's finger is on the shape: the hand that shows the move has gone).
        if (auto* pops = tutorial->GetComponentInChildren<Tessel::ScoreAnimator>()) {
            if (session->shapeDragHandImage) session->shapeDragHandImage->SetActive(false);
            pops->AnimateText(Tessel::Localization::LocalizationManager::GetTextWithTag("txtTutorialLine"));
            Look(tutorial, "TutorialGamePlay-LineCleared");
        }
        // As at the tutorial's end: the moves made, so the hand that shows them (it comes a
        // second into the first step) has gone.
        host.Settle(1.0);
        if (session->shapeDragHandImage) session->shapeDragHandImage->SetActive(false);
        session->tutorialCompletePopup->SetActive(true);
        if (auto* anim = session->tutorialCompletePopup->GetComponentInChildren<Animator>()) anim->Play("Open");
        Look(session->tutorialCompletePopup.get(), "TutorialCompletePopup");
    }

private:
    // Checks that the screen is active after the wait, so one that opens a little late passes and
    // one that closes itself fails. A failed ASSERT leaves only this function; the caller carries
    // on with its next step.
    void Look(GameObject* screen, const std::string& name) {
        ASSERT_TRUE(screen) << name << " is missing";
        host.Settle(kOpen);
        ASSERT_TRUE(screen->activeInHierarchy()) << name << " is not open";
        visit(screen, name);
    }
    void Opened(GameObject* screen, const std::string& name) {
        ASSERT_TRUE(screen) << name << " is missing";
        UIExtentions::Activate(screen);
        Look(screen, name);
        UIExtentions::Deactivate(screen);
        host.Settle(kClose);
    }
    // `screen` is evaluated before show() runs, so it must be an object that already exists while
    // closed.
    void Popup(const std::function<void()>& show, GameObject* screen, const std::string& name) {
        show();
        Look(screen, name);
        UIExtentions::Deactivate(screen);
        host.Settle(kClose);
    }
    /// A local advert, as a rewarded-gems button plays it; closed before its end.
    void Advert() {
        auto* ads = AdsManager::Existing();
        ASSERT_TRUE(ads);
        // Waits at most 20 × 0.25 = 5 seconds of game time for an advert to load.
        for (int i = 0; i < 20 && !ads->IsLoaded(); ++i) host.Settle(0.25);
        ASSERT_TRUE(ads->IsLoaded()) << "no advert loaded";
        ads->ShowRewarded(AdsManager::coins);
        GameObject* card = host.runtime().scene().FindIncludingInactive("Advert");
        Look(card, "Advert");
        card->GetComponent<LocalAdvertCard>()->CloseEarly();
        host.Settle(kClose);
    }

    LookHost& host;
    // Only a reference, so the caller's visitor must outlive the tour.
    const Visit& visit;
};

}  // namespace

// A fatal failure ends only the part it happens in; the parts after it still run, from whatever
// screen was left open.
void TourEveryScreen(LookHost& host, const Visit& visit, bool tutorial) {
    ClosePopups(host);
    host.Settle(2.0);  // the first day's gems fly to the balance
    Tour tour(host, visit);
    tour.Menus();
    tour.Game();
    tour.Campaign();
    if (tutorial) tour.Tutorial();
}

}  // namespace tessel::looks
