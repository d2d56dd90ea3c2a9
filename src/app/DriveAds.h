#pragma once
// The drive protocol's rewarded adverts: what is loaded and on screen, making loads fail, and
// watching or closing the advert on the card.

namespace tessel::app {

/// Adds the commands "ads", "ads.fail", "ads.show", "ads.watch" and "ads.close".
void RegisterAdsDrive();

}  // namespace tessel::app
