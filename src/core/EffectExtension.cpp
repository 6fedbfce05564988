/*
 * Builds scale tweens on transforms and leaves them running in the tween library, so each call
 * returns before its effect has played. No handle is kept or returned. A transform that is null or
 * destroyed is passed over, and its onFinish is then not called.
 */
#include "core/EffectExtension.h"

#include <utility>

#include "core/CustomExtension.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/ShortcutExtensions.h"

void EffectExtension::ZoomEffect_Once(engine::Transform* trans, float scale, float duration,
                                      Callback onFinish) {
    if (!engine::IsAlive(trans)) return;
    auto seq = engine::DOTween::Sequence();
    // Appended tweens play one after the other, so a duration of 0.2 puts onFinish at 0.4 seconds.
    seq->Append(engine::DOScale(trans, scale, duration));
    seq->Append(engine::DOScale(trans, engine::Vector3(1, 1, 1), duration));
    seq->SetUpdate(true);
    if (onFinish) seq->OnComplete(std::move(onFinish));
}

void EffectExtension::ZoomEffect_Twice(engine::Transform* trans, float scale1, float scale2, float duration,
                                       Callback onFinish) {
    if (!engine::IsAlive(trans)) return;
    auto seq = CustomExtension::ScaleBounce(trans, engine::Vector3(scale1, scale2, 0),
                                            engine::Vector3(scale2, scale1, 0), duration);
    seq->SetUpdate(true);
    if (onFinish) seq->OnComplete(std::move(onFinish));
}

void EffectExtension::ZoomFromNothing(engine::Transform* trans, float duration, bool elastic,
                                      Callback onFinish) {
    if (!engine::IsAlive(trans)) return;
    // The tween starts from the scale it finds, so zero has to be set first.
    trans->localScale(engine::Vector3(0, 0, 0));
    auto tween = engine::DOScale(trans, 1.0f, duration)->SetUpdate(true);
    if (elastic) tween->SetEase(engine::Ease::OutElastic);
    if (onFinish) tween->OnComplete(std::move(onFinish));
}

void EffectExtension::ZoomEffect_Bounce(engine::Transform* trans, float duration, Callback onFinish) {
    ZoomFromNothing(trans, duration, true, std::move(onFinish));
}

void EffectExtension::ZoomEffect_ZoomIn(engine::Transform* trans, float duration, Callback onFinish) {
    ZoomFromNothing(trans, duration, false, std::move(onFinish));
}

void EffectExtension::ScaleListEffect_Show(const std::vector<engine::Transform*>& tranList, float duration,
                                           float interval, Callback onFinish) {
    for (size_t i = 0; i < tranList.size(); ++i) {
        engine::Transform* t = tranList[i];
        if (!engine::IsAlive(t)) continue;
        // Zeroed at once, before the delay, so later elements stay hidden until their turn.
        t->localScale(engine::Vector3(0, 0, 0));
        // The delay follows the list index: with an interval of 0.1 the third element starts at
        // 0.2 seconds, even if an earlier one was skipped.
        auto tween = engine::DOScale(t, engine::Vector3(1, 1, 1), duration)
                         ->SetEase(engine::Ease::OutBack)
                         ->SetDelay(static_cast<float>(i) * interval);
        // Tied to the last index, so a dead last element means no onFinish.
        if (i + 1 == tranList.size() && onFinish) tween->OnComplete(onFinish);
    }
}
