#pragma once
// The background music, generated as one seamless stereo loop.
#include <string>

#include "engine/Media.h"

namespace art {

/// A calm 32-second loop: soft pads, a plucked arpeggio, light bass and a slow melody.
/// The last sample flows into the first, so the loop can repeat without a seam.
engine::AudioClipRef MakeCalmMusic(const std::string& name);

}  // namespace art
