#pragma once
// A tip bubble: a short text shown at a chosen place of the screen, hidden again after a
// while. One bubble serves every tip; a new tip replaces the one showing.
#include <string>

#include "engine/Engine.h"
#include "engine/Event.h"
#include "engine/ui/Graphic.h"

namespace Tessel {

class TipView : public engine::Component {
public:
    /// The rectangle that is positioned.
    engine::Ref<engine::RectTransform> tipContent;
    /// The tip's text.
    engine::Ref<engine::Text> txtTip;

    TipView() = default;
    /// A copy follows the language on its own once shown.
    TipView(const TipView& o) : Component(o), tipContent(o.tipContent), txtTip(o.txtTip) {}
    TipView& operator=(const TipView&) = delete;

    /// Places the bubble at `tipPosition` from `anchor` (anchors and pivot), shows `tipText`, and
    /// cancels a pending hide.
    void ShowTipAtPosition(engine::Vector2 tipPosition, engine::Vector2 anchor, const std::string& tipText);
    /// The same, then hides the bubble after `duration` seconds.
    void ShowTipAtPosition(engine::Vector2 tipPosition, engine::Vector2 anchor, const std::string& tipText, float duration);
    /// Hides the bubble (with its closing animation when it has one).
    void Hide();
    /// Keeps the text that of the language text `textId` while shown, so a tip shown before
    /// the language file is loaded (or across a language change) reads right; "" stops it.
    void FollowTextTag(const std::string& textId);

    /// Follows the language while shown.
    void OnEnable() override;
    /// Stops following the language.
    void OnDisable() override;

private:
    void ApplyTextTag();

    std::string textId_;
    engine::Connections language_;
};

}  // namespace Tessel
