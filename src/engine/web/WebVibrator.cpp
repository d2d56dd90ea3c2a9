/*
 * Plays vibrations through the browser after handing each call to NullVibrator. One-shots,
 * converted waveforms and cancellation all end in the same helper, which passes the durations to
 * JavaScript.
 */
#include "engine/web/WebVibrator.h"

#include <emscripten.h>

namespace engine::web {

namespace {

void Vibrate(const std::vector<int64_t>& pattern) {
    // The script reads the durations from HEAPF64, so they must be doubles; shifting the byte
    // address right by 3 gives the index of an 8-byte element.
    std::vector<double> ms(pattern.begin(), pattern.end());
    // clang-format off
    EM_ASM({
        if (!navigator.vibrate) return;
        const p = [];
        for (let i = 0; i < $1; ++i) p.push(HEAPF64[($0 >> 3) + i]);
        try { navigator.vibrate(p.length === 1 ? p[0] : p); } catch (e) {}
    }, ms.data(), static_cast<int>(ms.size()));
    // clang-format on
}

}  // namespace

void WebVibrator::OneShot(int64_t milliseconds, int amplitude) {
    NullVibrator::OneShot(milliseconds, amplitude);
    if (milliseconds > 0) Vibrate({milliseconds});
}

// Timings {100,200,50,300} without amplitudes give {200,50,300}. With amplitudes {0,255,0,0} the
// last phase is silent, joins the pause before it, and the result is {200}.
std::vector<int64_t> WebVibrator::BrowserPattern(const std::vector<int64_t>& timings, const std::vector<int>& amplitudes) {
    // Merge the phases into alternating runs, starting with an on run.
    std::vector<int64_t> out;
    bool on = true;
    for (size_t i = 0; i < timings.size(); ++i) {
        // Even phases are pauses whatever their amplitude; an odd phase beyond the end of a
        // non-empty amplitude list is silent too.
        const bool phaseOn = i % 2 == 1 && (amplitudes.empty() || (i < amplitudes.size() && amplitudes[i] > 0));
        const int64_t length = timings[i] > 0 ? timings[i] : 0;
        if (out.empty() && !phaseOn) continue;
        if (out.empty() || phaseOn != on) {
            out.push_back(length);
            on = phaseOn;
        } else {
            out.back() += length;
        }
    }
    if (!out.empty() && !on) out.pop_back();  // a trailing pause vibrates nothing
    return out;
}

void WebVibrator::Waveform(const std::vector<int64_t>& timings, const std::vector<int>& amplitudes, int repeat) {
    NullVibrator::Waveform(timings, amplitudes, repeat);
    // An empty pattern means nothing audible to play, so the browser is not called.
    if (const auto pattern = BrowserPattern(timings, amplitudes); !pattern.empty()) Vibrate(pattern);
}

void WebVibrator::Cancel() {
    NullVibrator::Cancel();
    Vibrate({0});
}

}  // namespace engine::web
