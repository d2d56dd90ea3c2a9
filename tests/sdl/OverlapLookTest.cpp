// No text, badge, tip or pill box sits on a drawn element of another screen or panel, but for a
// short list of pairs that are meant to sit together (a tip over the board). A box left under a
// pop-up's dim layer is the pop-up's business only when it floats (the tip): it must then be
// hidden whole by the card or stay clear of it, never stick out from under its edge.
//
// A panel is a screen's own child (the game screen's header, board, tray; the home screen's
// title, play button, board sizes ...); a screen is a child of the interface canvas.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ScreenTour.h"
#include "engine/ui/Layout.h"

using namespace engine;
using tessel::looks::Drawn;
using tessel::looks::LookHost;

namespace {

/// Panels that sit on each other by design.
const std::set<std::pair<std::string, std::string>> kMeantTogether = {
    {"TipView/TipContent", "GamePlay/Board"},         // a tip floats over the board
    {"GamePlay/LevelBanners", "GamePlay/Board"},      // "Level complete!" over the frozen board
    {"GamePlay/BonusHint", "GamePlay/ShapeTray"},     // the bonus hint over the tray it explains
};

/// Wrapper objects whose children are the panels.
bool IsWrapper(const GameObject* g) { return g->name == "Content"; }

/// The panel an object belongs to, as "Screen/Panel".
std::string PanelOf(GameObject* g) {
    std::vector<GameObject*> chain;
    for (GameObject* p = g; p && p->parent(); p = p->parent()) chain.push_back(p);
    std::reverse(chain.begin(), chain.end());  // the canvas's child first
    std::string name;
    for (size_t i = 0; i < chain.size(); ++i) {
        name += (i ? "/" : "") + chain[i]->name;
        if (i >= 1 && !IsWrapper(chain[i])) break;
    }
    return name;
}

/// A shadow or a glow is a soft edge around an element, not one.
bool IsSoftEdge(const Drawn& d) {
    const std::string& name = d.graphic->gameObject()->name;
    return name == "Shadow" || name == "BoardShadow" || name == "Glow";
}
bool IsBehind(const Drawn& d) { return tessel::looks::IsBackdrop(d) || IsSoftEdge(d); }
using tessel::looks::IsDimmer;

/// The tip and the gem balance float over whatever screen is open.
bool IsFloating(const std::string& panel) { return panel.rfind("TipView/", 0) == 0 || panel.rfind("GemsLayer/", 0) == 0; }

/// A box to keep apart: a text, a multiplier or count badge, the tip or the gem pill.
bool IsBox(const Drawn& d) {
    const GameObject* g = d.graphic->gameObject();
    if (dynamic_cast<Text*>(d.graphic)) return true;
    return g->name == "TipContent" || g->name == "Bubble" || g->name == "CurrencyBalanceButton" ||
           g->name.rfind("img-mult-", 0) == 0 || g->name == "CountBadge";
}

float Shared(const Rect& a, const Rect& b) {
    const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return w > 1 && h > 1 ? w * h : 0;
}

bool Inside(const Rect& in, const Rect& out) {
    return in.x >= out.x - 0.5f && in.y >= out.y - 0.5f && in.x + in.width <= out.x + out.width + 0.5f &&
           in.y + in.height <= out.y + out.height + 0.5f;
}

bool MeantTogether(const std::string& a, const std::string& b) {
    return kMeantTogether.count({a, b}) || kMeantTogether.count({b, a});
}

void ExpectApart(const std::string& shot, const std::vector<Drawn>& drawn, std::set<std::string>& reported) {
    // Everything before the last dim layer lies under the pop-up on top; everything before the
    // last opaque backdrop is hidden by it.
    size_t top = 0, hiddenBelow = 0;
    for (size_t i = 0; i < drawn.size(); ++i) {
        if (IsDimmer(drawn[i])) top = i + 1;
        else if (tessel::looks::IsBackdrop(drawn[i]) && drawn[i].alpha > 0.99f) top = hiddenBelow = i + 1;
    }
    std::vector<std::string> panels;
    for (const Drawn& d : drawn) panels.push_back(PanelOf(d.graphic->gameObject()));

    auto report = [&](size_t i, size_t j, const char* how) {
        const std::string key = shot + panels[i] + drawn[i].graphic->gameObject()->name + panels[j];
        if (!reported.insert(key).second) return;
        ADD_FAILURE() << shot << ": " << drawn[i].graphic->gameObject()->name << " of " << panels[i] << " " << how << " "
                      << drawn[j].graphic->gameObject()->name << " of " << panels[j];
    };
    for (size_t i = 0; i < drawn.size(); ++i) {
        if (!IsBox(drawn[i]) || drawn[i].alpha < 0.05f) continue;
        if (i < hiddenBelow) continue;
        if (i < top) {
            // Under the pop-up: a floating box is hidden whole by one opaque element above, or clear of them all.
            if (!IsFloating(panels[i])) continue;
            bool hidden = false;
            size_t touched = drawn.size();
            for (size_t j = top; j < drawn.size(); ++j) {
                if (IsBehind(drawn[j]) || Shared(drawn[i].box, drawn[j].box) == 0) continue;
                if (drawn[j].alpha > 0.99f && Inside(drawn[i].box, drawn[j].box)) hidden = true;
                else if (touched == drawn.size()) touched = j;
            }
            if (!hidden && touched < drawn.size()) report(i, touched, "sticks out from under");
            continue;
        }
        // A floating box over a pop-up is checked against what lies under the pop-up too: the
        // balance must not sit on the game's multiplier panel dimmed behind a rescue card.
        for (size_t j = IsFloating(panels[i]) ? hiddenBelow : top; j < drawn.size(); ++j) {
            if (i == j || IsBehind(drawn[j]) || IsDimmer(drawn[j]) || drawn[j].alpha < 0.05f) continue;
            if (panels[i] == panels[j] || MeantTogether(panels[i], panels[j])) continue;
            if (Shared(drawn[i].box, drawn[j].box) > 0) report(i, j, "overlaps");
        }
    }
}

TEST(Overlaps, NoBoxSitsOnAnotherPanelOnAnyScreen) {
    LookHost host(540, 960);
    ASSERT_TRUE(host.ok()) << host.error();
    std::set<std::string> reported;
    int screens = 0;
    tessel::looks::TourEveryScreen(
        host,
        [&](GameObject*, const std::string& name) {
            ++screens;
            ExpectApart(name, tessel::looks::DrawnElements(host.runtime().scene()), reported);
        },
        true);
    EXPECT_GE(screens, 20) << "the tour stopped early";
}

}  // namespace
