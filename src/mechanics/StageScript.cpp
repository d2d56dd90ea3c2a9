/*
 * Turns campaign progress and a stored list of multipliers into the look of the stage circles.
 * Enabling the component shows one circle per stage, loads the list and paints passed and open
 * stages differently. The recording side is static: it reloads the list, changes one entry and
 * writes the whole list back. Both sides share allMulties, which is indexed by level, not by stage
 * within a meta level.
 */
#include "mechanics/StageScript.h"

#include <algorithm>

#include "core/GamePlayUI.h"
#include "core/ScoreManager.h"
#include "engine/Prefs.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "mechanics/CubesPanel.h"
#include "mechanics/MetaGameLevelsManager.h"
#include "profile/ImageColorTag.h"
#include "profile/ProfileManager.h"
#include "rules/Board.h"

using namespace engine;

namespace {
constexpr const char* kMultiesKey = "Multies";
}

// Without a stored key, allMulties keeps what it already holds.
void StageScript::LoadData() {
    // Each entry becomes that many dice rolls: more than a cell's top multiplier is none we wrote.
    if (Prefs::HasKey(kMultiesKey))
        allMulties = MetaGameLevelsManager::ReadStoredList(kMultiesKey, ';', 0, tessel::rules::kMaxMultiplier);
}

// The index is what the profile reports at the time of the call, so calling this after that number
// has moved on would file the multiplier under another level.
void StageScript::OnLevelCompleted() {
    Tessel::GamePlayUI* ui = Tessel::GamePlayUI::Existing();
    Tessel::ProfileManager* profile = Tessel::ProfileManager::Instance();
    if (!ui || !profile) return;
    RecordMulti(profile->GetCurrentLevel(ui->currentGameMode), CurrentMaxMulti());
}

void StageScript::RecordMulti(int level, int maxMulti) {
    // Reloading first keeps the other stored entries, since the whole list is written back below.
    LoadData();
    std::vector<int>& multies = allMulties.get();
    // With three entries, level 1 overwrites the second; level 3 is appended and lands at index 3.
    if (level >= 0 && static_cast<size_t>(level) < multies.size()) multies[static_cast<size_t>(level)] = maxMulti;
    else multies.push_back(maxMulti);
    Prefs::SetString(kMultiesKey, MetaGameLevelsManager::JoinList(multies, ';'));
}

int StageScript::CurrentMaxMulti() {
    Tessel::GamePlayUI* ui = Tessel::GamePlayUI::Existing();
    return ui && ui->scoreManager && ui->scoreManager->cubesPanel ? ui->scoreManager->cubesPanel->GetMaxMulti() : 1;
}

void StageScript::OnEnable() {
    MetaGameLevelsManager* meta = levels.get();
    const MetaLevel* level = meta ? meta->GetCurrentMetaLevel() : nullptr;
    const int stages = level ? level->stageAmount : 0;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i]) list[i]->SetActive(static_cast<int>(i) < stages);
    // Fewer stages sit further apart: three give 350 − 150 = 200, five give 100.
    if (parentTransform)
        if (auto* grid = parentTransform->GetComponent<GridLayoutGroup>()) grid->spacing = {SpacingFor(stages), 0};
    LoadData();
    SelectCompletedStages();
}

void StageScript::OnDisable() {
    for (auto& circle : list)
        if (circle) circle->SetActive(false);
}

void StageScript::SelectCompletedStages() {
    MetaGameLevelsManager* meta = levels.get();
    const MetaLevel* level = meta ? meta->GetCurrentMetaLevel() : nullptr;
    const int m = meta ? meta->GetCampaignMetaLevelId() : -1;
    if (!level) {
        if (slider) slider->SetValue(0);
        return;
    }
    const int stages = level->stageAmount;
    const int passed = std::min(meta->PassedOf(m), stages);
    // Three of four passed gives 0.25 × 3 = 0.75; zero stages give 0 instead of a division by
    // zero.
    if (slider) slider->SetValue(stages > 0 ? (1.0f / static_cast<float>(stages)) * static_cast<float>(passed) : 0.0f);
    const int first = meta->GetFirstLevelIdOfMetaLevel(*level);
    const std::vector<int>& multies = allMulties;
    for (int i = 0; i < stages && static_cast<size_t>(i) < list.size(); ++i) {
        GameObject* circle = list[static_cast<size_t>(i)].get();
        if (!circle) continue;
        Image* image = circle->GetComponent<Image>();
        auto* tag = circle->GetComponent<Tessel::ImageColorTag>();
        GameObject* picture = circle->childCount() > 0 ? circle->GetChild(0) : nullptr;
        Text* label = circle->childCount() > 1 ? circle->GetChild(1)->GetComponent<Text>() : nullptr;
        if (i < passed) {
            if (image) image->sprite = activatedCircle;
            if (tag) tag->SetEnabled(false);
            if (image) image->color = Color::white();
            // With first = 6, the third circle (i = 2) reads entry 8.
            const size_t at = static_cast<size_t>(first + i);
            // A stage passed before its multiplier was recorded shows the lowest one.
            const int multi = first >= 0 && at < multies.size() ? multies[at] : 1;
            if (picture) {
                picture->SetActive(!sprites.empty());
                // The empty check must precede the clamp, whose upper bound would otherwise fall
                // below its lower one. With four pictures, a multiplier of 6 shows the last, index
                // 3.
                if (Image* p = picture->GetComponent<Image>(); p && !sprites.empty())
                    p->sprite = sprites[static_cast<size_t>(std::clamp(multi, 1, static_cast<int>(sprites.size())) - 1)];
            }
            if (label) label->text = "";
        } else {
            if (image) image->sprite = defaultCircle;
            // The circle may have been painted as passed before, which switched its tag off.
            if (tag) {
                tag->SetEnabled(true);
                tag->ApplyTag();
            }
            if (picture) picture->SetActive(false);
            if (label) label->text = std::to_string(i + 1);
        }
    }
}
