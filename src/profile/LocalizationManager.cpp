/*
 * Picks one usable language at start, loads its texts into a tag map and switches both on demand.
 * Initialise filters the designers' list and then chooses through GetCurrentLanguage, while later
 * switches go through SetLocalizedLanguage. Both paths meet in LoadLanguageFile, which swaps in a
 * complete map or falls back to the default language's file. Lookups read that single map, so it
 * has to be loaded before a change is announced.
 */
#include "profile/LocalizationManager.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "profile/ProfileManager.h"

namespace Tessel::Localization {

namespace {

std::string Lower(std::string s) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // plain char can give for non-ASCII bytes.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

/// "pt_BR" / "de-DE" → "pt" / "de".
std::string PrimarySubtag(const std::string& tag) { return Lower(tag.substr(0, tag.find_first_of("-_."))); }

std::string KnownCodes(const std::vector<LocalizedLanguage>& languages) {
    std::string out;
    for (const LocalizedLanguage& l : languages) out += (out.empty() ? "" : ", ") + l.languageCode;
    return out;
}

}  // namespace

void LocalizationManager::Awake() {
    // The language screen may call Initialise before this delay ends; hasInitialized then turns
    // the delayed call into a no-op.
    Invoke("Initialise", kInitialiseDelay, [this] { Initialise(); });
}

void LocalizationManager::Initialise() {
    if (hasInitialized) return;
    if (!localizationSettings) localizationSettings = engine::Resources::Load<LocalizationSettings>(kSettingsResource);
    if (localizationSettings && localizationSettings->useLocalization) {
        BuildUsableLanguages();
        if (!allLocalizedLanaguages.empty()) {
            // Has to be set before the next call, because GetCurrentLanguage returns an empty
            // language while it is false.
            isLocalizationSupported = true;
            GetCurrentLanguage();
        }
    }
    if (!currentLanaguage.IsValid()) {
        // Nothing usable: a stand-in language, no file, and every text keeps its designed wording.
        currentLanaguage = LocalizedLanguage{};
        currentLanaguage.languageName = "English";
        currentLanaguage.langaugeDisplayName = "English";
        currentLanaguage.languageCode = kPlaceholderCode;
    }
    OnLocalizationInitializedEvent.Raise(currentLanaguage, isLocalizationSupported);
    hasInitialized = true;
}

void LocalizationManager::BuildUsableLanguages() {
    allLocalizedLanaguages.clear();
    for (const LocalizedLanguage& l : localizationSettings->localizedLanguages)
        if (l.isLanguageEnabled && !l.languageCode.empty() && !l.localizedTextFile.empty()) allLocalizedLanaguages.push_back(l);
    // The index counts positions in the filtered list, not in the designers' list. With en, a
    // disabled fr, and de, index 1 means de. A bad index is only reported here; DefaultLanguage
    // does the falling back.
    const int index = localizationSettings->defaultLangauge;
    if (!allLocalizedLanaguages.empty() && (index < 0 || index >= static_cast<int>(allLocalizedLanaguages.size())))
        std::fprintf(stderr, "tessel: LocalizationSettings: defaultLangauge %d is not below the %zu usable languages; the first is the default\n",
                     index, allLocalizedLanaguages.size());
}

std::string LocalizationManager::GetTextWithTag(const std::string& key) {
    LocalizationManager* m = Instance();
    if (!m) return "";
    const std::string* text = m->FindText(key);
    // An absent tag and a tag with empty text look the same to the caller; FindText tells them
    // apart.
    return text ? *text : std::string();
}

// The pointer leads into localizedTags, so it must not be kept across a language change, which
// replaces or clears the map.
const std::string* LocalizationManager::FindText(const std::string& key) const {
    auto it = localizedTags.find(key);
    return it == localizedTags.end() ? nullptr : &it->second;
}

LocalizedLanguage LocalizationManager::GetCurrentLanguage() {
    if (!isLocalizationSupported) return {};
    if (currentLanaguage.IsValid()) return currentLanaguage;
    // ChooseLanguage has already copied its choice into currentLanaguage and loaded the file; the
    // pointer only tells whether there was one.
    const LocalizedLanguage* chosen = ChooseLanguage();
    return chosen ? currentLanaguage : LocalizedLanguage{};
}

const LocalizedLanguage* LocalizationManager::ChooseLanguage() {
    // A language asked for on the command line wins for this run, and is not remembered.
    if (const LocalizedLanguage* run = RunLanguage()) {
        MakeCurrentAtStart(*run, false);
        return run;
    }
    // With detection on, the phone's language is followed at every start, over an earlier
    // pick; otherwise (or when no shipped language matches it) the stored pick or the default.
    // Either way the language chosen at start is the one remembered.
    if (localizationSettings && localizationSettings->localizeToSystemDetectedLanguage)
        if (const LocalizedLanguage* system = SystemDetectedLanguage()) {
            MakeCurrentAtStart(*system, true);
            return system;
        }
    if (const LocalizedLanguage* stored = StoredLanguage()) {
        MakeCurrentAtStart(*stored, true);
        return stored;
    }
    // Reached only when the usable list is empty, since StoredLanguage otherwise ends at the
    // default.
    return nullptr;
}

const LocalizedLanguage* LocalizationManager::RunLanguage() {
    if (runLanguageCode.empty()) return nullptr;
    if (const LocalizedLanguage* l = FindLanguage(runLanguageCode)) return l;
    std::fprintf(stderr, "tessel: --lang %s names no shipped language (shipped: %s); using the stored or system language\n",
                 runLanguageCode.c_str(), KnownCodes(allLocalizedLanaguages).c_str());
    // Cleared so that a later choice does not repeat the message.
    runLanguageCode.clear();
    return nullptr;
}

const LocalizedLanguage* LocalizationManager::SystemDetectedLanguage() const {
    engine::Runtime* rt = engine::Runtime::Current();
    if (!rt) return nullptr;
    // The match is by English name contained in languageName: "zh-TW" gives "Chinese", which would
    // match an entry named "Chinese (Simplified)". With several such entries the first in list
    // order wins.
    const std::string systemName = SystemLanguageName(rt->platform().SystemLanguage());
    // An unknown system language has no name, and an empty name would match every language.
    if (systemName.empty()) return nullptr;
    for (const LocalizedLanguage& l : allLocalizedLanaguages)
        if (l.languageName.find(systemName) != std::string::npos) return &l;
    return nullptr;
}

const LocalizedLanguage* LocalizationManager::StoredLanguage() const {
    const LocalizedLanguage* def = DefaultLanguage();
    if (!def) return nullptr;
    // With nothing stored, the default's own code comes back and the loop finds it, so a first
    // start does not reach the report below.
    const std::string code = engine::Prefs::GetString(kCurrentLangKey, def->languageCode);
    for (const LocalizedLanguage& l : allLocalizedLanaguages)
        if (l.languageCode == code) return &l;
    // A stored language this build no longer ships (or a damaged value): the default language,
    // rather than a game whose every text is blank.
    ProfileManager::ReportUnreadable(kCurrentLangKey, "a language this game ships");
    return def;
}

const LocalizedLanguage* LocalizationManager::DefaultLanguage() const {
    if (allLocalizedLanaguages.empty()) return nullptr;
    const int index = localizationSettings ? localizationSettings->defaultLangauge : 0;
    if (index < 0 || index >= static_cast<int>(allLocalizedLanaguages.size())) return &allLocalizedLanaguages.front();
    return &allLocalizedLanaguages[static_cast<size_t>(index)];
}

// Three passes, from strict to loose, each over the whole list, so a loose match never beats a
// stricter one further down. With "pt" and "pt-BR" shipped, "pt-BR" finds its own entry although
// "pt" comes first, while "pt-PT" falls through to the last pass and gets "pt".
const LocalizedLanguage* LocalizationManager::FindLanguage(const std::string& code) const {
    for (const LocalizedLanguage& l : allLocalizedLanaguages)
        if (l.languageCode == code) return &l;
    const std::string lower = Lower(code);
    for (const LocalizedLanguage& l : allLocalizedLanaguages)
        if (Lower(l.languageCode) == lower) return &l;
    const std::string primary = PrimarySubtag(code);
    for (const LocalizedLanguage& l : allLocalizedLanaguages)
        if (!primary.empty() && PrimarySubtag(l.languageCode) == primary) return &l;
    return nullptr;
}

// Unlike SetLocalizedLanguage this raises no change event; during start-up Initialise announces
// the result once.
void LocalizationManager::MakeCurrentAtStart(const LocalizedLanguage& lang, bool store) {
    const LocalizedLanguage chosen = lang;  // `lang` may live in the list we keep
    currentLanaguage = chosen;
    LoadLanguageFile(chosen);
    if (store) engine::Prefs::SetString(kCurrentLangKey, chosen.languageCode);
}

void LocalizationManager::SetLocalizedLanguage(const LocalizedLanguage& lang) {
    if (!lang.IsValid()) return;
    // Copied first because the argument may refer to currentLanaguage itself or to something a
    // listener changes.
    const LocalizedLanguage chosen = lang;
    currentLanaguage = chosen;
    LoadLanguageFile(chosen);
    engine::Prefs::SetString(kCurrentLangKey, chosen.languageCode);
    // Raised last, so listeners that look up texts already read the new map. The chosen language
    // stays current and stored even when its file failed and the default's texts are showing.
    OnLanguageChangedEvent.Raise(chosen);
}

void LocalizationManager::LoadLanguageFile(const LocalizedLanguage& lang) {
    std::string problem;
    // Loading goes into a local map, so localizedTags keeps its old content until a file has been
    // accepted whole.
    LanguageFile::TagMap tags;
    if (LanguageFile::Load(lang.localizedTextFile, tags, problem)) {
        localizedTags = std::move(tags);
        hasLanguageChanged = true;
        return;
    }
    const std::string path = engine::Resources::AssetsDir() + "/" + lang.localizedTextFile;
    const LocalizedLanguage* def = DefaultLanguage();
    std::string fallbackProblem;
    // When the failed file is the default's own, a second attempt is skipped as it would read the
    // same file again.
    if (def && def->localizedTextFile != lang.localizedTextFile &&
        LanguageFile::Load(def->localizedTextFile, tags, fallbackProblem)) {
        std::fprintf(stderr, "tessel: language file %s: %s; nothing loaded from it, showing %s instead\n", path.c_str(),
                     problem.c_str(), def->localizedTextFile.c_str());
        localizedTags = std::move(tags);
        hasLanguageChanged = true;
        return;
    }
    // Not even the default file is usable: keep the texts as designed rather than blank them.
    std::fprintf(stderr, "tessel: language file %s: %s; nothing loaded from it, and no default language file to show instead\n",
                 path.c_str(), problem.c_str());
    localizedTags.clear();
}

std::string LocalizationManager::GetGroupSeparator() {
    LocalizationManager* m = Existing();
    // Numbers can therefore be formatted before a language is chosen: 1234 becomes "1,234".
    if (!m || !m->currentLanaguage.IsValid()) return ",";
    return m->currentLanaguage.groupSeparator;
}

// The names have to agree with the designers' wording, since SystemDetectedLanguage searches for
// them inside languageName. Several codes share a name: "iw" and "in" are the older codes for
// Hebrew and Indonesian, and "nb", "nn" and "no" all give "Norwegian".
std::string LocalizationManager::SystemLanguageName(const std::string& ietfTag) {
    // ISO 639-1 codes of the languages a phone may report, with the English names the
    // designers use in `languageName`.
    static const std::pair<const char*, const char*> kNames[] = {
        {"af", "Afrikaans"}, {"ar", "Arabic"},     {"eu", "Basque"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},
        {"ca", "Catalan"},   {"zh", "Chinese"},    {"cs", "Czech"},      {"da", "Danish"},     {"nl", "Dutch"},
        {"en", "English"},   {"et", "Estonian"},   {"fo", "Faroese"},    {"fi", "Finnish"},    {"fr", "French"},
        {"de", "German"},    {"el", "Greek"},      {"he", "Hebrew"},     {"iw", "Hebrew"},     {"hu", "Hungarian"},
        {"is", "Icelandic"}, {"id", "Indonesian"}, {"in", "Indonesian"}, {"it", "Italian"},    {"ja", "Japanese"},
        {"ko", "Korean"},    {"lv", "Latvian"},    {"lt", "Lithuanian"}, {"nb", "Norwegian"},  {"nn", "Norwegian"},
        {"no", "Norwegian"}, {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},
        {"sr", "Serbo-Croatian"}, {"hr", "Serbo-Croatian"}, {"sk", "Slovak"}, {"sl", "Slovenian"}, {"es", "Spanish"},
        {"sv", "Swedish"},   {"th", "Thai"},       {"tr", "Turkish"},    {"uk", "Ukrainian"},  {"vi", "Vietnamese"},
        {"hi", "Hindi"},     {"ms", "Malay"},      {"fa", "Persian"},
    };
    // Script and region are dropped before the lookup, so "zh-Hant-TW" is looked up as "zh".
    const std::string primary = PrimarySubtag(ietfTag);
    for (const auto& [code, name] : kNames)
        if (primary == code) return name;
    // The empty result means unknown, and SystemDetectedLanguage checks for it before searching.
    return "";
}

}  // namespace Tessel::Localization
