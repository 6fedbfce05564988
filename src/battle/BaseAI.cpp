/*
 * Registers the state's key and prepares an animated state's sequence before the machine takes
 * ownership, since the move leaves the pointer empty.
 */
#include "battle/BaseAI.h"

#include "battle/SoldierAnimaState.h"
#include "battle/StateKeyRegistry.h"

void BaseAI::AddState(CFSM& cFSM, std::unique_ptr<FSMState> state) {
    if (!state) return;
    const std::type_info& type = typeid(*state);
    StateKeyRegistry::Register(StateKeyRegistry::Key(typeid(*this), type), type);
    if (auto* anima = dynamic_cast<SoldierAnimaState*>(state.get())) anima->PrepareSequence();
    cFSM.AddState(std::move(state));
}
