// Pointer dispatch to interface elements, the drag threshold, the switched-off dispatcher,
// hit areas, the canvas fit and the camera's conversions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Physics2D.h"
#include "engine/ui/Pointer.h"

using namespace engine;

namespace {

struct Handler : Component, IPointerDownHandler, IPointerUpHandler, IBeginDragHandler, IDragHandler, IEndDragHandler {
    std::vector<std::string> log;
    Ref<GameObject> lastRay;
    void OnPointerDown(PointerEventData& e) override {
        log.push_back("down");
        lastRay = e.pointerCurrentRaycast;
    }
    void OnPointerUp(PointerEventData&) override { log.push_back("up"); }
    void OnBeginDrag(PointerEventData&) override { log.push_back("begin"); }
    void OnDrag(PointerEventData&) override { log.push_back("drag"); }
    void OnEndDrag(PointerEventData&) override { log.push_back("end"); }
};

struct PointerTest : ::testing::Test {
    Runtime rt{Runtime::Options{.seed = 3}};
    GameObject* canvas = nullptr;
    EventSystem* events = nullptr;

    void SetUp() override {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->AddComponent<Camera>();
        canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<CanvasScaler>();
        canvas->AddComponent<Canvas>();
        events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        rt.Step(1);
    }
    /// A box of `w` × `h` layout units at the canvas centre plus `pos`, with a hit image.
    GameObject* Box(const std::string& name, Vector2 pos, Vector2 size, GameObject* parent = nullptr) {
        GameObject* g = GameObject::CreateUI(name, parent ? parent : canvas);
        g->rectTransform()->SetAnchoredPosition(pos);
        g->rectTransform()->SetSizeDelta(size);
        g->AddComponent<Image>();
        return g;
    }
    /// Layout units from the top-left corner, as the window reports them.
    void Pointer(InputEvent::Type t, float x, float y) {
        rt.PushInput(InputEvent{t, 0, x, y});
        rt.Step(1);
    }
};

TEST_F(PointerTest, CanvasFillsTheCameraAt192UnitsPerWorldUnit) {
    RectTransform* c = canvas->rectTransform();
    EXPECT_EQ(c->rect().size(), (Vector2{1080, 1920}));
    EXPECT_NEAR(c->localScale().x, 1.0f / 192, 1e-6f);
    // A different screen keeps the width at 1080 (match width) and the camera at 10 units high.
    rt.SetScreenSize(1440, 3200);
    rt.Step(1);
    EXPECT_NEAR(c->rect().width, 1080, 1e-2f);
    EXPECT_NEAR(c->rect().height, 2400, 1e-2f);
    Vector3 top = Camera::main()->ScreenToWorldPoint({720, 3200, 0});
    EXPECT_NEAR(top.y, 5, 1e-4f);
    Vector3 back = Camera::main()->WorldToScreenPoint({1, -2, 0});
    Vector3 again = Camera::main()->ScreenToWorldPoint(back);
    EXPECT_NEAR(again.x, 1, 1e-4f);
    EXPECT_NEAR(again.y, -2, 1e-4f);
}

TEST_F(PointerTest, TopmostRaycastTargetTakesThePressAndBubblesToItsHandler) {
    GameObject* below = Box("below", {0, 0}, {400, 400});
    Handler* hb = below->AddComponent<Handler>();
    GameObject* above = Box("above", {0, 0}, {200, 200});
    Handler* ha = above->AddComponent<Handler>();
    GameObject* inner = Box("inner", {0, 0}, {50, 50}, above);  // no handler: bubbles to "above"
    GameObject* ghost = Box("ghost", {0, 0}, {500, 500});
    ghost->GetComponent<Image>()->raycastTarget = false;  // drawn on top, takes no hits

    Pointer(InputEvent::Type::PointerDown, 540, 960);
    Pointer(InputEvent::Type::PointerUp, 540, 960);
    EXPECT_EQ(ha->log, (std::vector<std::string>{"down", "up"}));
    EXPECT_EQ(ha->lastRay.get(), inner);
    EXPECT_TRUE(hb->log.empty());

    Pointer(InputEvent::Type::PointerDown, 540 + 150, 960);  // only "below" is there
    EXPECT_EQ(hb->log, (std::vector<std::string>{"down"}));
    Pointer(InputEvent::Type::PointerUp, 540 + 150, 960);

    // A group that blocks no hits lets presses through to what lies beneath.
    above->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    Pointer(InputEvent::Type::PointerDown, 540, 960);
    EXPECT_EQ(hb->log.back(), "down");
}

TEST_F(PointerTest, DragStartsOnlyPastTheThreshold) {
    Handler* h = Box("shape", {0, 0}, {300, 300})->AddComponent<Handler>();
    Pointer(InputEvent::Type::PointerDown, 540, 960);
    Pointer(InputEvent::Type::PointerMove, 545, 960);  // 5 px: still a press
    EXPECT_EQ(h->log, (std::vector<std::string>{"down"}));
    Pointer(InputEvent::Type::PointerMove, 560, 960);
    Pointer(InputEvent::Type::PointerMove, 600, 900);
    Pointer(InputEvent::Type::PointerUp, 600, 900);
    EXPECT_EQ(h->log, (std::vector<std::string>{"down", "begin", "drag", "drag", "up", "end"}));
}

TEST_F(PointerTest, ButtonClicksOnlyWhenReleasedOverItAndNotWhenSwitchedOff) {
    GameObject* g = Box("btn", {0, 0}, {200, 100});
    Button* b = g->AddComponent<Button>();
    int clicks = 0;
    b->onClick.AddListener([&] { ++clicks; });
    Pointer(InputEvent::Type::PointerDown, 540, 960);
    Pointer(InputEvent::Type::PointerUp, 540, 960);
    EXPECT_EQ(clicks, 1);
    Pointer(InputEvent::Type::PointerDown, 540, 960);
    Pointer(InputEvent::Type::PointerUp, 900, 200);  // released elsewhere
    EXPECT_EQ(clicks, 1);

    events->SetEnabled(false);  // the touch gate closes
    Pointer(InputEvent::Type::PointerDown, 540, 960);
    Pointer(InputEvent::Type::PointerUp, 540, 960);
    EXPECT_EQ(clicks, 1);
    events->SetEnabled(true);
    b->interactable = false;
    Pointer(InputEvent::Type::PointerDown, 540, 960);
    Pointer(InputEvent::Type::PointerUp, 540, 960);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, TogglesAndSliders) {
    Toggle* t = Box("toggle", {0, 300}, {100, 100})->AddComponent<Toggle>();
    std::vector<bool> seen;
    t->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
    Pointer(InputEvent::Type::PointerDown, 540, 660);
    Pointer(InputEvent::Type::PointerUp, 540, 660);
    EXPECT_EQ(seen, (std::vector<bool>{false}));
    t->SetIsOnWithoutNotify(true);
    EXPECT_EQ(seen.size(), 1u);

    GameObject* sg = Box("slider", {0, -300}, {400, 40});
    Slider* s = sg->AddComponent<Slider>();
    s->maxValue = 10;
    s->wholeNumbers = true;
    Pointer(InputEvent::Type::PointerDown, 540 + 100, 1260);  // three quarters along
    EXPECT_EQ(s->value(), 8);  // 7.5 rounds to a whole number
    s->SetValue(42);
    EXPECT_EQ(s->value(), 10);
}

TEST_F(PointerTest, HitAreasFollowTheirObjects) {
    GameObject* cell = GameObject::CreateUI("cell", canvas);
    cell->rectTransform()->SetAnchoredPosition({192, 0});  // one world unit right of centre
    auto* box = cell->AddComponent<BoxCollider2D>();
    box->size = {96, 96};  // half a world unit across
    EXPECT_EQ(Physics2D::OverlapPoint({1.0f, 0.0f}), box);
    EXPECT_EQ(Physics2D::OverlapPoint({1.3f, 0.0f}), nullptr);
    cell->transform()->SetLocalScale({2, 2, 1});
    EXPECT_EQ(Physics2D::OverlapPoint({1.4f, 0.0f}), box);
    box->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({1.0f, 0.0f}), nullptr);
    box->SetEnabled(true);
    // The later object in hierarchy order lies on top.
    GameObject* over = GameObject::CreateUI("over", canvas);
    over->rectTransform()->SetAnchoredPosition({192, 0});
    auto* top = over->AddComponent<CircleCollider2D>();
    top->radius = 40;
    EXPECT_EQ(Physics2D::OverlapPoint({1.0f, 0.0f}), top);
    EXPECT_EQ(Physics2D::OverlapPointAll({1.0f, 0.0f}).size(), 2u);
}

}  // namespace

namespace {

// A click handler that closes the touch gate (switches the dispatcher off) while the release
// is being dispatched: the press records must outlive the handler.
TEST_F(PointerTest, HandlerSwitchingTheDispatcherOffMidClickIsSafe) {
    Button* b = Box("gate", {0, 0}, {200, 100})->AddComponent<Button>();
    int clicks = 0;
    b->onClick.AddListener([&] {
        ++clicks;
        events->SetEnabled(false);
    });
    Pointer(InputEvent::Type::PointerDown, 540, 960);
    Pointer(InputEvent::Type::PointerUp, 540, 960);
    EXPECT_EQ(clicks, 1);
    events->SetEnabled(true);
    Pointer(InputEvent::Type::PointerDown, 540, 960);
    Pointer(InputEvent::Type::PointerUp, 540, 960);
    EXPECT_EQ(clicks, 2);
}

}  // namespace
