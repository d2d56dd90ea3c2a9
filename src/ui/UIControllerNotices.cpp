// The store notices: what the engine reports about the store (a data folder another copy of
// the game owns, a store that cannot be kept or was reset, a write that failed) told to the
// player on the shared message screen, each once a run, queued with the other pop-ups so that
// none of them covers another.
#include "profile/LocalizationManager.h"
#include "ui/CommonDialogueInfo.h"
#include "ui/UIController.h"
#include "ui/UIExtentions.h"

namespace Tessel {

using engine::PrefsHealth;
using engine::PrefsTrouble;
using Localization::LocalizationManager;

namespace {
constexpr const char* kMessageScreen = "CommonMessageScreen";
}  // namespace

std::pair<const char*, const char*> UIController::StoreNoticeTags(PrefsTrouble trouble) {
    switch (trouble) {
        case PrefsTrouble::OpenElsewhere: return {"txtStoreElsewhereTitle", "txtStoreElsewhere"};
        case PrefsTrouble::NotKept: return {"txtStoreNotKeptTitle", "txtStoreNotKept"};
        case PrefsTrouble::Reset: return {"txtStoreResetTitle", "txtStoreReset"};
        case PrefsTrouble::WriteFailed: return {"txtStoreNotKeptTitle", "txtStoreWriteFailed"};
    }
    return {"", ""};
}

void UIController::ShowStoreNotices() {
    // Before the language is loaded the message would have no words; the trouble waits.
    LocalizationManager* words = services.words.get();
    if (!words || !words->hasInitialized || !commonMessageScreen) return;
    const std::vector<PrefsTrouble> fresh = PrefsHealth::TakeUnshown();
    for (PrefsTrouble trouble : fresh) {
        storeNotices_.push_back(trouble);
        orderedPopupStack.push_back(kMessageScreen);
    }
    if (!fresh.empty()) ShowDailogFromStack();
}

void UIController::ShowFirstStoreNotice() {
    if (storeNotices_.empty()) return;
    const auto [title, message] = StoreNoticeTags(storeNotices_.front());
    storeNoticeShowing_ = true;
    CommonDialogueInfo()
        .SetTitle(LocalizationManager::GetTextWithTag(title))
        .SetMessage(LocalizationManager::GetTextWithTag(message))
        .SetMessageType(CommonDialogueMessageType::Info)
        .SetOnConfirmButtonClickListener([self = engine::Ref<UIController>(this)] {
            if (self) UIExtentions::Deactivate(self->commonMessageScreen.get());
        })
        .Show(*this);
}

bool UIController::StoreNoticeClosed(const std::string& screenName) {
    if (screenName != kMessageScreen) return true;
    if (storeNoticeShowing_) {
        storeNoticeShowing_ = false;
        if (!storeNotices_.empty()) storeNotices_.pop_front();
        return true;  // its place in the queue goes, and the next pop-up shows
    }
    // Another dialogue (the quit question) had the screen: a queued notice keeps its place,
    // and shows now that the screen is free if it heads the queue.
    if (!orderedPopupStack.empty() && orderedPopupStack.front() == kMessageScreen) ShowDailogFromStack();
    return false;
}

}  // namespace Tessel
