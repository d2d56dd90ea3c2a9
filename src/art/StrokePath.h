#pragma once
// Centre lines made of straight pieces and sampled arcs; drawn by taking the distance to
// the nearest piece, so a path becomes a stroke of any width with round caps and joins.
#include <functional>
#include <vector>

#include "engine/Math.h"

namespace art {

using engine::Vector2;

/// A set of polylines with a fast distance query.
class StrokePath {
public:
    /// Starts a new polyline at `p`.
    StrokePath& MoveTo(Vector2 p);
    /// Extends the current polyline to `p`.
    StrokePath& LineTo(Vector2 p);
    /// Extends the current polyline along a circular arc from angle `a0` to `a1` (radians,
    /// y down, so increasing angles turn clockwise on screen).
    StrokePath& Arc(Vector2 centre, float radius, float a0, float a1);
    /// Adds every polyline of `other` to this path.
    StrokePath& Append(const StrokePath& other);
    /// The same path with every point passed through `map`.
    StrokePath Mapped(const std::function<Vector2(Vector2)>& map) const;
    /// The same path scaled by `scale` about the origin, then moved by `offset`.
    StrokePath Placed(Vector2 offset, float scale) const;
    /// Distance from `p` to the nearest point of the path's centre line.
    float Distance(Vector2 p) const;
    /// Bounding box of the centre line.
    engine::Rect Bounds() const;

private:
    struct Piece {
        Vector2 a, ab;
        float invLen2;
    };
    void Rebuild() const;
    std::vector<std::vector<Vector2>> lines_;
    mutable std::vector<Piece> pieces_;
    mutable bool dirty_ = true;
};

}  // namespace art
