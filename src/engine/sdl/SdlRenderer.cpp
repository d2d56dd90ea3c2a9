#include "engine/sdl/SdlRenderer.h"

#include <SDL.h>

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
    scratch_.resize(count);
    for (int i = 0; i < count; ++i) {
        const Vertex& v = vertices[i];
        scratch_[i] = SDL_Vertex{SDL_FPoint{v.x, v.y}, ToSdlColor(v.argb), SDL_FPoint{v.u, v.v}};
    }
    Submit(tex, nullptr, 0);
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
