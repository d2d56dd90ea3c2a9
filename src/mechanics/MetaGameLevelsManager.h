#pragma once
// The campaign of meta levels. Stages are numbered across all meta levels by one running
// index (a mode's current level): the first meta level owns indices 0 … stageAmount₀ − 1, the
// next the following stageAmount₁, and so on. For now it answers which meta level and stage
// an index belongs to; passing stages and the level-select panels arrive with the meta game.
#include <string>
#include <vector>

#include "core/GameMode.h"
#include "mechanics/MetaLevelList.h"
#include "utils/Singleton.h"

class MetaGameLevelsManager : public Tessel::Singleton<MetaGameLevelsManager> {
public:
    /// The meta levels in play order (from the "MetaLevels" resource unless the scene gave them).
    std::vector<MetaLevel> allLevels;

    /// Loads the meta levels when the scene gave none.
    void Awake() override;

    /// The meta level that owns the MetaGame mode's current level; null beyond the last one.
    const MetaLevel* GetCurrentMetaLevel();
    /// Index of the meta level owning the current mode's level; −1 beyond the last one.
    int GetCurrentMetaLevelId();
    /// Level index of the first stage of `metaLevel` (matched by name); −1 when none matches.
    int GetFirstLevelIdOfMetaLevel(const MetaLevel& metaLevel);
    /// 1-based stage of the current mode's level within its meta level; 0 beyond the last one.
    int GetCurrentStage();

    /// The meta level owning level index `level`, or −1.
    int OwnerOf(int level);
    /// The 1-based stage of level index `level` within its meta level, or 0.
    int StageOf(int level);

private:
    void EnsureLoaded();
    static int CurrentLevelOf(GameMode mode);
    static GameMode CurrentMode();
    bool loaded_ = false;
};
