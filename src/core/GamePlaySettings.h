#pragma once
// Every rule that varies between game modes, made by the designers and loaded by the name
// "GamePlaySettings": the two shape catalogues, one record per mode and the game-over reward.
#include <vector>

#include <nlohmann/json.hpp>

#include "core/BlockShapeInfo.h"
#include "core/GameModeSettings.h"

struct GamePlaySettings {
    std::vector<BlockShapeInfo> standardBlockShapesInfo;
    std::vector<BlockShapeInfo> advancedBlockShapesInfo;
    GameModeSettings tutorialModeSettings;
    GameModeSettings mode_6X6;
    GameModeSettings mode_8X8;
    GameModeSettings mode_9X9;
    GameModeSettings mode_12X12;
    GameModeSettings StoryMode;

    /// The settings of a mode (the 9 × 9 ones for a mode without its own).
    const GameModeSettings& For(GameMode mode) const {
        switch (mode) {
            case Mode_6X6: return mode_6X6;
            case Mode_8X8: return mode_8X8;
            case Mode_9X9: return mode_9X9;
            case Mode_12X12: return mode_12X12;
            case MetaGame: return StoryMode;
            default: return mode_9X9;
        }
    }
    bool rewardOnGameOver = true;
    bool giveFixedReward = false;
    int fixedRewardAmount = 0;
    float rewardPerLineCompleted = 1.0f;
    int blockScore = 20;
    int singleLineBreakScore = 100;
    int multiLineScoreMultiplier = 50;
};

/// Reads the record; absent members keep their defaults.
inline void from_json(const nlohmann::json& j, GamePlaySettings& s) {
    s.standardBlockShapesInfo = j.value("standardBlockShapesInfo", std::vector<BlockShapeInfo>{});
    s.advancedBlockShapesInfo = j.value("advancedBlockShapesInfo", std::vector<BlockShapeInfo>{});
    auto mode = [&](const char* key, GameModeSettings& out) {
        if (auto it = j.find(key); it != j.end()) out = it->get<GameModeSettings>();
    };
    mode("tutorialModeSettings", s.tutorialModeSettings);
    mode("mode_6X6", s.mode_6X6);
    mode("mode_8X8", s.mode_8X8);
    mode("mode_9X9", s.mode_9X9);
    mode("mode_12X12", s.mode_12X12);
    mode("StoryMode", s.StoryMode);
    s.rewardOnGameOver = j.value("rewardOnGameOver", s.rewardOnGameOver);
    s.giveFixedReward = j.value("giveFixedReward", s.giveFixedReward);
    s.fixedRewardAmount = j.value("fixedRewardAmount", s.fixedRewardAmount);
    s.rewardPerLineCompleted = j.value("rewardPerLineCompleted", s.rewardPerLineCompleted);
    s.blockScore = j.value("blockScore", s.blockScore);
    s.singleLineBreakScore = j.value("singleLineBreakScore", s.singleLineBreakScore);
    s.multiLineScoreMultiplier = j.value("multiLineScoreMultiplier", s.multiLineScoreMultiplier);
}
