// A finite-state machine over state objects, one per state class, looked up by their type.
// The owner ticks it from its own per-frame step with whatever clock it runs on.
#pragma once

#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Object.h"

class FSMCore;

class FSMState {
public:
    virtual ~FSMState() = default;
    virtual void Enter(FSMCore& /*fsm*/) {}
    virtual void Stay(FSMCore& /*fsm*/, float /*timeHeap*/) {}
    virtual void Exit(FSMCore& /*fsm*/) {}
};

class FSMCore {
public:
    virtual ~FSMCore() = default;

    // The owner the states read (the soldier, the army); null once that object is destroyed.
    void SetCustomData(engine::Object* data) { customData_.reset(data); }
    engine::Object* customData() const { return customData_.get(); }

    // A second state of the same class is ignored with an error line.
    void AddState(std::unique_ptr<FSMState> state);
    // Exit on the current state, Enter on the new one, then the new one becomes current; an
    // unregistered type is ignored with an error line. A switch made inside Enter runs while the
    // old state is still current and is overwritten when the outer switch finishes.
    void SwitchState(const std::type_info& stateType);
    template <class T>
    void SwitchState() {
        SwitchState(typeid(T));
    }
    virtual void TickTime(float timeHeap);

    FSMState* CurState() const { return currentState; }

private:
    std::unordered_map<std::type_index, std::unique_ptr<FSMState>> stateCache;
    FSMState* currentState = nullptr;
    engine::Ref<engine::Object> customData_;
};
