// An animator's state machine as authored under assets/Animators/ (a JSON design asset): states
// with a length, looping or going on to a next state when they end, and transitions from any
// state that a trigger starts. The format is in assets/README.md.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Reflect.h"

namespace engine {

struct AnimatorState {
    std::string name;
    std::string clip;   ///< the clip it plays; the state's name when empty
    float length = 1;   ///< seconds at speed 1
    float speed = 1;    ///< the state's own pace
    bool loop = false;  ///< plays again from the start; else holds its last pose
    std::string next;   ///< a state that follows once it ended (not for looping states)
    ENGINE_FIELDS(name, clip, length, speed, loop, next)
};

struct AnimatorTransition {
    std::string trigger;
    std::string to;
    float duration = 0;               ///< seconds the two states blend
    bool canTransitionToSelf = true;  ///< the trigger restarts the state it leads to
    ENGINE_FIELDS(trigger, to, duration, canTransitionToSelf)
};

struct AnimatorController {
    std::string defaultState;             ///< the first state when empty
    std::vector<std::string> parameters;  ///< triggers known beside those of the transitions
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyState;  ///< checked in order, from whatever state
    ENGINE_FIELDS(defaultState, parameters, states, anyState)

    const AnimatorState* Find(const std::string& state) const;
    bool HasTrigger(const std::string& trigger) const;
};

}  // namespace engine
