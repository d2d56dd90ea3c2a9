/*
 * Creates the zeroed mixing buffer, rounding down to whole frames before multiplying by the
 * channel count.
 */
#include "art/Track.h"

#include <algorithm>

namespace art::synth {

Track Track::Silence(float seconds, int channels, float rate) {
    Track t;
    t.channels = channels;
    t.rate = rate;
    t.data.assign(static_cast<std::size_t>(std::max(0.0f, seconds) * rate) * channels, 0.0f);
    return t;
}

}  // namespace art::synth
