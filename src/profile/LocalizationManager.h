#pragma once
// The interface language: chosen at start, its file loaded into a tag → text map, texts looked
// up by tag, and every change announced so that visible texts follow at once.
//
// The choice at start, first match wins: a language asked for on the command line (this run
// only, never stored); with system detection on, the language the player picked, then the
// system language, then the default; with it off, the stored language (the default when none
// is stored), which is then stored.
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "profile/LanguageFile.h"
#include "profile/LocalizationSettings.h"
#include "profile/LocalizedLanguage.h"
#include "utils/Singleton.h"

namespace Tessel::Localization {

class LocalizationManager : public Singleton<LocalizationManager> {
public:
    /// Preference key of the chosen language's code.
    static constexpr const char* kCurrentLangKey = "currentLang";
    /// Resource name of the language list.
    static constexpr const char* kSettingsResource = "LocalizationSettings";
    /// Seconds between creation and choosing the language.
    static constexpr float kInitialiseDelay = 0.1f;
    /// Code of the stand-in language used when no language can be loaded.
    static constexpr const char* kPlaceholderCode = "EN";

    /// Raised once when the language has been chosen: the language (or the placeholder) and
    /// whether any language is usable.
    static inline engine::Event<LocalizedLanguage, bool> OnLocalizationInitializedEvent;
    /// Raised by every SetLocalizedLanguage with the new language.
    static inline engine::Event<LocalizedLanguage> OnLanguageChangedEvent;

    std::shared_ptr<const LocalizationSettings> localizationSettings;
    /// The current language; not IsValid() before one is chosen.
    LocalizedLanguage currentLanaguage;
    /// The usable languages (enabled, with a code and a file), in the designers' order.
    std::vector<LocalizedLanguage> allLocalizedLanaguages;
    bool hasInitialized = false;
    /// At least one usable language.
    bool isLocalizationSupported = false;
    /// A language file has been loaded (scene texts then show it instead of their designed text).
    bool hasLanguageChanged = false;
    /// A language code asked for on the command line: used for this run, never stored ("" none).
    std::string runLanguageCode;

    /// Schedules the initialisation 0.1 s after creation.
    void Awake() override;
    /// Loads the settings, builds the usable list, chooses and loads the language, and raises
    /// OnLocalizationInitializedEvent. Runs once; later calls do nothing.
    void Initialise();

    /// The text of `key` in the current language; "" when the key is absent or no manager runs.
    static std::string GetTextWithTag(const std::string& key);
    /// The text of `key`, or null when the current language has no such tag.
    const std::string* FindText(const std::string& key) const;
    /// The current language, choosing (and loading) it first when none is current yet; not
    /// IsValid() when localisation is not supported or no language matches.
    LocalizedLanguage GetCurrentLanguage();
    /// Makes `lang` current (when it IsValid()): loads its file, stores its code under
    /// "currentLang" and raises OnLanguageChangedEvent.
    void SetLocalizedLanguage(const LocalizedLanguage& lang);
    /// The usable language with that code (exact first, then ignoring case and region:
    /// "DE", "de-AT" find "de"); null when there is none.
    const LocalizedLanguage* FindLanguage(const std::string& code) const;
    /// The default language: the usable one at `defaultLangauge` (the first when that index is
    /// out of range); null when there is none.
    const LocalizedLanguage* DefaultLanguage() const;
    /// The group separator of numbers in the current language ("," when none is current).
    static std::string GetGroupSeparator();
    /// Number of tags loaded from the current file.
    size_t LoadedTagCount() const { return localizedTags.size(); }

    /// The English name of a system language given as an IETF tag ("de-DE" → "German",
    /// "pt_BR" → "Portuguese"); "" for an unknown or empty tag.
    static std::string SystemLanguageName(const std::string& ietfTag);

private:
    void BuildUsableLanguages();
    const LocalizedLanguage* ChooseLanguage();
    const LocalizedLanguage* RunLanguage();
    const LocalizedLanguage* SystemDetectedLanguage() const;
    const LocalizedLanguage* StoredLanguage() const;
    void MakeCurrentAtStart(const LocalizedLanguage& lang, bool store);
    /// Loads the language's file; a file that cannot be used is reported in one line and the
    /// default language's file is loaded instead, so that no screen goes blank.
    void LoadLanguageFile(const LocalizedLanguage& lang);

    LanguageFile::TagMap localizedTags;
};

}  // namespace Tessel::Localization
