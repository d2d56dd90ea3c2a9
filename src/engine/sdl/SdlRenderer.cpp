#include "engine/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/sdl/SdlBlend.h"

namespace engine::sdl {

namespace {

constexpr uint64_t kEvictEvery = 60; // frames between sweeps of idle Pixmap textures

SDL_Color ToSdlColor(uint32_t argb) {
    return SDL_Color{static_cast<Uint8>(argb >> 16), static_cast<Uint8>(argb >> 8), static_cast<Uint8>(argb),
                     static_cast<Uint8>(argb >> 24)};
}

Uint8 ToByte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

/// The size software frames are drawn at: the window surface's (SDL makes it at the window's
/// logical size), or with a sink the window's pixels.
void SoftwareFrameSize(SDL_Window* window, bool sink, int& width, int& height) {
    width = height = 0;
    if (sink) {
        SDL_GetWindowSizeInPixels(window, &width, &height);
    } else if (SDL_Surface* s = SDL_GetWindowSurface(window)) {
        width = s->w;
        height = s->h;
    }
}

SDL_Renderer* MakeSdlRenderer(SDL_Window* window, const SdlRendererOptions& options, SDL_Surface*& own) {
    if (!options.software) {
        Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
        if (options.vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
        if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags)) return r;
        std::fprintf(stderr, "engine: no accelerated renderer (%s); drawing in software\n", SDL_GetError());
    }
    // In software the frame is drawn straight onto a surface of our own, whose pixels we may
    // touch: half-transparent fills are blended there by BlendFill, several times faster than
    // SDL does it, and no frame target has to be copied out each frame. Bound to no window, the
    // renderer also leaves touches alone (a window's renderer rescales them to its surface).
    int width = 0, height = 0;
    SoftwareFrameSize(window, options.softwareFrames != nullptr, width, height);
    own = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_ARGB8888);
    return own ? SDL_CreateSoftwareRenderer(own) : nullptr;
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

/// The pixels SDL's software renderer covers for a rectangle: it drops the fractions of the
/// corner and of the size, and a fill is at least one pixel wide and high.
SDL_Rect PixelsOf(const SDL_FRect& r, bool fill) {
    SDL_Rect p{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w), static_cast<int>(r.h)};
    if (fill) {
        p.w = std::max(p.w, 1);
        p.h = std::max(p.h, 1);
    }
    return p;
}

SDL_Rect PixelsOf(const SdlDrawCommand& c) { return PixelsOf(c.drawDst, c.kind == SdlDrawCommand::Kind::Fill); }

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
    r->renderer_ = MakeSdlRenderer(window, options, r->ownSurface_);
    if (!r->renderer_) {
        error = std::string("cannot create a renderer: ") + SDL_GetError();
        return nullptr;
    }
    if (!SDL_RenderTargetSupported(r->renderer_)) {
        error = "the renderer " + r->DriverName() + " cannot draw into textures";
        return nullptr;
    }
    SDL_RendererInfo info{};
    r->software_ = SDL_GetRendererInfo(r->renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    r->window_ = window;
    r->softwareFrames_ = options.softwareFrames;
    r->directWindow_ = options.directFrames && !r->software_;
    r->textures_ = std::make_unique<SdlTextureCache>(r->renderer_);
    r->stretches_ = std::make_unique<SdlStretchCache>(r->renderer_);
    r->texts_ = std::make_unique<SdlTextCache>(r->renderer_, *r->fonts_);
    SdlRenderer* self = r.get();
    r->textures_->OnRetire([self](SDL_Texture* t) { self->TextureRetiring(t); });
    r->texts_->OnRetire([self](SDL_Texture* t) { self->TextureRetiring(t); });
    return r;
}

SdlRenderer::~SdlRenderer() {
    // Textures belong to the SDL renderer: free them before it goes.
    texts_.reset();
    stretches_.reset();
    textures_.reset();
    if (kept_) SDL_DestroyTexture(kept_);
    if (target_) SDL_DestroyTexture(target_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (ownSurface_) SDL_FreeSurface(ownSurface_);
    fonts_.reset();
}

std::string SdlRenderer::DriverName() const {
    SDL_RendererInfo info{};
    return renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && info.name ? info.name : "";
}

void SdlRenderer::OutputSize(int& width, int& height) const {
    width = height = 0;
    if (ownSurface_ && window_)
        SoftwareFrameSize(window_, softwareFrames_ != nullptr, width, height);
    else if (renderer_)
        SDL_GetRendererOutputSize(renderer_, &width, &height);
}

bool SdlRenderer::EnsureTarget(int width, int height) {
    // A software frame of the own surface's size is drawn on it, and with directFrames an
    // accelerated frame of the window's size is drawn into the window; any other size (the
    // window was resized since) on a frame target.
    bool direct = ownSurface_ && ownSurface_->w == width && ownSurface_->h == height;
    if (!direct && directWindow_) {
        int outWidth = 0, outHeight = 0;
        OutputSize(outWidth, outHeight);
        direct = width == outWidth && height == outHeight;
    }
    if (direct != direct_) {
        direct_ = direct;
        haveFrame_ = false;
        previous_.Clear();
        // The texture of another size goes: it would otherwise pass for one of this size.
        if (target_) SDL_DestroyTexture(target_);
        target_ = nullptr;
    }
    if (direct) {
        if (targetWidth_ != width || targetHeight_ != height) {
            keptList_.Clear();  // drawn for another size
            targetWidth_ = width;
            targetHeight_ = height;
            stretches_->SetBudget(6ull * static_cast<uint64_t>(width) * static_cast<uint64_t>(height));
        }
        return true;
    }
    if (target_ && targetWidth_ == width && targetHeight_ == height) return true;
    if (target_) SDL_DestroyTexture(target_);
    haveFrame_ = false;
    keptList_.Clear();  // drawn for the old size
    previous_.Clear();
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
    // Room for the few full-window layers a screen stacks (background, pattern, dimmer...).
    stretches_->SetBudget(6ull * static_cast<uint64_t>(width) * static_cast<uint64_t>(height));
    return true;
}

void SdlRenderer::BeginFrame(int width, int height, Color clear) {
    if (width <= 0 || height <= 0) OutputSize(width, height);
    inFrame_ = width > 0 && height > 0 && EnsureTarget(width, height) && SDL_SetRenderTarget(renderer_, FrameTarget()) == 0;
    if (!inFrame_) return;
    ++frame_;
    flushed_ = false;
    list_.Clear();
    SdlDrawCommand c;
    c.kind = SdlDrawCommand::Kind::Clear;
    c.replace = true;
    c.color = SDL_Color{ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a)};
    list_.Add(c);
}

void SdlRenderer::Submit(SDL_Texture* texture, uint64_t identity) {
    list_.AddTriangles(texture, identity, scratch_.data(), static_cast<int>(scratch_.size()));
}

void SdlRenderer::DrawTriangles(const Pixmap* texture, const Vertex* vertices, int count) {
    count -= count % 3;
    if (!inFrame_ || !vertices || count <= 0) return;
    SDL_Texture* tex = nullptr;
    SdlTextureCache::Facts facts;
    if (texture) {
        tex = textures_->Get(*texture, frame_, &facts);
        if (!tex) return; // an unusable pixmap draws nothing rather than a solid block
    }
    const uint64_t identity = tex ? facts.serial << 1 : 0;
    // Rectangles go as copies: the software renderer fills triangles pixel by pixel, many
    // times slower than it copies a rectangle (and a copy samples texels exactly). Whatever
    // is not a rectangle keeps its place in the drawing order through the triangle path.
    scratch_.clear();
    for (int i = 0; i < count;) {
        if (i + 6 <= count) {
            if (!scratch_.empty() && RectangleAt(vertices + i, texture)) {
                Submit(tex, identity);
                scratch_.clear();
            }
            if (DrawAsRectangle(tex, texture, facts, vertices + i)) {
                i += 6;
                continue;
            }
        }
        for (int k = 0; k < 3; ++k, ++i) {
            const Vertex& v = vertices[i];
            scratch_.push_back(SDL_Vertex{SDL_FPoint{v.x, v.y}, ToSdlColor(v.argb), SDL_FPoint{v.u, v.v}});
        }
    }
    if (!scratch_.empty()) Submit(tex, identity);
}

bool SdlRenderer::DrawAsRectangle(SDL_Texture* texture, const Pixmap* pixmap, const SdlTextureCache::Facts& facts,
                                  const Vertex* six) {
    Rectangle r;
    if (!RectangleOf(six, pixmap, r)) return false;
    SdlDrawCommand c;
    c.color = ToSdlColor(six[0].argb);
    // The pixels whose centres the rectangle covers, as the triangles would fill them. SDL
    // drops the fractions of a rectangle's corner and of its size apart, so the slices of a
    // panel meeting at a fractional position would leave a seam or draw a column twice;
    // edges snapped one by one meet on the same pixel.
    const auto edge = [](float at) { return std::ceil(at - 0.5f); };
    const float x0 = edge(r.x0), x1 = edge(r.x1), y0 = edge(r.y0), y1 = edge(r.y1);
    if (!(x1 > x0) || !(y1 > y0)) return true;  // no pixel centre inside: nothing to draw
    c.dst = SDL_FRect{x0, y0, x1 - x0, y1 - y0};
    c.drawDst = c.dst;
    const bool inside = !pixmap || (r.src.x >= 0 && r.src.y >= 0 && r.src.x + r.src.w <= pixmap->width &&
                                    r.src.y + r.src.h <= pixmap->height);
    // Texels of one colour (plain white images that panels, backgrounds and dimmers tint, the
    // centres of nine-sliced cards) show that colour times the tint wherever they land, also
    // stretched: a fill, which the software renderer does in one pass (at full alpha, as a
    // plain store) where a tinted copy stretches and then takes its slowest blend. SDL's copy
    // modulates each channel by the tint, alpha too, and the fill blends the same product.
    uint32_t patch = 0;
    if (texture && inside &&
        textures_->UniformArea(*pixmap, facts, r.src.x, r.src.y, r.src.w, r.src.h, patch)) {
        const auto times = [](uint32_t texel, int shift, uint8_t tint) {
            return static_cast<uint8_t>(((texel >> shift) & 0xFFu) * tint / 255u);
        };
        c.color.r = times(patch, 16, c.color.r);
        c.color.g = times(patch, 8, c.color.g);
        c.color.b = times(patch, 0, c.color.b);
        c.color.a = times(patch, 24, c.color.a);
        texture = nullptr;
        ++uniformFills_;
    }
    if (!texture) {
        c.kind = SdlDrawCommand::Kind::Fill;
        c.replace = c.color.a == 255;
        list_.Add(c);
        return true;
    }
    c.kind = SdlDrawCommand::Kind::Copy;
    c.identity = facts.serial << 1;
    c.texture = texture;
    c.src = c.drawSrc = r.src;
    // Opaque texels at full alpha replace what is under them: blending would give the same
    // pixels, only slower (in software, a blend per pixel instead of a row copy). A copy
    // reaching outside the pixmap is trimmed by SDL first, so it is left as asked.
    c.replace = inside && facts.opaque && c.color.a == 255;
    if (SDL_Texture* stretched = software_ && inside ? KeptStretch(*pixmap, facts, r.src, c.dst) : nullptr) {
        c.texture = stretched;
        c.drawSrc = SDL_Rect{0, 0, static_cast<int>(c.dst.w), static_cast<int>(c.dst.h)};
        c.drawDst.w = static_cast<float>(c.drawSrc.w);
        c.drawDst.h = static_cast<float>(c.drawSrc.h);
    }
    list_.Add(c);
    return true;
}

void SdlRenderer::FillRectangle(const SDL_FRect& dst, const SDL_Color& color, bool replace) {
    if (!replace && direct_ && ownSurface_ && inFrame_ && SDL_GetRenderTarget(renderer_) == nullptr) {
        // Our own pixels: blended here, once SDL has drawn everything asked before.
        const SDL_Rect whole{0, 0, ownSurface_->w, ownSurface_->h}, asked = PixelsOf(dst, true);
        SDL_Rect inside{};
        if (SDL_IntersectRect(&asked, &whole, &inside)) {
            SDL_RenderFlush(renderer_);
            BlendFill(ownSurface_->pixels, ownSurface_->pitch, inside, color);
            ++blendedFills_;
        }
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, replace ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(renderer_, &dst);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);  // untextured triangles blend
}

SDL_Texture* SdlRenderer::KeptStretch(const Pixmap& pixmap, const SdlTextureCache::Facts& facts, const SDL_Rect& src,
                                      const SDL_FRect& dst) {
    // The software renderer copies to whole pixels, dropping the fractions of the
    // destination's corner and size; the kept stretch has that size.
    const int w = static_cast<int>(dst.w), h = static_cast<int>(dst.h);
    if (w == src.w && h == src.h) return nullptr;  // not scaled: a plain copy already
    SdlStretchCache::Request q{&pixmap, facts.serial, src.x, src.y, src.w, src.h, w, h};
    return stretches_->Get(q, frame_);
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
        CopyLine(line, run, box, top);
    else
        WarpLine(line, run, box, top);
}

void SdlRenderer::CopyLine(const SdlTextCache::Line& line, const TextRunDraw& run, const SDL_FRect& box, float top) {
    // A rectangle copy samples the glyphs exactly, also in the software renderer, whose
    // triangle path shifts texels.
    SdlDrawCommand c;
    c.kind = SdlDrawCommand::Kind::Copy;
    c.color = ToSdlColor(run.argb);
    c.identity = line.serial << 1 | 1;
    c.texture = line.texture;
    c.src = c.drawSrc = SDL_Rect{0, 0, line.width, line.height};
    c.dst = c.drawDst = SDL_FRect{box.x, box.y + top * run.axisY.y, box.w * run.axisX.x, box.h * run.axisY.y};
    list_.Add(c);
}

void SdlRenderer::WarpLine(const SdlTextCache::Line& line, const TextRunDraw& run, const SDL_FRect& box, float top) {
    const SDL_Color tint = ToSdlColor(run.argb);
    const Vector2 origin(box.x, box.y);
    auto corner = [&](float u, float v, float tu, float tv) {
        const Vector2 p = origin + run.axisX * u + run.axisY * v;
        return SDL_Vertex{SDL_FPoint{p.x, p.y}, tint, SDL_FPoint{tu, tv}};
    };
    const SDL_Vertex tl = corner(0, top, 0, 0), tr = corner(box.w, top, 1, 0), bl = corner(0, top + box.h, 0, 1),
                     br = corner(box.w, top + box.h, 1, 1);
    scratch_ = {tl, tr, bl, bl, tr, br};
    Submit(line.texture, line.serial << 1 | 1);
}

void SdlRenderer::FillAround(const SdlDrawList& list, size_t index, size_t to) {
    const SdlDrawCommand& c = list[index];
    const SDL_Rect a = PixelsOf(c.drawDst, true);
    SDL_Rect cover{};
    for (size_t j : covers_) {
        if (j <= index || j >= to) continue;
        const SDL_Rect later = PixelsOf(list[j]);
        SDL_Rect both{};
        if (SDL_IntersectRect(&a, &later, &both) &&
            static_cast<int64_t>(both.w) * both.h > static_cast<int64_t>(cover.w) * cover.h)
            cover = both;
    }
    if (cover.w == a.w && cover.h == a.h) return;  // every pixel is replaced later
    if (cover.w <= 0 || cover.h <= 0) {
        FillRectangle(c.drawDst, c.color, c.replace);
        return;
    }
    // What stays in sight: the bands above and below the cover, and beside it.
    const SDL_Rect bands[4] = {{a.x, a.y, a.w, cover.y - a.y},
                               {a.x, cover.y + cover.h, a.w, a.y + a.h - cover.y - cover.h},
                               {a.x, cover.y, cover.x - a.x, cover.h},
                               {cover.x + cover.w, cover.y, a.x + a.w - cover.x - cover.w, cover.h}};
    for (const SDL_Rect& b : bands)
        if (b.w > 0 && b.h > 0)
            FillRectangle(SDL_FRect{static_cast<float>(b.x), static_cast<float>(b.y), static_cast<float>(b.w),
                                    static_cast<float>(b.h)},
                          c.color, c.replace);
}

void SdlRenderer::Run(const SdlDrawList& list, size_t from, size_t to) {
    to = std::min(to, list.Size());
    // In software, the part of a fill that a later layer of the same run replaces outright
    // (an opaque fill or copy, such as a card over its shadow and the dimmer) is not drawn:
    // its pixels would be overwritten unseen. Only layers of this run count, since a run
    // drawn into the kept layer must hold all its own pixels.
    covers_.clear();
    if (software_)
        for (size_t i = from; i < to; ++i) {
            const SdlDrawCommand& c = list[i];
            const SDL_Rect p = PixelsOf(c);
            if (c.replace && (c.kind == SdlDrawCommand::Kind::Fill || c.kind == SdlDrawCommand::Kind::Copy) &&
                static_cast<int64_t>(p.w) * p.h >= kMinCover)
                covers_.push_back(i);
        }
    for (size_t i = from; i < to; ++i) {
        const SdlDrawCommand& c = list[i];
        switch (c.kind) {
            case SdlDrawCommand::Kind::Clear:
                SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(renderer_, c.color.r, c.color.g, c.color.b, c.color.a);
                SDL_RenderClear(renderer_);
                SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
                break;
            case SdlDrawCommand::Kind::Fill:
                if (covers_.empty())
                    FillRectangle(c.drawDst, c.color, c.replace);
                else
                    FillAround(list, i, to);
                break;
            case SdlDrawCommand::Kind::Copy:
                SDL_SetTextureBlendMode(c.texture, c.replace ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
                SDL_SetTextureAlphaMod(c.texture, c.color.a);
                SDL_RenderCopyF(renderer_, c.texture, &c.drawSrc, &c.drawDst);
                // The triangle path takes its colour from the vertices alone, and blends.
                SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureColorMod(c.texture, 255, 255, 255);
                SDL_SetTextureAlphaMod(c.texture, 255);
                break;
            case SdlDrawCommand::Kind::Triangles:
                if (SDL_RenderGeometry(renderer_, c.texture, list.Vertices(c), c.count, nullptr, 0) != 0) {
                    static bool told = false;
                    if (!told) std::fprintf(stderr, "engine: SDL_RenderGeometry failed: %s\n", SDL_GetError());
                    told = true;
                }
                break;
        }
    }
}

void SdlRenderer::Flush() {
    Run(list_, 0, list_.Size());
    list_.Clear();
    flushed_ = true;
}

void SdlRenderer::TextureRetiring(SDL_Texture* texture) {
    // A texture changing or going while the frame still has to draw it: draw what was asked so far first.
    if (inFrame_ && list_.Uses(texture)) Flush();
}

bool SdlRenderer::EnsureKept() {
    if (kept_ && keptWidth_ == targetWidth_ && keptHeight_ == targetHeight_) return true;
    if (kept_) SDL_DestroyTexture(kept_);
    kept_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, targetWidth_, targetHeight_);
    keptWidth_ = kept_ ? targetWidth_ : 0;
    keptHeight_ = kept_ ? targetHeight_ : 0;
    if (!kept_) return false;
    SDL_SetTextureBlendMode(kept_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(kept_, SDL_ScaleModeNearest);
    return true;
}

size_t SdlRenderer::DrawKeptPart(size_t start) {
    const size_t rest = list_.Size() - start;
    if (!keptList_.Empty() && list_.CommonRun(start, keptList_, 0, rest) == keptList_.Size()) {
        SDL_RenderCopy(renderer_, kept_, nullptr, nullptr);
        ++keptUses_;
        return start + keptList_.Size();
    }
    keptList_.Clear();
    // The frame starts as the last one did: draw that part once into the kept layer, and from
    // there on every frame that starts the same way.
    const size_t same = list_.CommonRun(start, previous_, previousStart_, rest);
    const double window = static_cast<double>(targetWidth_) * targetHeight_;
    if (same < 2 || list_.Work(start, start + same, targetWidth_, targetHeight_) < 2.5 * window || !EnsureKept())
        return start;
    if (SDL_SetRenderTarget(renderer_, kept_) != 0) return start;
    Run(list_, start, start + same);
    SDL_SetRenderTarget(renderer_, FrameTarget());
    keptList_.Append(list_, start, start + same);
    SDL_RenderCopy(renderer_, kept_, nullptr, nullptr);
    ++keptUses_;
    return start + same;
}

void SdlRenderer::EndFrame() {
    if (!inFrame_) return;
    if (flushed_) {
        // Part of the frame is drawn already: the rest as it stands, and nothing kept.
        Run(list_, 0, list_.Size());
        previous_.Clear();
        keptList_.Clear();
    } else {
        // Nothing under the last layer replacing every pixel can show.
        const size_t start = list_.LastCover(targetWidth_, targetHeight_);
        const size_t from = software_ ? DrawKeptPart(start) : start;
        Run(list_, from, list_.Size());
        if (software_) {
            std::swap(previous_, list_);
            previousStart_ = start;
        }
    }
    list_.Clear();
    inFrame_ = false;
    haveFrame_ = true;
    if (frame_ % kEvictEvery == 0) textures_->EvictIdle(frame_);
    if (frame_ % SdlStretchCache::kIdleFrames == 0) stretches_->EvictIdle(frame_);
}

bool SdlRenderer::ReadPixels(Pixmap& out) {
    if (inFrame_ || !haveFrame_ || SDL_SetRenderTarget(renderer_, FrameTarget()) != 0) return false;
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
    if (ShowsFramesItself()) {
        if (!haveFrame_ || SDL_SetRenderTarget(renderer_, FrameTarget()) != 0) return;
        shown_.resize(static_cast<size_t>(targetWidth_) * targetHeight_);
        // Bytes in the order red, green, blue, alpha: SDL's name for that, on a little-endian
        // machine such as WebAssembly, is ABGR8888.
        if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, shown_.data(), targetWidth_ * 4) != 0) {
            std::fprintf(stderr, "engine: cannot read the frame back: %s\n", SDL_GetError());
            return;
        }
        softwareFrames_(reinterpret_cast<const uint8_t*>(shown_.data()), targetWidth_, targetHeight_);
        return;
    }
    if (ownSurface_) {
        PresentOwnSurface();
        return;
    }
    SDL_SetRenderTarget(renderer_, nullptr);
    // The frame is stretched over the whole window and replaces it; black only without one.
    if (direct_ && haveFrame_) {
        // Drawn there already.
    } else if (haveFrame_) {
        SDL_RenderCopy(renderer_, target_, nullptr, nullptr);
    } else {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    SDL_RenderPresent(renderer_);
}

void SdlRenderer::PresentOwnSurface() {
    SDL_SetRenderTarget(renderer_, nullptr);
    // A frame drawn on a frame target (another size) is stretched over the own surface first.
    if (haveFrame_ && !direct_) {
        SDL_RenderCopy(renderer_, target_, nullptr, nullptr);
    } else if (!haveFrame_) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    SDL_RenderFlush(renderer_);
    SDL_Surface* shown = window_ ? SDL_GetWindowSurface(window_) : nullptr;
    if (!shown) return;
    SDL_SetSurfaceBlendMode(ownSurface_, SDL_BLENDMODE_NONE);
    const int rc = shown->w == ownSurface_->w && shown->h == ownSurface_->h
                       ? SDL_BlitSurface(ownSurface_, nullptr, shown, nullptr)
                       : SDL_BlitScaled(ownSurface_, nullptr, shown, nullptr);
    if (rc != 0 || SDL_UpdateWindowSurface(window_) != 0) {
        static bool told = false;
        if (!told) std::fprintf(stderr, "engine: cannot show the frame: %s\n", SDL_GetError());
        told = true;
    }
}

void SdlRenderer::TargetsLost() {
    haveFrame_ = false;
    keptList_.Clear();  // the kept layer's pixels went with the frame's
    previous_.Clear();
}

void SdlRenderer::DeviceLost() {
    haveFrame_ = false;
    list_.Clear();
    previous_.Clear();
    keptList_.Clear();
    if (kept_) SDL_DestroyTexture(kept_);
    kept_ = nullptr;
    texts_->Clear();
    stretches_->Clear();
    textures_->Clear();
    if (target_) SDL_DestroyTexture(target_);
    target_ = nullptr;
    targetWidth_ = targetHeight_ = 0;
}

}  // namespace engine::sdl
