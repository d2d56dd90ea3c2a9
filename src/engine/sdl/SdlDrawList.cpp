/*
 * Records a frame's drawing steps in order and answers questions about them before anything is
 * drawn. Vertices of triangle commands sit together in one array, and each such command points
 * into it by offset and count, so the two vectors must be filled and emptied together. At the end
 * of a frame the renderer asks LastCover where drawing may start, then uses CommonRun and Work to
 * decide whether the opening commands match an earlier frame and are costly enough to keep as a
 * layer.
 */
#include "engine/sdl/SdlDrawList.h"

#include <algorithm>
#include <cstring>

namespace engine::sdl {

namespace {

bool SameBytes(const void* a, const void* b, size_t n) { return std::memcmp(a, b, n) == 0; }

/// Whether a rectangle covers every pixel of the target both as the software renderer
/// places it (corner and size each cut to whole pixels) and as a graphics chip does.
bool Covers(const SDL_FRect& d, int width, int height) {
    // Written as a negated test so that a NaN coordinate counts as not covering.
    if (!(d.x <= 0 && d.y <= 0 && d.x + d.w >= static_cast<float>(width) && d.y + d.h >= static_cast<float>(height)))
        return false;
    // The casts cut toward zero: x = -0.5 and w = 100.5 become 0 and 100, which still reaches the
    // edge of a target 100 wide.
    const long x = static_cast<long>(d.x), y = static_cast<long>(d.y);
    return x + static_cast<long>(d.w) >= width && y + static_cast<long>(d.h) >= height;
}

}  // namespace

void SdlDrawList::Clear() {
    commands_.clear();
    vertices_.clear();
}

void SdlDrawList::AddTriangles(SDL_Texture* texture, uint64_t identity, const SDL_Vertex* vertices, int count) {
    SdlDrawCommand c;
    c.kind = SdlDrawCommand::Kind::Triangles;
    c.texture = texture;
    c.identity = identity;
    // The offset is taken before the insert, so it names the first new vertex. The vertices are
    // copied, so the caller may reuse its buffer at once.
    c.first = static_cast<int>(vertices_.size());
    c.count = count;
    vertices_.insert(vertices_.end(), vertices, vertices + count);
    commands_.push_back(c);
}

void SdlDrawList::Append(const SdlDrawList& other, size_t from, size_t to) {
    for (size_t i = from; i < to && i < other.commands_.size(); ++i) {
        const SdlDrawCommand& c = other.commands_[i];
        if (c.kind == SdlDrawCommand::Kind::Triangles) {
            const size_t at = commands_.size();
            AddTriangles(c.texture, c.identity, other.Vertices(c), c.count);
            // Looked up by index after AddTriangles, whose push_back may have moved the commands.
            // Assigning c brings over the remaining fields, but its offset belongs to the other
            // list: with 6 vertices already here, a command whose first was 12 must keep 6.
            SdlDrawCommand& copy = commands_[at];
            const int first = copy.first;
            copy = c;
            copy.first = first;
        } else {
            commands_.push_back(c);
        }
    }
}

size_t SdlDrawList::LastCover(int width, int height) const {
    for (size_t i = commands_.size(); i-- > 0;) {
        const SdlDrawCommand& c = commands_[i];
        if (c.kind == SdlDrawCommand::Kind::Clear) return i;
        // Triangles are passed over because their dst is never filled in.
        if (c.replace && c.kind != SdlDrawCommand::Kind::Triangles && Covers(c.dst, width, height)) return i;
    }
    return 0;
}

bool SdlDrawList::Same(const SdlDrawCommand& a, const SdlDrawList& other, const SdlDrawCommand& b) const {
    // The counts must match before the vertices are compared, since a.count sets how many bytes
    // are read from both lists. The offsets are left out: equal vertices may sit at different
    // places in each list.
    if (a.kind != b.kind || a.replace != b.replace || a.identity != b.identity || a.count != b.count) return false;
    if (!SameBytes(&a.color, &b.color, sizeof a.color)) return false;
    if (a.kind == SdlDrawCommand::Kind::Triangles)
        return SameBytes(Vertices(a), other.Vertices(b), sizeof(SDL_Vertex) * static_cast<size_t>(a.count));
    if (a.kind == SdlDrawCommand::Kind::Clear) return true;
    return SameBytes(&a.src, &b.src, sizeof a.src) && SameBytes(&a.dst, &b.dst, sizeof a.dst);
}

size_t SdlDrawList::CommonRun(size_t from, const SdlDrawList& other, size_t otherFrom, size_t limit) const {
    size_t n = 0;
    // Stops at the first difference: A B C against A B D gives 2. A caller can tell that the whole
    // other list matched by comparing the result with its size.
    while (n < limit && from + n < commands_.size() && otherFrom + n < other.commands_.size() &&
           Same(commands_[from + n], other, other.commands_[otherFrom + n]))
        ++n;
    return n;
}

bool SdlDrawList::Uses(const SDL_Texture* texture) const {
    // Null is refused first because plain fills hold a null texture and would match it.
    return texture && std::any_of(commands_.begin(), commands_.end(),
                                  [&](const SdlDrawCommand& c) { return c.texture == texture; });
}

double SdlDrawList::Work(size_t from, size_t to, int width, int height) const {
    double work = 0;
    for (size_t i = from; i < to && i < commands_.size(); ++i) {
        const SdlDrawCommand& c = commands_[i];
        double area = 0;
        if (c.kind == SdlDrawCommand::Kind::Clear) {
            area = static_cast<double>(width) * height;
        } else if (c.kind == SdlDrawCommand::Kind::Triangles) {
            float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
            for (const SDL_Vertex* v = Vertices(c); v != Vertices(c) + c.count; ++v)
                x0 = std::min(x0, v->position.x), y0 = std::min(y0, v->position.y),
                x1 = std::max(x1, v->position.x), y1 = std::max(y1, v->position.y);
            // The bounding box stands in for the triangles' true area. Without the count test, an
            // empty command would multiply two negative extents of -2e30 into a huge positive
            // area.
            area = c.count > 0 ? static_cast<double>(x1 - x0) * (y1 - y0) : 0.0;
        } else {
            area = static_cast<double>(c.dst.w) * c.dst.h;
        }
        // An opaque 100 × 50 fill adds 5000, a blended one 15000.
        work += c.replace || c.kind == SdlDrawCommand::Kind::Clear ? area : 3 * area;
    }
    return work;
}

}  // namespace engine::sdl
