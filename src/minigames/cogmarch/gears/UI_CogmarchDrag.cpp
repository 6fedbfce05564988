/*
 * Keeps the template child's object on waking, or nothing when the child is absent.
 */
#include "minigames/cogmarch/gears/UI_CogmarchDrag.h"

namespace MiniGame::Cogmarch {

void UI_CogmarchDrag::Awake() {
    if (engine::Transform* t = transform()->Find(kGearChild)) gearTemplate.reset(t->gameObject());
}

}  // namespace MiniGame::Cogmarch
