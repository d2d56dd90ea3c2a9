#pragma once
// Drawable interface elements: images and texts placed by their RectTransform.
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Media.h"

namespace engine {

class Graphic : public Component {
public:
    Color color = Color::white();
    /// A multiplier a control applies while pressed or disabled, kept apart from `color`
    /// so that themes and tweens can own the colour.
    Color tint = Color::white();
    /// Takes pointer hits (the topmost such element under the pointer receives the press).
    bool raycastTarget = true;

    void SetColor(Color c) { color = c; }
    /// Alpha of this element times the alpha of every opacity group above it.
    float EffectiveAlpha() const;
    /// Whether a screen point (pixels, origin bottom-left) falls inside the element's box.
    bool ContainsScreenPoint(Vector2 screen) const;
};

class Image : public Graphic {
public:
    Image() { SetDrawKind(DrawKind::Image); }
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    SpriteRef sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    bool preserveAspect = false;

    void SetSprite(SpriteRef s) { sprite = std::move(s); }
    /// Sizes the box to the sprite's pixel size.
    void SetNativeSize();
};

/// A label laid out in its box.
class Text : public Graphic {
public:
    enum class Align { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

    std::string text;
    float fontSize = 48;  ///< layout units
    bool bold = false;
    Align alignment = Align::MiddleCenter;
    bool wrap = true;
    /// Shrinks the font (down to minFontSize) until the text fits its box.
    bool bestFit = false;
    float minFontSize = 16;
    float lineSpacing = 1;

    Text() {
        raycastTarget = false;
        SetDrawKind(DrawKind::Text);
    }
    void SetText(const std::string& t) { text = t; }
};

/// Opacity and hit control over a whole subtree.
class CanvasGroup : public Component {
public:
    CanvasGroup() { SetDrawKind(DrawKind::Group); }
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

/// A sprite drawn in world space, sized by the sprite's pixels per unit.
class SpriteRenderer : public Component {
public:
    SpriteRenderer() { SetDrawKind(DrawKind::Sprite); }
    SpriteRef sprite;
    Color color = Color::white();
    int sortingOrder = 0;
    bool flipX = false, flipY = false;
};

/// A label drawn in world space.
class TextMesh : public Component {
public:
    TextMesh() { SetDrawKind(DrawKind::TextMesh); }
    std::string text;
    Color color = Color::white();
    float characterSize = 0.1f;  ///< world units per font pixel
    float fontSize = 48;
    bool bold = false;
    Text::Align anchor = Text::Align::MiddleCenter;
};

}  // namespace engine
