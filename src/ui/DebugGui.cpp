/*
 * Records GUI calls as a flat list in which groups appear as begin and end markers with a nesting
 * depth. A pass starts with NewPass, then presses are put into `pressed`, then the GUI calls run;
 * presses added before NewPass are lost.
 */
#include "ui/DebugGui.h"

void DebugGui::Add(Kind kind, std::string text, engine::Vector2 size, float space) {
    elements.push_back({kind, std::move(text), color, size, space, depth_});
}

void DebugGui::Label(const std::string& text) {
    Add(Kind::Label, text);
}

bool DebugGui::Button(const std::string& text, engine::Vector2 minSize) {
    Add(Kind::Button, text, minSize);
    // The erase uses up the press, so a second button with the same text in this pass gets false.
    return pressed.erase(text) > 0;
}

bool DebugGui::RepeatButton(const std::string& text, engine::Vector2 minSize) {
    Add(Kind::RepeatButton, text, minSize);
    return held.count(text) > 0;
}

void DebugGui::Space(float pixels) {
    Add(Kind::Space, "", {0, 0}, pixels);
}
void DebugGui::FlexibleSpace() {
    Add(Kind::FlexibleSpace, "");
}

void DebugGui::BeginVertical(const std::string& style) {
    Add(Kind::BeginVertical, style);
    ++depth_;
}

void DebugGui::BeginHorizontal() {
    Add(Kind::BeginHorizontal, "");
    ++depth_;
}

void DebugGui::BeginScrollView(engine::Vector2 maxSize, const std::string& style) {
    Add(Kind::BeginScroll, style, maxSize);
    ++depth_;
}

void DebugGui::End() {
    // Lowered before recording, so End has its group's depth: begin 0, content 1, end 0.
    if (depth_ > 0) --depth_;
    Add(Kind::End, "");
}

void DebugGui::NewPass() {
    elements.clear();
    pressed.clear();
    // `held` is left alone, so a repeat button keeps answering across passes.
    depth_ = 0;
    color = {1, 1, 1, 1};
}

std::vector<std::string> DebugGui::Texts() const {
    std::vector<std::string> out;
    for (const auto& e : elements)
        if (e.kind == Kind::Label || e.kind == Kind::Button || e.kind == Kind::RepeatButton)
            out.push_back(e.text);
    return out;
}

// The pointer goes into `elements`; the next recorded call or NewPass may invalidate it.
const DebugGui::Element* DebugGui::Find(const std::string& text) const {
    for (const auto& e : elements)
        if ((e.kind == Kind::Label || e.kind == Kind::Button || e.kind == Kind::RepeatButton) &&
            e.text == text)
            return &e;
    return nullptr;
}
