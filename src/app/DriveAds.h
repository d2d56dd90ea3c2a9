#pragma once
// The drive protocol's rewarded adverts: what is loaded and on screen, making loads fail, and
// watching or closing the advert on the card.

namespace tessel::app {

class Drive;

/// Adds to `drive` the commands "ads", "ads.fail", "ads.show", "ads.watch" and "ads.close".
void AddAdsCommands(Drive& drive);

}  // namespace tessel::app
