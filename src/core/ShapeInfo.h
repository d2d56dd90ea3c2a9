#pragma once
// One waiting shape as an unfinished game keeps it.
#include <string>

namespace Tessel {

struct ShapeInfo {
    bool isAdvanceShape = false;
    /// Name of the shape's catalogue template; "" for an empty slot.
    std::string shapeName;
    /// Degrees about the screen axis, 0 ≤ value < 360.
    float shapeRotation = 0;

    ShapeInfo() = default;
    /// Copies the three values.
    ShapeInfo(bool _isAdvanceShape, std::string _shapeName, float _shapeRotation)
        : isAdvanceShape(_isAdvanceShape), shapeName(std::move(_shapeName)), shapeRotation(_shapeRotation) {}
};

}  // namespace Tessel
