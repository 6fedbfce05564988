/*
 * Runs a coroutine, started on enabling, that plays a bounce and then sleeps, over and over.
 */
#include "ui/DiamondBtnScaleEffect.h"

#include "core/CustomExtension.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/ShortcutExtensions.h"

namespace {

// Hiding or destroying the object stops the routine; each enabling starts a new one.
engine::Routine Pulse(engine::Ref<DiamondBtnScaleEffect> self) {
    for (;;) {
        if (!self) co_return;
        self->PlayAnim();
        // The tweens of AnimType 1 play during this wait: of 2 seconds, 0.4 are bounce.
        co_yield engine::WaitForSeconds(self->intervalTime);
    }
}

}  // namespace

void DiamondBtnScaleEffect::OnEnable() {
    StartCoroutine(Pulse(engine::Ref<DiamondBtnScaleEffect>(this)));
}

void DiamondBtnScaleEffect::PlayAnim() {
    engine::Transform* t = transform();
    if (AnimType == 0) {
        CustomExtension::ShowScaleEffect(t);
    } else if (AnimType == 1) {
        auto seq = engine::DOTween::Sequence();
        // Y stays negative throughout, so the button never flips upright, and the last step
        // restores exactly (1, -1, 1).
        seq->Append(engine::DOScale(t, engine::Vector3(1.1f, -0.8f, 1), 0.2f));
        seq->Append(engine::DOScale(t, engine::Vector3(0.9f, -1.1f, 1), 0.1f));
        seq->Append(engine::DOScale(t, engine::Vector3(1, -1, 1), 0.1f)->SetEase(engine::Ease::OutBack));
    }
}
