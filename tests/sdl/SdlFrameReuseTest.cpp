// The renderer's shortcuts (kept stretches of scaled images, the kept layer a frame starts
// with, layers that replace every pixel, images of one colour drawn as fills, fills left out
// where a later layer replaces them) draw exactly what drawing everything afresh draws.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "OffscreenDrawing.h"
#include "engine/sdl/SdlWindow.h"

using namespace engine;
using namespace engine::sdl;

namespace {

constexpr uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF;
using sdl_test::Quad;

/// A few texels of every colour and alpha, so a stretch mixes them.
Pixmap Gradient(int w, int h, bool opaque) {
    Pixmap p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t a = opaque ? 255u : 60u + 195u * static_cast<uint32_t>(x) / static_cast<uint32_t>(w);
            p.at(x, y) = a << 24 | (37u * x & 0xFFu) << 16 | (53u * y & 0xFFu) << 8 | (91u * (x + y) & 0xFFu);
        }
    return p;
}

class SdlFrameReuseTest : public sdl_test::OffscreenDrawing {
protected:
    SdlFrameReuseTest() : OffscreenDrawing(160, 200) {}
    /// An image of `p` on (x0,y0)-(x1,y1) tinted `argb`.
    void Image(const Pixmap& p, float x0, float y0, float x1, float y1, uint32_t argb) {
        Vertex v[6];
        Quad(v, x0, y0, x1, y1, argb);
        r().DrawTriangles(&p, v, 6);
    }
};

TEST_F(SdlFrameReuseTest, KeptStretchesDrawTheScaledCopyExactly) {
    struct Case {
        const char* name;
        bool opaque;
        uint32_t tint;
        float x0, y0, x1, y1;  // fractional corners and sizes, partly outside the window
    };
    const Case cases[] = {
        {"opaque, untinted, over the whole window", true, 0xFFFFFFFF, -0.4f, -0.7f, 160.6f, 200.9f},
        {"opaque, tinted and faded", true, 0xB480C0FF, 12.3f, 20.8f, 140.2f, 97.5f},
        {"translucent texels, tinted", false, 0xFF60A0E0, 30.5f, 40.25f, 151.75f, 230.5f},
        {"shrunk", false, 0xC0FFFFFF, 5.5f, 5.5f, 9.9f, 8.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Pixmap under = Gradient(3, 5, false);
        const Pixmap image = Gradient(7, 6, c.opaque);
        auto draw = [&] {
            Image(under, 0, 0, 160, 200, 0xFFFFFFFF);
            Image(image, c.x0, c.y0, c.x1, c.y1, c.tint);
        };
        const size_t before = window->Sdl().Stretches().Made();
        const Pixmap scaledBySdl = DrawAndRead(draw);
        const Pixmap again = DrawAndRead(draw);
        const Pixmap fromKept = DrawAndRead(draw);
        EXPECT_GT(window->Sdl().Stretches().Made(), before);  // the shortcut was taken
        EXPECT_EQ(again.pixels, scaledBySdl.pixels);
        EXPECT_EQ(fromKept.pixels, scaledBySdl.pixels);
    }
}

TEST_F(SdlFrameReuseTest, AFrameStartingAsTheLastDrawsAsIfAfresh) {
    const Pixmap back = Gradient(4, 4, true);
    const Pixmap pattern = Gradient(5, 3, false);
    Pixmap mark(2, 2, kRed);
    // The same opening every frame; a square that moves, and a pixmap that changes, on top.
    auto scene = [&](float x) {
        return [&, x] {
            Image(back, 0, 0, 160, 200, 0xFFFFFFFF);
            Image(pattern, 0, 0, 160, 200, 0xFFFFFFFF);
            Image(pattern, 10, 10, 150, 190, 0x80FFFFFF);
            Image(mark, x, 50, x + 20, 70, 0xFFFFFFFF);
        };
    };
    std::vector<Pixmap> frames;
    const uint64_t kept = window->Sdl().FramesFromKeptLayer();
    for (int i = 0; i < 4; ++i) frames.push_back(DrawAndRead(scene(10.0f * i)));
    EXPECT_EQ(window->Sdl().FramesFromKeptLayer(), kept + 3);  // every frame after the first
    std::fill(mark.pixels.begin(), mark.pixels.end(), kBlue);
    mark.version += 1;
    frames.push_back(DrawAndRead(scene(40)));
    EXPECT_EQ(frames.back().at(50, 60), kBlue);
    // A frame that starts otherwise leaves nothing kept; then each scene drawn once, afresh.
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        DrawAndRead([&] { Image(mark, 0, 0, 5, 5, 0xFFFFFFFF); });
        if (i == 4) {
            EXPECT_EQ(DrawAndRead(scene(40)).pixels, frames[4].pixels);
        } else {
            std::fill(mark.pixels.begin(), mark.pixels.end(), kRed);
            mark.version += 1;
            EXPECT_EQ(DrawAndRead(scene(10.0f * i)).pixels, frames[static_cast<size_t>(i)].pixels);
            std::fill(mark.pixels.begin(), mark.pixels.end(), kBlue);
            mark.version += 1;
        }
    }
}

TEST_F(SdlFrameReuseTest, APixmapChangedMidFrameShowsBothVersions) {
    Pixmap p(2, 2, kRed);
    const Pixmap shown = DrawAndRead([&] {
        Image(p, 0, 0, 50, 50, 0xFFFFFFFF);
        std::fill(p.pixels.begin(), p.pixels.end(), kGreen);
        p.version += 1;
        Image(p, 60, 0, 110, 50, 0xFFFFFFFF);
    });
    EXPECT_EQ(shown.at(25, 25), kRed);
    EXPECT_EQ(shown.at(85, 25), kGreen);
}

TEST_F(SdlFrameReuseTest, OnlyAnOpaqueFullAlphaLayerHidesWhatIsUnder) {
    const Pixmap opaque(4, 4, kBlue);
    Pixmap holed(4, 4, kBlue);
    holed.at(0, 0) = 0x00000000;  // a clear texel: the layer no longer hides everything
    struct Case {
        const char* name;
        const Pixmap* layer;
        uint32_t tint;
        bool hides;
    };
    const Case cases[] = {
        {"opaque at full alpha", &opaque, 0xFFFFFFFF, true},
        {"opaque, faded", &opaque, 0x80FFFFFF, false},
        {"with a clear texel", &holed, 0xFFFFFFFF, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Pixmap under(1, 1, kGreen);
        for (int i = 0; i < 3; ++i) {
            const Pixmap frame = DrawAndRead([&] {
                Image(under, 0, 0, 160, 200, 0xFFFFFFFF);
                Image(*c.layer, -1, -1, 161, 201, c.tint);
            });
            const uint32_t corner = frame.at(0, 0), middle = frame.at(80, 100);
            if (c.hides) {
                EXPECT_EQ(corner, kBlue);
                EXPECT_EQ(middle, kBlue);
            } else {
                EXPECT_GE(corner >> 8 & 0xFFu, 0x40u);  // green shows through the clear texel or the fade
            }
        }
    }
}

/// SDL's own software renderer on a surface, drawing as asked with nothing left out.
struct PlainSdl {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 160, 200, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    std::vector<SDL_Texture*> textures;
    PlainSdl() {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 0x10, 0x20, 0x30, 0xFF);
        SDL_RenderClear(renderer);
    }
    ~PlainSdl() {
        for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    void Copy(const Pixmap& p, SDL_Rect src, SDL_Rect dst, uint32_t argb) {
        SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, p.width, p.height);
        textures.push_back(t);
        SDL_UpdateTexture(t, nullptr, p.pixels.data(), p.width * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        SDL_SetTextureColorMod(t, argb >> 16 & 0xFF, argb >> 8 & 0xFF, argb & 0xFF);
        SDL_SetTextureAlphaMod(t, argb >> 24);
        SDL_RenderCopy(renderer, t, &src, &dst);
    }
    void Fill(SDL_Rect r, uint32_t argb) {
        SDL_SetRenderDrawBlendMode(renderer, argb >> 24 == 0xFF ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, argb >> 16 & 0xFF, argb >> 8 & 0xFF, argb & 0xFF, argb >> 24);
        SDL_RenderFillRect(renderer, &r);
    }
    std::vector<uint32_t> Pixels() {
        SDL_RenderFlush(renderer);
        std::vector<uint32_t> out(160 * 200);
        for (int y = 0; y < 200; ++y)
            std::memcpy(&out[static_cast<size_t>(y) * 160], static_cast<uint8_t*>(surface->pixels) + y * surface->pitch, 160 * 4);
        return out;
    }
};

TEST_F(SdlFrameReuseTest, OneColourImagesAndHiddenFillsDrawWhatSdlDraws) {
    const Pixmap back = Gradient(3, 5, false);
    // A panel whose middle texels are one translucent colour, stretched and tinted.
    Pixmap panel = Gradient(8, 8, false);
    for (int y = 2; y < 6; ++y)
        for (int x = 2; x < 6; ++x) panel.at(x, y) = 0x80C04020;
    const SDL_Rect middle{2, 2, 4, 4}, stretched{13, 17, 120, 80};
    // Fills: a faded one, another all under the opaque one that follows, and one over that.
    struct Fill {
        SDL_Rect at;
        uint32_t argb;
    };
    const Fill fills[] = {{{5, 5, 150, 190}, 0x80204080},
                          {{60, 60, 40, 40}, 0x40FFFFFF},
                          {{40, 50, 80, 100}, 0xFF10E010},
                          {{100, 20, 50, 160}, 0x8000FFFF}};
    const uint64_t fillsBefore = window->Sdl().UniformFills();
    const Pixmap ours = DrawAndRead([&] {
        Image(back, 0, 0, 160, 200, 0xFFFFFFFF);
        Vertex v[6];
        Quad(v, 13, 17, 133, 97, 0xC0FFA060);
        for (Vertex& x : v) {
            x.u = (x.u == 0 ? 2.0f : 6.0f) / 8;
            x.v = (x.v == 0 ? 2.0f : 6.0f) / 8;
        }
        r().DrawTriangles(&panel, v, 6);
        for (const Fill& f : fills) {
            Quad(v, static_cast<float>(f.at.x), static_cast<float>(f.at.y), static_cast<float>(f.at.x + f.at.w),
                 static_cast<float>(f.at.y + f.at.h), f.argb);
            r().DrawTriangles(nullptr, v, 6);
        }
    });
    EXPECT_EQ(window->Sdl().UniformFills(), fillsBefore + 1) << "the panel's middle went as a fill";
    PlainSdl plain;
    plain.Copy(back, {0, 0, 3, 5}, {0, 0, 160, 200}, 0xFFFFFFFF);
    plain.Copy(panel, middle, stretched, 0xC0FFA060);
    for (const Fill& f : fills) plain.Fill(f.at, f.argb);
    EXPECT_EQ(ours.pixels, plain.Pixels());
}

TEST_F(SdlFrameReuseTest, PiecesMeetingBetweenPixelsLeaveNoSeam) {
    // Slices of one panel meeting at fractional positions, translucent (a column drawn twice
    // would be darker) and opaque (a column left out would show the background).
    for (uint32_t colour : {0x80FF0000u, 0xFF00FF00u}) {
        SCOPED_TRACE(colour);
        const Pixmap frame = DrawAndRead([&] {
            Vertex v[6];
            const float edges[] = {10.6f, 30.4f, 50.5f, 70.7f};
            for (int i = 0; i < 3; ++i) {
                Quad(v, edges[i], 20.3f, edges[i + 1], 40.6f, colour);
                r().DrawTriangles(nullptr, v, 6);
            }
        });
        const uint32_t inside = frame.at(40, 30);
        for (int x = 11; x <= 70; ++x) EXPECT_EQ(frame.at(x, 30), inside) << "column " << x;
        EXPECT_NE(frame.at(10, 30), inside);
        EXPECT_NE(frame.at(71, 30), inside);
    }
}

TEST_F(SdlFrameReuseTest, StretchesNotDrawnGoAway) {
    const Pixmap image = Gradient(3, 3, true);
    for (int i = 0; i < 3; ++i) DrawAndRead([&] { Image(image, 0, 0, 100, 100, 0xFFFFFFFF); });
    EXPECT_EQ(window->Sdl().Stretches().Size(), 1u);
    for (uint64_t i = 0; i < 2 * SdlStretchCache::kIdleFrames + 1; ++i) DrawAndRead([] {});
    EXPECT_EQ(window->Sdl().Stretches().Size(), 0u);
}

}  // namespace
