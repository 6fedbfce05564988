/*
 * OnEnable starts an endless move from the current position and OnDisable kills it, so re-enabling
 * never leaves two moves running.
 */
#include "ui/UI_Movement.h"

#include "engine/tween/ShortcutExtensions.h"
#include "engine/ui/RectTransform.h"

void UI_Movement::OnEnable() {
    engine::Vector2 from{transform()->localPosition().x, transform()->localPosition().y};
    if (auto* rt = dynamic_cast<engine::RectTransform*>(transform())) from = rt->anchoredPosition();
    // From (10, 0) an offset of (0, 20) heads for (10, 20).
    engine::Vector2 to = from + offset;
    tween = engine::DOLocalMove(transform(), {to.x, to.y, 0}, duration)
                ->SetLoops(-1, yoyo() ? engine::LoopType::Yoyo : engine::LoopType::Restart)
                ->SetUpdate(true);
}

void UI_Movement::OnDisable() {
    if (tween) tween->Kill();
    tween.reset();
}
