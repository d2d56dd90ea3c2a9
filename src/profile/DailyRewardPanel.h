#pragma once
// One day of the daily reward strip: its number, its gems, and how it looks as a past,
// today's or a future day. Today's panel pays itself a second after it is shown.
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Graphic.h"
#include "profile/IProfileScreens.h"

namespace Tessel {

class CurrencyManager;

class DailyRewardManager;

class DailyRewardPanel : public engine::Component {
public:
    /// The gems the reward is paid in; handed by its builder.
    engine::Ref<CurrencyManager> currency;
    /// What the panel shows of its day.
    enum class Status { Past, Today, Future };

    /// The panel's gems (the table's amount; the payout adds the bonus on top).
    int rewardAmount = 0;
    engine::Ref<engine::Text> txtDay;
    engine::Ref<engine::Text> txtReward;
    engine::Ref<engine::Image> imgCoins;
    engine::Ref<engine::Image> imgCheckmark;
    /// Where the gems fly from when today's reward is paid.
    engine::Ref<engine::GameObject> GemsRewardPlacement;
    /// The screen controller, handed by the builder of the screen.
    engine::Ref<IProfileScreens> screens;
    /// The streak it pays for, handed by the builder.
    engine::Ref<DailyRewardManager> manager;
    /// Gem picture of a past day.
    engine::SpriteRef whiteCoins;
    /// Gem picture of today and future days (taken from imgCoins when the panel wakes).
    engine::SpriteRef coins;
    /// Backgrounds: [0] past day, [1] today, [2] future day.
    std::vector<engine::SpriteRef> sprites;
    engine::Ref<engine::Image> backImage;
    /// Theme colour tags of the background and of the texts, in the order of `sprites` (optional).
    std::vector<std::string> backColorTags;
    std::vector<std::string> textColorTags;

    /// The streak day shown and how it is shown, for the screen's readers.
    int day = 0;
    Status status = Status::Future;
    /// Seconds between showing today's panel and paying it.
    static constexpr float kPayDelay = 1.0f;

    /// Finds its own background image and remembers the gem picture of today and future days.
    void Awake() override;
    /// Shows `day` of a streak that is at `currentRewardDay`, worth `reward` gems.
    void SetReward(int day, int currentRewardDay, int reward);
    /// Pays today's reward once per calendar day: the gem flight, the gems, the record.
    void PayOut();

private:
    void SetOpacity(float alpha);
    void SetBackground(size_t index);
};

}  // namespace Tessel
