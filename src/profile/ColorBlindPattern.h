#pragma once
// The pattern overlay of one block image (a board cell's block, a shape's block): it shows the
// pattern of the block colour its image shows, while the colour-blind aid is on.
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Media.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace Tessel {

class ColorBlindPattern : public engine::Component {
public:
    ColorBlindPattern() = default;
    /// A copy (a copied shape) listens on its own once enabled.
    ColorBlindPattern(const ColorBlindPattern& o) : Component(o) {}

    /// Adds an overlay filling `blockImage`'s object, drawn over it; returns the overlay.
    static ColorBlindPattern* AttachTo(engine::GameObject* blockImage);

    /// Takes the switch's state and listens for changes.
    void OnEnable() override;
    void OnDisable() override;
    /// Follows the block image: its sprite (so its colour tag), whether it shows, its opacity.
    void LateUpdate() override;

    /// The block sprite tag the overlay follows now; empty when it shows no colour.
    const std::string& FollowedTag() const { return tag_; }
    /// Whether the overlay draws a pattern this frame.
    bool Showing() const;

private:
    bool on_ = false;
    const engine::Sprite* seen_ = nullptr;  // the block sprite last looked at (compared, never read)
    std::string tag_;
    engine::Connection changed_;

    engine::Image* Host() const;
    engine::Image* Overlay() const;
    void Follow(engine::Image* host);
};

}  // namespace Tessel
