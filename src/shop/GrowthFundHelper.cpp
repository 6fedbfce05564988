#include "shop/GrowthFundHelper.h"

void GrowthFundHelper::CheckPopGrowthFund(bool force) {
    ++popChecks;
    lastForce = force;
}
