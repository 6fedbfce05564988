// Shakes its object about z every 2 s: a chain of rotations of 9 x duration. All shaking
// widgets share the tween id "Tween", so disabling one also kills the first rotation of the
// others' running chains.
#pragma once

#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"

class UI_Shake : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "UI_Shake";
    static constexpr const char* kTweenId = "Tween";

    float duration = 0.2f;
    float angle = 10;
    std::shared_ptr<engine::Tween> tween;  ///< the running chain's first rotation

    void BeginShake();

    void OnEnable() override;
    void OnDisable() override;

    ENGINE_COMPONENT_FIELDS(UI_Shake, engine::MonoBehaviour, duration, angle)

private:
    void Step(int index);
    engine::Coroutine repeat_;
    bool hasRepeat_ = false;
};
