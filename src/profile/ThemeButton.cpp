/*
 * Draws one catalogue entry in its own colours and handles the press that applies or buys it.
 * SetTheme fills the button from a ThemeConfig and chooses which of the select, active and unlock
 * pills is visible. A press either passes the entry to ThemeManager or pays for it and stores the
 * unlock flag. Applying a theme changes nothing here directly: the button learns of it through
 * OnThemeChangedEvent, as do the other listed buttons, so the old and the new one switch together.
 */
#include "profile/ThemeButton.h"

#include "engine/Prefs.h"
#include "profile/CurrencyManager.h"
#include "profile/LocalizationExtentions.h"
#include "profile/LocalizationManager.h"
#include "profile/LocalizedText.h"
#include "profile/ProfileManager.h"
#include "profile/ThemeManager.h"
#include "profile/UIFeedback.h"
#include "utils/InputManager.h"

namespace Tessel {

using namespace engine;

namespace {
// Only a prefix ("Ocean" has its name under the prefix + "Ocean"), so not a tag of its own.
constexpr const char* kTitleTagPrefix = "txt" "Theme";
}  // namespace

void ThemeButton::OnEnable() {
    themeChanged_ = ThemeManager::OnThemeChangedEvent.Subscribe([this](std::string name) { OnThemeChanged(name); });
    // An empty name means SetTheme has not filled the button yet, so there is nothing to catch up
    // with.
    if (ThemeManager* themes = services.theme.get(); themes && !currentSelectedTheme.themeName.empty())
        OnThemeChanged(themes->GetCurrentThemeName());
}

void ThemeButton::OnDisable() { themeChanged_.Disconnect(); }

Color ThemeButton::EntryColor(const std::string& tag) const {
    // The button shows its own theme, not the current one.
    if (currentSelectedTheme.uiTheme)
        if (const ColorThemeTag* c = currentSelectedTheme.uiTheme->FindColor(tag)) return c->tagColor;
    // Used when the entry has no theme or its theme lacks the tag.
    return Color::white();
}

void ThemeButton::ColorPill(GameObject* pill, const std::string& tag) const {
    if (!pill) return;
    if (auto* img = pill->GetComponent<Image>()) img->SetColor(EntryColor(tag));
    // Labels and icons on the pill: the theme's text colour on its accents.
    for (Text* t : pill->GetComponentsInChildren<Text>(true)) t->SetColor(EntryColor("TextOnAccent"));
    // The search can return the pill's own image, which must keep the accent colour just set. The
    // sprite named "gem" is not tinted either.
    for (Image* icon : pill->GetComponentsInChildren<Image>(true))
        if (icon->gameObject() != pill && icon->sprite && icon->sprite->name != "gem") icon->SetColor(EntryColor("TextOnAccent"));
}

void ThemeButton::SetTheme(const ThemeConfig& settings, bool unlockStatus, bool isActive) {
    // The entry is copied, so the button does not depend on the caller's list staying alive. This
    // comes first because EntryColor reads the copy.
    currentSelectedTheme = settings;
    isUnlockedTheme = unlockStatus;
    if (imgBg) imgBg->SetColor(EntryColor("GPBG"));
    if (txtThemeName) {
        txtThemeName->SetColor(EntryColor("PopUpText"));
        // A friendly, translated name where the language files have one (the prefix + title).
        const std::string tag = kTitleTagPrefix + settings.title;
        auto* localized = txtThemeName->GetComponent<Localization::LocalizedText>();
        Localization::LocalizationManager* words = services.words.get();
        // The title "Ocean" gives the tag "txtThemeOcean". If the language files lack it, the
        // plain title is shown, or the theme name when the title is empty.
        if (localized && words && words->FindText(tag)) localized->SetTag(tag);
        else txtThemeName->text = settings.title.empty() ? settings.themeName : settings.title;
    }
    if (imgBlockSample) {
        // A demo sprite that cannot be found leaves the image as it was.
        if (SpriteRef demo = settings.DemoSprite()) imgBlockSample->SetSprite(demo);
    }
    ColorPill(btnSelect.get(), "PopUpButton");
    ColorPill(btnActive.get(), "PopUpTitle");
    ColorPill(btnUnlock.get(), "PopUpButton");
    if (txtUnlockPrice) txtUnlockPrice->text = Localization::LocalizationExtentions::FormatNumber(settings.unlockCost);

    isActiveTheme = isActive;
    if (imgBorder) imgBorder->SetActive(isActive);
    // One pill stays visible: active or select for an unlocked theme, unlock for a locked one.
    // Both branches set every part, so the button can be filled again from any state.
    if (unlockStatus) {
        if (btnUnlock) btnUnlock->SetActive(false);
        if (btnActive) btnActive->SetActive(isActive);
        if (btnSelect) btnSelect->SetActive(!isActive);
        if (imgBlockSample) imgBlockSample->color.a = 1.0f;
        if (imgLock) imgLock->SetActive(false);
    } else {
        if (btnActive) btnActive->SetActive(false);
        if (btnSelect) btnSelect->SetActive(false);
        if (btnUnlock) btnUnlock->SetActive(true);
        if (imgBlockSample) imgBlockSample->color.a = 0.1f;
        if (imgLock) imgLock->SetActive(true);
    }
}

void ThemeButton::OnThemeButtonPressed() {
    if (!InputManager::canInput(0.25f, true)) return;
    if (InputManager* input = InputManager::Instance()) input->DisableTouchForDelay(0.25f);
    if (UIFeedback* fb = services.feedback.get()) fb->PlayButtonPressEffect();
    // The same test as the list's lock: a theme shown locked is never applied unpaid.
    if (IsUnlocked(currentSelectedTheme.themeName)) {
        if (ThemeManager* themes = services.theme.get()) themes->SetTheme(currentSelectedTheme);
        return;
    }
    CurrencyManager* gems = services.currency.get();
    // Payment comes first; when the deduction is refused, the press ends with the theme still
    // locked and nothing stored.
    if (!gems || !gems->DeductGems(currentSelectedTheme.unlockCost)) return;
    if (screens && gemsIcon)
        screens->PlayDeductGemsAnimation(gemsIcon->transform()->position(), 0.1f);
    // The flag is stored at once, ahead of the delayed redraw, so another press during those 1.2
    // seconds finds the theme unlocked and applies it instead of charging again.
    Prefs::SetInt(ProfileManager::ThemeUnlockStatusKey(currentSelectedTheme.themeName), 1);
    isUnlockedTheme = true;
    Invoke("ShowUnlocked", kUnlockShowDelay, [this] { ShowUnlocked(); });
}

bool ThemeButton::IsUnlocked(const std::string& themeName) {
    // No usable stored value counts as locked.
    return ProfileManager::ReadStoredInt(ProfileManager::ThemeUnlockStatusKey(themeName), ProfileManager::kFlag).value_or(0) == 1;
}

void ThemeButton::ShowUnlocked() {
    if (btnUnlock) btnUnlock->SetActive(false);
    if (imgLock) imgLock->SetActive(false);
    // The theme may have been applied during the delay. ShowActive has then already put up the
    // active button, and the select button must stay hidden.
    if (btnSelect) btnSelect->SetActive(!isActiveTheme);
    if (imgBlockSample) imgBlockSample->color.a = 1.0f;
}

// Leaves the unlock pill and the padlock alone, so it suits unlocked themes only; OnThemeChanged
// checks that before calling it.
void ThemeButton::ShowActive(bool active) {
    isActiveTheme = active;
    if (imgBorder) imgBorder->SetActive(active);
    if (btnActive) btnActive->SetActive(active);
    if (btnSelect) btnSelect->SetActive(!active);
}

void ThemeButton::OnThemeChanged(const std::string& themeName) {
    if (!isUnlockedTheme) return;
    const bool mine = themeName == currentSelectedTheme.themeName;
    // Acts only when the state flips. On a change from "Ocean" to "Forest" the first button drops
    // its frame, the second gains one, and the rest are not touched.
    if (mine && !isActiveTheme) ShowActive(true);
    else if (!mine && isActiveTheme) ShowActive(false);
}

}  // namespace Tessel
