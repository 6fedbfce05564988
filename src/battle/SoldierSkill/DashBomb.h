// The bomber's charge: the same run as Dash.
#pragma once

#include "battle/SoldierSkill/Dash.h"

namespace SoldierSkill {

class DashBomb : public Dash {};

}  // namespace SoldierSkill
