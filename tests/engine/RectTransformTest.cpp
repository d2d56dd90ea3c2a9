// Layout-box maths and world positions through the hierarchy.
#include <gtest/gtest.h>

#include "engine/Engine.h"

using namespace engine;

namespace {

// Checks how a child's anchors, pivot and offsets turn into a local position, a rect and a world
// placement. The fixture builds a fresh parent box before each test and Child hangs a new element
// under it, so the expected numbers follow from that 400 by 200 box centred on its pivot. One test
// resizes the parent, another moves, turns and scales it.
struct RectTest : ::testing::Test {
    Runtime rt;
    RectTransform* parent = nullptr;
    void SetUp() override {
        parent = GameObject::CreateUI("parent")->rectTransform();
        parent->SetSizeDelta({400, 200});  // box from (-200,-100) to (200,100)
    }
    RectTransform* Child() { return GameObject::CreateUI("child", parent->gameObject())->rectTransform(); }
};

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

TEST_F(RectTest, PointAnchorsPlaceThePivot) {
    struct Case {
        Vector2 anchor, pivot, anchored;
        Vector3 local;
        Rect rect;
    };
    // The local position is the anchor's point on the parent box plus the anchored position. In
    // the second row anchor (0, 1) is (-200, 100), and adding (10, -20) gives (-190, 80). The rect
    // is measured from the pivot, so pivot (0, 1) puts the 100 by 100 box at x 0 and y -100.
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0, 0}, {-50, -50, 100, 100}},
        {{0, 1}, {0, 1}, {10, -20}, {-190, 80, 0}, {0, -100, 100, 100}},      // top-left corner
        {{1, 0}, {1, 0}, {0, 0}, {200, -100, 0}, {-100, 0, 100, 100}},        // bottom-right
        {{0.5f, 0}, {0.5f, 0.5f}, {0, 30}, {0, -70, 0}, {-50, -50, 100, 100}},
    };
    for (const Case& c : cases) {
        RectTransform* r = Child();
        r->SetAnchors(c.anchor, c.anchor);
        r->SetPivot(c.pivot);
        r->SetAnchoredPosition(c.anchored);
        ExpectNear(r->localPosition(), c.local);
        EXPECT_EQ(r->rect(), c.rect);
        // Setting the local position back gives the same anchored position.
        r->SetLocalPosition(c.local);
        EXPECT_NEAR(r->anchoredPosition().x, c.anchored.x, 1e-3f);
        EXPECT_NEAR(r->anchoredPosition().y, c.anchored.y, 1e-3f);
    }
}

TEST_F(RectTest, StretchedAnchorsAndOffsets) {
    RectTransform* r = Child();
    r->SetAnchors({0, 0}, {1, 1});
    r->SetSizeDelta({-40, -20});  // 20 and 10 in from every edge
    EXPECT_EQ(r->rect(), (Rect{-180, -90, 360, 180}));
    EXPECT_EQ(r->offsetMin(), (Vector2{20, 10}));
    EXPECT_EQ(r->offsetMax(), (Vector2{-20, -10}));
    r->SetOffsetMin({0, 0});
    // This takes 50 off the top: the box runs from y -100 to 50, so its height is 150 and its
    // centre, where the pivot sits, is at -25.
    r->SetOffsetMax({0, -50});
    EXPECT_EQ(r->rect().size(), (Vector2{400, 150}));
    ExpectNear(r->localPosition(), {0, -25, 0});
    // Resizing the parent carries stretched children along.
    parent->SetSizeDelta({800, 200});
    EXPECT_EQ(r->rect().size(), (Vector2{800, 150}));
    // The anchors still span 800, so a width of 100 needs a size delta of -700.
    r->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_EQ(r->rect().width, 100);
}

// A box once read follows every change on the way up: the grandparent's size (through a
// stretched child), its own anchors, and a move under another parent.
TEST_F(RectTest, BoxesFollowChangesAboveThemAfterBeingRead) {
    RectTransform* middle = Child();
    middle->Stretch();
    RectTransform* leaf = GameObject::CreateUI("leaf", middle->gameObject())->rectTransform();
    leaf->SetAnchors({0, 0}, {0.5f, 1});
    leaf->SetSizeDelta({0, 0});
    EXPECT_EQ(leaf->rect().size(), (Vector2{200, 200}));
    parent->SetSizeDelta({600, 100});
    EXPECT_EQ(leaf->rect().size(), (Vector2{300, 100}));
    middle->SetAnchors({0, 0}, {0.5f, 1});
    EXPECT_EQ(leaf->rect().size(), (Vector2{150, 100}));
    RectTransform* other = GameObject::CreateUI("other")->rectTransform();
    other->SetSizeDelta({40, 80});
    middle->gameObject()->SetParent(other->gameObject(), false);
    EXPECT_EQ(leaf->rect().size(), (Vector2{10, 80}));
}

TEST_F(RectTest, WorldPositionThroughRotatedAndScaledParents) {
    parent->SetLocalPosition({100, 0, 0});
    parent->SetLocalEulerAngles({0, 0, 90});
    parent->SetLocalScale({2, 2, 1});
    RectTransform* r = Child();
    r->SetAnchoredPosition({10, 0});
    // (10, 0) scaled by 2 and turned a quarter: (0, 20), then moved by (100, 0).
    ExpectNear(r->position(), {100, 20, 0});
    ExpectNear(r->InverseTransformPoint(r->position()), {0, 0, 0});
    r->SetPosition({100, 0, 0});
    ExpectNear(r->localPosition(), {0, 0, 0});
    Vector3 corners[4];
    r->SetSizeDelta({10, 10});
    r->GetWorldCorners(corners);
    // (-5, -5) becomes (-10, -10) by the scale, (10, -10) by the quarter turn, then (110, -10).
    ExpectNear(corners[0], {110, -10, 0});  // bottom-left (-5,-5) → scaled, turned, moved
    EXPECT_NEAR(r->worldRotationZ(), 90, 1e-4f);
    EXPECT_EQ(r->lossyScale(), (Vector3{2, 2, 1}));

    // Reparenting keeps the world placement.
    GameObject* other = GameObject::Create("other");
    other->transform()->SetLocalPosition({-50, 0, 0});
    Vector3 before = r->position();
    // The new parent is neither turned nor scaled, so the child's own local values must take on
    // the old parent's turn and scale.
    r->gameObject()->SetParent(other, true);
    ExpectNear(r->position(), before);
    EXPECT_NEAR(r->worldRotationZ(), 90, 1e-4f);
}

}  // namespace
