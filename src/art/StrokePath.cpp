/*
 * Collects polylines point by point and answers how far a given point lies from them. Edits change
 * only the point lists and raise a dirty flag; the next Distance call flattens the lists into
 * segment records that later calls reuse. That rebuild writes to mutable fields inside a const
 * method, so two threads must not make the first query after an edit at once.
 */
#include "art/StrokePath.h"

#include <algorithm>
#include <cmath>

namespace art {

StrokePath& StrokePath::MoveTo(Vector2 p) {
    lines_.push_back({p});
    dirty_ = true;
    return *this;
}

StrokePath& StrokePath::LineTo(Vector2 p) {
    if (lines_.empty()) return MoveTo(p);
    lines_.back().push_back(p);
    dirty_ = true;
    return *this;
}

StrokePath& StrokePath::Arc(Vector2 centre, float radius, float a0, float a1) {
    // Enough pieces that the chord error stays far below a pixel at sprite sizes.
    int steps = std::max(4, static_cast<int>(std::ceil(std::fabs(a1 - a0) / (engine::kPi / 24))));
    // The end is included, so both angles are sampled: even a tiny arc gets 4 steps and 5 points.
    for (int i = 0; i <= steps; ++i) {
        float a = a0 + (a1 - a0) * static_cast<float>(i) / steps;
        Vector2 p{centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)};
        // On a path that already has points, a straight piece joins the last one to the arc's
        // start.
        if (i == 0 && lines_.empty()) MoveTo(p);
        else LineTo(p);
    }
    return *this;
}

StrokePath& StrokePath::Append(const StrokePath& other) {
    lines_.insert(lines_.end(), other.lines_.begin(), other.lines_.end());
    dirty_ = true;
    return *this;
}

StrokePath StrokePath::Mapped(const std::function<Vector2(Vector2)>& map) const {
    StrokePath out;
    out.lines_ = lines_;
    for (auto& line : out.lines_)
        for (auto& p : line) p = map(p);
    return out;
}

StrokePath StrokePath::Placed(Vector2 offset, float scale) const {
    return Mapped([=](Vector2 p) { return p * scale + offset; });
}

void StrokePath::Rebuild() const {
    pieces_.clear();
    for (const auto& line : lines_) {
        // A lone point becomes a zero-length piece, so it still draws as a round dot.
        if (line.size() == 1) pieces_.push_back({line[0], {0, 0}, 0.0f});
        for (size_t i = 1; i < line.size(); ++i) {
            Vector2 ab = line[i] - line[i - 1];
            float len2 = ab.x * ab.x + ab.y * ab.y;
            // Repeated points store 0 instead of dividing by zero; Distance then measures to `a`.
            pieces_.push_back({line[i - 1], ab, len2 > 0 ? 1.0f / len2 : 0.0f});
        }
    }
    dirty_ = false;
}

float StrokePath::Distance(Vector2 p) const {
    if (dirty_) Rebuild();
    float best = 1e30f;
    for (const Piece& s : pieces_) {
        float px = p.x - s.a.x, py = p.y - s.a.y;
        // Position along the piece, clamped to its ends. From (0,0) to (10,0), point (13,4) gives
        // 1.3, clamped to 1, and distance 5.
        float h = std::clamp((px * s.ab.x + py * s.ab.y) * s.invLen2, 0.0f, 1.0f);
        float dx = px - s.ab.x * h, dy = py - s.ab.y * h;
        best = std::min(best, dx * dx + dy * dy);
    }
    return std::sqrt(best);
}

engine::Rect StrokePath::Bounds() const {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const auto& line : lines_)
        for (Vector2 p : line) {
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
    // No point was seen, so the start values are still crossed.
    if (x0 > x1) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace art
