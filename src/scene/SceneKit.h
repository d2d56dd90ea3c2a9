#pragma once
// Building blocks for writing scenes as code: boxes, themed images and texts, buttons.
// Every colour a player sees should come from the theme through a colour tag, so that the
// whole screen follows a theme change; pass "" only for colours that never change.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"

namespace tessel::scene::kit {

/// Where a box sits in its parent: anchors, pivot, anchored position and size delta.
struct Box {
    engine::Vector2 anchorMin{0.5f, 0.5f};
    engine::Vector2 anchorMax{0.5f, 0.5f};
    engine::Vector2 pos{0, 0};
    engine::Vector2 size{100, 100};
    engine::Vector2 pivot{0.5f, 0.5f};
};

/// A box of `size` whose pivot (default: its centre) sits at `pos` from the `anchor` point.
Box At(engine::Vector2 pos, engine::Vector2 size, engine::Vector2 anchor = {0.5f, 0.5f},
       engine::Vector2 pivot = {0.5f, 0.5f});
/// A box stretched over the parent, inset by the given margins.
Box Fill(float left = 0, float right = 0, float top = 0, float bottom = 0);

/// An empty interface object placed by `box`.
engine::GameObject* Node(engine::GameObject* parent, const std::string& name, const Box& box);

/// A pop-up's animations: its `card` grows in with a small overshoot as `screen` opens ("Open")
/// and the whole screen fades out over the 0.3 s of "Close"; both on real time, so a paused
/// game does not hold them.
void AddOpenClose(engine::GameObject* screen, engine::GameObject* card);

/// Makes `go`'s text the localised text of `tag`, following later language changes.
void Localize(engine::GameObject* go, const std::string& tag);
/// Places an existing interface object by `box`.
void Place(engine::GameObject* go, const Box& box);

/// Adds an image with a sprite from the art registry, its colour from `colorTag` (theme).
/// Sprites with borders are drawn sliced.
engine::Image* AddImage(engine::GameObject* go, const std::string& sprite, const std::string& colorTag = "",
                        bool raycastTarget = false);
/// The type scale, in canvas units: one size for each role a text plays, so that the same
/// role reads the same on every screen. A text keeps its size: a translation too long for its
/// box is shortened or wrapped in the language file, never shrunk on its own.
namespace type {
inline constexpr float kSmall = 30;    ///< fine print
inline constexpr float kCaption = 34;  ///< captions over values, badges, small buttons
inline constexpr float kLabel = 40;    ///< secondary lines, hints, short labels
inline constexpr float kBody = 46;     ///< messages, rows, names, values
inline constexpr float kButton = 54;   ///< the labels of wide buttons, banners
inline constexpr float kHeading = 64;  ///< headers of cards and screens
inline constexpr float kTitle = 78;    ///< the title of a pop-up
inline constexpr float kPopup = 110;   ///< the pop-ups over the board
inline constexpr float kScore = 128;   ///< the score
inline constexpr float kHero = 170;    ///< the game's name
inline constexpr float kAll[] = {kSmall, kCaption, kLabel, kBody, kButton, kHeading, kTitle, kPopup, kScore, kHero};
}  // namespace type

/// Adds a text label; its colour from `colorTag`; its size one of the type scale's.
engine::Text* AddText(engine::GameObject* go, const std::string& text, float fontSize, const std::string& colorTag,
                      engine::Text::Align align = engine::Text::Align::MiddleCenter, bool bold = false);
/// Themes an image or a text through a colour tag (replacing any it had).
void SetColorTag(engine::Image* image, const std::string& colorTag);
void SetColorTag(engine::Text* text, const std::string& colorTag);
/// Themes an image's sprite through a sprite tag.
void SetSpriteTag(engine::Image* image, const std::string& spriteTag);

/// An object with an image.
engine::GameObject* ImageNode(engine::GameObject* parent, const std::string& name, const Box& box,
                              const std::string& sprite, const std::string& colorTag = "");
/// An object with a text.
engine::GameObject* TextNode(engine::GameObject* parent, const std::string& name, const Box& box,
                             const std::string& text, float fontSize, const std::string& colorTag,
                             engine::Text::Align align = engine::Text::Align::MiddleCenter, bool bold = false);
/// A pressable object: an image that takes hits and a button calling `onClick`.
engine::Button* ButtonNode(engine::GameObject* parent, const std::string& name, const Box& box,
                           const std::string& sprite, const std::string& colorTag, std::function<void()> onClick);
/// A button with an icon centred on it (`iconScale` of the button's smaller side).
engine::Button* IconButton(engine::GameObject* parent, const std::string& name, const Box& box,
                           const std::string& sprite, const std::string& colorTag, const std::string& icon,
                           const std::string& iconColorTag, std::function<void()> onClick, float iconScale = 0.6f);

/// A cell's two multiplier badges: the free cell's in the middle of `freeParent`, the block's
/// in the lower right corner of `blockParent` (hidden until a block sits there); returns them
/// in that order.
std::pair<engine::GameObject*, engine::GameObject*> MultiplierBadges(engine::GameObject* freeParent,
                                                                     engine::GameObject* blockParent);
/// The multiplier pictures, ×1 to ×6 and then a cell without one. The starting ×1 is a quiet
/// dot, not a number on every cell; a raised multiplier is a coloured, numbered badge.
std::vector<engine::SpriteRef> MultiplierPictures();

/// Canvas units of the smallest target a finger hits reliably, 48 dp: on a phone 360 dp wide
/// the canvas (1080 units, matched to the width in portrait) takes 3 units a dp.
inline constexpr float kMinTouch = 144;
/// Gives every button and toggle under `root` smaller than kMinTouch an invisible hit area of
/// that size around its middle (its art stays as drawn), beneath any control nested in it.
/// Call once a part is built, and on a
/// template's root when it is built, so the area sizes follow the final layout.
void GrowTouchTargets(engine::GameObject* root);

/// A pop-up's dim layer: the first child of `screen`, over the whole window even past the
/// sides of a letterboxed column, taking every press so nothing under the pop-up reacts.
engine::GameObject* Dimmer(engine::GameObject* screen);

/// A pop-up's body: the dim layer, then a shadowed card `width` × `height`, `y` above the
/// middle, that opens and closes with the screen; returns the card to fill.
engine::GameObject* ShadowedCard(engine::GameObject* screen, float width, float height, float y = 0);

}  // namespace tessel::scene::kit
