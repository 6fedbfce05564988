// The framework's stock animations. Every preset binds its tween to the caller's target object,
// so kill(target) stops it and isPlay(target) sees it; game time unless a preset says real time.
#pragma once

#include <functional>
#include <string>

#include "core/Singleton.h"
#include "engine/core/Math.h"

namespace engine {
class CanvasGroup;
class Object;
class Text;
class Transform;
}  // namespace engine

namespace Fennick {

class TweenMgr : public Fennick::Singleton<TweenMgr> {
public:
    using Callback = std::function<void()>;

    // cb once after `time` seconds (real time when isIndependentUpdate); a timer, not a tween, so
    // kill and isPlay do not see it. Dropped when target is destroyed first.
    void interval(Callback cb, float time, bool isIndependentUpdate, const engine::Object* target);
    // An endless wobble about the rotation at the call: +-25 degrees of z twice (0.07 s a step),
    // then cb, then 1 s of rest; 1.42 s a cycle.
    void shake(engine::Transform* tf, const engine::Object* target, Callback cb);
    // Once to targetScale in `time`, then back to the scale at the call in `time`.
    void heartAni(engine::Transform* tf, float targetScale, float time, const engine::Object* target);
    // To targetScale and back, each in `time`, forever.
    void breatheAni(engine::Transform* tf, float targetScale, float time, const engine::Object* target);
    // From zero to 0.9, 1.1, then 1 of the scale at the call (0.4, 0.2, 0.4 of `time`), then
    // callback; real time.
    void popOpenAni(engine::Transform* tf, float time, Callback callback, const engine::Object* target);
    // To zero in `time` on real time, then callback.
    void popCloseAni(engine::Transform* tf, float time, Callback callback, const engine::Object* target);
    // Turns by endValue (degrees, full turns kept) in `time`, linearly, loopCount times, each loop
    // going on from the last; -1 is endless.
    void loopRotate(engine::Transform* tf, float time, engine::Vector3 endValue, const engine::Object* target,
                    int loopCount);
    // Types endValue into the label over `time` (rich text kept whole), restarting forever.
    void playTextAni(engine::Text* text, float time, std::string endValue, const engine::Object* target);
    // Stops every tween of target without completing it.
    void kill(const engine::Object* target);
    // The ad button wobble, bound to tf itself; autoRest first stops tf's tweens and zeroes its
    // rotation, else a second wobble joins a running one.
    void playAdBtnAni(engine::Transform* tf, bool autoRest);
    // After intervalTime seconds, the group's alpha to endValue in dTime; real time.
    void fadeAni(engine::CanvasGroup* canvasGroupTip, float endValue, int intervalTime, float dTime);
    // Three vibration requests one second apart (a second of rest after the last too).
    void PlatformShakeAni(const engine::Object* target);
    // Whether any tween of target is alive, paused ones included.
    bool isPlay(const engine::Object* transform) const;
};

}  // namespace Fennick
