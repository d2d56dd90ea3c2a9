// Every control a player can press on every screen is big enough for a finger, and no two of
// them share ground (a press there would land on whichever is drawn on top).
//
// Sizes are in dp, the unit of phone interface guidelines (48 dp is the smallest comfortable
// target). The interface is laid out on a canvas 1080 units wide that, in portrait, is matched
// to the window's width; a phone is 360 dp wide, so one dp is 1080 / 360 = 3 canvas units and
// 48 dp is 144 units. The window here is 360 × 640 pixels: the phone at one pixel per dp.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ScreenTour.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Pointer.h"

using namespace engine;
using tessel::looks::CanvasRect;
using tessel::looks::LookHost;

namespace {

constexpr float kCanvasUnitsPerDp = 1080.0f / 360.0f;
constexpr float kMinTouchDp = 48;

/// A control: what receives the press, and the areas (canvas units) where a press reaches it.
struct Control {
    GameObject* object = nullptr;
    std::vector<Rect> areas;
};

/// The object a press on `hit` goes to: the nearest with a press handler, else with a click handler.
GameObject* PressTarget(GameObject* hit) {
    for (GameObject* g = hit; g; g = g->parent())
        for (auto& c : g->components())
            if (dynamic_cast<IPointerDownHandler*>(c.get())) return g;
    for (GameObject* g = hit; g; g = g->parent())
        for (auto& c : g->components())
            if (dynamic_cast<IPointerClickHandler*>(c.get())) return g;
    return nullptr;
}

GameObject* RootOf(GameObject* g) {
    while (g->parent()) g = g->parent();
    return g;
}

/// Whether a press somewhere on `area` of `control` reaches it (nothing drawn over all of it).
bool Reachable(GameObject* control, const Rect& area) {
    const Camera* cam = Camera::main();
    const RectTransform* canvas = RootOf(control)->rectTransform();
    for (int i = 1; i < 6; ++i)
        for (int j = 1; j < 6; ++j) {
            const Vector3 local{area.x + area.width * i / 6, area.y + area.height * j / 6, 0};
            const Vector3 screen = cam->WorldToScreenPoint(canvas->TransformPoint(local));
            if (PressTarget(EventSystem::RaycastTop({screen.x, screen.y})) == control) return true;
        }
    return false;
}

bool Pressable(GameObject* g) {
    if (auto* b = g->GetComponent<Button>()) return b->IsInteractable();
    if (auto* t = g->GetComponent<Toggle>()) return t->interactable && t->isActiveAndEnabled();
    return false;
}

/// Every control a press can reach now, with its areas.
std::vector<Control> ReachableControls(Scene& scene) {
    std::vector<Control> controls;
    for (const auto& root : scene.roots())
        for (Graphic* g : root->GetComponentsInChildren<Graphic>()) {
            if (!g->raycastTarget || !g->isActiveAndEnabled() || !g->rectTransform()) continue;
            GameObject* target = PressTarget(g->gameObject());
            if (!target || !Pressable(target)) continue;
            auto it = std::find_if(controls.begin(), controls.end(), [&](const Control& c) { return c.object == target; });
            if (it == controls.end()) it = controls.insert(controls.end(), Control{target, {}});
            it->areas.push_back(CanvasRect(g->rectTransform()));
        }
    std::erase_if(controls, [](const Control& c) {
        return std::none_of(c.areas.begin(), c.areas.end(), [&](const Rect& a) { return Reachable(c.object, a); });
    });
    return controls;
}

std::string PathOf(const GameObject* g) {
    std::string path = g->name;
    for (const GameObject* p = g->parent(); p && p->parent(); p = p->parent()) path = p->name + "/" + path;
    return path;
}

bool Overlap(const Rect& a, const Rect& b) {
    constexpr float slack = 0.5f;  // boxes that only touch share no ground
    return std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x) > slack &&
           std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y) > slack;
}

void ExpectFingerSized(const std::string& screen, const std::vector<Control>& controls) {
    for (const Control& c : controls) {
        Rect best{};
        for (const Rect& a : c.areas)
            if (std::min(a.width, a.height) > std::min(best.width, best.height)) best = a;
        EXPECT_GE(std::min(best.width, best.height) / kCanvasUnitsPerDp, kMinTouchDp - 0.01f)
            << screen << ": " << PathOf(c.object) << " is " << best.width / kCanvasUnitsPerDp << " × "
            << best.height / kCanvasUnitsPerDp << " dp";
    }
}

bool ShareGround(const Control& a, const Control& b) {
    for (const Rect& x : a.areas)
        for (const Rect& y : b.areas)
            if (Overlap(x, y)) return true;
    return false;
}

/// Controls side by side share no ground. One nested in another (a bonus's buy pill on its
/// button) sits on top of it by design: a press there is meant for the inner one.
void ExpectApart(const std::string& screen, const std::vector<Control>& controls) {
    for (size_t i = 0; i < controls.size(); ++i)
        for (size_t j = i + 1; j < controls.size(); ++j)
            EXPECT_TRUE(controls[i].object->IsChildOf(controls[j].object) || controls[j].object->IsChildOf(controls[i].object) ||
                        !ShareGround(controls[i], controls[j]))
                << screen << ": " << PathOf(controls[i].object) << " and " << PathOf(controls[j].object) << " overlap";
}

TEST(TouchTargets, EveryControlOnEveryScreenIsFingerSizedAndApart) {
    LookHost host(360, 640);
    ASSERT_TRUE(host.ok()) << host.error();
    int screens = 0, withControls = 0;
    tessel::looks::TourEveryScreen(
        host,
        [&](GameObject*, const std::string& name) {
            ++screens;
            const std::vector<Control> controls = ReachableControls(host.runtime().scene());
            withControls += controls.empty() ? 0 : 1;
            ExpectFingerSized(name, controls);
            ExpectApart(name, controls);
        },
        true);
    EXPECT_GE(screens, 20) << "the tour stopped early";
    // Only the tutorial's first moves (with and without its line pop-up) have nothing to press but the shape.
    EXPECT_EQ(withControls, screens - 2) << "controls were not found";
}

}  // namespace
