#pragma once
// The drive protocol's campaign: the meta level and stage, passed stages, multipliers,
// uncovered tiles, rolls and advert tries, the die; and fixing the die's next face.

namespace tessel::app {

class Drive;

/// Adds to `drive` the member "campaign" of "state" and the commands "campaign" and "dice.fix".
void AddCampaignCommands(Drive& drive);

}  // namespace tessel::app
