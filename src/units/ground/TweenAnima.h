// A scale tween of its object, as far as the battle's placement pop-in needs it so far: a start
// scale, then each value over its duration. The unit kit completes it.
#pragma once

#include <vector>

#include "engine/core/MonoBehaviour.h"

class TweenAnima : public engine::MonoBehaviour {
public:
    // Scales the object to startValue at once, then to each value over the matching duration,
    // replacing a run still going. The two lists must be as long as each other; otherwise it
    // logs "动画参数数量不匹配" and does nothing.
    void DoAnima(float startValue, const std::vector<float>& values, const std::vector<float>& durations);

    ENGINE_COMPONENT(TweenAnima, engine::MonoBehaviour)
};
