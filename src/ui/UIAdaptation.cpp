/*
 * Start shifts one element list down if the screen's ratio fits, then rescales the other list on
 * any screen.
 */
#include "ui/UIAdaptation.h"

#include <cstdlib>

#include "engine/ui/Screen.h"
#include "ui/UIMgr.h"

void UIAdaptation::Start() {
    const long long width = engine::Screen::width();
    const long long height = engine::Screen::height();
    // |h/w - 2.16| < 0.01, in whole numbers so the bounds 2.15 and 2.17 stay out exactly.
    if (width > 0 && std::llabs(100 * height - 216 * width) < width) {
        // For 1080 x 2340, |234000 - 233280| = 720 is under 1080, so elements move by 2340 *
        // -0.035 = -81.9.
        for (auto& rect : ui_bangMask) {
            if (!rect) continue;
            engine::Vector3 p = rect->localPosition();
            p.y += static_cast<float>(height) * -0.035f;
            rect->localPosition(p);
        }
    }
    // A canvas 1125 wide gives f = 1.5. It multiplies the current scale and position, so a second
    // run would compound.
    const float f = UIMgr::Instance()->canvasWidth / 750.0f;
    for (auto& rect : ui_transAndScale) {
        if (!rect) continue;
        rect->localScale(rect->localScale() * f);
        rect->anchoredPosition(rect->anchoredPosition() * f);
    }
}
