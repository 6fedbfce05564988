/*
 * Set compares before it writes, so repeating a value leaves the unit unmarked.
 */
#include "ui/RedDot/GameModel.h"

#include "ui/RedDot/RedDotManager.h"

namespace RedDotSystem {

void GameModel::Set(bool& field, bool flag, RedDotUnit unit) {
    if (field == flag) return;
    field = flag;
    RedDotManager::Singleton().MarkRedDotUnitDirty(unit);
}

}  // namespace RedDotSystem
