// The SDL window and renderer under the offscreen video driver: what is drawn is read back.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <string>

#include "OffscreenDrawing.h"
#include "engine/sdl/SdlBlend.h"
#include "engine/sdl/SdlPng.h"
#include "engine/sdl/SdlWindow.h"

using namespace engine;
using namespace engine::sdl;

namespace {

// Colours are packed as 0xAARRGGBB. Alpha is FF in these four, so a pixel they cover reads back as
// exactly the same number.
constexpr uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kYellow = 0xFFFFFF00;
using sdl_test::kBackground;
using sdl_test::kClear;
using sdl_test::Quad;

struct Ink {
    // The bounds start inverted, so the first differing pixel sets both ends at once. With no such
    // pixel they stay inverted and mean nothing, so callers check count before using them.
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
    int count = 0;
    // Both ends are inclusive, hence the + 1: ink from column 10 to column 12 is 3 wide.
    int width() const { return maxX - minX + 1; }
};

/// Bounding box of the pixels in a rectangle that differ from the background.
Ink FindInk(const Pixmap& p, int x0, int y0, int x1, int y1, uint32_t background) {
    Ink ink;
    // x1 and y1 are exclusive, so passing the frame's width and height scans it to its last row
    // and column. The rectangle must lie within the pixmap, since nothing here clips it.
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (p.at(x, y) != background) {
                ink.minX = std::min(ink.minX, x);
                ink.maxX = std::max(ink.maxX, x);
                ink.minY = std::min(ink.minY, y);
                ink.maxY = std::max(ink.maxY, y);
                ++ink.count;
            }
    return ink;
}

class SdlRendererTest : public sdl_test::OffscreenDrawing {
protected:
    // Tests below lean on this size: their pixel positions fit inside 200 × 300, and the touch
    // test turns fractions of the window into pixels with it.
    SdlRendererTest() : OffscreenDrawing(200, 300) {}
};

TEST_F(SdlRendererTest, FrameShowsSolidTexturedAndTextDrawing) {
    ASSERT_EQ(window->Width(), 200);
    ASSERT_EQ(window->Height(), 300);
    // Quadrants of 8 texels: SDL's software triangle path samples tiny textures a texel off.
    Pixmap checker(16, 16);
    // Red and green on top, blue and yellow below. Drawn over 40 × 40 pixels, each quadrant covers
    // 20, so the quadrants meet at x 140 and y 40 and the samples at 130/150 and 30/50 are 10
    // pixels clear of the seams.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) checker.at(x, y) = y < 8 ? (x < 8 ? kRed : kGreen) : (x < 8 ? kBlue : kYellow);
    Pixmap frame = DrawAndRead([&] {
        Vertex v[6];
        Quad(v, 0, 0, 100, 300, kRed);
        r().DrawTriangles(nullptr, v, 6);
        // White vertices leave the texture's colours as they are, so the samples can be compared
        // with the plain constants.
        Quad(v, 120, 20, 160, 60, 0xFFFFFFFF);
        r().DrawTriangles(&checker, v, 6);
        TextRunDraw t;
        t.utf8 = "Hi";
        t.pixelSize = 24;
        t.argb = 0xFFFFFFFF;
        t.origin = {120, 100};
        r().DrawText(t);
    });
    ASSERT_EQ(frame.width, 200);
    ASSERT_EQ(frame.height, 300);
    EXPECT_EQ(frame.at(10, 10), kRed);
    // Together with the next check this pins the right edge: a quad that ends at x = 100 fills
    // column 99 and leaves column 100 alone.
    EXPECT_EQ(frame.at(99, 299), kRed);
    EXPECT_EQ(frame.at(100, 150), kBackground);
    EXPECT_EQ(frame.at(130, 30), kRed);
    EXPECT_EQ(frame.at(150, 30), kGreen);
    EXPECT_EQ(frame.at(130, 50), kBlue);
    EXPECT_EQ(frame.at(150, 50), kYellow);
    // The search box starts 10 pixels left of and above the text origin, so ink spilling out that
    // way would be caught. The red quad ends at x 100 and the checker at y 60, so only the text
    // can lie in it.
    const Ink ink = FindInk(frame, 110, 90, 200, 140, kBackground);
    EXPECT_GT(ink.count, 30);
    EXPECT_GE(ink.minX, 120);
    EXPECT_GE(ink.minY, 100);

    // Presenting does not spoil the frame that is read back.
    window->Present();
    Pixmap again;
    ASSERT_TRUE(r().ReadPixels(again));
    EXPECT_EQ(again.pixels, frame.pixels);

    // A round trip through a file: the saved frame must load with the same size and identical
    // pixels, which also shows that PNG saving and loading agree on channel order.
    const std::string path = ::testing::TempDir() + "sdl_frame.png";
    std::string error;
    ASSERT_TRUE(SavePng(frame, path, error)) << error;
    Pixmap loaded;
    ASSERT_TRUE(LoadPng(path, loaded, error)) << error;
    EXPECT_EQ(loaded.width, frame.width);
    EXPECT_EQ(loaded.height, frame.height);
    EXPECT_EQ(loaded.pixels, frame.pixels);
    std::remove(path.c_str());
}

// ReadPixels works only on a finished frame: it fails before the first BeginFrame and again until
// EndFrame, then succeeds without a Present.
TEST_F(SdlRendererTest, NothingToReadBeforeAFrameOrMidFrame) {
    Pixmap out;
    EXPECT_FALSE(r().ReadPixels(out));
    r().BeginFrame(window->Width(), window->Height(), kClear);
    EXPECT_FALSE(r().ReadPixels(out));
    r().EndFrame();
    EXPECT_TRUE(r().ReadPixels(out));
}

TEST_F(SdlRendererTest, TextIsTintedAndSitsInItsLineBox) {
    IFontMetrics& fonts = r().Fonts();
    const float size = 32;
    const Pixmap frame = DrawAndRead([&] {
        TextRunDraw t;
        t.utf8 = "Hello";
        t.pixelSize = size;
        t.argb = 0xFFFF0000;
        t.origin = {10, 40};
        r().DrawText(t);
    });
    const Ink ink = FindInk(frame, 0, 0, frame.width, frame.height, kBackground);
    ASSERT_GT(ink.count, 0);
    EXPECT_GE(ink.minY, 40);
    EXPECT_LE(ink.maxY, 40 + fonts.LineHeight(size, false));
    // Anti-aliased red: edge pixels mix red with the background, none turn green or white.
    int partial = 0;
    for (uint32_t p : frame.pixels) {
        if (p == kBackground) continue;
        // The background is 0x102030, so blending red over it lifts red from 0x10 towards 0xFF and
        // lowers green from 0x20 towards 0. Green above 0x20 would mean the tint was not applied.
        const int red = (p >> 16) & 0xFF, green = (p >> 8) & 0xFF;
        EXPECT_LE(green, 0x20);
        // Counts pixels well away from both plain background and full red. Hard-edged glyphs would
        // leave none of these.
        if (red > 0x30 && red < 0xF0) ++partial;
    }
    EXPECT_GT(partial, 10);
}

TEST_F(SdlRendererTest, MeasuredWidthMatchesDrawnInk) {
    IFontMetrics& fonts = r().Fonts();
    struct Case {
        const char* text;
        float size;
        bool bold;
    } cases[] = {{"Hello", 32, false}, {"Hello", 32, true}, {"Hello", 16.5f, false}, {"Привет", 20, false},
                 {"WAVE", 40, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " @" + std::to_string(c.size) + (c.bold ? " bold" : ""));
        const Pixmap frame = DrawAndRead([&] {
            TextRunDraw t;
            t.utf8 = c.text;
            t.pixelSize = c.size;
            t.bold = c.bold;
            t.origin = {10, 10};
            r().DrawText(t);
        });
        const Ink ink = FindInk(frame, 0, 0, frame.width, frame.height, kBackground);
        // Without ink the bounds are still at their starting values and the gaps computed below
        // would be nonsense, so stop here.
        ASSERT_GT(ink.count, 0);
        const float measured = fonts.MeasureWidth(c.text, c.size, c.bold);
        // The measured box is the advance: the ink sits inside it, short of each end by no more
        // than a glyph's side bearing (a tenth of the size in this font, give or take a pixel).
        const float leftGap = static_cast<float>(ink.minX - 10);
        // maxX is the last inked column, so the ink ends at maxX + 1. With a measured width of 70
        // and a last column of 77, the gap is 10 + 70 - 78 = 2.
        const float rightGap = 10 + measured - static_cast<float>(ink.maxX + 1);
        const float bearing = 0.1f * c.size + 1.0f;
        EXPECT_GE(leftGap, 0);
        // The half pixel of tolerance is for the last column, which counts as ink in full even
        // when a glyph edge covers just part of it.
        EXPECT_GE(rightGap, -0.5f);
        EXPECT_LE(leftGap, bearing);
        EXPECT_LE(rightGap, bearing);
    }
    EXPECT_GT(fonts.MeasureWidth("Hello", 32, true), fonts.MeasureWidth("Hello", 32, false));
    EXPECT_EQ(fonts.MeasureWidth("", 32, false), 0);
    EXPECT_GT(fonts.LineHeight(32, false), 32);
}

TEST_F(SdlRendererTest, TextureFollowsPixmapChanges) {
    Pixmap tex(4, 4, kGreen);
    Vertex v[6];
    Quad(v, 0, 0, 50, 50, 0xFFFFFFFF);
    // Draws one frame with the current texture and returns the pixel at the middle of the 50 × 50
    // quad. It captures tex by reference, so later changes to it are seen by the next call.
    auto drawn = [&] { return DrawAndRead([&] { r().DrawTriangles(&tex, v, 6); }).at(25, 25); };
    const auto& cache = window->Sdl().Textures();

    EXPECT_EQ(drawn(), kGreen);
    // Drawing the unchanged pixmap again must reuse the texture: the upload count below stays at 1
    // after two frames.
    EXPECT_EQ(drawn(), kGreen);
    EXPECT_EQ(cache.Uploads(), 1u);

    std::fill(tex.pixels.begin(), tex.pixels.end(), kBlue);
    tex.version += 1;
    EXPECT_EQ(drawn(), kBlue);
    EXPECT_EQ(cache.Uploads(), 2u);

    // A new image of the same size at the same address, version not bumped (as when a freed
    // Pixmap's memory is reused): the sampled pixels give it away.
    tex = Pixmap(4, 4, kRed);
    // Sets the version by hand so that it gives no hint of the change; address and size are the
    // same too, leaving just the pixel contents to differ.
    tex.version = 1;
    EXPECT_EQ(drawn(), kRed);

    // A resize re-uploads too.
    tex = Pixmap(8, 8, kYellow);
    tex.version = 1;
    EXPECT_EQ(drawn(), kYellow);
    // Green, blue, red and yellow cost one upload each; the repeated green frame added none.
    EXPECT_EQ(cache.Uploads(), 4u);
}

TEST_F(SdlRendererTest, IdleTexturesAreDropped) {
    Pixmap tex(4, 4, kGreen);
    Vertex v[6];
    Quad(v, 0, 0, 10, 10, 0xFFFFFFFF);
    DrawAndRead([&] { r().DrawTriangles(&tex, v, 6); });
    EXPECT_EQ(window->Sdl().Textures().Size(), 1u);
    // These frames never draw the texture, so it ages past the limit. The pixmap itself is still
    // alive, which shows that disuse alone gets a texture dropped. The 61 extra frames keep the
    // check from depending on the exact frame of removal.
    for (uint64_t i = 0; i < SdlTextureCache::kIdleFrames + 61; ++i) {
        r().BeginFrame(window->Width(), window->Height(), kClear);
        r().EndFrame();
    }
    EXPECT_EQ(window->Sdl().Textures().Size(), 0u);
}

TEST_F(SdlRendererTest, TranslatesSdlEvents) {
    using T = InputEvent::Type;
    const Uint32 id = SDL_GetWindowID(window->Handle());
    // Takes the event by value and SDL copies it into its queue, so the test can go on changing
    // and reusing e after each push.
    auto push = [](SDL_Event e) { SDL_PushEvent(&e); };
    SDL_Event e{};

    e = {};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 10;
    e.button.y = 20;
    push(e);
    // Only the left button acts as a pointer: this right press has no entry in the expected list.
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_RIGHT;
    push(e);
    // SDL marks mouse events it makes up from touches with this id. They must be ignored, or one
    // finger would be reported twice, once as the mouse and once as a touch.
    e.button.which = SDL_TOUCH_MOUSEID;
    e.button.button = SDL_BUTTON_LEFT;
    push(e);
    e = {};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 12;
    e.motion.y = 22;
    push(e);
    e = {};
    e.type = SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 12;
    e.button.y = 22;
    push(e);

    // SDL gives finger positions as fractions of the window, and the expected events are in
    // pixels: (0.5, 0.6) in a 200 × 300 window becomes (100, 180).
    auto finger = [&](Uint32 type, SDL_FingerID f, float x, float y) {
        SDL_Event fe{};
        fe.type = type;
        fe.tfinger.fingerId = f;
        fe.tfinger.x = x;
        fe.tfinger.y = y;
        push(fe);
    };
    // Pointer 0 is the mouse. Fingers get the lowest free number from 1 up, whatever SDL's own id
    // is: 777 becomes 1 and 42 becomes 2.
    finger(SDL_FINGERDOWN, 777, 0.5f, 0.5f);
    finger(SDL_FINGERDOWN, 42, 0.25f, 0.1f);
    finger(SDL_FINGERMOTION, 777, 0.5f, 0.6f);
    finger(SDL_FINGERUP, 777, 0.5f, 0.6f);
    finger(SDL_FINGERDOWN, 900, 1.0f, 1.0f); // takes the freed number 1
    finger(SDL_FINGERMOTION, 5, 0.1f, 0.1f); // never landed: ignored

    // Escape and the Android back key both become BackKey; the letter key produces nothing.
    for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_AC_BACK, SDLK_a}) {
        e = {};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        push(e);
    }
    // Minimized and hidden in a row give a single WentToBackground, and restored and shown a
    // single CameToForeground. The close event and the SDL_QUIT pushed after it likewise give one
    // Quit between them.
    for (Uint8 w : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_RESTORED,
                    SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_CLOSE}) {
        e = {};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = id;
        e.window.event = w;
        push(e);
    }
    e = {};
    e.type = SDL_QUIT;
    push(e);

    std::vector<InputEvent> got;
    window->PollEvents(got);
    struct Want {
        T type;
        int id;
        float x, y;
    } want[] = {
        {T::PointerDown, 0, 10, 20},   {T::PointerMove, 0, 12, 22},   {T::PointerUp, 0, 12, 22},
        {T::PointerDown, 1, 100, 150}, {T::PointerDown, 2, 50, 30},   {T::PointerMove, 1, 100, 180},
        {T::PointerUp, 1, 100, 180},   {T::PointerDown, 1, 200, 300}, {T::BackKey, 0, 0, 0},
        {T::BackKey, 0, 0, 0},         {T::WentToBackground, 0, 0, 0}, {T::CameToForeground, 0, 0, 0},
        {T::Quit, 0, 0, 0},
    };
    // The exact count proves that the ignored events left nothing behind, and it must hold before
    // the loop, which indexes want by positions in got.
    ASSERT_EQ(got.size(), std::size(want));
    for (size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].type, want[i].type);
        EXPECT_EQ(got[i].pointerId, want[i].id);
        EXPECT_FLOAT_EQ(got[i].x, want[i].x);
        EXPECT_FLOAT_EQ(got[i].y, want[i].y);
    }
}

TEST_F(SdlRendererTest, ResizeReportsNewPixelSize) {
    SDL_SetWindowSize(window->Handle(), 240, 320);
    std::vector<InputEvent> got;
    window->PollEvents(got);
    // Searches for the event instead of taking the first, because a resize may bring other events
    // with it.
    auto it = std::find_if(got.begin(), got.end(), [](const InputEvent& e) { return e.type == InputEvent::Type::Resized; });
    ASSERT_NE(it, got.end());
    EXPECT_EQ(it->x, 240);
    EXPECT_EQ(it->y, 320);
    EXPECT_EQ(window->Width(), 240);
    EXPECT_EQ(window->Height(), 320);
    // An empty frame is enough to show that drawing and reading back follow the new size as well.
    const Pixmap frame = DrawAndRead([] {});
    EXPECT_EQ(frame.width, 240);
    EXPECT_EQ(frame.height, 320);
}

// Our blend of a half-transparent fill against SDL's own software renderer, bit for bit: every
// channel value under a table of alphas and colours, over destinations of every alpha.
TEST(SdlBlendFill, GivesTheSamePixelsAsSdl) {
    constexpr int kWidth = 256, kHeight = 6;
    SDL_Surface* theirs = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(theirs && ours);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(theirs);
    ASSERT_TRUE(sdl) << SDL_GetError();
    const SDL_Color colours[] = {{0, 0, 0, 1}, {255, 255, 255, 37}, {200, 17, 90, 128}, {1, 254, 128, 200},
                                 {255, 0, 255, 254}, {90, 90, 90, 255}};
    // Leaves rows 0 and 5 and three columns at either side unfilled, so a fill that spills over
    // its rectangle shows up as a difference.
    const SDL_Rect inside{3, 1, 250, 4};
    for (const SDL_Color& c : colours) {
        SCOPED_TRACE(testing::Message() << "rgba " << +c.r << " " << +c.g << " " << +c.b << " " << +c.a);
        // Both surfaces are refilled for each colour, since the previous fill changed them. Alpha
        // rises by 51 per row from 0 to 255, while red, green and blue each run through the 256
        // byte values along a row. Indexing by kWidth relies on rows without padding.
        for (SDL_Surface* s : {theirs, ours})
            for (int y = 0; y < kHeight; ++y)
                for (int x = 0; x < kWidth; ++x)
                    static_cast<uint32_t*>(s->pixels)[y * kWidth + x] =
                        static_cast<uint32_t>(y * 51) << 24 | static_cast<uint32_t>(x) << 16 |
                        static_cast<uint32_t>(255 - x) << 8 | static_cast<uint32_t>(x ^ 0x5A);
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(sdl, c.r, c.g, c.b, c.a);
        SDL_RenderFillRect(sdl, &inside);
        // SDL queues draw commands; without the flush the fill might not have reached the surface
        // when the pixels are compared.
        SDL_RenderFlush(sdl);
        BlendFill(ours->pixels, ours->pitch, inside, c);
        // Differences are counted first and checked once, so a mismatch gives one failure per
        // colour and not up to 1536.
        int differing = 0;
        for (int i = 0; i < kWidth * kHeight; ++i)
            differing += static_cast<uint32_t*>(theirs->pixels)[i] != static_cast<uint32_t*>(ours->pixels)[i];
        EXPECT_EQ(differing, 0);
    }
    // The renderer draws into theirs, so it goes before the surface does.
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(theirs);
    SDL_FreeSurface(ours);
}

// In software a half-transparent fill is blended on the frame's own pixels; after a resize the
// frame goes through a frame target of the new size, which SDL blends: the picture is the same.
TEST_F(SdlRendererTest, HalfTransparentFillShowsTheSameOnEitherPath) {
    auto draw = [this] {
        // Blue covers x 0 to 100, and the half-transparent white covers 50 to 150. That gives
        // white over blue at x 75, white over background at x 125 and bare background at x 160.
        Vertex v[12];
        Quad(v, 0, 0, 100, 200, kBlue);
        Quad(v + 6, 50, 50, 150, 150, 0x80FFFFFFu);
        r().DrawTriangles(nullptr, v, 12);
    };
    const Pixmap own = DrawAndRead(draw);
    // The pixels alone cannot tell which path drew them; this counter shows that the frame's own
    // pixels were blended here.
    EXPECT_GT(window->Sdl().BlendedFills(), 0u);
    // White at alpha 128: each channel keeps 127/255 of itself (cut to a whole number) and gains 128.
    EXPECT_EQ(own.at(75, 100), 0xFF8080FFu);
    // Over the background 0x102030: red 16 × 127 / 255 is cut to 7, plus 128 is 135, or 0x87.
    // Green gives 15 + 128 = 0x8F and blue 23 + 128 = 0x97.
    EXPECT_EQ(own.at(125, 100), 0xFF878F97u);
    SDL_SetWindowSize(window->Handle(), 240, 320);
    std::vector<InputEvent> events;
    window->PollEvents(events);
    const uint64_t before = window->Sdl().BlendedFills();
    const Pixmap target = DrawAndRead(draw);
    // An unchanged count proves the second frame took the other path; otherwise the comparison
    // below would set one path against itself.
    EXPECT_EQ(window->Sdl().BlendedFills(), before);
    for (auto [x, y] : {std::pair{10, 10}, {75, 100}, {125, 100}, {160, 100}})
        EXPECT_EQ(target.at(x, y), own.at(x, y)) << x << "," << y;
}

// A page without WebGL: frames drawn in software are handed over whole, at the window's
// pixels, as bytes in the order a canvas takes them; touches keep to the same pixels.
TEST(SdlSoftwareFrames, GoToTheSinkAtTheWindowsPixelsInCanvasOrder) {
    // The sink below writes here through a reference, so this is declared before the window and
    // outlives it.
    struct Shown {
        std::vector<uint8_t> rgba;
        int width = 0, height = 0, frames = 0;
    } shown;
    SdlWindowOptions o;
    o.offscreen = true;
    o.width = 200;
    o.height = 300;
    o.softwareFrames = [&shown](const uint8_t* rgba, int width, int height) {
        // Copies the frame, four bytes a pixel with no gaps between rows, so the checks do not
        // depend on how long the sink's pointer stays valid.
        shown.rgba.assign(rgba, rgba + static_cast<size_t>(width) * height * 4);
        shown.width = width;
        shown.height = height;
        ++shown.frames;
    };
    std::string error;
    auto window = SdlWindow::Create(o, error);
    ASSERT_TRUE(window) << error;
    ASSERT_TRUE(window->Sdl().ShowsFramesItself());
    // Resizing before the first frame makes the sizes differ: a sink still handed the size from
    // the options would get 200 × 300 and fail the checks.
    SDL_SetWindowSize(window->Handle(), 240, 320);
    std::vector<InputEvent> events;
    window->PollEvents(events);

    window->Renderer().BeginFrame(window->Width(), window->Height(), kClear);
    Vertex v[6];
    Quad(v, 0, 0, 120, 320, kRed);
    window->Renderer().DrawTriangles(nullptr, v, 6);
    window->Renderer().EndFrame();
    window->Present();
    ASSERT_EQ(shown.frames, 1);
    ASSERT_EQ(shown.width, 240);
    ASSERT_EQ(shown.height, 320);
    auto bytes = [&](int x, int y) {
        const uint8_t* p = &shown.rgba[(static_cast<size_t>(y) * shown.width + x) * 4];
        return std::vector<int>{p[0], p[1], p[2], p[3]};
    };
    // Red tells the byte orders apart: canvas order is R, G, B, A, so FF comes first, whereas a
    // little-endian 0xFFFF0000 copied straight from memory would start with 00.
    EXPECT_EQ(bytes(10, 10), (std::vector<int>{0xFF, 0x00, 0x00, 0xFF}));
    EXPECT_EQ(bytes(200, 310), (std::vector<int>{0x10, 0x20, 0x30, 0xFF}));

    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 7;
    e.tfinger.x = 0.5f;
    e.tfinger.y = 0.25f;
    SDL_PushEvent(&e);
    events.clear();
    window->PollEvents(events);
    ASSERT_EQ(events.size(), 1u);
    // Touches scale by the resized window: 0.5 × 240 = 120 and 0.25 × 320 = 80. The old size would
    // give 100 and 75.
    EXPECT_FLOAT_EQ(events[0].x, 120);
    EXPECT_FLOAT_EQ(events[0].y, 80);
}

TEST(SdlWindowStartup, MissingFontIsNamed) {
    SdlWindowOptions o;
    o.offscreen = true;
    // Just the bold path is replaced. One font that cannot be opened is enough for Create to
    // return null, with the path in the error text.
    o.fonts.bold = "/nonexistent/NoSuchFont-Bold.ttf";
    std::string error;
    EXPECT_EQ(SdlWindow::Create(o, error), nullptr);
    EXPECT_NE(error.find("/nonexistent/NoSuchFont-Bold.ttf"), std::string::npos) << error;
}

TEST(SdlPng, BadInputIsReported) {
    std::string error;
    Pixmap out(1, 1, kRed);
    EXPECT_FALSE(LoadPng("/nonexistent/none.png", out, error));
    EXPECT_NE(error.find("/nonexistent/none.png"), std::string::npos);
    // A failed load leaves the caller's pixmap untouched.
    EXPECT_EQ(out.at(0, 0), kRed);
    // A pixmap without pixels is refused instead of being written as an empty image.
    EXPECT_FALSE(SavePng(Pixmap(), ::testing::TempDir() + "empty.png", error));
}

}  // namespace
