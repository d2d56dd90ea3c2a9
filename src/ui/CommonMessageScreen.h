#pragma once
// The one dialogue screen every confirmation and information message shares. The buttons
// never close it themselves: the callbacks the dialogue brings decide.
#include <functional>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "profile/AppServices.h"
#include "ui/CommonDialogueInfo.h"

namespace Tessel {

class CommonMessageScreen : public engine::Component {
public:
    /// The player's services, handed by the builder.
    AppServices services;
    engine::Ref<engine::Text> txtTitle;
    engine::Ref<engine::Text> txtDescription;
    engine::Ref<engine::Button> btnConfirm;
    engine::Ref<engine::Button> btnPositive;
    engine::Ref<engine::Button> btnNegative;
    engine::Ref<engine::Text> txtConfirm;
    engine::Ref<engine::Text> txtPositive;
    engine::Ref<engine::Text> txtNegative;

    std::function<void()> OnPositiveButtonPressedAction;
    std::function<void()> OnNegativeButtonPressedAction;
    std::function<void()> OnConfirmButtonPressedAction;

    /// Shows the dialogue: texts, the buttons of its kind, and the callbacks it brings (others stay).
    void SetDialogueInfo(const CommonDialogueInfo& info);
    /// The positive button.
    void OnPositiveButtonPressed();
    /// The negative button.
    void OnNegativeButtonPressed();
    /// The confirm button.
    void OnConfirmButtonPressed();
    /// The close button: hides the screen.
    void OnCloseButtonPressed();
};

}  // namespace Tessel
