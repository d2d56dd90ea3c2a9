/*
 * Converts between Pixmap and image files by way of temporary SDL surfaces in ARGB8888, the layout
 * of the pixmap's 32-bit pixels. Both functions free their surfaces on each return path and report
 * failure through the error text.
 */
#include "engine/sdl/SdlPng.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace engine::sdl {

bool SavePng(const Pixmap& pixmap, const std::string& path, std::string& error) {
    // A 3 × 2 pixmap needs at least 6 pixels; fewer would let SDL read past the vector.
    if (pixmap.empty() || pixmap.pixels.size() < static_cast<size_t>(pixmap.width) * pixmap.height) {
        error = "cannot save " + path + ": the image is empty or its pixels are missing";
        return false;
    }
    // The surface borrows the pixmap's memory, so the pixmap must stay alive and unchanged until
    // the surface is freed. Rows are packed, hence a pitch of width × 4.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixmap.pixels.data()), pixmap.width,
                                                        pixmap.height, 32, pixmap.width * 4,
                                                        SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
        error = "cannot save " + path + ": " + SDL_GetError();
        return false;
    }
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    if (!ok) error = "cannot save " + path + ": " + IMG_GetError();
    return ok;
}

bool LoadPng(const std::string& path, Pixmap& out, std::string& error) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        error = "cannot load " + path + ": " + IMG_GetError();
        return false;
    }
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!s) {
        error = "cannot convert " + path + ": " + SDL_GetError();
        return false;
    }
    std::vector<uint32_t> pixels(static_cast<size_t>(s->w) * s->h);
    SDL_LockSurface(s);
    // Rows are copied one by one because a surface's pitch may exceed w × 4, while the pixmap has
    // no padding.
    for (int y = 0; y < s->h; ++y)
        std::memcpy(pixels.data() + static_cast<size_t>(y) * s->w, static_cast<const uint8_t*>(s->pixels) + y * s->pitch,
                    static_cast<size_t>(s->w) * 4);
    SDL_UnlockSurface(s);
    out.width = s->w;
    out.height = s->h;
    out.pixels = std::move(pixels);
    out.version += 1;
    SDL_FreeSurface(s);
    return true;
}

}  // namespace engine::sdl
