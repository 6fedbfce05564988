// Replacing a button's click listeners by one action, as screens do each time they redraw a row.
#pragma once

#include <functional>
#include <utility>

#include "engine/ui/Button.h"

// Nothing for a missing button.
inline void ReplaceClick(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener(std::move(action));
}
