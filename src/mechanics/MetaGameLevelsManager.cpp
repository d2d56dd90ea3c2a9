#include "mechanics/MetaGameLevelsManager.h"

#include "core/GamePlayUI.h"
#include "engine/Resources.h"
#include "profile/ProfileManager.h"

void MetaGameLevelsManager::Awake() { EnsureLoaded(); }

void MetaGameLevelsManager::EnsureLoaded() {
    if (loaded_) return;
    loaded_ = true;
    if (!allLevels.empty()) return;
    if (auto list = engine::Resources::Load<MetaLevelList>("MetaLevels")) allLevels = list->allLevels;
}

int MetaGameLevelsManager::CurrentLevelOf(GameMode mode) {
    Tessel::ProfileManager* profile = Tessel::ProfileManager::Instance();
    return profile ? profile->GetCurrentLevel(mode) : 0;
}

GameMode MetaGameLevelsManager::CurrentMode() {
    Tessel::GamePlayUI* ui = Tessel::GamePlayUI::Existing();
    return ui ? ui->currentGameMode : MetaGame;
}

int MetaGameLevelsManager::OwnerOf(int level) {
    EnsureLoaded();
    int total = -1;
    for (size_t i = 0; i < allLevels.size(); ++i) {
        total += allLevels[i].stageAmount;
        if (total >= level) return static_cast<int>(i);
    }
    return -1;
}

int MetaGameLevelsManager::StageOf(int level) {
    EnsureLoaded();
    int sum = 0;
    for (const MetaLevel& m : allLevels) {
        sum += m.stageAmount;
        if (sum >= level + 1) return level + m.stageAmount - sum + 1;
    }
    return 0;
}

const MetaLevel* MetaGameLevelsManager::GetCurrentMetaLevel() {
    const int owner = OwnerOf(CurrentLevelOf(MetaGame));
    return owner < 0 ? nullptr : &allLevels[static_cast<size_t>(owner)];
}

int MetaGameLevelsManager::GetCurrentMetaLevelId() { return OwnerOf(CurrentLevelOf(CurrentMode())); }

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
