/*
 * Looks up states and triggers by name for the animator.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <memory>

#include "engine/base/JsonReflect.h"
#include "engine/core/Resources.h"

ENGINE_REGISTER_ASSET(engine::AnimatorController);

namespace engine {

// The first of several equal names wins. The pointer refers into states, so changing that vector
// can invalidate it.
const AnimatorState* AnimatorController::Find(const std::string& state) const {
    for (const AnimatorState& s : states)
        if (s.name == state) return &s;
    return nullptr;
}

// A trigger used by a transition counts even when parameters omits it.
bool AnimatorController::HasTrigger(const std::string& trigger) const {
    return std::find(parameters.begin(), parameters.end(), trigger) != parameters.end() ||
           std::any_of(anyState.begin(), anyState.end(),
                       [&](const AnimatorTransition& t) { return t.trigger == trigger; });
}

}  // namespace engine
