/*
 * With offset (30, 20) the object swings between local (0, 100, 0) and (30, 120, 0), each leg
 * lasting duration seconds.
 */
#include "ui/UI_Punch1.h"

#include "engine/core/Transform.h"
#include "engine/tween/ShortcutExtensions.h"

void UI_Punch1::Awake() {
    engine::Transform* t = transform();
    t->localPosition({0, 100, 0});
    tween = engine::DOLocalMove(t, engine::Vector3{offset.x, 100 + offset.y, 0}, duration)
                ->SetLoops(-1, engine::LoopType::Yoyo)
                ->SetEase(engine::Ease::Linear)
                ->SetId(engine::TweenId(1));
}
