/*
 * Registers states under their dynamic type and moves one borrowed pointer, currentState, among
 * them. The cache keeps ownership, and a tick does nothing until a first switch has succeeded.
 */
#include "core/FSMCore.h"

#include "engine/base/Debug.h"
#include "engine/core/TypeName.h"

void FSMCore::AddState(std::unique_ptr<FSMState> state) {
    if (!state) return;
    // Applied to a dereferenced polymorphic object, typeid gives the most derived class, which is
    // the key SwitchState looks up.
    const std::type_info& type = typeid(*state);
    if (stateCache.contains(type)) {
        engine::Debug::LogError("FSMCore Add Error : Repeat State by Type " + engine::TypeNameOf(type));
        return;
    }
    stateCache.emplace(type, std::move(state));
}

void FSMCore::SwitchState(const std::type_info& stateType) {
    auto it = stateCache.find(stateType);
    if (it == stateCache.end()) {
        engine::Debug::LogError("Can't Find FSM State by Type = " + engine::TypeNameOf(stateType));
        return;
    }
    FSMState* next = it->second.get();
    if (currentState) currentState->Exit(*this);
    next->Enter(*this);
    currentState = next;
}

void FSMCore::TickTime(float timeHeap) {
    if (currentState) currentState->Stay(*this, timeHeap);
}
