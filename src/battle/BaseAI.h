// The AI base of a unit type: its InitAI adds one instance of each of the unit's states to the
// soldier's machine, through AddState, which also makes each state's key resolvable by name.
#pragma once

#include <memory>

#include "battle/CFSM.h"

class BaseAI {
public:
    virtual ~BaseAI() = default;
    // Called once, when the soldier is created; the base adds nothing.
    virtual void InitAI(CFSM& /*cFSM*/) {}

protected:
    template <class T>
    void AddState(CFSM& cFSM) {
        AddState(cFSM, std::make_unique<T>());
    }
    // Adds the states in the order given.
    template <class... States>
    void AddStates(CFSM& cFSM) {
        (AddState<States>(cFSM), ...);
    }
    // Registers the key of this AI and the state's class, then adds the state (a repeated
    // class is logged and the first kept).
    void AddState(CFSM& cFSM, std::unique_ptr<FSMState> state);
};
