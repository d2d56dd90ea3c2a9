#pragma once
// The player's services every screen may need, made once when the scene is built and handed
// to each part that builds a screen, so no screen has to look them up. Weak handles: a
// service torn down reads as none.
#include "engine/Object.h"

namespace Tessel {

class ProfileManager;
class CurrencyManager;
class UIFeedback;
class AudioController;
class ThemeManager;
namespace Localization {
class LocalizationManager;
}

struct AppServices {
    /// The player's stored profile: settings, progress, counters.
    engine::Ref<ProfileManager> profile;
    /// The gems.
    engine::Ref<CurrencyManager> currency;
    /// Button sounds, haptics and other feedback.
    engine::Ref<UIFeedback> feedback;
    /// Music and effects.
    engine::Ref<AudioController> audio;
    /// The theme's colours and sprites.
    engine::Ref<ThemeManager> theme;
    /// The player's language.
    engine::Ref<Localization::LocalizationManager> words;
    // New members go at the end, one a line.
};

}  // namespace Tessel
