// The tween engine's entry points: generic tweens over a getter and a setter, sequences, and
// the operations on tweens found by target or id (kill, complete, pause, play, "is tweening").
// Only root tweens are found: a tween nested in a sequence goes with its sequence.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"

namespace engine {

template <class T>
concept TweenValue = std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, int> ||
    std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> || std::is_same_v<T, Color>;

class DOTween {
public:
    // Tweens whatever the getter reads and the setter writes to endValue in `duration` seconds;
    // the value type follows endValue (1.0f: float, 1: int, Vector3, Color, ...).
    //   DOTween::To([&] { return prog; }, [&](float v) { UpdateProg(v); }, 1.0f, 2.0f);
    template <TweenValue T>
    static std::shared_ptr<Tweener> To(std::type_identity_t<std::function<T()>> getter,
                                       std::type_identity_t<std::function<void(T)>> setter, T endValue,
                                       float duration);
    // Types endValue over the getter's text (see the text typing of DOText).
    static std::shared_ptr<Tweener> To(std::function<std::string()> getter,
                                       std::function<void(std::string)> setter, std::string endValue,
                                       float duration, bool richTextEnabled = false);

    static std::shared_ptr<engine::Sequence> Sequence();

    // Each answers how many tweens it acted on.
    static int Kill(const Object* target, bool complete = false);
    static int Kill(const TweenId& id, bool complete = false);
    static int Kill(int id, bool complete = false) { return Kill(TweenId(id), complete); }
    static int KillAll(bool complete = false);
    static int Complete(const Object* target, bool withCallbacks = false);
    static int Complete(const TweenId& id, bool withCallbacks = false);
    static int Complete(int id, bool withCallbacks = false) { return Complete(TweenId(id), withCallbacks); }
    static int Pause(const Object* target);
    static int Pause(const TweenId& id);
    static int Pause(int id) { return Pause(TweenId(id)); }
    static int Play(const Object* target);
    static int Play(const TweenId& id);
    static int Play(int id) { return Play(TweenId(id)); }
    // Whether a tween of the target (or with the id) is alive, paused ones included unless
    // alsoCheckIfIsPlaying.
    static bool IsTweening(const Object* target, bool alsoCheckIfIsPlaying = false);
    static bool IsTweening(const TweenId& id, bool alsoCheckIfIsPlaying = false);
    static bool IsTweening(int id, bool alsoCheckIfIsPlaying = false) {
        return IsTweening(TweenId(id), alsoCheckIfIsPlaying);
    }

    static int TotalActiveTweens();
    static int TotalPlayingTweens();
};

}  // namespace engine
