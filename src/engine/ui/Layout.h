#pragma once
// Canvases, the canvas scaler, the camera and grid layouts.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

/// Root of an interface tree. The canvas fills the main camera's view: its box is sized by
/// its CanvasScaler in layout units, and its scale maps layout units to world units.
class Canvas : public Component {
public:
    int sortingOrder = 0;
    /// Layout units per screen pixel on the current screen (set by the scaler).
    float scaleFactor = 1;
    void LateUpdate() override;
    /// Places and sizes the canvas for the current screen (also called by the scaler).
    void Fit();
    /// The whole camera view in this canvas's layout units (wider than its box when the
    /// scaler keeps a letterboxed column).
    Vector2 ViewSize() const;
};

/// Fits a reference layout to any screen: layout units per pixel blend width and height matching.
class CanvasScaler : public Component {
public:
    Vector2 referenceResolution{1080, 1920};
    /// 0 matches the width, 1 the height; in between blends them logarithmically.
    float matchWidthOrHeight = 0;
    /// Widest box (width / height) the canvas takes; on wider screens the canvas is a centred
    /// column of this aspect and the rest of the view is left to backgrounds. 0: no limit.
    float maxAspect = 0;
    /// Scale factor for a screen of `w` × `h` pixels.
    float ScaleFactorFor(float w, float h) const;
};

/// Stretches an object over the whole camera view, past its root canvas's box when that box
/// is a letterboxed column (screen backgrounds). Its parent is to fill the canvas's box.
class FillView : public Component {
public:
    void Awake() override { Apply(); }
    void LateUpdate() override { Apply(); }
    void Apply();
};

/// An orthographic camera looking down the z axis.
class Camera : public Component {
public:
    float orthographicSize = 5;  ///< half the view height in world units
    Color backgroundColor = Color::RGBA8(20, 24, 36);
    /// Normalised viewport within the screen (letterboxing).
    Rect viewport{0, 0, 1, 1};

    /// The camera tagged as main: the first enabled camera of the scene.
    static Camera* main();
    /// Screen pixels (origin bottom-left) → world point at z = 0.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    /// Screen rectangle the camera draws into, in pixels.
    Rect PixelRect() const;
    float aspect() const;
};

/// Lays its active children out in a grid of equal cells.
class GridLayoutGroup : public Component {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
    /// 0..1 fractions: where the block of cells sits when smaller than the box (0.5 centres).
    Vector2 childAlignment{0.5f, 1.0f};

    void LateUpdate() override { SetLayout(); }
    /// Places the children now.
    void SetLayout();
};

}  // namespace engine
