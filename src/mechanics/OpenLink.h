#pragma once
// Links inside a text label. The label is written with a small markup,
//   Read our <link="https://example.com/privacy">privacy policy</link>.
// which is taken out when the component wakes (the label then shows the plain words); a tap
// on a link's words opens its address with the system's handler.
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"

class OpenLink : public engine::Component, public engine::IPointerClickHandler {
public:
    /// One link: its address and where its words sit in the plain text (bytes, end exclusive).
    struct Link {
        std::string id;
        size_t begin = 0;
        size_t end = 0;
    };

    /// The label that holds the links (the same object's when left empty).
    engine::Ref<engine::Text> text;

    /// Takes the markup out of the label.
    void Awake() override;
    /// Opens the link under the pointer, if any.
    void OnPointerClick(engine::PointerEventData& e) override;

    /// Re-reads the label's markup (after its text was replaced, e.g. by a new language).
    void Refresh();
    /// The link whose words cover byte `offset` of the plain text, or null.
    const Link* LinkAt(size_t offset) const;
    /// The byte of the plain text under a screen point (pixels, origin bottom-left), or npos.
    size_t OffsetAt(engine::Vector2 screenPoint) const;
    const std::vector<Link>& Links() const { return links_; }

    /// Splits marked-up text into plain text and its links. Unclosed or malformed markup is
    /// kept as plain text, so a designer sees the mistake on the screen.
    static std::string Parse(const std::string& marked, std::vector<Link>& links);

private:
    std::vector<Link> links_;
};
