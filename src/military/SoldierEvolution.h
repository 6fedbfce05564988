// The soldier table's evolution rule: an evolution keeps the level, so at the previous kind's cap
// the evolved kind must be no weaker, and its levels must cost on from the previous kind's.
#pragma once

#include <string>
#include <vector>

#include "military/EachSoldierConfig_CSV.h"

class MilitaryManager;

namespace SoldierEvolution {

// The iron of the kind's next level from that level: upgrade_base plus upgrade_coe a step since
// the previous kind's maxLevel (0 for a kind that evolves from none).
int LevelCost(const EachSoldierConfig_CSV& row, int previousMaxLevel, int level);

// One line a broken Player kind with a previous kind: that kind exists; at its maxLevel the
// evolved kind's attack and health are at least its own and at most 1.5 times; the evolved kind's
// first level costs no less than the previous kind's last and at most 1.25 times it.
std::vector<std::string> Problems(MilitaryManager& table);

}  // namespace SoldierEvolution
