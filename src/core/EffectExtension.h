// The zoom effects of screens opening, upgrade buttons and reward lists. The single-object
// zooms run on real time; the list reveal runs on game time.
#pragma once

#include <functional>
#include <vector>

namespace engine {
class Transform;
}

class EffectExtension {
public:
    using Callback = std::function<void()>;

    // Uniformly to `scale`, then back to 1, `duration` each.
    static void ZoomEffect_Once(engine::Transform* trans, float scale, float duration,
                                Callback onFinish = {});
    // (scale1, scale2, 0), (scale2, scale1, 0), then 1, `duration` each.
    static void ZoomEffect_Twice(engine::Transform* trans, float scale1, float scale2, float duration,
                                 Callback onFinish = {});
    // From nothing to 1 in `duration` with an elastic overshoot.
    static void ZoomEffect_Bounce(engine::Transform* trans, float duration, Callback onFinish = {});
    // From nothing to 1 in `duration` with the default ease.
    static void ZoomEffect_ZoomIn(engine::Transform* trans, float duration, Callback onFinish = {});
    // Each from nothing to 1 in `duration` with a back overshoot, the i-th delayed by
    // i * interval; only the last one calls onFinish, so an empty list never does.
    static void ScaleListEffect_Show(const std::vector<engine::Transform*>& tranList, float duration,
                                     float interval, Callback onFinish = {});

private:
    static void ZoomFromNothing(engine::Transform* trans, float duration, bool elastic, Callback onFinish);
};
