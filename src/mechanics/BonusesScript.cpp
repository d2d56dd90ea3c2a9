/*
 * Keeps the player's stock of the Rotate, Row and Column bonuses, and runs the buttons that buy,
 * arm and spend them. Counts live in playerBonuses and are written to Prefs as one string such as
 * "2|0|5" after a purchase or a use. bonusActivated and currentBonus hold the armed state:
 * ActivateBonus toggles it, and the button look, the rotation markers and FeedBack follow it. Row
 * and Column are spent in FeedBack when a cell is chosen, while placing a shape disarms whatever
 * is armed.
 */
#include "mechanics/BonusesScript.h"

#include <charconv>

#include "core/Block.h"
#include "core/GamePlay.h"
#include "core/GamePlayUI.h"
#include "engine/Prefs.h"
#include "profile/AudioController.h"
#include "profile/CurrencyManager.h"
#include "profile/LocalizationExtentions.h"
#include "profile/ProfileManager.h"
#include "profile/ThemeManager.h"
#include "profile/ThemeManagerExtentions.h"
#include "shapes/BlockShapesController.h"
#include "shapes/ShapeContainer.h"
#include "shapes/ShapePocket.h"

using namespace engine;
using Tessel::ThemeManagerExtentions;

namespace {

// The two tags swap roles: at rest the button's back takes this one and its text and icon the
// contrast one; when armed, text and icon take this one.
constexpr const char* kIdleColor = "GPBG";
constexpr const char* kContrastColor = "BlackWhite";
constexpr const char* kPocketName = "Pocket";

bool ValidBonus(int bonus) { return bonus >= 0 && bonus < NumberOfBonuses; }

// Gives null both for an index outside the list and for an empty reference, so button lists may be
// shorter than the number of bonuses.
template <class T>
T* At(const std::vector<Ref<T>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)].get() : nullptr;
}

void Colour(Graphic* g, const char* tag) {
    if (g) ThemeManagerExtentions::SetColorWithThemeId(g, tag);
}

}  // namespace

// --- Stored counts -------------------------------------------------------------------------

bool BonusesScript::ParseBonuses(const std::string& stored, std::vector<int>& out) {
    // Parsed into a local list so that `out` is untouched on failure; StoredCounts relies on this
    // to keep its defaults.
    std::vector<int> counts;
    size_t begin = 0;
    while (true) {
        // With no further bar, find returns npos, the largest size_t, and min turns that into the
        // end of the string.
        const size_t end = std::min(stored.find('|', begin), stored.size());
        const char* first = stored.data() + begin;
        const char* last = stored.data() + end;
        int value = 0;
        // from_chars takes no sign but '-', no spaces and no "+": exactly the written form.
        auto [ptr, ec] = std::from_chars(first, last, value);
        // An empty field fails here, so "", "1||2" and "1|2|" are all refused, as are overflowing
        // numbers and trailing characters such as "1x".
        if (first == last || ec != std::errc() || ptr != last) return false;
        counts.push_back(value);
        if (end == stored.size()) break;
        begin = end + 1;
    }
    if (counts.size() != static_cast<size_t>(NumberOfBonuses)) return false;
    out = std::move(counts);
    return true;
}

std::string BonusesScript::FormatBonuses(const std::vector<int>& counts) {
    std::string text;
    for (size_t i = 0; i < counts.size(); ++i) {
        if (i) text += '|';
        text += std::to_string(counts[i]);
    }
    return text;
}

std::vector<int> BonusesScript::StoredCounts() {
    // A value that does not read as three counts counts as a first launch; it stays in the
    // store as it is until the next buy or use writes the counts over it.
    std::vector<int> counts(NumberOfBonuses, 1);
    // A missing key or a failed parse leaves one of each bonus.
    if (Prefs::HasKey(kPrefsKey) && !ParseBonuses(Prefs::GetString(kPrefsKey), counts))
        Tessel::ProfileManager::ReportUnreadable(kPrefsKey, "three whole numbers joined by \"|\"");
    return counts;
}

void BonusesScript::LoadBonuses() {
    playerBonuses = StoredCounts();
    UpdateUI();
}

void BonusesScript::SaveBonuses() { Prefs::SetString(kPrefsKey, FormatBonuses(playerBonuses)); }

// --- Lifecycle -----------------------------------------------------------------------------

void BonusesScript::OnEnable() {
    // The handlers hold a Ref and test it before use instead of capturing a bare `this`.
    Ref<BonusesScript> self(this);
    shapePlaced_ = Tessel::GamePlayUI::OnShapePlacedEvent.Subscribe([self] {
        if (self) self->ShapePlaced();
    });
    playerBonuses.assign(NumberOfBonuses, 0);
    LoadBonuses();
    UpdateUI();
    UpdateBonusPrice();
    for (int i = 0; i < NumberOfBonuses; ++i) CheckIfHaveBonus(i);
    themeChanged_ = Tessel::ThemeManager::OnThemeChangedEvent.Subscribe([self](const std::string&) {
        if (self) self->ApplyLook();
    });
    // Enabling does not reset bonusActivated, so a bonus still armed gets its mark back here.
    ApplyLook();
}

void BonusesScript::OnDisable() {
    // OnEnable subscribes anew each time; without this, a second enabling could leave two
    // handlers, and the second toggle would undo the first.
    shapePlaced_.Disconnect();
    themeChanged_.Disconnect();
}

void BonusesScript::ApplyLook() {
    // The buttons carry no colour tags of their own (a tag would undo the armed look whenever
    // the screen is shown again), so the look follows the state and the theme from here.
    UnmarkAll();
    if (bonusActivated) MarkArmed(currentBonus);
}

void BonusesScript::ShapePlaced() {
    // Activating the bonus that is already armed takes the toggle branch, which disarms it.
    if (bonusActivated) ActivateBonus(currentBonus);
}

// --- Buttons -------------------------------------------------------------------------------

void BonusesScript::UpdateUI() {
    for (int i = 0; i < NumberOfBonuses; ++i)
        if (Text* text = At(countText, i)) text->text = std::to_string(playerBonuses[static_cast<size_t>(i)]);
}

int BonusesScript::PriceOf(int bonus) const {
    // The charged and displayed price is half the listed one, rounded down: 25 gives 12. An index
    // outside the list gives 0.
    return bonus >= 0 && bonus < static_cast<int>(bonusPrice.size()) ? bonusPrice[static_cast<size_t>(bonus)] / 2 : 0;
}

void BonusesScript::UpdateBonusPrice() {
    for (int i = 0; i < static_cast<int>(bonusPrice.size()); ++i)
        if (Text* text = At(bonusPriceText, i)) text->text = std::to_string(PriceOf(i));
}

void BonusesScript::CheckIfHaveBonus(int bonus) {
    if (!ValidBonus(bonus)) return;
    // The buy button shows only while the stock is used up.
    if (GameObject* buy = At(buybuttons, bonus)) buy->SetActive(playerBonuses[static_cast<size_t>(bonus)] <= 0);
}

void BonusesScript::BuyBonus(int bonus) {
    if (!ValidBonus(bonus)) return;
    Tessel::CurrencyManager* gems = Tessel::CurrencyManager::Instance();
    // Payment comes first: when the gems cannot be deducted, no bonus is added and nothing is
    // saved.
    if (!gems || !gems->DeductGems(PriceOf(bonus))) return;
    AddBonus(bonus, 1);
}

void BonusesScript::AddBonus(int bonus, int amount) {
    // The index is not checked here; callers must pass 0 to 2, as BuyBonus ensures.
    playerBonuses[static_cast<size_t>(bonus)] += amount;
    SaveBonuses();
    UpdateUI();
    CheckIfHaveBonus(bonus);
}

// --- Arming --------------------------------------------------------------------------------

void BonusesScript::ActivateBonus(int bonus) {
    if (!ValidBonus(bonus)) return;
    // Owning one is needed to arm or switch, but not to disarm, because FeedBack disarms after the
    // last one is spent.
    const bool owned = playerBonuses[static_cast<size_t>(bonus)] > 0;
    if (!bonusActivated) {
        if (owned) {
            bonusActivated = true;
            currentBonus = static_cast<Bonuses>(bonus);
            ShowHint(bonus);
            MarkArmed(bonus);
        }
    } else if (bonus == currentBonus) {
        bonusActivated = false;
        Unmark(bonus);
    } else if (owned) {
        // The hint keeps the text of the bonus armed first.
        currentBonus = static_cast<Bonuses>(bonus);
        // Clears the previously armed button too. With Row armed, pressing an owned Column unmarks
        // all three and then marks Column.
        UnmarkAll();
        MarkArmed(bonus);
    }
    // Runs on every valid press, even one that changes nothing, so the markers and waiting shapes
    // always match the armed state.
    CheckIfRotate();
    CheckIfHaveBonus(bonus);
}

bool BonusesScript::IsDarkTheme() const {
    Tessel::ThemeManager* themes = Tessel::ThemeManager::Existing();
    auto theme = themes ? themes->GetCurrentTheme() : nullptr;
    // No theme manager or no current theme counts as not dark.
    return theme && theme->name == Tessel::ThemeManager::kDarkThemeName;
}

void BonusesScript::ShowHint(int bonus) {
    GameObject* panel = hint.get();
    if (!panel) return;
    panel->SetActive(true);
    if (panel->childCount() > 0)
        if (Text* text = panel->GetChild(0)->GetComponent<Text>())
            Tessel::Localization::LocalizationExtentions::SetTextWithTag(text, "txtHint" + std::to_string(bonus));
}

void BonusesScript::MarkArmed(int bonus) {
    if (Image* back = At(bonusTextImg, bonus)) {
        // The dark theme shows arming by colour, the others by swapping the sprite.
        if (IsDarkTheme()) Colour(back, kContrastColor);
        else back->sprite = selectedImg;
    }
    Colour(At(bonusText, bonus), kIdleColor);
    Colour(At(bonusIcon, bonus), kIdleColor);
}

void BonusesScript::Unmark(int bonus) {
    if (Image* back = At(bonusTextImg, bonus)) {
        // Restores both sprite and colour, since the theme may have changed since the button was
        // marked.
        back->sprite = defaulImg;
        Colour(back, kIdleColor);
    }
    Colour(At(bonusText, bonus), kContrastColor);
    Colour(At(bonusIcon, bonus), kContrastColor);
}

void BonusesScript::UnmarkAll() {
    for (int i = 0; i < NumberOfBonuses; ++i) Unmark(i);
}

void BonusesScript::CheckIfRotate() {
    // Also false when another bonus is armed, so switching from Rotate to Row resets the waiting
    // shapes.
    const bool rotating = bonusActivated && currentBonus == Rotate && playerBonuses[Rotate] > 0;
    const SpriteRef marker = IsDarkTheme() ? selectionBlack : selectionWhite;
    for (const Ref<GameObject>& ref : selection) {
        GameObject* go = ref.get();
        if (!go) continue;
        if (Image* image = go->GetComponent<Image>()) image->sprite = marker;
        go->SetActive(rotating);
        GameObject* parent = go->parent();
        if (!parent) continue;
        // The marker's parent tells what it belongs to: a pocket is recognised by name and
        // component, and anything else is tried as an ordinary slot.
        Tessel::ShapePocket* pocket = parent->name == kPocketName ? parent->GetComponent<Tessel::ShapePocket>() : nullptr;
        Tessel::ShapeContainer* slot = pocket ? nullptr : parent->GetComponent<Tessel::ShapeContainer>();
        if (rotating) {
            if (pocket) pocket->ChangeImage(selectedBlock);
            if (slot) slot->ChangeImage(selectedBlock);
        } else {
            // Waiting shapes go back to how they were dealt.
            if (pocket) {
                pocket->ResetRotation();
                pocket->ToBaseImage();
            }
            if (slot) {
                slot->ResetRotation();
                slot->ToBaseImage();
            }
        }
    }
}

// --- Using Row and Column ------------------------------------------------------------------

void BonusesScript::FeedBack(Tessel::Block* block) {
    // Rotate does not act on board cells, so a chosen cell neither clears anything nor costs a
    // count while it is armed.
    if (!block || !bonusActivated || currentBonus == Rotate) return;
    Tessel::GamePlay* gp = context.board.get();
    if (!gp) return;
    if (currentBonus == Column) gp->ClearColumns({block->ColumnId}, true);
    else gp->ClearRows({block->RowId}, true);
    // The cells buzz one by one as they go; the line breaking is heard as a placement's is.
    if (Tessel::AudioController* audio = Tessel::AudioController::Instance()) audio->PlayLineBreakSound(1);
    if (Tessel::GamePlayUI* ui = context.session.get()) ui->OnBonusUsed();
    if (Tessel::BlockShapesController* supply = gp->blockShapeController.get()) supply->UpdateShapeContainers();
    // Must come before ActivateBonus, which disarms and then refreshes the buy button from this
    // count: with Row at 1, it drops to 0, Row is disarmed and its buy button appears.
    playerBonuses[static_cast<size_t>(currentBonus)] -= 1;
    UpdateUI();
    ActivateBonus(currentBonus);
    SaveBonuses();
}
