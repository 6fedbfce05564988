/*
 * Turns the flat record into positioned objects by walking it once with a stack of cursors. A
 * begin marker pushes a cursor at the current position, and an end marker pops it and moves the
 * enclosing cursor past the finished group. Groups get no object of their own, so labels and
 * buttons from every depth are direct children of the same parent.
 */
#include "ui/DebugGuiView.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// Layout position of one open group, with y growing downward; rowHeight is the tallest entry so
// far and matters only in a row.
struct Cursor {
    bool row = false;  ///< elements go side by side
    float x = 0, y = 0;
    float rowHeight = 0;
};

engine::RectTransform* Place(engine::Transform* parent, const std::string& name, float x, float y, float w,
                             float h) {
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    auto* rt = go->transformAs<engine::RectTransform>();
    // Anchors and pivot sit at the parent's top left corner, where y grows upward, hence the
    // negated y.
    rt->anchorMin({0, 1});
    rt->anchorMax({0, 1});
    rt->pivot({0, 1});
    rt->anchoredPosition({x, -y});
    rt->sizeDelta({w, h});
    return rt;
}

}  // namespace

// Old children go immediately, not at the end of the frame, because the clearing loop waits for
// the child count to fall and the column measurement below reads the children.
float DebugGuiView::Build(const DebugGui& gui, engine::Transform* parent, int fontSize) {
    while (parent->childCount() > 0) engine::Object::DestroyImmediate(parent->GetChild(0)->gameObject());
    const float lineH = fontSize + 16.0f;
    std::vector<Cursor> stack{{false, 0, 0, 0}};
    float bottom = 0;
    // Takes the top of the stack anew, because End calls it after popping and means the enclosing
    // group.
    auto advance = [&](float w, float h) {
        Cursor& c = stack.back();
        if (c.row) {
            c.x += w;
            c.rowHeight = std::max(c.rowHeight, h);
        } else {
            c.y += h;
        }
        bottom = std::max(bottom, c.y + (c.row ? c.rowHeight : 0));
    };
    for (const DebugGui::Element& e : gui.elements) {
        Cursor& c = stack.back();
        switch (e.kind) {
            case DebugGui::Kind::Label:
            case DebugGui::Kind::Button:
            case DebugGui::Kind::RepeatButton: {
                bool button = e.kind != DebugGui::Kind::Label;
                // Width is estimated from the byte count: "Save" at size 24 gives 4 * 24 * 0.65 +
                // 30 = 92.4.
                float w = std::max(e.minSize.x, static_cast<float>(e.text.size()) * fontSize * 0.65f + 30);
                float h = std::max(e.minSize.y, lineH);
                auto* rt = Place(parent, button ? "Button" : "Label", c.x, c.y, w, h);
                if (button) {
                    auto* bg = rt->gameObject()->AddComponent<engine::Image>();
                    bg->color({0.25f, 0.25f, 0.25f, 1});
                }
                auto* textRt = Place(rt, "Text", 10, 0, w - 20, h);
                auto* text = textRt->gameObject()->AddComponent<engine::Text>();
                text->fontSize(fontSize);
                text->supportRichText(true);
                text->alignment(engine::TextAnchor::MiddleLeft);
                // Untinted white is drawn as light grey; other tints are kept.
                text->color(e.color == engine::Color{1, 1, 1, 1} ? engine::Color{0.8f, 0.8f, 0.8f, 1}
                                                                 : e.color);
                text->text(e.text);
                advance(w + (c.row ? 8 : 0), h + 4);
                break;
            }
            case DebugGui::Kind::Space:
                advance(e.space, e.space);
                break;
            case DebugGui::Kind::FlexibleSpace:
                advance(c.row ? 20 : 0, 0);
                break;
            case DebugGui::Kind::BeginHorizontal:
                stack.push_back({true, c.x, c.y, 0});
                break;
            case DebugGui::Kind::BeginVertical:
            case DebugGui::Kind::BeginScroll:
                stack.push_back({false, c.x, c.y, 0});
                break;
            case DebugGui::Kind::End: {
                // The root cursor must stay, so an End without a begin is ignored.
                if (stack.size() < 2) break;
                Cursor done = stack.back();
                stack.pop_back();
                float w = done.x - stack.back().x;
                // A row holding one 40 high label has rowHeight 44, gap included, so the enclosing
                // column moves down by 44.
                float h = done.row ? done.rowHeight : done.y - stack.back().y;
                if (!done.row) w = 0;
                if (stack.back().row && !done.row) {
                    // A column inside a row takes the width of its widest line; approximated.
                    w = 0;
                    for (int i = 0; i < parent->childCount(); ++i) {
                        auto* rt = dynamic_cast<engine::RectTransform*>(parent->GetChild(i));
                        // Only children at or below the row's top count, which leaves out wider
                        // lines above it.
                        if (rt && -rt->anchoredPosition().y >= stack.back().y)
                            w = std::max(w, rt->anchoredPosition().x + rt->sizeDelta().x - stack.back().x);
                    }
                }
                advance(w, h);
                break;
            }
        }
    }
    return bottom;
}
