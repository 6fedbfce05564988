// A headless immediate-mode GUI pass: each call records one element, and buttons answer from
// the set of labels pressed (or held) for this pass. The window can draw the record; tests read
// it and press buttons by label.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.h"

class DebugGui {
public:
    enum class Kind {
        Label,
        Button,
        RepeatButton,
        Space,
        FlexibleSpace,
        BeginVertical,
        BeginHorizontal,
        BeginScroll,
        End
    };
    struct Element {
        Kind kind;
        std::string text;  ///< label or button text; the style name of a group or scroll view
        engine::Color color{1, 1, 1, 1};
        engine::Vector2 minSize{0, 0};  ///< buttons; the most size of a scroll view
        float space = 0;
        int depth = 0;
    };

    std::vector<Element> elements;
    std::set<std::string> pressed;    ///< buttons clicked this pass (answered once)
    std::set<std::string> held;       ///< repeat buttons held down (answered every pass)
    engine::Color color{1, 1, 1, 1};  ///< the tint of the next elements

    void Label(const std::string& text);
    bool Button(const std::string& text, engine::Vector2 minSize = {0, 0});
    bool RepeatButton(const std::string& text, engine::Vector2 minSize = {0, 0});
    void Space(float pixels);
    void FlexibleSpace();
    void BeginVertical(const std::string& style = "");
    void BeginHorizontal();
    void BeginScrollView(engine::Vector2 maxSize, const std::string& style);
    void End();

    // Starts a new pass: the record empties; presses not answered are dropped.
    void NewPass();
    // Texts of the recorded labels and buttons, in order.
    std::vector<std::string> Texts() const;
    const Element* Find(const std::string& text) const;

private:
    void Add(Kind kind, std::string text, engine::Vector2 size = {0, 0}, float space = 0);
    int depth_ = 0;
};
