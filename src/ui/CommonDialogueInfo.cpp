#include "ui/CommonDialogueInfo.h"

#include "profile/LocalizationManager.h"
#include "ui/CommonMessageScreen.h"
#include "ui/UIController.h"
#include "ui/UIExtentions.h"

namespace Tessel {

using Localization::LocalizationManager;

CommonDialogueInfo::CommonDialogueInfo()
    : txtConfirmButtonText(LocalizationManager::GetTextWithTag("txtOk")),
      txtPositiveButtonText(LocalizationManager::GetTextWithTag("txtYes")),
      txtNegativeButtonText(LocalizationManager::GetTextWithTag("txtNo")) {}

CommonDialogueInfo& CommonDialogueInfo::SetTitle(const std::string& value) {
    title = value;
    return *this;
}

CommonDialogueInfo& CommonDialogueInfo::SetMessage(const std::string& value) {
    message = value;
    return *this;
}

CommonDialogueInfo& CommonDialogueInfo::SetMessageType(CommonDialogueMessageType value) {
    messageType = value;
    return *this;
}

CommonDialogueInfo& CommonDialogueInfo::SetConfirmButtonText(const std::string& value) {
    txtConfirmButtonText = value;
    return *this;
}

CommonDialogueInfo& CommonDialogueInfo::SetPositiveButtomText(const std::string& value) {
    txtPositiveButtonText = value;
    return *this;
}

CommonDialogueInfo& CommonDialogueInfo::SetNegativeButtonText(const std::string& value) {
    txtNegativeButtonText = value;
    return *this;
}

CommonDialogueInfo& CommonDialogueInfo::SetOnConfirmButtonClickListener(Action action) {
    onConfirmButtonPressedAction = std::move(action);
    return *this;
}

CommonDialogueInfo& CommonDialogueInfo::SetOnPositiveButtonClickListener(Action action) {
    onPositiveButtonPressedAction = std::move(action);
    return *this;
}

CommonDialogueInfo& CommonDialogueInfo::SetOnNegativeButtonClickListener(Action action) {
    onNegativeButtonPressedAction = std::move(action);
    return *this;
}

void CommonDialogueInfo::Show(UIController& screens) const {
    if (!screens.commonMessageScreen) return;
    UIExtentions::Activate(screens.commonMessageScreen.get());
    if (auto* screen = screens.commonMessageScreen->GetComponent<CommonMessageScreen>()) screen->SetDialogueInfo(*this);
}

}  // namespace Tessel
