#pragma once
// One language of the language selection screen: its own name, and a check mark while it is
// the current language.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "profile/LocalizedLanguage.h"

namespace Tessel {
class UIFeedback;
}

namespace Tessel::Localization {

class LocalizationManager;

class LanguageButton : public engine::Component {
public:
    LocalizedLanguage lang;
    bool isActiveLangauge = false;
    /// The label with the language's own name.
    engine::Ref<engine::Text> txtLanguageName;
    /// The check mark shown on the current language.
    engine::Ref<engine::GameObject> imgCheckMark;
    /// The frame drawn around the current language (optional).
    engine::Ref<engine::GameObject> imgSelectedBorder;
    /// The button that presses it; its click is wired when the component wakes.
    engine::Ref<engine::Button> button;
    /// The press feedback and the languages, handed by the screen that lists it.
    engine::Ref<UIFeedback> feedback;
    engine::Ref<LocalizationManager> words;

    LanguageButton() = default;
    /// Copies the language and the references (remapped in OnCloned); the copy wires and
    /// subscribes on its own.
    LanguageButton(const LanguageButton& o)
        : engine::Component(o), lang(o.lang), isActiveLangauge(o.isActiveLangauge), txtLanguageName(o.txtLanguageName),
          imgCheckMark(o.imgCheckMark), imgSelectedBorder(o.imgSelectedBorder), button(o.button),
          feedback(o.feedback), words(o.words) {}

    /// Wires the button's click.
    void Awake() override;
    /// Points the references at the copy's own label, marks and button.
    void OnCloned(const engine::CloneMap& map) override;
    /// Follows language changes, so that exactly the current language is marked.
    void OnEnable() override;
    void OnDisable() override;

    /// Shows `language` on the button; marks it when `isActive`.
    void SetLanaguage(const LocalizedLanguage& language, bool isActive = false);
    /// After the touch gate: press feedback, then the switch to this button's language unless
    /// it is already the current one.
    void OnLanagueButtonPressed();

    /// What pressing a language's button does (for the drive protocol and tests): the press
    /// feedback, then the switch unless `language` is already current.
    static void PressLanguage(const LocalizedLanguage& language, UIFeedback* feedback, LocalizationManager* words);

private:
    void ShowActive(bool active);
    void OnLanguageChanged(const LocalizedLanguage& language);

    engine::Connections connections_;
    bool wired_ = false;
};

}  // namespace Tessel::Localization
