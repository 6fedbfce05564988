/*
 * Recomputes the width every frame: value 0.25 on a 200-wide bg gives 50, or 150 with revert.
 */
#include "ui/UI_Midbar.h"

#include <algorithm>

void UI_Midbar::Update() {
    value = std::clamp(value, 0.0f, 1.0f);
    if (!bg || !slider) return;
    float share = revert ? 1 - value : value;
    slider->sizeDelta({share * bg->rect().width, slider->sizeDelta().y});
}
