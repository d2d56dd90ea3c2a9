/*
 * Fills the language screen with one clone of a template button per enabled language of the
 * manager, and closes the screen on request. Start takes the current language first, then hands
 * each clone its feedback, manager and language, so a later press is handled by the button itself.
 * Without a manager, template or container the list stays empty.
 */
#include "profile/LangaugeSelection.h"

#include "engine/GameObject.h"
#include "profile/LanguageButton.h"
#include "profile/LocalizationManager.h"
#include "profile/UIFeedback.h"
#include "utils/InputManager.h"

namespace Tessel::Localization {

void LangaugeSelection::Start() {
    LocalizationManager* m = words.get();
    if (!m || !languageButtonTemplate.valid() || !languageListContainer) return;
    // Opened in the first tenth of a second: choose the language now rather than list nothing.
    if (!m->hasInitialized) m->Initialise();
    const LocalizedLanguage current = m->GetCurrentLanguage();
    for (const LocalizedLanguage& lang : m->allLocalizedLanaguages) {
        if (!lang.isLanguageEnabled) continue;
        engine::GameObject* go = engine::Instantiate(languageButtonTemplate, languageListContainer.get());
        if (!go) continue;
        go->name = lang.languageName;
        go->transform()->SetLocalScale({1, 1, 1});
        if (engine::RectTransform* rt = go->rectTransform()) rt->SetAnchoredPosition({0, 0});
        go->SetAsLastSibling();
        go->SetActive(true);
        if (LanguageButton* b = go->GetComponent<LanguageButton>()) {
            // The buttons are this screen's: they get what it was handed.
            b->feedback = feedback;
            b->words = words;
            // Languages are compared by code, so with "de" current only an entry whose code is
            // "de" starts out marked.
            b->SetLanaguage(lang, lang.languageCode == current.languageCode);
        }
        // Counts clones made, including one that carries no LanguageButton.
        ++buttonCount_;
    }
}

void LangaugeSelection::OnCloseButtonPressed() {
    if (!InputManager::canInput(0.25f, true)) return;
    if (feedback) feedback->PlayButtonPressEffect();
    if (screens) screens->Close(gameObject());
}

}  // namespace Tessel::Localization
