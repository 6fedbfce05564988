#include "warmap/WarUtils.h"

#include "core/SaveDataMgr.h"
#include "warmap/WarData.h"

bool WarUtils::CanHarvest() {
    for (const auto& [key, ripe] : SaveDataMgr::Instance()->LoadPlayerData<WarData>()->foodStateDict)
        if (ripe) return true;
    return false;
}
