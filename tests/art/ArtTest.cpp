// The generated art and sound: every name the game asks for exists, pictures have clean
// anti-aliased content, stretchable shapes slice correctly, sounds are clean at both ends
// and the music loops without a seam. Generation is deterministic.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "art/Art.h"

namespace {

using engine::AudioClipRef;
using engine::SpriteRef;

// Builds the names from prefixes and suffixes. The list is a lower bound: a sprite may exist
// without being here, but every name here must be made.
std::vector<std::string> RequiredSprites() {
    std::vector<std::string> n{"tile-a", "tile-b", "block-highlight-shape", "block-highlight-line", "block-gray",
                               "badge-empty", "gem", "bomb", "bomb-ring", "hand", "star-empty", "star-full",
                               "star-half", "dot", "app-icon"};
    // Eight colours with two prefixes give sixteen names, such as block-red and block-soft-red.
    for (const char* c : {"red", "orange", "yellow", "green", "cyan", "blue", "purple", "pink"}) {
        n.push_back(std::string("block-") + c);
        n.push_back(std::string("block-soft-") + c);
    }
    // Six numbers with three prefixes give eighteen names, from badge-1 to dice-6.
    for (int i = 1; i <= 6; ++i)
        for (const char* p : {"badge-", "cube-", "dice-"}) n.push_back(p + std::to_string(i));
    for (const char* s : {"pause", "play", "settings", "sound", "sound-off", "music", "music-off", "vibration",
                          "vibration-off", "home", "replay", "close", "rotate", "row", "column", "back", "language",
                          "theme", "lock", "check", "star", "gift", "calendar", "trophy", "ad", "plus", "info",
                          "share", "privacy", "support"})
        n.push_back(std::string("icon-") + s);
    for (const char* s : {"ui-rounded", "ui-rounded-small", "ui-rounded-outline", "ui-pill", "ui-circle", "ui-ring",
                          "ui-shadow", "ui-glow", "ui-gradient", "ui-white", "ui-checker", "ui-slider-track",
                          "ui-slider-fill", "ui-toggle-knob", "ui-toggle-track", "ui-sparkle"})
        n.push_back(s);
    return n;
}

// Sprites that must have a border and a uniform middle. A sprite that gets a border without being
// added here is only checked for borders that fit.
const std::vector<std::string> kSlicedSprites{"ui-rounded",      "ui-rounded-small", "ui-rounded-outline",
                                              "ui-pill",         "ui-shadow",        "ui-slider-track",
                                              "ui-slider-fill",  "ui-toggle-track"};

const std::vector<std::string> kRequiredSounds{
    "sfx-button", "sfx-pick",  "sfx-place",      "sfx-reset",     "sfx-line-1",      "sfx-line-2",
    "sfx-line-3", "sfx-line-4", "sfx-gem",       "sfx-gem-chord", "sfx-score-chord", "sfx-bomb",
    "sfx-dice",   "sfx-tick",  "sfx-gameover",   "sfx-win",       "music-calm"};

// Alpha sits in the top byte of a pixel: 0x80FFFFFF gives 128.
uint32_t AlphaOf(uint32_t p) { return p >> 24; }

// One run of the FNV-1a hash: xor a byte in, then multiply, wrapping at 64 bits. Taking the
// running hash as `h` lets callers chain several buffers into one value.
uint64_t Fnv(uint64_t h, const void* data, size_t bytes) {
    const auto* b = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < bytes; ++i) h = (h ^ b[i]) * 1099511628211ull;
    return h;
}

// Visits the names in sorted order, because an unordered_map may list equal contents in different
// orders and the hash depends on order. Name, pixels and border count; the rect does not.
uint64_t HashSprites(const std::unordered_map<std::string, SpriteRef>& sprites) {
    uint64_t h = 14695981039346656037ull;
    std::set<std::string> names;
    for (const auto& [name, s] : sprites) names.insert(name);
    for (const auto& name : names) {
        const auto& s = *sprites.at(name);
        h = Fnv(h, name.data(), name.size());
        h = Fnv(h, s.texture->pixels.data(), s.texture->pixels.size() * 4);
        // With the border hashed too, a changed slice shows up even when the pixels stay the same.
        h = Fnv(h, s.border, sizeof s.border);
    }
    return h;
}

// Sorted like the sprites. Only name and samples are hashed, so a change of sample rate or channel
// count alone would not alter the result.
uint64_t HashSounds(const std::unordered_map<std::string, AudioClipRef>& sounds) {
    uint64_t h = 14695981039346656037ull;
    std::set<std::string> names;
    for (const auto& [name, c] : sounds) names.insert(name);
    for (const auto& name : names) {
        const auto& c = *sounds.at(name);
        h = Fnv(h, name.data(), name.size());
        // Fnv counts bytes, and a sample is a 16-bit integer.
        h = Fnv(h, c.samples.data(), c.samples.size() * 2);
    }
    return h;
}

/// Generating everything takes tens of milliseconds; do it once for the whole suite.
class ArtTest : public ::testing::Test {
protected:
    // The maps are static because gtest builds a new fixture object for each test. Tests share
    // them and must leave them unchanged, since the determinism tests compare against them.
    static void SetUpTestSuite() {
        sprites_ = new std::unordered_map<std::string, SpriteRef>(art::MakeSprites());
        sounds_ = new std::unordered_map<std::string, AudioClipRef>(art::MakeSounds());
    }
    static void TearDownTestSuite() {
        delete sprites_;
        delete sounds_;
    }
    // Uses at(), so an unknown name throws and fails the test instead of adding an empty entry to
    // the shared map.
    static const engine::Pixmap& Pixels(const std::string& name) { return *sprites_->at(name)->texture; }
    static std::unordered_map<std::string, SpriteRef>* sprites_;
    static std::unordered_map<std::string, AudioClipRef>* sounds_;
};
std::unordered_map<std::string, SpriteRef>* ArtTest::sprites_ = nullptr;
std::unordered_map<std::string, AudioClipRef>* ArtTest::sounds_ = nullptr;

// Checks the required names one way, then compares the published lists with what was made in both
// directions. The sets drop duplicates, so a name listed twice goes unnoticed.
TEST_F(ArtTest, EveryRequiredNameExistsAndTheNameListMatches) {
    for (const auto& name : RequiredSprites()) EXPECT_TRUE(sprites_->count(name)) << "missing sprite " << name;
    for (const auto& name : kRequiredSounds) EXPECT_TRUE(sounds_->count(name)) << "missing sound " << name;
    // begin() and end() come from two separate calls, so SpriteNames must return a reference to
    // one lasting container, not a new copy each time.
    std::set<std::string> listed(art::SpriteNames().begin(), art::SpriteNames().end()), made;
    for (const auto& [name, s] : *sprites_) made.insert(name);
    EXPECT_EQ(listed, made);
    std::set<std::string> listedSounds(art::SoundNames().begin(), art::SoundNames().end()), madeSounds;
    for (const auto& [name, c] : *sounds_) madeSounds.insert(name);
    EXPECT_EQ(listedSounds, madeSounds);
}

TEST_F(ArtTest, SpritesHaveVisibleAntiAliasedContent) {
    for (const auto& [name, s] : *sprites_) {
        SCOPED_TRACE(name);
        // Stops here on a null sprite or texture, as the lines below dereference both.
        ASSERT_TRUE(s && s->texture);
        const auto& px = *s->texture;
        EXPECT_EQ(s->name, name);
        ASSERT_FALSE(px.empty());
        ASSERT_EQ(px.pixels.size(), static_cast<size_t>(px.width) * px.height);
        EXPECT_EQ(s->rect, (engine::Rect{0, 0, static_cast<float>(px.width), static_cast<float>(px.height)}));
        // The one flat sprite: it must be opaque white throughout, which the checks for variety
        // and soft edges below would reject.
        if (name == "ui-white") {
            EXPECT_TRUE(std::all_of(px.pixels.begin(), px.pixels.end(), [](uint32_t p) { return p == 0xFFFFFFFFu; }));
            continue;
        }
        bool varied = std::any_of(px.pixels.begin(), px.pixels.end(), [&](uint32_t p) { return p != px.pixels[0]; });
        bool partial = std::any_of(px.pixels.begin(), px.pixels.end(), [](uint32_t p) { return AlphaOf(p) > 0 && AlphaOf(p) < 255; });
        // Pixels fainter than alpha 16 do not count, and at least 21 stronger ones are needed, so
        // a few stray dots are not a picture.
        bool visible = std::count_if(px.pixels.begin(), px.pixels.end(), [](uint32_t p) { return AlphaOf(p) >= 16; }) > 20;
        EXPECT_TRUE(varied) << "one flat colour";
        // The puzzle pictures are cut into square tiles, so they are opaque to the edge.
        if (name.rfind("puzzle-", 0) != 0) {
            EXPECT_TRUE(partial) << "no soft edges";
        }
        EXPECT_TRUE(visible) << "nothing visible";
        // Straight alpha: a fully transparent pixel carries no colour.
        EXPECT_TRUE(std::all_of(px.pixels.begin(), px.pixels.end(), [](uint32_t p) { return AlphaOf(p) != 0 || p == 0; }));
    }
}

TEST_F(ArtTest, InterfaceSpritesAreWhiteSoThemesCanTintThem) {
    for (const auto& [name, s] : *sprites_) {
        // rfind with position 0 tests for a prefix. The five excluded ui- sprites are not held to
        // pure white.
        bool tintable = name.rfind("icon-", 0) == 0 || name == "bomb-ring" ||
                        (name.rfind("ui-", 0) == 0 && name != "ui-shadow" && name != "ui-toggle-knob" &&
                         name != "ui-slider-track" && name != "ui-toggle-track" && name != "ui-slider-fill");
        if (!tintable) continue;
        SCOPED_TRACE(name);
        for (uint32_t p : s->texture->pixels) {
            // Fully transparent pixels are skipped: they must be 0, so their colour bits can never
            // be white.
            if (AlphaOf(p) > 0) {
                ASSERT_EQ(p & 0xFFFFFFu, 0xFFFFFFu);
            }
        }
    }
}

TEST_F(ArtTest, NineSliceBordersFitAndTheirMiddleStretchesCleanly) {
    for (const auto& name : kSlicedSprites) {
        SCOPED_TRACE(name);
        const auto& s = *sprites_->at(name);
        const auto& px = *s.texture;
        // The border is stored as left, bottom, right, top, not in clockwise order from the top.
        float left = s.border[0], bottom = s.border[1], right = s.border[2], top = s.border[3];
        ASSERT_GT(left + bottom + right + top, 0.0f) << "no border";
        ASSERT_TRUE(left >= 0 && bottom >= 0 && right >= 0 && top >= 0);
        ASSERT_LE(left + right, px.width);
        ASSERT_LE(top + bottom, px.height);
        // Stretching repeats the middle band, so every column of it must be the same
        // (and every row of the vertical band).
        int x0 = static_cast<int>(left), x1 = px.width - static_cast<int>(right);
        // Row 0 is the top row, so the top border starts the band and the bottom border ends it.
        // In a 64-pixel-high sprite with borders of 20, rows 21 to 43 are compared with row 20. An
        // empty band compares nothing.
        int y0 = static_cast<int>(top), y1 = px.height - static_cast<int>(bottom);
        for (int y = 0; y < px.height; ++y)
            for (int x = x0 + 1; x < x1; ++x) ASSERT_EQ(px.at(x, y), px.at(x0, y)) << "row " << y << " col " << x;
        for (int x = 0; x < px.width; ++x)
            for (int y = y0 + 1; y < y1; ++y) ASSERT_EQ(px.at(x, y), px.at(x, y0)) << "col " << x << " row " << y;
    }
    // Borders must fit on every sprite, listed above or not; here a zero border is fine.
    for (const auto& [name, s] : *sprites_) {
        SCOPED_TRACE(name);
        ASSERT_LE(s->border[0] + s->border[2], s->texture->width);
        ASSERT_LE(s->border[1] + s->border[3], s->texture->height);
    }
}

TEST_F(ArtTest, TheTwoTilesDifferEvenWhenTintedAlike) {
    const auto& a = Pixels("tile-a");
    const auto& b = Pixels("tile-b");
    // Mean of red, green and blue on a 0 to 255 scale, taken over fully opaque pixels so soft
    // edges do not shift it. A pixel of 90, 120, 150 counts as 120. Without an opaque pixel the
    // result is 0, not a division by zero.
    auto lightness = [](const engine::Pixmap& px) {
        double sum = 0;
        int n = 0;
        for (uint32_t p : px.pixels)
            if (AlphaOf(p) == 255) sum += (p >> 16 & 255) + (p >> 8 & 255) + (p & 255), ++n;
        return sum / std::max(n, 1) / 3;
    };
    EXPECT_GT(std::fabs(lightness(a) - lightness(b)), 12.0);
}

TEST_F(ArtTest, EffectsAreCleanNormalisedMonoClips) {
    for (const auto& [name, c] : *sounds_) {
        // The music is longer and may be stereo, so it has its own test.
        if (name == "music-calm") continue;
        SCOPED_TRACE(name);
        ASSERT_TRUE(c);
        EXPECT_EQ(c->name, name);
        EXPECT_EQ(c->sampleRate, 44100);
        EXPECT_EQ(c->channels, 1);
        EXPECT_GE(c->Length(), 0.05f);
        EXPECT_LE(c->Length(), 0.9f);
        ASSERT_FALSE(c->samples.empty());
        int peak = 0;
        double energy = 0;
        for (int16_t s : c->samples) {
            // The absolute value is taken as an int, since 32768, the opposite of the lowest
            // sample, does not fit in 16 bits.
            peak = std::max(peak, std::abs(static_cast<int>(s)));
            // Summed as a double: a full-scale square is about 1.07 billion, so three of them
            // would overflow a 32-bit sum.
            energy += static_cast<double>(s) * s;
        }
        double rms = std::sqrt(energy / c->samples.size());
        // About -3 dBFS at the peak: clearly audible, never clipped.
        EXPECT_GT(peak, 0.66 * 32767);
        // Together the two limits admit peaks from 21627 to 24575.
        EXPECT_LT(peak, 0.75 * 32767);
        EXPECT_GT(rms, 0.02 * 32767) << "too quiet";
        // Faded in and out: no click at either end.
        EXPECT_LT(std::abs(c->samples.front()), 100);
        EXPECT_LT(std::abs(c->samples.back()), 100);
    }
}

// Judges the join between the last and first frame against the music's own movement, so the limits
// follow how lively the piece is instead of being fixed numbers.
TEST_F(ArtTest, MusicLoopsWithoutASeam) {
    const auto& m = *sounds_->at("music-calm");
    EXPECT_EQ(m.sampleRate, 44100);
    ASSERT_TRUE(m.channels == 1 || m.channels == 2);
    EXPECT_GE(m.Length(), 30.0f);
    EXPECT_LE(m.Length(), 50.0f);
    const int ch = m.channels;
    // Samples are interleaved: in stereo, frame 10 holds samples 20 and 21.
    const size_t frames = m.samples.size() / ch;
    // Guards the arithmetic below: frames - 2 is unsigned and would wrap on a tiny clip, and the
    // percentile needs many values.
    ASSERT_GT(frames, 1000u);
    int peak = 0;
    for (int16_t s : m.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 0.5 * 32767);
    EXPECT_LT(peak, 0.75 * 32767);
    for (int c = 0; c < ch; ++c) {
        SCOPED_TRACE(c);
        // Wraps past the end as playback does, so x(frames) is the first frame and x(frames + 1)
        // the second.
        auto x = [&](size_t f) { return static_cast<double>(m.samples[(f % frames) * ch + c]); };
        // Across the seam the wave must move like it does anywhere else: the step and the
        // change of slope at the join are no larger than the loudest 0.1% inside the loop.
        std::vector<double> steps, bends;
        // Stops before the frame index can wrap, so the seam itself never enters the values it is
        // measured against.
        for (size_t f = 0; f + 2 < frames; ++f) {
            steps.push_back(std::fabs(x(f + 1) - x(f)));
            bends.push_back(std::fabs(x(f + 2) - 2 * x(f + 1) + x(f)));
        }
        // Finds the 99.9% value without a full sort: of 2000 entries it returns index 1998, the
        // second largest. The vector is taken by value because nth_element reorders it.
        auto top = [](std::vector<double> v) {
            std::nth_element(v.begin(), v.begin() + v.size() * 999 / 1000, v.end());
            return v[v.size() * 999 / 1000];
        };
        EXPECT_LE(std::fabs(x(frames) - x(frames - 1)), top(steps));
        // Two triples of frames straddle the seam: this one ends on the first frame, the next is
        // centred on it.
        EXPECT_LE(std::fabs(x(frames) - 2 * x(frames - 1) + x(frames - 2)), top(bends));
        EXPECT_LE(std::fabs(x(frames + 1) - 2 * x(frames) + x(frames - 1)), top(bends));
    }
}

// Compares the suite's shared art with a second generation in the same process, so state left over
// from the first would show as a different hash.
TEST_F(ArtTest, GenerationIsDeterministic) {
    EXPECT_EQ(HashSprites(*sprites_), HashSprites(art::MakeSprites()));
    EXPECT_EQ(HashSounds(*sounds_), HashSounds(art::MakeSounds()));
}

// The page makes the art a few pieces at a time before the game starts: whether one piece,
// some sprites and sounds, or everything was made ahead, the same art comes out, and what was
// handed over is not handed over again.
TEST_F(ArtTest, ArtMadeAheadIsTheSameArt) {
    // One piece, a handful, or everything; 1000 is only a cap, as the loop also ends once
    // MakeAhead returns false.
    for (int ahead : {1, 9, 1000}) {
        SCOPED_TRACE(ahead);
        // The body is empty because the call in the condition does the work. `made` is tested
        // first, so no piece beyond `ahead` is made.
        for (int made = 0; made < ahead && art::MakeAhead(); ++made) {
        }
        EXPECT_EQ(HashSprites(*sprites_), HashSprites(art::MakeSprites()));
        EXPECT_EQ(HashSounds(*sounds_), HashSounds(art::MakeSounds()));
    }
    // The loop's last pass has taken all the art, so MakeAhead must find work again. The
    // comparison after it then runs with just that one piece prepared.
    EXPECT_TRUE(art::MakeAhead());
    EXPECT_EQ(HashSprites(*sprites_), HashSprites(art::MakeSprites()));
}

}  // namespace
