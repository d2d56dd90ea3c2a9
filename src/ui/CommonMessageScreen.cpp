/*
 * Fills the shared dialogue from a CommonDialogueInfo and runs its callbacks on button presses.
 * SetDialogueInfo stores the callbacks in the screen, where they wait for a press that AcceptPress
 * lets through; the close button hides the screen without running one.
 */
#include "ui/CommonMessageScreen.h"

#include "engine/GameObject.h"
#include "profile/UIFeedback.h"
#include "ui/UIExtentions.h"

namespace Tessel {

using namespace engine;

namespace {
void SetLabel(const Ref<Text>& label, const std::string& text) {
    if (label) label->text = text;
}

void Show(const Ref<Button>& button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

bool AcceptPress(const AppServices& services) { return UIExtentions::AcceptPress(services.feedback.get()); }

void Run(std::function<void()> action) {
    // A copy: the callback may show another dialogue and so replace the stored one.
    if (action) action();
}
}  // namespace

void CommonMessageScreen::SetDialogueInfo(const CommonDialogueInfo& info) {
    SetLabel(txtTitle, info.title);
    SetLabel(txtDescription, info.message);
    // Callback and label travel as a pair: without a callback, both keep what they held before.
    // For example, a Confirmation with only a positive action changes the positive label and
    // leaves the negative one.
    if (info.onPositiveButtonPressedAction) {
        OnPositiveButtonPressedAction = info.onPositiveButtonPressedAction;
        SetLabel(txtPositive, info.txtPositiveButtonText);
    }
    if (info.onNegativeButtonPressedAction) {
        OnNegativeButtonPressedAction = info.onNegativeButtonPressedAction;
        SetLabel(txtNegative, info.txtNegativeButtonText);
    }
    if (info.onConfirmButtonPressedAction) {
        OnConfirmButtonPressedAction = info.onConfirmButtonPressedAction;
        SetLabel(txtConfirm, info.txtConfirmButtonText);
    }
    // The kind alone decides which buttons show, whether or not they brought callbacks.
    const bool confirmation = info.messageType == CommonDialogueMessageType::Confirmation;
    Show(btnPositive, confirmation);
    Show(btnNegative, confirmation);
    Show(btnConfirm, !confirmation);
}

// With no stored callback an accepted press runs nothing, as Run tests for an empty function.
void CommonMessageScreen::OnPositiveButtonPressed() {
    if (AcceptPress(services)) Run(OnPositiveButtonPressedAction);
}

void CommonMessageScreen::OnNegativeButtonPressed() {
    if (AcceptPress(services)) Run(OnNegativeButtonPressedAction);
}

void CommonMessageScreen::OnConfirmButtonPressed() {
    if (AcceptPress(services)) Run(OnConfirmButtonPressedAction);
}

void CommonMessageScreen::OnCloseButtonPressed() {
    if (AcceptPress(services)) UIExtentions::Deactivate(gameObject());
}

}  // namespace Tessel
