/*
 * Collects the texts, labels and callbacks of one dialogue through chained setters, then passes
 * them to the shared message screen in Show. It is a plain value with no tie to a screen until
 * then.
 */
#include "ui/CommonDialogueInfo.h"

#include "profile/LocalizationManager.h"
#include "ui/CommonMessageScreen.h"
#include "ui/UIController.h"
#include "ui/UIExtentions.h"

namespace Tessel {

using Localization::LocalizationManager;

// The labels are read once, here, so a later change of language does not reach a dialogue already
// built.
CommonDialogueInfo::CommonDialogueInfo()
    : txtConfirmButtonText(LocalizationManager::GetTextWithTag("txtOk")),
      txtPositiveButtonText(LocalizationManager::GetTextWithTag("txtYes")),
      txtNegativeButtonText(LocalizationManager::GetTextWithTag("txtNo")) {}

// Every setter keeps the value and hands the dialogue back for the next call of the chain.
CommonDialogueInfo& CommonDialogueInfo::SetTitle(const std::string& value) { return Set(title, value); }
CommonDialogueInfo& CommonDialogueInfo::SetMessage(const std::string& value) { return Set(message, value); }
CommonDialogueInfo& CommonDialogueInfo::SetMessageType(CommonDialogueMessageType value) {
    return Set(messageType, value);
}
// The screen takes this label only together with a confirm action; set alone, it leaves the
// screen's earlier label.
CommonDialogueInfo& CommonDialogueInfo::SetConfirmButtonText(const std::string& value) {
    return Set(txtConfirmButtonText, value);
}
CommonDialogueInfo& CommonDialogueInfo::SetPositiveButtomText(const std::string& value) {
    return Set(txtPositiveButtonText, value);
}
CommonDialogueInfo& CommonDialogueInfo::SetNegativeButtonText(const std::string& value) {
    return Set(txtNegativeButtonText, value);
}
CommonDialogueInfo& CommonDialogueInfo::SetOnConfirmButtonClickListener(Action action) {
    return Set(onConfirmButtonPressedAction, std::move(action));
}
CommonDialogueInfo& CommonDialogueInfo::SetOnPositiveButtonClickListener(Action action) {
    return Set(onPositiveButtonPressedAction, std::move(action));
}
CommonDialogueInfo& CommonDialogueInfo::SetOnNegativeButtonClickListener(Action action) {
    return Set(onNegativeButtonPressedAction, std::move(action));
}

// The screen opens first and is filled second. It copies texts and callbacks, so the dialogue may
// be a temporary that ends with the statement; without a message screen nothing happens.
void CommonDialogueInfo::Show(UIController& screens) const {
    if (!screens.commonMessageScreen) return;
    UIExtentions::Activate(screens.commonMessageScreen.get());
    if (auto* screen = screens.commonMessageScreen->GetComponent<CommonMessageScreen>()) screen->SetDialogueInfo(*this);
}

}  // namespace Tessel
