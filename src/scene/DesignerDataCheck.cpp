// Every designer file the game reads, read once before anything is built: a file that is
// missing, is not JSON, or holds a record of the wrong shape stops start-up with one message
// naming the file and the member, instead of a game that plays on defaults or deals nothing.
#include <set>

#include "core/GamePlaySettings.h"
#include "engine/Resources.h"
#include "mechanics/MetaLevelList.h"
#include "profile/AppSettings.h"
#include "profile/LocalizationSettings.h"
#include "profile/UITheme.h"
#include "profile/UIThemeSettings.h"
#include "scene/Scenes.h"
#include "services/AdsSettings.h"
#include "core/ShapeTemplate.h"

namespace tessel::scene {

using engine::Resources;

namespace {

/// Every catalogue entry names a shape template that exists.
bool CataloguesNameTemplates(const GamePlaySettings& settings, const Tessel::ShapeTemplateList& templates, std::string& error) {
    std::set<std::string> names;
    for (const Tessel::ShapeTemplate& t : templates.templates) names.insert(t.name);
    for (const auto& [key, catalogue] : {std::pair{"standardBlockShapesInfo", &settings.standardBlockShapesInfo},
                                         std::pair{"advancedBlockShapesInfo", &settings.advancedBlockShapesInfo}})
        for (size_t i = 0; i < catalogue->size(); ++i) {
            const std::string& name = (*catalogue)[i].blockShape.name;
            if (names.count(name)) continue;
            error = "resource file " + Resources::PathFor("GamePlaySettings") + ": \"" + key + "[" + std::to_string(i) +
                    "].blockShape\" names \"" + name + "\", which " + Resources::PathFor("ShapeTemplates") + " does not define";
            return false;
        }
    return true;
}

}  // namespace

bool CheckDesignerData(std::string& error) {
    auto gamePlay = Resources::TryLoad<GamePlaySettings>("GamePlaySettings", error);
    if (!gamePlay) return false;
    auto templates = Resources::TryLoad<Tessel::ShapeTemplateList>("ShapeTemplates", error);
    if (!templates) return false;
    return CataloguesNameTemplates(*gamePlay, *templates, error) && Resources::TryLoad<Tessel::AppSettings>("AppSettings", error) &&
           Resources::TryLoad<Tessel::UIThemeSettings>("UIThemeSettings", error) &&
           Resources::TryLoad<Tessel::UITheme>("UIThemes/DefaultTheme", error) &&
           Resources::TryLoad<Tessel::Localization::LocalizationSettings>("LocalizationSettings", error) &&
           Resources::TryLoad<MetaLevelList>("MetaLevels", error) && Resources::TryLoad<AdsSettings>("AdsSettings", error);
}

}  // namespace tessel::scene
