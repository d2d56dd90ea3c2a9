#pragma once
// Every rule that varies between game modes, made by the designers and loaded by the name
// "GamePlaySettings": the two shape catalogues, one record per mode and the game-over reward.
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/BlockShapeInfo.h"
#include "core/GameModeSettings.h"
#include "rules/ShapeBag.h"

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

/// Reads the record. The two catalogues and the six per-mode records are required; a catalogue
/// that a mode deals from must hold a shape of positive weight. Other members keep their
/// defaults when absent.
inline void from_json(const nlohmann::json& j, GamePlaySettings& s) {
    using engine::data::Optional;
    using engine::data::Required;
    Required(j, "standardBlockShapesInfo", s.standardBlockShapesInfo);
    Required(j, "advancedBlockShapesInfo", s.advancedBlockShapesInfo);
    const std::pair<const char*, GameModeSettings*> modes[] = {
        {"tutorialModeSettings", &s.tutorialModeSettings}, {"mode_6X6", &s.mode_6X6},     {"mode_8X8", &s.mode_8X8},
        {"mode_9X9", &s.mode_9X9},                         {"mode_12X12", &s.mode_12X12}, {"StoryMode", &s.StoryMode}};
    for (const auto& [key, mode] : modes) Required(j, key, *mode);
    Optional(j, "rewardOnGameOver", s.rewardOnGameOver);
    Optional(j, "giveFixedReward", s.giveFixedReward);
    Optional(j, "fixedRewardAmount", s.fixedRewardAmount);
    Optional(j, "rewardPerLineCompleted", s.rewardPerLineCompleted);
    Optional(j, "blockScore", s.blockScore);
    Optional(j, "singleLineBreakScore", s.singleLineBreakScore);
    Optional(j, "multiLineScoreMultiplier", s.multiLineScoreMultiplier);

    auto dealable = [](const GameModeSettings& mode, const std::vector<BlockShapeInfo>& catalogue) {
        for (const BlockShapeInfo& e : catalogue)
            if (tessel::rules::Copies(mode.WeightOf(e)) > 0) return true;
        return false;
    };
    auto holds = [](const std::vector<BlockShapeInfo>& catalogue, const std::string& name) {
        for (const BlockShapeInfo& e : catalogue)
            if (e.blockShape.name == name) return true;
        return false;
    };
    for (const auto& [key, mode] : modes) {
        // A weight for a shape the mode never deals would change nothing: a misspelt name, or
        // a catalogue switched off.
        for (const auto& [name, weight] : mode->shapeWeights) {
            const bool standard = holds(s.standardBlockShapesInfo, name), advanced = holds(s.advancedBlockShapesInfo, name);
            if (!standard && !advanced)
                throw engine::data::Error(std::string(key) + ".shapeWeights." + name,
                                          "is no entry of standardBlockShapesInfo or advancedBlockShapesInfo");
            if (!(standard && mode->standardShapeAllowed) && !(advanced && mode->advancedShapeAllowed))
                throw engine::data::Error(std::string(key) + ".shapeWeights." + name,
                                          std::string("is an entry of ") + (standard ? "standardBlockShapesInfo" : "advancedBlockShapesInfo") +
                                              ", which the mode does not deal from (" +
                                              (standard ? "standardShapeAllowed" : "advancedShapeAllowed") + ")");
        }
        const std::string how = mode->shapeWeights.empty() ? "" : " with its shapeWeights";
        if (mode->standardShapeAllowed && !dealable(*mode, s.standardBlockShapesInfo))
            throw engine::data::Error("standardBlockShapesInfo", std::string("holds no shape of positive weight, and ") + key + " deals from it" + how);
        if (mode->advancedShapeAllowed && !dealable(*mode, s.advancedBlockShapesInfo))
            throw engine::data::Error("advancedBlockShapesInfo", std::string("holds no shape of positive weight, and ") + key + " deals from it" + how);
        if (!mode->standardShapeAllowed && !mode->advancedShapeAllowed)
            throw engine::data::Error(key, "allows neither catalogue (standardShapeAllowed, advancedShapeAllowed): its tray would stay empty");
    }
}
