#pragma once
// PNG files through SDL_image, for screenshots and test images.
#include <string>

#include "engine/Media.h"

namespace engine::sdl {

/// Writes `pixmap` as an RGBA PNG; false with `error` set when it cannot.
bool SavePng(const Pixmap& pixmap, const std::string& path, std::string& error);

/// Reads an image file into `out` (bumping its version); false with `error` set, `out` untouched.
bool LoadPng(const std::string& path, Pixmap& out, std::string& error);

}  // namespace engine::sdl
