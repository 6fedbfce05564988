#include "units/ground/MeleeLine.h"

#include "engine/anim/Animator.h"

namespace MeleeLine {

void DeadState::Stay(FSMCore&, float) {
    engine::Animator* animator = soldier ? soldier->modelAnimator.get() : nullptr;
    if (animator && animator->GetCurrentAnimatorStateInfo(0).name != "Die")
        animator->CrossFade("Die", 0, 0, 0);
}

}  // namespace MeleeLine
