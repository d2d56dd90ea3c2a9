#pragma once
// A description of a dialogue for the shared message screen, built with chained setters:
//
//   CommonDialogueInfo().SetTitle(t).SetMessage(m).SetOnConfirmButtonClickListener(close).Show(screens);
#include <functional>
#include <string>

#include "ui/CommonDialogueMessageType.h"

namespace Tessel {

class UIController;

class CommonDialogueInfo {
public:
    using Action = std::function<void()>;

    /// The three button labels start as the localised "Ok", "Yes" and "No".
    CommonDialogueInfo();

    /// Sets the title.
    CommonDialogueInfo& SetTitle(const std::string& value);
    /// Sets the message.
    CommonDialogueInfo& SetMessage(const std::string& value);
    /// Info (one confirm button) or Confirmation (positive and negative).
    CommonDialogueInfo& SetMessageType(CommonDialogueMessageType value);
    /// The confirm button's label.
    CommonDialogueInfo& SetConfirmButtonText(const std::string& value);
    /// The positive button's label.
    CommonDialogueInfo& SetPositiveButtomText(const std::string& value);
    /// The negative button's label.
    CommonDialogueInfo& SetNegativeButtonText(const std::string& value);
    /// What the confirm button does.
    CommonDialogueInfo& SetOnConfirmButtonClickListener(Action action);
    /// What the positive button does.
    CommonDialogueInfo& SetOnPositiveButtonClickListener(Action action);
    /// What the negative button does.
    CommonDialogueInfo& SetOnNegativeButtonClickListener(Action action);

    /// The dialogue's kind.
    CommonDialogueMessageType GetMessageType() const { return messageType; }
    /// The title.
    const std::string& GetTitle() const { return title; }
    /// The message.
    const std::string& GetMessage() const { return message; }
    /// The confirm button's label.
    const std::string& GetConfirmButtonText() const { return txtConfirmButtonText; }
    /// The positive button's label.
    const std::string& GetPositiveButtonText() const { return txtPositiveButtonText; }
    /// The negative button's label.
    const std::string& GetNegativeButtonText() const { return txtNegativeButtonText; }
    /// The confirm action (empty when none was given).
    const Action& GetOnConfirmButtonPressedAction() const { return onConfirmButtonPressedAction; }
    /// The positive action (empty when none was given).
    const Action& GetOnPositiveButtonPressedAction() const { return onPositiveButtonPressedAction; }
    /// The negative action (empty when none was given).
    const Action& GetOnNegativeButtonPressedAction() const { return onNegativeButtonPressedAction; }

    /// Opens the shared message screen of `screens` with this dialogue.
    void Show(UIController& screens) const;

    CommonDialogueMessageType messageType = CommonDialogueMessageType::Info;
    std::string title;
    std::string message;
    std::string txtConfirmButtonText;
    std::string txtPositiveButtonText;
    std::string txtNegativeButtonText;
    Action onPositiveButtonPressedAction;
    Action onNegativeButtonPressedAction;
    Action onConfirmButtonPressedAction;

private:
    template <class T, class V>
    CommonDialogueInfo& Set(T& field, V&& value) {
        field = std::forward<V>(value);
        return *this;
    }
};

}  // namespace Tessel
