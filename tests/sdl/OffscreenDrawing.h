#pragma once
// An offscreen SDL window to draw into and read back, for the renderer's tests.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/sdl/SdlWindow.h"

namespace sdl_test {

/// The colour every frame starts from, and the same as a pixel read back.
inline const engine::Color kClear = engine::Color::RGBA8(0x10, 0x20, 0x30);
constexpr uint32_t kBackground = 0xFF102030;

/// Two triangles covering a rectangle, texture coordinates 0..1.
inline void Quad(engine::Vertex* v, float x0, float y0, float x1, float y1, uint32_t argb) {
    v[0] = {x0, y0, 0, 0, argb};
    v[1] = {x1, y0, 1, 0, argb};
    v[2] = {x0, y1, 0, 1, argb};
    v[3] = {x1, y0, 1, 0, argb};
    v[4] = {x1, y1, 1, 1, argb};
    v[5] = {x0, y1, 0, 1, argb};
}

/// A fixture with an offscreen window of `width` × `height` pixels.
class OffscreenDrawing : public ::testing::Test {
protected:
    OffscreenDrawing(int width, int height) : width_(width), height_(height) {}
    void SetUp() override {
        engine::sdl::SdlWindowOptions o;
        o.offscreen = true;
        o.width = width_;
        o.height = height_;
        std::string error;
        window = engine::sdl::SdlWindow::Create(o, error);
        ASSERT_TRUE(window) << error;
        std::vector<engine::InputEvent> startup;
        window->PollEvents(startup);
    }
    engine::IRenderer& r() { return window->Renderer(); }
    /// One frame of `draw`, read back.
    engine::Pixmap DrawAndRead(const std::function<void()>& draw) {
        r().BeginFrame(window->Width(), window->Height(), kClear);
        draw();
        r().EndFrame();
        engine::Pixmap out;
        EXPECT_TRUE(r().ReadPixels(out));
        return out;
    }
    std::unique_ptr<engine::sdl::SdlWindow> window;

private:
    int width_, height_;
};

}  // namespace sdl_test
