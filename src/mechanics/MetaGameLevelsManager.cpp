/*
 * Maps the running level index onto meta levels, each a run of stageAmount stages, and draws the
 * level-select panels from the result. The passed stages live in passedStages and are stored with
 * "|", while the opened tiles are read from the store whenever they are needed and use ";". Both
 * lists share their index with allLevels. PassStagesUpTo raises and saves the passed stages, and
 * CanUnclockNextMetaLevel moves the campaign on once stages and picture are both done. Both end by
 * refreshing the panels.
 */
#include "mechanics/MetaGameLevelsManager.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "core/GamePlayUI.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "mechanics/MetaLevelPanel.h"
#include "mechanics/StarsBar.h"
#include "profile/ProfileManager.h"
#include "profile/ThemeManagerExtentions.h"
#include "ui/UIExtentions.h"

using namespace engine;

namespace {
constexpr const char* kPassedKey = "PassedMetaLevels";
constexpr const char* kOpenedKey = "PuzzlesOpened";
}

// Loads early so that the level list can be used before Start has run.
void MetaGameLevelsManager::Awake() { EnsureLoaded(); }

void MetaGameLevelsManager::Start() {
    EnsureLoaded();
    passedStages.assign(allLevels.size(), 0);
    LoadMetaLevelsData();
    // Needs the loaded levels, and has to come before UpdateUI, which fills only panels that
    // exist.
    CreatePanels();
    UpdateUI();
}

void MetaGameLevelsManager::EnsureLoaded() {
    if (loaded_) return;
    // Set before loading, so a list that fails to load is not tried again on every call.
    loaded_ = true;
    if (allLevels.empty())
        if (auto list = Resources::Load<MetaLevelList>("MetaLevels")) allLevels = list->allLevels;
    // Gives every meta level an entry even before the stored counts are read.
    if (passedStages.size() < allLevels.size()) passedStages.resize(allLevels.size(), 0);
}

// --- Stored lists ----------------------------------------------------------------------------

std::vector<int> MetaGameLevelsManager::ParseList(const std::string& text, char sep, size_t count) {
    std::vector<int> out;
    bool ok = !text.empty();
    size_t from = 0;
    // The comparison includes the end of the text so that a trailing separator is noticed: "3|"
    // leaves an empty last entry, which fails.
    while (ok && from <= text.size()) {
        size_t to = text.find(sep, from);
        if (to == std::string::npos) to = text.size();
        const char* first = text.data() + from;
        const char* last = text.data() + to;
        int value = 0;
        auto [end, err] = std::from_chars(first, last, value);
        // The number has to fill the whole entry, so an empty entry, "3a", "-1" and a value too
        // large for int are all refused.
        ok = first != last && err == std::errc() && end == last && value >= 0;
        if (ok) out.push_back(value);
        from = to + 1;
    }
    // One bad entry discards the whole list: "2|x" with a count of 3 gives 0, 0, 0.
    if (!ok) out.clear();
    // Only lengthens; entries beyond count are kept.
    if (out.size() < count) out.resize(count, 0);
    return out;
}

std::vector<int> MetaGameLevelsManager::ReadStoredList(const std::string& key, char sep, size_t count, int highest) {
    // A missing key is the normal state of a new player and is not reported, unlike a stored text
    // that does not read.
    if (!Prefs::HasKey(key)) return std::vector<int>(count, 0);
    // Asks for a count of 0 so that an unreadable text stays empty and can be told from a list of
    // real zeros.
    std::vector<int> values = ParseList(Prefs::GetString(key, ""), sep, 0);
    // A list that reads has at least one entry; an entry over the top is none the game wrote.
    const bool fits = std::all_of(values.begin(), values.end(), [highest](int v) { return v <= highest; });
    if (values.empty() || !fits) {
        Tessel::ProfileManager::ReportUnreadable(
            key, std::string("whole numbers from 0 to ") + std::to_string(highest) + " joined by \"" + sep + "\"");
        values.clear();
    }
    if (values.size() < count) values.resize(count, 0);
    return values;
}

// The inverse of ParseList: 2, 0, 5 with "|" becomes "2|0|5", without the trailing separator that
// ParseList would refuse.
std::string MetaGameLevelsManager::JoinList(const std::vector<int>& values, char sep) {
    std::string out;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) out += sep;
        out += std::to_string(values[i]);
    }
    return out;
}

std::vector<int> MetaGameLevelsManager::ReadOpenedPuzzles(size_t count) { return ReadStoredList(kOpenedKey, ';', count); }

void MetaGameLevelsManager::StoreOpenedPuzzles(const std::vector<int>& opened) { Prefs::SetString(kOpenedKey, JoinList(opened, ';')); }

void MetaGameLevelsManager::LoadMetaLevelsData() {
    EnsureLoaded();
    passedStages = ReadStoredList(kPassedKey, '|', allLevels.size());
}

void MetaGameLevelsManager::SaveMetaLevelData() { Prefs::SetString(kPassedKey, JoinList(passedStages, '|')); }

// --- Owner search ----------------------------------------------------------------------------

int MetaGameLevelsManager::CurrentLevelOf(GameMode mode) {
    Tessel::ProfileManager* profile = Tessel::ProfileManager::Instance();
    // Without a profile the answer is the first level, index 0.
    return profile ? profile->GetCurrentLevel(mode) : 0;
}

GameMode MetaGameLevelsManager::CurrentMode() {
    Tessel::GamePlayUI* ui = Tessel::GamePlayUI::Existing();
    return ui ? ui->currentGameMode : MetaGame;
}

// The index of the meta level that holds `level`, or -1 when there is none. Starting at -1 makes
// total the last level index of each meta level: with 5 and 10 stages it is 4, then 14, so level 5
// belongs to index 1 and level 15 to none.
int MetaGameLevelsManager::OwnerOf(int level) {
    EnsureLoaded();
    if (level < 0) return -1;
    int total = -1;
    for (size_t i = 0; i < allLevels.size(); ++i) {
        total += allLevels[i].stageAmount;
        if (total >= level) return static_cast<int>(i);
    }
    return -1;
}

// The stage number within its meta level, counted from 1, or 0 when no meta level holds the level.
// With 5 and 10 stages, level 7 stops at sum 15 and gives 7 + 10 - 15 + 1 = 3.
int MetaGameLevelsManager::StageOf(int level) {
    EnsureLoaded();
    if (level < 0) return 0;
    int sum = 0;
    for (const MetaLevel& m : allLevels) {
        sum += m.stageAmount;
        if (sum >= level + 1) return level + m.stageAmount - sum + 1;
    }
    return 0;
}

const MetaLevel* MetaGameLevelsManager::GetCurrentMetaLevel() {
    const int owner = OwnerOf(CurrentLevelOf(MetaGame));
    // Points into allLevels, so it is valid only as long as that list is not changed.
    return owner < 0 ? nullptr : &allLevels[static_cast<size_t>(owner)];
}

// Goes by the campaign's own level whatever mode is being played; GetCurrentMetaLevelId and
// GetCurrentStage follow the mode on screen.
int MetaGameLevelsManager::GetCampaignMetaLevelId() { return OwnerOf(CurrentLevelOf(MetaGame)); }

int MetaGameLevelsManager::GetCurrentMetaLevelId() { return OwnerOf(CurrentLevelOf(CurrentMode())); }

// The number of stages before the first meta level with this name, or -1 when no name matches.
int MetaGameLevelsManager::GetFirstLevelIdOfMetaLevel(const MetaLevel& metaLevel) {
    EnsureLoaded();
    int sum = 0;
    for (const MetaLevel& m : allLevels) {
        if (m.name == metaLevel.name) return sum;
        sum += m.stageAmount;
    }
    return -1;
}

int MetaGameLevelsManager::GetCurrentStage() { return StageOf(CurrentLevelOf(CurrentMode())); }

// An id out of range, such as the -1 of a level without owner, counts as 0 passed stages.
int MetaGameLevelsManager::PassedOf(int id) const {
    return id >= 0 && static_cast<size_t>(id) < passedStages.size() ? passedStages[static_cast<size_t>(id)] : 0;
}

int MetaGameLevelsManager::FirstOpenLevelOf(int id) {
    EnsureLoaded();
    if (id < 0 || static_cast<size_t>(id) >= allLevels.size()) return -1;
    int level = 0;
    for (int i = 0; i < id; ++i) level += allLevels[static_cast<size_t>(i)].stageAmount;
    const int stages = allLevels[static_cast<size_t>(id)].stageAmount;
    // A stored count above the meta level's stages still lands on its last stage.
    const int passed = std::min(PassedOf(id), stages);
    // With 5 and 10 stages, meta level 1 with 3 passed gives 5 + 3 = 8. With all 10 passed it
    // gives 14, its last stage, and not 15, which is already outside it.
    return level + passed - (passed == stages ? 1 : 0);
}

bool MetaGameLevelsManager::IsFinished(int id, const std::vector<int>& opened) {
    EnsureLoaded();
    if (id < 0 || static_cast<size_t>(id) >= allLevels.size()) return false;
    const MetaLevel& m = allLevels[static_cast<size_t>(id)];
    const int tiles = static_cast<size_t>(id) < opened.size() ? opened[static_cast<size_t>(id)] : 0;
    // Both halves count: all stages passed and the square picture uncovered, so 5 tiles per line
    // need 25.
    return PassedOf(id) >= m.stageAmount && m.tilesPerPuzzleLine * m.tilesPerPuzzleLine <= tiles;
}

bool MetaGameLevelsManager::IsOpen(int id, const std::vector<int>& opened) {
    // The first meta level is open from the start; each later one needs the one before it
    // finished. Negative ids are closed.
    return id == 0 || (id > 0 && IsFinished(id - 1, opened));
}

// --- Passing stages --------------------------------------------------------------------------

void MetaGameLevelsManager::StagePassed() {
    EnsureLoaded();
    const int id = GetCampaignMetaLevelId();
    PassStagesUpTo(id, PassedWithOneMore(id));
}

int MetaGameLevelsManager::PassedWithOneMore(int id) const {
    if (id < 0 || static_cast<size_t>(id) >= allLevels.size()) return 0;
    const int stages = allLevels[static_cast<size_t>(id)].stageAmount;
    const int passed = PassedOf(id);
    // Stops at the last stage, so replaying a finished meta level adds nothing.
    return passed < stages ? passed + 1 : passed;
}

// Takes a total and not a step, and only raises: with 4 stored, passing 4 or 3 changes and saves
// nothing.
void MetaGameLevelsManager::PassStagesUpTo(int id, int passed) {
    EnsureLoaded();
    if (id < 0 || static_cast<size_t>(id) >= allLevels.size()) {
        UpdateUI();
        return;
    }
    const std::string name = allLevels[static_cast<size_t>(id)].name;
    for (size_t i = 0; i < allLevels.size() && i < passedStages.size(); ++i) {
        // Entries are matched by name, so meta levels sharing one advance together, each held to
        // its own stage count.
        if (allLevels[i].name != name) continue;
        const int reached = std::min(passed, allLevels[i].stageAmount);
        if (passedStages[i] < reached) {
            passedStages[i] = reached;
            SaveMetaLevelData();
        }
    }
    UpdateUI();
}

void MetaGameLevelsManager::CanUnclockNextMetaLevel() {
    EnsureLoaded();
    const int m = GetCampaignMetaLevelId();
    // Stages alone are not enough: with 25 tiles in the picture and 24 opened the campaign stays
    // on its level.
    if (m >= 0 && allLevels[static_cast<size_t>(m)].stageAmount == PassedOf(m) && IsFinished(m, ReadOpenedPuzzles(allLevels.size()))) {
        if (Tessel::ProfileManager* profile = Tessel::ProfileManager::Instance())
            profile->SetCurrentLevel(profile->GetCurrentLevel(MetaGame) + 1, MetaGame);
    }
    UpdateUI();
}

// --- The level-select panels -----------------------------------------------------------------

void MetaGameLevelsManager::CreatePanels() {
    Scene* scene = gameObject() ? gameObject()->scene() : nullptr;
    // If anything needed is missing, the existing panels are left as they are.
    if (!scene || !contentTransform || !panelTemplate.valid() || !scene->HasTemplate(panelTemplate.name)) return;
    // The old panels go first, so creating them again does not leave two sets on the screen.
    for (auto& p : allPanels)
        if (p) Destroy(p.get());
    allPanels.clear();
    for (size_t i = 0; i < allLevels.size(); ++i) {
        GameObject* panel = scene->Instantiate(panelTemplate, contentTransform.get());
        if (!panel) continue;
        panel->name = "MetaLevelPanel" + std::to_string(i);
        // The panel carries the index of its meta level, the same one UpdatePanel uses to pair
        // panels with levels.
        if (auto* script = panel->GetComponent<MetaLevelPanel>()) script->id = static_cast<int>(i);
        if (panel->childCount() > 0)
            if (auto* picture = panel->GetChild(0)->GetComponent<Image>()) picture->sprite = allLevels[i].image();
        if (GameObject* label = panel->Find("Name"))
            if (auto* text = label->GetComponent<Text>()) text->text = allLevels[i].levelName;
        allPanels.emplace_back(panel);
    }
}

void MetaGameLevelsManager::UpdatePanel(size_t k, const std::vector<int>& opened) {
    GameObject* panel = allPanels[k].get();
    // The first child has to be the picture and the second the play button; a panel without both
    // is skipped.
    if (!panel || panel->childCount() < 2) return;
    const int id = static_cast<int>(k);
    const MetaLevel& m = allLevels[k];
    Image* picture = panel->GetChild(0)->GetComponent<Image>();
    GameObject* marker = panel->GetChild(0)->childCount() > 0 ? panel->GetChild(0)->GetChild(0) : nullptr;
    Button* play = panel->GetChild(1)->GetComponent<Button>();
    const bool open = IsOpen(id, opened);
    const bool complete = static_cast<size_t>(id) < opened.size() && m.tilesPerPuzzleLine * m.tilesPerPuzzleLine <= opened[k];
    if (picture) {
        // Locked, or open before its art exists: a plain shape in the theme's colours.
        SpriteRef art = open ? m.image() : nullptr;
        picture->sprite = art ? art : lockedImage;
        if (art) picture->color = Color::white();
        else Tessel::ThemeManagerExtentions::SetColorWithThemeId(picture, open ? "Accent" : "PuzzleLockedTile");
    }
    if (play) play->interactable = open;
    // Panel 0 shows its marker until the whole meta level is finished; the others while their
    // picture is still being uncovered.
    const bool inProgress = k == 0 ? !IsFinished(0, opened) : open && !complete;
    if (marker) marker->SetActive(inProgress);
    if (GameObject* lock = panel->Find("Picture/Lock")) lock->SetActive(!open);
    if (StarsBar* stars = panel->GetComponentInChildren<StarsBar>(true)) {
        // Held to the stage count so that a larger stored value cannot ask for more stars than
        // exist.
        const int passed = std::min(PassedOf(id), m.stageAmount);
        const int count = static_cast<int>(stars->stars.size());
        stars->Clear();
        // Rounds up, so the first passed stage already earns a star. With 3 stars and 5 stages, 1
        // passed gives (3 + 4) / 5 = 1, 3 passed give 13 / 5 = 2 and 5 passed give 19 / 5 = 3. No
        // stages gives 0 and avoids dividing by zero.
        stars->RateTo(m.stageAmount > 0 ? (passed * count + m.stageAmount - 1) / m.stageAmount : 0);
    }
}

void MetaGameLevelsManager::UpdateUI() {
    EnsureLoaded();
    // Read once and shared, so all panels are judged by the same counts.
    std::vector<int> opened = ReadOpenedPuzzles(allLevels.size());
    if (opened.size() < allLevels.size()) opened.resize(allLevels.size(), 0);
    for (size_t k = 0; k < allPanels.size() && k < allLevels.size(); ++k) UpdatePanel(k, opened);
}

void MetaGameLevelsManager::ShowMetaLevels() {
    if (!levelSelectScreen) return;
    // Refreshed before the screen appears, so it opens with the current locks and stars.
    UpdateUI();
    Tessel::UIExtentions::Activate(levelSelectScreen.get(), true);
}

void MetaGameLevelsManager::HideMetaLevels() {
    if (levelSelectScreen && levelSelectScreen->activeSelf()) Tessel::UIExtentions::Deactivate(levelSelectScreen.get());
}
