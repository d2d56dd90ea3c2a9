#pragma once
// The page's canvas for frames drawn in software (a browser without WebGL): SDL would show
// them at the canvas's size in CSS pixels, in its top-left corner; here they fill it.
#include <cstdint>

namespace engine::web {

/// Puts one frame of RGBA bytes (width x height) on the page's canvas, opaque, at its top-left
/// pixel; the canvas is sized by SDL to the window's pixels, which is what the frame is drawn at.
void ShowOnCanvas(const uint8_t* rgba, int width, int height);

}  // namespace engine::web
