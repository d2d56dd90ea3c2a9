#include "engine/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine::sdl {

namespace {

constexpr uint64_t kEvictEvery = 60; // frames between sweeps of idle Pixmap textures

SDL_Color ToSdlColor(uint32_t argb) {
    return SDL_Color{static_cast<Uint8>(argb >> 16), static_cast<Uint8>(argb >> 8), static_cast<Uint8>(argb),
                     static_cast<Uint8>(argb >> 24)};
}

Uint8 ToByte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

SDL_Renderer* MakeSdlRenderer(SDL_Window* window, const SdlRendererOptions& options) {
    if (!options.software) {
        Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
        if (options.vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
        if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags)) return r;
        std::fprintf(stderr, "engine: no accelerated renderer (%s); drawing in software\n", SDL_GetError());
    }
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
}

bool IsUnitFrame(const TextRunDraw& run) {
    return run.axisX == Vector2(1, 0) && run.axisY == Vector2(0, 1);
}

/// Upright and unmirrored (only scaled): such a run can be drawn as a plain rectangle copy.
bool IsUprightFrame(const TextRunDraw& run) {
    return run.axisX.y == 0 && run.axisY.x == 0 && run.axisX.x > 0 && run.axisY.y > 0;
}

/// An upright rectangle on the window and the whole texels it shows.
struct Rectangle {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    SDL_Rect src{};
};

bool Near(float a, float b) { return std::fabs(a - b) < 1e-3f; }

/// Whether six vertices are two triangles tiling an upright rectangle of one colour whose
/// texture coordinates grow with x and y and fall on whole texels; fills `r` when they are.
bool RectangleOf(const Vertex* v, const Pixmap* pixmap, Rectangle& r) {
    float x0 = v[0].x, x1 = v[0].x, y0 = v[0].y, y1 = v[0].y;
    for (int i = 1; i < 6; ++i) {
        if (v[i].argb != v[0].argb) return false;
        x0 = std::min(x0, v[i].x), x1 = std::max(x1, v[i].x), y0 = std::min(y0, v[i].y), y1 = std::max(y1, v[i].y);
    }
    if (!(x1 - x0 > 1e-3f) || !(y1 - y0 > 1e-3f)) return false;
    // Each vertex on a corner (bit 0: right, bit 1: bottom), with one u per side and one v per edge.
    float u[2] = {-1, -1}, w[2] = {-1, -1};
    int corners[6];
    for (int i = 0; i < 6; ++i) {
        const int right = Near(v[i].x, x1) ? 1 : Near(v[i].x, x0) ? 0 : -1;
        const int bottom = Near(v[i].y, y1) ? 1 : Near(v[i].y, y0) ? 0 : -1;
        if (right < 0 || bottom < 0) return false;
        if (u[right] < 0) u[right] = v[i].u;
        if (w[bottom] < 0) w[bottom] = v[i].v;
        if (!Near(u[right], v[i].u) || !Near(w[bottom], v[i].v)) return false;
        corners[i] = right | bottom << 1;
    }
    // Two triangles of three distinct corners each, leaving out opposite corners (they meet
    // on a diagonal and cover the rectangle once).
    int missing[2];
    for (int t = 0; t < 2; ++t) {
        const int a = corners[3 * t], b = corners[3 * t + 1], c = corners[3 * t + 2];
        if (a == b || b == c || a == c) return false;
        missing[t] = 6 - a - b - c;
    }
    if ((missing[0] ^ missing[1]) != 3) return false;
    r.x0 = x0, r.y0 = y0, r.x1 = x1, r.y1 = y1;
    if (!pixmap) return true;
    if (!(u[1] > u[0]) || !(w[1] > w[0])) return false;  // mirrored or empty: the triangle path
    const float tx0 = u[0] * static_cast<float>(pixmap->width), tx1 = u[1] * static_cast<float>(pixmap->width);
    const float ty0 = w[0] * static_cast<float>(pixmap->height), ty1 = w[1] * static_cast<float>(pixmap->height);
    const float whole[4] = {std::round(tx0), std::round(ty0), std::round(tx1), std::round(ty1)};
    if (std::fabs(tx0 - whole[0]) > 0.01f || std::fabs(ty0 - whole[1]) > 0.01f || std::fabs(tx1 - whole[2]) > 0.01f ||
        std::fabs(ty1 - whole[3]) > 0.01f)
        return false;
    r.src = SDL_Rect{static_cast<int>(whole[0]), static_cast<int>(whole[1]), static_cast<int>(whole[2] - whole[0]),
                     static_cast<int>(whole[3] - whole[1])};
    return true;
}

bool RectangleAt(const Vertex* six, const Pixmap* pixmap) {
    Rectangle r;
    return RectangleOf(six, pixmap, r);
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::Create(SDL_Window* window, const SdlRendererOptions& options,
                                                 std::string& error) {
    std::unique_ptr<SdlRenderer> r(new SdlRenderer());
    r->fonts_ = SdlFontMetrics::Create(options.fonts, error);
    if (!r->fonts_) return nullptr;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    r->renderer_ = MakeSdlRenderer(window, options);
    if (!r->renderer_) {
        error = std::string("cannot create a renderer: ") + SDL_GetError();
        return nullptr;
    }
    if (!SDL_RenderTargetSupported(r->renderer_)) {
        error = "the renderer " + r->DriverName() + " cannot draw into textures";
        return nullptr;
    }
    r->textures_ = std::make_unique<SdlTextureCache>(r->renderer_);
    r->texts_ = std::make_unique<SdlTextCache>(r->renderer_, *r->fonts_);
    return r;
}

SdlRenderer::~SdlRenderer() {
    // Textures belong to the SDL renderer: free them before it goes.
    texts_.reset();
    textures_.reset();
    if (target_) SDL_DestroyTexture(target_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    fonts_.reset();
}

std::string SdlRenderer::DriverName() const {
    SDL_RendererInfo info{};
    return renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && info.name ? info.name : "";
}

void SdlRenderer::OutputSize(int& width, int& height) const {
    width = height = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &width, &height);
}

bool SdlRenderer::EnsureTarget(int width, int height) {
    if (target_ && targetWidth_ == width && targetHeight_ == height) return true;
    if (target_) SDL_DestroyTexture(target_);
    haveFrame_ = false;
    target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!target_) {
        std::fprintf(stderr, "engine: cannot make a %dx%d frame: %s\n", width, height, SDL_GetError());
        targetWidth_ = targetHeight_ = 0;
        return false;
    }
    // The frame is copied to the window one to one; its own alpha must not blend there.
    SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(target_, SDL_ScaleModeNearest);
    targetWidth_ = width;
    targetHeight_ = height;
    return true;
}

void SdlRenderer::BeginFrame(int width, int height, Color clear) {
    if (width <= 0 || height <= 0) OutputSize(width, height);
    inFrame_ = width > 0 && height > 0 && EnsureTarget(width, height) && SDL_SetRenderTarget(renderer_, target_) == 0;
    if (!inFrame_) return;
    ++frame_;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a));
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::Submit(SDL_Texture* texture, const int* indices, int indexCount) {
    if (SDL_RenderGeometry(renderer_, texture, scratch_.data(), static_cast<int>(scratch_.size()), indices,
                           indexCount) != 0) {
        static bool told = false;
        if (!told) std::fprintf(stderr, "engine: SDL_RenderGeometry failed: %s\n", SDL_GetError());
        told = true;
    }
}

void SdlRenderer::DrawTriangles(const Pixmap* texture, const Vertex* vertices, int count) {
    count -= count % 3;
    if (!inFrame_ || !vertices || count <= 0) return;
    SDL_Texture* tex = nullptr;
    if (texture) {
        tex = textures_->Get(*texture, frame_);
        if (!tex) return; // an unusable pixmap draws nothing rather than a solid block
    }
    // Rectangles go as copies: the software renderer fills triangles pixel by pixel, many
    // times slower than it copies a rectangle (and a copy samples texels exactly). Whatever
    // is not a rectangle keeps its place in the drawing order through the triangle path.
    scratch_.clear();
    for (int i = 0; i < count;) {
        if (i + 6 <= count) {
            if (!scratch_.empty() && RectangleAt(vertices + i, texture)) {
                Submit(tex, nullptr, 0);
                scratch_.clear();
            }
            if (DrawAsRectangle(tex, texture, vertices + i)) {
                i += 6;
                continue;
            }
        }
        for (int k = 0; k < 3; ++k, ++i) {
            const Vertex& v = vertices[i];
            scratch_.push_back(SDL_Vertex{SDL_FPoint{v.x, v.y}, ToSdlColor(v.argb), SDL_FPoint{v.u, v.v}});
        }
    }
    if (!scratch_.empty()) Submit(tex, nullptr, 0);
}

bool SdlRenderer::DrawAsRectangle(SDL_Texture* texture, const Pixmap* pixmap, const Vertex* six) {
    Rectangle r;
    if (!RectangleOf(six, pixmap, r)) return false;
    const SDL_Color c = ToSdlColor(six[0].argb);
    const SDL_FRect dst{r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0};
    if (!texture) {
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        return SDL_RenderFillRectF(renderer_, &dst) == 0;
    }
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    const bool ok = SDL_RenderCopyF(renderer_, texture, &r.src, &dst) == 0;
    // The triangle path takes its colour from the vertices alone.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return ok;
}

void SdlRenderer::DrawText(const TextRunDraw& run) {
    if (!inFrame_ || run.utf8.empty()) return;
    const SdlTextCache::Line line = texts_->Get(run.utf8, run.pixelSize, run.bold);
    if (!line.texture) return;
    const float width = static_cast<float>(line.width) * line.scale;
    const float height = static_cast<float>(line.height) * line.scale;
    // The glyph box is centred in the line box (they differ when the font has a line gap).
    float top = (fonts_->LineHeight(run.pixelSize, run.bold) - height) * 0.5f;
    Vector2 origin = run.origin;
    if (IsUnitFrame(run)) {
        // Upright text at its own size lands on whole pixels, so glyphs stay as sharp as rendered.
        origin = Vector2(std::round(origin.x), std::round(origin.y));
        top = std::round(top);
    }
    const SDL_FRect box{origin.x, origin.y, width, height};
    if (IsUprightFrame(run))
        CopyLine(line.texture, run, box, top);
    else
        WarpLine(line.texture, run, box, top);
}

void SdlRenderer::CopyLine(SDL_Texture* texture, const TextRunDraw& run, const SDL_FRect& box, float top) {
    // A rectangle copy samples the glyphs exactly, also in the software renderer, whose
    // triangle path shifts texels.
    const SDL_Color tint = ToSdlColor(run.argb);
    const SDL_FRect dst{box.x, box.y + top * run.axisY.y, box.w * run.axisX.x, box.h * run.axisY.y};
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
}

void SdlRenderer::WarpLine(SDL_Texture* texture, const TextRunDraw& run, const SDL_FRect& box, float top) {
    const SDL_Color tint = ToSdlColor(run.argb);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    const Vector2 origin(box.x, box.y);
    auto corner = [&](float u, float v, float tu, float tv) {
        const Vector2 p = origin + run.axisX * u + run.axisY * v;
        return SDL_Vertex{SDL_FPoint{p.x, p.y}, tint, SDL_FPoint{tu, tv}};
    };
    scratch_ = {corner(0, top, 0, 0), corner(box.w, top, 1, 0), corner(0, top + box.h, 0, 1),
                corner(box.w, top + box.h, 1, 1)};
    static const int kQuad[6] = {0, 1, 2, 2, 1, 3};
    Submit(texture, kQuad, 6);
}

void SdlRenderer::EndFrame() {
    if (!inFrame_) return;
    inFrame_ = false;
    haveFrame_ = true;
    if (frame_ % kEvictEvery == 0) textures_->EvictIdle(frame_);
}

bool SdlRenderer::ReadPixels(Pixmap& out) {
    if (inFrame_ || !haveFrame_ || SDL_SetRenderTarget(renderer_, target_) != 0) return false;
    std::vector<uint32_t> pixels(static_cast<size_t>(targetWidth_) * targetHeight_);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), targetWidth_ * 4) != 0) {
        std::fprintf(stderr, "engine: cannot read the frame back: %s\n", SDL_GetError());
        return false;
    }
    out.width = targetWidth_;
    out.height = targetHeight_;
    out.pixels = std::move(pixels);
    out.version += 1;
    return true;
}

void SdlRenderer::Present() {
    if (inFrame_) EndFrame();
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (haveFrame_) SDL_RenderCopy(renderer_, target_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

void SdlRenderer::TargetsLost() { haveFrame_ = false; }

void SdlRenderer::DeviceLost() {
    haveFrame_ = false;
    texts_->Clear();
    textures_->Clear();
    if (target_) SDL_DestroyTexture(target_);
    target_ = nullptr;
    targetWidth_ = targetHeight_ = 0;
}

}  // namespace engine::sdl
