/*
 * Turns marked-up label text into plain words plus byte ranges, and maps a tap back to one of
 * those ranges. Awake and Refresh run Parse, which fills links_ and leaves the label plain. A
 * click then goes through OffsetAt, which repeats the label's layout to find the byte under the
 * pointer, and LinkAt, which looks that byte up. The ranges are valid only for the plain text they
 * were parsed with, so Refresh replaces text and links together.
 */
#include "mechanics/OpenLink.h"

#include <cmath>

#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Layout.h"

using namespace engine;

namespace {

constexpr const char* kOpen = "<link=\"";
constexpr const char* kClose = "</link>";

}  // namespace

// Offsets are taken from the growing plain text, not from the marked text: "See " followed by a
// link on the word "terms" gives begin 4 and end 9, however long the address is.
std::string OpenLink::Parse(const std::string& marked, std::vector<Link>& links) {
    links.clear();
    std::string plain;
    size_t at = 0;
    while (at < marked.size()) {
        const size_t open = marked.find(kOpen, at);
        if (open == std::string::npos) break;
        const size_t idStart = open + std::char_traits<char>::length(kOpen);
        const size_t idEnd = marked.find("\">", idStart);
        const size_t close = idEnd == std::string::npos ? std::string::npos : marked.find(kClose, idEnd + 2);
        // An incomplete link ends the scan with `at` still in front of it, so the final append
        // keeps it and all that follows unchanged. Links found earlier stay valid.
        if (close == std::string::npos) break;
        plain += marked.substr(at, open - at);
        Link link{marked.substr(idStart, idEnd - idStart), plain.size(), 0};
        plain += marked.substr(idEnd + 2, close - (idEnd + 2));
        link.end = plain.size();
        links.push_back(std::move(link));
        at = close + std::char_traits<char>::length(kClose);
    }
    plain += marked.substr(at);
    return plain;
}

void OpenLink::Awake() {
    if (!text) text = GetComponent<Text>();
    // The label must take hits for its links to be tapped.
    if (text) text->raycastTarget = true;
    Refresh();
}

void OpenLink::Refresh() {
    if (!text) return;
    std::vector<Link> found;
    const std::string plain = Parse(text->text, found);
    if (found.empty() && !links_.empty()) return;  // already plain: keep what was read before
    links_ = std::move(found);
    text->text = plain;
}

// The npos that OffsetAt gives for a miss lies beyond every range's end, so callers can pass it on
// unchecked and get null.
const OpenLink::Link* OpenLink::LinkAt(size_t offset) const {
    for (const Link& l : links_)
        if (offset >= l.begin && offset < l.end) return &l;
    return nullptr;
}

size_t OpenLink::OffsetAt(Vector2 screenPoint) const {
    Runtime* rt = Runtime::Current();
    Camera* cam = Camera::main();
    const Text* label = text.get();
    const RectTransform* box = label ? label->rectTransform() : nullptr;
    if (!rt || !cam || !box) return std::string::npos;

    // Where the point falls in the box, in layout units from its top-left corner.
    const Vector3 local = box->InverseTransformPoint(cam->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0}));
    const Rect r = box->rect();
    // The box's y grows upwards while text lines count downwards, so v is measured from the top
    // edge.
    const float u = local.x - r.x, v = r.y + r.height - local.y;
    if (u < 0 || v < 0 || u > r.width || v > r.height) return std::string::npos;

    // Pixels per layout unit, measured the way the drawing measures them.
    const Matrix4x4& m = box->localToWorldMatrix();
    const Vector3 a = cam->WorldToScreenPoint(m.MultiplyPoint({0, 0, 0}));
    const Vector3 b = cam->WorldToScreenPoint(m.MultiplyPoint({0, 1, 0}));
    // The on-screen length of one layout unit; taking the distance rather than the difference in y
    // keeps it right for a rotated label.
    const float scale = std::hypot(a.x - b.x, a.y - b.y);
    IFontMetrics& fonts = rt->fonts();
    const TextLayoutResult lay = LayoutTextElement(*label, fonts);
    if (scale <= 0 || lay.lines.empty() || lay.lineHeight <= 0) return std::string::npos;

    const int align = static_cast<int>(label->alignment);
    // The alignment value is read as a 3 by 3 grid, columns first: 5 gives 5 % 3 = 2, so hFrac 1
    // (right), and 5 / 3 = 1, so vFrac 0.5 (middle).
    const float hFrac = (align % 3) * 0.5f, vFrac = (align / 3) * 0.5f;
    const float px = u * scale, py = v * scale;
    const float top = (r.height * scale - lay.height) * vFrac;
    const int line = static_cast<int>(std::floor((py - top) / lay.lineHeight));
    if (line < 0 || line >= static_cast<int>(lay.lines.size())) return std::string::npos;

    // The line's place in the whole text: lines come in order, minus the breaks between them.
    size_t lineStart = 0;
    // Each search starts where the previous line ended, so equal lines find their own place: in
    // two lines "a" and "a" split by a break, the first is at 0 and the second, searched from 1,
    // at 2.
    for (int i = 0; i <= line; ++i) {
        const size_t found = label->text.find(lay.lines[static_cast<size_t>(i)], lineStart);
        if (found == std::string::npos) return std::string::npos;
        lineStart = found;
        if (i < line) lineStart += lay.lines[static_cast<size_t>(i)].size();
    }
    const std::string& s = lay.lines[static_cast<size_t>(line)];
    const float x0 = (r.width * scale - lay.widths[static_cast<size_t>(line)]) * hFrac;
    if (px < x0) return std::string::npos;
    const std::vector<size_t> cuts = Utf8Boundaries(s);
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        // The whole prefix is measured up to each character's end, and the first one reaching the
        // point wins. The result is that character's first byte, so a multi-byte character is
        // never split.
        const float right = x0 + fonts.MeasureWidth(s.substr(0, cuts[i + 1]), lay.pixelSize, label->bold);
        if (px <= right) return lineStart + cuts[i];
    }
    return std::string::npos;
}

void OpenLink::OnPointerClick(PointerEventData& e) {
    const Link* link = LinkAt(OffsetAt(e.position));
    if (!link || link->id.empty()) return;
    if (Runtime* rt = Runtime::Current()) rt->platform().OpenURL(link->id);
}
