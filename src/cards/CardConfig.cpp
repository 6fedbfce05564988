#include "cards/CardConfig.h"

#include "data/DataInvariant.h"
#include "engine/base/JsonReflect.h"
#include "engine/core/Resources.h"

ENGINE_REGISTER_ASSET(CardConfig);

void CardConfig::Init() {
    if (!upgradeGiantPoint.empty()) return;
    for (int star = 1; star <= 6; ++star) {
        if (static_cast<size_t>(star - 1) < upgradePoint.size())
            upgradeGiantPoint[star] = upgradePoint[star - 1];
        else
            DataInvariant::Broken(AssetPath, star - 1, "upgradePoint has no entry for this star");
    }
    for (int level = 3; level <= 6; ++level) {
        if (static_cast<size_t>(level - 3) < transPoint.size())
            transGiantPoint[level] = transPoint[level - 3];
        else
            DataInvariant::Broken(AssetPath, level - 3, "transPoint has no entry for this max level");
    }
    for (const RateConfig& r : rateConfig) rateDict[r.rarity].emplace(r.star, r.rate);
}
