#pragma once
// 2D hit areas and the point query over them.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Collider2D : public Component {
public:
    Vector2 offset{0, 0};
    /// Whether a world point falls inside the area.
    virtual bool OverlapPoint(Vector2 world) const = 0;
    void OnEnable() override;
    void OnDisable() override;
};

/// A rectangle in the object's local space (so it turns and scales with the object).
class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1, 1};
    bool OverlapPoint(Vector2 world) const override;
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;
    bool OverlapPoint(Vector2 world) const override;
};

class Physics2D {
public:
    /// The topmost (last in hierarchy order) active, enabled area containing the point, or null.
    static Collider2D* OverlapPoint(Vector2 world);
    /// Every such area, in hierarchy order.
    static std::vector<Collider2D*> OverlapPointAll(Vector2 world);
};

}  // namespace engine
