/*
 * While enabled, a coroutine starts a chain of rotations every two seconds, and each rotation's
 * completion callback starts the next through Step.
 */
#include "ui/UI_Shake.h"

#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/ShortcutExtensions.h"

namespace {

engine::Routine EveryTwoSeconds(engine::Ref<UI_Shake> self) {
    for (;;) {
        // A destroyed component ends the loop here, before it is used again.
        if (!self) co_return;
        self->BeginShake();
        co_yield engine::WaitForSeconds(2);
    }
}

}  // namespace

void UI_Shake::OnEnable() {
    transform()->localEulerAngles({0, 0, angle});
    repeat_ = StartCoroutine(EveryTwoSeconds(engine::Ref<UI_Shake>(this)));
    hasRepeat_ = true;
}

void UI_Shake::OnDisable() {
    if (tween) engine::DOTween::Kill(engine::TweenId(kTweenId));
    transform()->localEulerAngles({0, 0, 0});
    if (hasRepeat_) StopCoroutine(repeat_);
    hasRepeat_ = false;
}

void UI_Shake::BeginShake() {
    Step(0);
}

// Steps 0..5 alternate +angle (duration) and -angle (2 x duration); step 6 rests at 0.
void UI_Shake::Step(int index) {
    engine::Transform* t = transform();
    if (index >= 6) {
        t->localEulerAngles({0, 0, 0});
        return;
    }
    bool up = index % 2 == 0;
    // With duration 0.2 the chain takes 3 x 0.2 + 3 x 0.4 = 1.8 s and ends before the next start;
    // above 2/9 s two chains would overlap.
    auto next = engine::DOLocalRotate(t, {0, 0, up ? angle : -angle}, up ? duration : 2 * duration);
    engine::Ref<UI_Shake> self(this);
    next->OnComplete([self, index] {
        if (self) self->Step(index + 1);
    });
    if (index == 0) {
        next->SetId(engine::TweenId(kTweenId));
        tween = next;
    }
}
