// Draws a recorded DebugGui pass with plain UI objects under a parent: labels and buttons flow
// top to bottom, rows side by side; nothing is interactive (the window feeds presses back by
// label).
#pragma once

#include "engine/core/Transform.h"
#include "ui/DebugGui.h"

class DebugGuiView {
public:
    // Replaces the parent's children with the pass's elements; returns the height used.
    static float Build(const DebugGui& gui, engine::Transform* parent, int fontSize = 24);
};
