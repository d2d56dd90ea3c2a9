/*
 * Places and fills the tip bubble, hides it by timer or on request, and can tie its text to a
 * language tag. A new tip drops both the pending timer and the tag, so FollowTextTag has to be
 * called after ShowTipAtPosition.
 */
#include "ui/TipView.h"

#include "profile/LocalizationManager.h"
#include "ui/UIExtentions.h"

namespace Tessel {

using namespace engine;

namespace {
constexpr const char* kHide = "Hide";
}

void TipView::ShowTipAtPosition(Vector2 tipPosition, Vector2 anchor, const std::string& tipText) {
    CancelInvoke(kHide);
    textId_.clear();
    if (tipContent) {
        tipContent->SetAnchors(anchor, anchor);
        tipContent->SetPivot(anchor);
        tipContent->SetAnchoredPosition(tipPosition);
    }
    if (txtTip) txtTip->text = tipText;
}

void TipView::ShowTipAtPosition(Vector2 tipPosition, Vector2 anchor, const std::string& tipText, float duration) {
    ShowTipAtPosition(tipPosition, anchor, tipText);
    Ref<TipView> self(this);
    // The call above has cancelled the previous timer: a 3 s tip replaced after 2 s by another 3 s
    // tip hides at 5 s, not at 3 s.
    Invoke(kHide, duration, [self] {
        if (self) self->Hide();
    });
}

void TipView::Hide() {
    // A tip hidden early must not leave a timer that would close the next one.
    CancelInvoke(kHide);
    if (gameObject()->activeSelf()) UIExtentions::Deactivate(gameObject());
}

}  // namespace Tessel

namespace Tessel {

void TipView::FollowTextTag(const std::string& textId) {
    textId_ = textId;
    ApplyTextTag();
}

void TipView::OnEnable() {
    using Localization::LocalizationManager;
    Ref<TipView> self(this);
    language_ += LocalizationManager::OnLocalizationInitializedEvent.Subscribe([self](Localization::LocalizedLanguage, bool) {
        if (self) self->ApplyTextTag();
    });
    language_ += LocalizationManager::OnLanguageChangedEvent.Subscribe([self](Localization::LocalizedLanguage) {
        if (self) self->ApplyTextTag();
    });
}

// OnEnable adds two subscriptions each time, so they would pile up without this.
void TipView::OnDisable() { language_.Clear(); }

void TipView::ApplyTextTag() {
    if (textId_.empty() || !txtTip) return;
    const std::string text = Localization::LocalizationManager::GetTextWithTag(textId_);
    // An empty lookup keeps the text already showing.
    if (!text.empty()) txtTip->text = text;
}

}  // namespace Tessel
