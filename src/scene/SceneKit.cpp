/*
 * Builds interface objects from a box, a parent and names of art and theme tags. Node makes and
 * places an object, and the image, text and button builders add components to it, passing
 * non-empty colour tags through PutTag, which applies them at once. The pop-up helpers stack a dim
 * layer, a shadow and a card, then attach the opening and closing clips to the screen.
 * GrowTouchTargets works on a finished tree, because it measures what has already been laid out.
 */
#include "scene/SceneKit.h"

#include <algorithm>
#include <vector>

#include "engine/Resources.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "profile/ImageColorTag.h"
#include "profile/LocalizedText.h"
#include "profile/ImageSpriteTag.h"
#include "profile/TextColorTag.h"

namespace tessel::scene::kit {

using namespace engine;

Box At(Vector2 pos, Vector2 size, Vector2 anchor, Vector2 pivot) { return Box{anchor, anchor, pos, size, pivot}; }

Box Fill(float left, float right, float top, float bottom) {
    // Stretched: the size delta shrinks the box by both margins; the position centres it.
    Box b;
    b.anchorMin = {0, 0};
    b.anchorMax = {1, 1};
    b.size = {-(left + right), -(top + bottom)};
    // With y pointing up, a larger top margin moves the centre down. Fill(10, 30) in a parent 200
    // wide gives size -40 and position -10, so the box runs from -90 to 70. Negative margins make
    // it larger than the parent.
    b.pos = {(left - right) / 2, (bottom - top) / 2};
    return b;
}

void Place(GameObject* go, const Box& box) {
    RectTransform* rt = go->rectTransform();
    if (!rt) return;
    rt->SetAnchors(box.anchorMin, box.anchorMax);
    rt->SetPivot(box.pivot);
    rt->SetSizeDelta(box.size);
    rt->SetAnchoredPosition(box.pos);
}

GameObject* Node(GameObject* parent, const std::string& name, const Box& box) {
    GameObject* go = GameObject::CreateUI(name, parent);
    Place(go, box);
    return go;
}

Image* AddImage(GameObject* go, const std::string& sprite, const std::string& colorTag, bool raycastTarget) {
    Image* img = go->AddComponent<Image>();
    if (!sprite.empty()) {
        img->sprite = Assets::Sprite(sprite);
        // The lookup can yield null, so the sprite is tested before its borders are read. One
        // border above zero is enough for slicing; otherwise the image keeps its default type.
        if (img->sprite && (img->sprite->border[0] > 0 || img->sprite->border[1] > 0 || img->sprite->border[2] > 0 ||
                            img->sprite->border[3] > 0))
            img->type = Image::Type::Sliced;
    }
    img->raycastTarget = raycastTarget;
    // An empty tag adds no component, which leaves the colour for the caller to set directly.
    if (!colorTag.empty()) SetColorTag(img, colorTag);
    return img;
}

Text* AddText(GameObject* go, const std::string& text, float fontSize, const std::string& colorTag, Text::Align align,
              bool bold) {
    Text* t = go->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->alignment = align;
    t->bold = bold;
    if (!colorTag.empty()) SetColorTag(t, colorTag);
    return t;
}

namespace {
// Gives `go` its tag component of kind `Tag` (once) naming `value`, and applies it at once:
// objects made after start-up are already awake.
template <class Tag, class Field>
void PutTag(GameObject* go, std::string Field::*field, const std::string& value) {
    auto* tag = go->GetComponent<Tag>();
    if (!tag) tag = go->AddComponent<Tag>();
    // Field is deduced from the member pointer and may be a base of Tag. The value is stored
    // before ApplyTag, which receives no argument.
    tag->*field = value;
    tag->ApplyTag();
}
}  // namespace

void SetColorTag(Image* image, const std::string& colorTag) {
    PutTag<Tessel::ImageColorTag>(image->gameObject(), &Tessel::ThemeColorField::colorTag, colorTag);
}

void SetColorTag(Text* text, const std::string& colorTag) {
    PutTag<Tessel::TextColorTag>(text->gameObject(), &Tessel::ThemeColorField::colorTag, colorTag);
}

void SetSpriteTag(Image* image, const std::string& spriteTag) {
    PutTag<Tessel::ImageSpriteTag>(image->gameObject(), &Tessel::ThemeSpriteField::spriteTag, spriteTag);
}

GameObject* ImageNode(GameObject* parent, const std::string& name, const Box& box, const std::string& sprite,
                      const std::string& colorTag) {
    GameObject* go = Node(parent, name, box);
    AddImage(go, sprite, colorTag);
    return go;
}

GameObject* TextNode(GameObject* parent, const std::string& name, const Box& box, const std::string& text,
                     float fontSize, const std::string& colorTag, Text::Align align, bool bold) {
    GameObject* go = Node(parent, name, box);
    AddText(go, text, fontSize, colorTag, align, bold);
    return go;
}

Button* ButtonNode(GameObject* parent, const std::string& name, const Box& box, const std::string& sprite,
                   const std::string& colorTag, std::function<void()> onClick) {
    GameObject* go = Node(parent, name, box);
    Image* img = AddImage(go, sprite.empty() ? "ui-white" : sprite, colorTag, true);
    // Set after AddImage, since a colour tag given there is applied at once and would overwrite
    // the clear colour.
    if (sprite.empty()) img->color = Color::clear();  // an invisible hit area
    Button* b = go->AddComponent<Button>();
    b->targetGraphic = img;
    // An empty std::function throws when called, so it is never registered; the caller can still
    // add listeners to the returned button.
    if (onClick) b->onClick.AddListener(std::move(onClick));
    return b;
}

Button* IconButton(GameObject* parent, const std::string& name, const Box& box, const std::string& sprite,
                   const std::string& colorTag, const std::string& icon, const std::string& iconColorTag,
                   std::function<void()> onClick, float iconScale) {
    Button* b = ButtonNode(parent, name, box, sprite, colorTag, std::move(onClick));
    // Takes the box's size as its real size, so the anchors must coincide: a 150 by 110 box at 0.6
    // gives a 66 unit icon, while a plain Fill() would give 0.
    const float side = std::min(box.size.x, box.size.y) * iconScale;
    ImageNode(b->gameObject(), "Icon", At({0, 0}, {side, side}), icon, iconColorTag)->GetComponent<Image>()->preserveAspect = true;
    return b;
}

void AddOpenClose(GameObject* screen, GameObject* card) {
    const auto clamp01 = [](float t) { return std::clamp(t, 0.0f, 1.0f); };
    const auto easeOut = [](float t) { return 1 - (1 - t) * (1 - t); };
    CanvasGroup* group = screen->AddComponent<CanvasGroup>();
    group->alpha = 1;
    Animator* anim = screen->AddComponent<Animator>();
    anim->useUnscaledTime = true;
    // The clips outlive this call, so they hold the card through a Ref and test it at each sample.
    Ref<GameObject> cardRef(card);
    Animator::Clip open;
    open.length = 0.25f;
    open.sample = [cardRef, clamp01, easeOut](GameObject& g, float t) {
        if (auto* cg = g.GetComponent<CanvasGroup>()) cg->alpha = clamp01(t * 3);
        // The two pieces meet at 1.05: scale goes from 0.8 at t = 0 to 1.05 at t = 0.7, then
        // settles at 1. Alpha is already full at t = 1/3.
        const float s = t < 0.7f ? 0.8f + 0.25f * easeOut(t / 0.7f) : 1.05f - 0.05f * easeOut((t - 0.7f) / 0.3f);
        if (cardRef) cardRef->transform()->SetLocalScale(Vector3::one() * s);
    };
    Animator::Clip close;
    close.length = 0.3f;
    close.sample = [cardRef, clamp01, easeOut](GameObject& g, float t) {
        if (auto* cg = g.GetComponent<CanvasGroup>()) cg->alpha = 1 - clamp01(t);
        // Ends at scale 0.9 with alpha 0. Open writes both values from its first sample, so it
        // undoes this when the screen is shown again.
        if (cardRef) cardRef->transform()->SetLocalScale(Vector3::one() * (1 - 0.1f * easeOut(t)));
    };
    anim->AddState("Open", open);
    anim->AddState("Close", close);
    anim->defaultState = "Open";
}

std::pair<GameObject*, GameObject*> MultiplierBadges(GameObject* freeParent, GameObject* blockParent) {
    GameObject* free = ImageNode(freeParent, "img-mult-free", At({0, 0}, {48, 48}), "badge-quiet");
    // The offset is from the parent's centre, so the badge's outer edges lie 33 + 24 = 57 units
    // right of it and below it.
    GameObject* onBlock = ImageNode(blockParent, "img-mult-withblock", At({33, -33}, {48, 48}), "badge-quiet");
    onBlock->SetActive(false);
    return {free, onBlock};
}

std::vector<SpriteRef> MultiplierPictures() {
    // The index is the multiplier minus one, so ×4 is at index 3; the picture for no multiplier
    // comes last, at index 6. Keep this order.
    std::vector<SpriteRef> pictures{Assets::Sprite("badge-quiet")};
    for (int i = 2; i <= 6; ++i) pictures.push_back(Assets::Sprite("badge-" + std::to_string(i)));
    pictures.push_back(Assets::Sprite("badge-empty"));
    return pictures;
}

void GrowTouchTargets(GameObject* root) {
    std::vector<GameObject*> controls;
    for (Button* b : root->GetComponentsInChildren<Button>(true)) controls.push_back(b->gameObject());
    for (Toggle* t : root->GetComponentsInChildren<Toggle>(true)) controls.push_back(t->gameObject());
    for (GameObject* control : controls) {
        RectTransform* rt = control->rectTransform();
        // An existing area makes a repeated call harmless, also for an object listed as both
        // button and toggle, but its size is not updated after a later layout change.
        if (!rt || control->Find("HitArea")) continue;
        const Rect r = rt->rect();
        if (r.width >= kMinTouch && r.height >= kMinTouch) continue;
        // Grows just the short side: a 150 by 110 control gets an area of 150 by 144.
        const Vector2 size{std::max(r.width, kMinTouch), std::max(r.height, kMinTouch)};
        GameObject* area = Node(control, "HitArea", At({0, 0}, size));
        // No sprite: nothing is drawn, and code that recolours a control's icons passes it by.
        Image* hit = area->AddComponent<Image>();
        hit->color = Color::clear();
        hit->raycastTarget = true;
        // Under any control nested in this one (a press on that goes to it), over the rest.
        for (int i = 0; i < control->childCount(); ++i) {
            GameObject* child = control->GetChild(i);
            if (child != area && (child->GetComponentInChildren<Button>(true) || child->GetComponentInChildren<Toggle>(true))) {
                // Taking the first such child's index puts the area right before it and leaves
                // earlier art beneath. Art, Close, Label, HitArea becomes Art, HitArea, Close,
                // Label. One move is enough, as later children already follow.
                area->SetSiblingIndex(i);
                break;
            }
        }
    }
}

GameObject* Dimmer(GameObject* screen) {
    GameObject* dim = ImageNode(screen, "Dim", Fill(), "ui-white", "OverlayDim");
    dim->GetComponent<Image>()->raycastTarget = true;
    dim->AddComponent<FillView>();
    // Moves behind children the screen already has, so the dim layer may be added after them.
    dim->SetAsFirstSibling();
    return dim;
}

GameObject* ShadowedCard(GameObject* screen, float width, float height, float y) {
    Dimmer(screen);
    GameObject* holder = Node(screen, "Holder", At({0, y}, {width, height}));
    // Created before the card so that it is drawn beneath it. The extra 60 units and the shift of
    // 14 leave 30 showing at the sides, 16 above and 44 below.
    ImageNode(holder, "Shadow", At({0, -14}, {width + 60, height + 60}), "ui-shadow", "PanelShadow");
    GameObject* card = ImageNode(holder, "Card", Fill(), "ui-rounded", "PanelBackground");
    // The holder is animated rather than the card, so the shadow scales with it.
    AddOpenClose(screen, holder);
    return card;
}

void Localize(GameObject* go, const std::string& tag) {
    // Adds a component without looking for an earlier one, unlike the tag setters, so call this
    // once per object.
    go->AddComponent<Tessel::Localization::LocalizedText>()->txtTag = tag;
}

}  // namespace tessel::scene::kit
