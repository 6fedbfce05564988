/*
 * Builds tweens and sequences with DOTween and tags them with a target object, the key by which
 * kill and isPlay find them later. interval is the exception and goes through TimerManager. The
 * presets that take a transform return without effect when it is no longer alive, so a callback
 * handed to them is then dropped too. Where a preset needs a resting pose, it reads the rotation
 * or scale once, at the call.
 */
#include "core/TweenMgr.h"

#include <string>
#include <utility>

#include "core/TimerManager.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/ShortcutExtensions.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/TweenUi.h"
#include "platform/SdkMgr.h"

namespace Fennick {

void TweenMgr::interval(Callback cb, float time, bool isIndependentUpdate, const engine::Object* target) {
    if (!cb) return;
    engine::Ref<const engine::Object> owner(target);
    // Tells a call made without a target from one whose target has died: owner is empty in both
    // cases, but only the second must drop cb.
    bool owned = target != nullptr;
    TimerManager::Instance()->ApplyTimer(
        time,
        [owner, owned, cb = std::move(cb)] {
            if (owned && !owner) return;
            cb();
        },
        isIndependentUpdate);
}

void TweenMgr::shake(engine::Transform* tf, const engine::Object* target, Callback cb) {
    if (!engine::IsAlive(tf)) return;
    const engine::Vector3 r = tf->localEulerAngles();
    const engine::Vector3 up(r.x, r.y, r.z + 25), down(r.x, r.y, r.z - 25);
    auto seq = engine::DOTween::Sequence();
    for (int i = 0; i < 2; ++i) {
        seq->Append(engine::DOLocalRotate(tf, up, 0.07f));
        seq->Append(engine::DOLocalRotate(tf, down, 0.07f));
        seq->Append(engine::DOLocalRotate(tf, r, 0.07f));
    }
    // Part of the looped sequence, so cb runs in each cycle, 0.42 s after its start, not just
    // once.
    if (cb) seq->AppendCallback(std::move(cb));
    seq->AppendInterval(1);
    seq->SetLoops(-1)->SetTarget(target);
}

void TweenMgr::heartAni(engine::Transform* tf, float targetScale, float time, const engine::Object* target) {
    if (!engine::IsAlive(tf)) return;
    const engine::Vector3 original = tf->localScale();
    auto seq = engine::DOTween::Sequence();
    seq->Append(engine::DOScale(tf, targetScale, time));
    seq->Append(engine::DOScale(tf, original, time));
    seq->SetTarget(target);
}

void TweenMgr::breatheAni(engine::Transform* tf, float targetScale, float time,
                          const engine::Object* target) {
    if (!engine::IsAlive(tf)) return;
    engine::DOScale(tf, targetScale, time)->SetLoops(-1, engine::LoopType::Yoyo)->SetTarget(target);
}

void TweenMgr::popOpenAni(engine::Transform* tf, float time, Callback callback,
                          const engine::Object* target) {
    if (!engine::IsAlive(tf)) return;
    const engine::Vector3 s = tf->localScale();
    // The scale has to be read before this line; read afterwards it would be zero, and the three
    // steps below would all aim at zero.
    tf->localScale(engine::Vector3(0, 0, 0));
    auto seq = engine::DOTween::Sequence();
    seq->Append(engine::DOScale(tf, s * 0.9f, 0.4f * time));
    seq->Append(engine::DOScale(tf, s * 1.1f, 0.2f * time));
    seq->Append(engine::DOScale(tf, s, 0.4f * time));
    if (callback) seq->AppendCallback(std::move(callback));
    seq->SetUpdate(true)->SetTarget(target);
}

void TweenMgr::popCloseAni(engine::Transform* tf, float time, Callback callback,
                           const engine::Object* target) {
    if (!engine::IsAlive(tf)) return;
    auto tween = engine::DOScale(tf, 0.0f, time)->SetUpdate(true)->SetTarget(target);
    if (callback) tween->OnComplete(std::move(callback));
}

void TweenMgr::loopRotate(engine::Transform* tf, float time, engine::Vector3 endValue,
                          const engine::Object* target, int loopCount) {
    if (!engine::IsAlive(tf)) return;
    // The relative end value and Incremental loops add up: 90 degrees about z with a loopCount of
    // 3 ends 270 degrees from the start. Linear ease keeps the speed even where one loop meets the
    // next.
    engine::DORotate(tf, endValue, time, engine::RotateMode::FastBeyond360)
        ->SetRelative()
        ->SetEase(engine::Ease::Linear)
        ->SetLoops(loopCount, engine::LoopType::Incremental)
        ->SetTarget(target);
}

void TweenMgr::playTextAni(engine::Text* text, float time, std::string endValue,
                           const engine::Object* target) {
    if (!text) return;
    engine::DOText(text, std::move(endValue), time, true)->SetLoops(-1)->SetTarget(target);
}

void TweenMgr::kill(const engine::Object* target) {
    if (target) engine::DOTween::Kill(target, false);
}

void TweenMgr::playAdBtnAni(engine::Transform* tf, bool autoRest) {
    if (!engine::IsAlive(tf)) return;
    if (autoRest) {
        // The kill comes before the reset so that no running wobble writes the rotation again, and
        // both come before shake, which takes the current rotation as its centre: a button caught
        // at 25 degrees would otherwise swing between 0 and 50.
        engine::DOTween::Kill(tf, false);
        tf->localRotation(engine::Quaternion::identity());
    }
    shake(tf, tf, nullptr);
}

void TweenMgr::fadeAni(engine::CanvasGroup* canvasGroupTip, float endValue, int intervalTime, float dTime) {
    if (!canvasGroupTip) return;
    auto seq = engine::DOTween::Sequence();
    seq->AppendInterval(static_cast<float>(intervalTime));
    seq->Append(engine::DOFade(canvasGroupTip, endValue, dTime));
    // The group is its own target, so a caller stops the fade with kill(canvasGroupTip).
    seq->SetUpdate(true)->SetTarget(canvasGroupTip);
}

void TweenMgr::PlatformShakeAni(const engine::Object* target) {
    auto seq = engine::DOTween::Sequence();
    seq->AppendCallback([] { Fennick::SdkMgr::Instance()->shark(1); });
    seq->AppendInterval(1);
    seq->SetLoops(3)->SetTarget(target);
}

bool TweenMgr::isPlay(const engine::Object* transform) const {
    return transform && engine::DOTween::IsTweening(transform);
}

}  // namespace Fennick
