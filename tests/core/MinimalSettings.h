#pragma once
// The smallest "GamePlaySettings" the game accepts: one shape in each catalogue and the six
// mode records with their timer and bomb records, every other member left to its default.
#include <nlohmann/json.hpp>

namespace settings_test {

inline nlohmann::json MinimalGamePlaySettings() {
    nlohmann::json j = {
        {"standardBlockShapesInfo", {{{"blockShape", "Shape_Single"}, {"spawnProbability", 1}}}},
        {"advancedBlockShapesInfo", {{{"blockShape", "Shape_Plus"}, {"spawnProbability", 1}}}},
    };
    for (const char* mode : {"tutorialModeSettings", "mode_6X6", "mode_8X8", "mode_9X9", "mode_12X12", "StoryMode"})
        j[mode] = {{"timeSettings", nlohmann::json::object()}, {"blastSettings", nlohmann::json::object()}};
    return j;
}

}  // namespace settings_test
