/*
 * Implements devices that need no screen, speaker or font file by keeping counts and records in
 * memory. Text width comes from decoding UTF-8 and adding a fixed advance per code point. A frame
 * gathers its counts between BeginFrame and EndFrame, which publishes them as the last frame.
 * Voices live in a map from Play until they are stopped or their clip runs out, and time passes
 * for them only through AdvanceClock.
 */
#include "engine/NullBackends.h"

#include <utility>

namespace engine {

namespace {

/// Length of the UTF-8 sequence that starts with `lead`; 0 for a byte that cannot start one.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // 0x80 to 0xBF are continuation bytes, and 0xC0 and 0xC1 could only begin overlong forms, so
    // none of them may lead.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

/// Decodes the code point at `i` and moves `i` past it. A malformed sequence yields U+FFFD
/// and consumes one byte, so every bad byte counts as one character.
char32_t NextCodePoint(const std::string& s, size_t& i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    const int len = SequenceLength(lead);
    // The length check comes before any continuation byte is read, so a sequence cut off by the
    // end of the string is never read past it.
    if (len == 0 || i + len > s.size()) {
        ++i;
        return 0xFFFD;
    }
    if (len == 1) {
        ++i;
        return lead;
    }
    // Keeps the payload bits of the lead byte: the mask is 0x1F, 0x0F or 0x07 for 2, 3 or 4 bytes.
    // The bytes D0 96 give 0x10, then 0x10 << 6 | 0x16 = 0x416.
    char32_t cp = lead & (0x7F >> len);
    for (int k = 1; k < len; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        // Skips just the lead, so the byte that broke the sequence is decoded afresh: C3 41 yields
        // U+FFFD and then 'A'.
        if ((c & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    i += len;
    return cp;
}

// Covers the basic Cyrillic block with its supplement, then the extended blocks C, A and B.
bool IsCyrillic(char32_t cp) {
    return (cp >= 0x0400 && cp <= 0x052F) || (cp >= 0x1C80 && cp <= 0x1C8F) || (cp >= 0x2DE0 && cp <= 0x2DFF) ||
           (cp >= 0xA640 && cp <= 0xA69F);
}

}  // namespace

// ---------------------------------------------------------------- ApproxFontMetrics

float ApproxFontMetrics::MeasureWidth(const std::string& utf8, float pixelSize, bool bold) {
    float ems = 0;
    // The loop has no step of its own; NextCodePoint moves `i` by at least one byte, which
    // guarantees an end. "Hi" at 20 pixels is 2 * 0.55 * 20 = 22, or 23.1 in bold.
    for (size_t i = 0; i < utf8.size();) ems += IsCyrillic(NextCodePoint(utf8, i)) ? kCyrillicAdvance : kLatinAdvance;
    return ems * pixelSize * (bold ? kBoldFactor : 1.0f);
}

float ApproxFontMetrics::LineHeight(float pixelSize, bool bold) { return kLineFactor * pixelSize; }

// ---------------------------------------------------------------- NullRenderer

void NullRenderer::BeginFrame(int width, int height, Color clear) {
    width_ = width;
    height_ = height;
    // Drops whatever a frame that was begun but not ended had counted; the last finished frame
    // stays readable.
    current_ = {};
}

void NullRenderer::DrawTriangles(const Pixmap* texture, const Vertex* vertices, int count) {
    // Leftover vertices that make no full triangle are not counted: 7 vertices add 2.
    if (count > 0) current_.triangles += count / 3;
}

void NullRenderer::DrawText(const TextRunDraw& run) {
    current_.textRuns += 1;
    current_.texts.push_back(run.utf8);
}

void NullRenderer::EndFrame() {
    last_ = std::move(current_);
    // The reset is needed after the move, which leaves the integer counts in place; they would
    // otherwise run on into the next frame.
    current_ = {};
    ++framesEnded_;
}

bool NullRenderer::ReadPixels(Pixmap& out) { return false; }

// ---------------------------------------------------------------- NullAudio

int NullAudio::Play(const AudioClipRef& clip, float volume, bool loop) {
    // The length test also rejects a clip whose channel count or sample rate is not positive,
    // since Length() returns 0 for it.
    const bool playable = clip && !clip->samples.empty() && clip->Length() > 0;
    // Ids count up from 1 and are not handed out again, so an old id cannot reach a newer voice.
    const int id = playable ? nextVoice_++ : 0;
    // Trimming waits for 8192 records and then drops the oldest 4096 at once, which spares
    // shifting the vector on each call.
    if (plays_.size() >= 2 * kKeptPlays) plays_.erase(plays_.begin(), plays_.begin() + kKeptPlays);
    plays_.push_back({clip ? clip->name : std::string(), volume, loop, id});
    if (id != 0) voices_[id] = Voice{0, clip->Length(), volume, loop, false};
    return id;
}

void NullAudio::Stop(int voice) { voices_.erase(voice); }

void NullAudio::Pause(int voice) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = true;
}

void NullAudio::Resume(int voice) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = false;
}

void NullAudio::SetVolume(int voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

bool NullAudio::IsPlaying(int voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return false;
    const Voice& v = it->second;
    return !v.paused && (v.loop || v.played < v.length);
}

void NullAudio::AdvanceClock(double seconds) {
    // Ignoring negative steps keeps a voice's played time from running backwards.
    if (seconds <= 0) return;
    // The step is in the body because erasing invalidates the iterator; erase returns the next one
    // to continue from.
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        if (!v.paused) v.played += seconds;
        // A finished one-shot is forgotten, like a mixer channel that fell silent.
        if (!v.loop && v.played >= v.length)
            it = voices_.erase(it);
        else
            ++it;
    }
}

// A paused voice still reports its volume, but a one-shot that has finished reads 0, as its entry
// is gone.
float NullAudio::VolumeOf(int voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0.0f : it->second.volume;
}

// ---------------------------------------------------------------- HeadlessWindow

void HeadlessWindow::PollEvents(std::vector<InputEvent>& out) {
    // Appends after what `out` already holds, then clears the queue so that an event is delivered
    // once.
    out.insert(out.end(), pending_.begin(), pending_.end());
    pending_.clear();
}

}  // namespace engine
