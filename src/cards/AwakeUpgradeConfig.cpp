/*
 * Matches the prop counts of an awakening row with a giant's own props, and checks the table
 * against the giants that use it. CheckRows goes through the lists with ListOf and gathers every
 * problem instead of stopping at the first.
 */
#include "cards/AwakeUpgradeConfig.h"

#include <set>

#include "cards/GiantPropManager.h"
#include "cards/GodCard.h"
#include "engine/base/JsonReflect.h"
#include "engine/core/Resources.h"

ENGINE_REGISTER_ASSET(AwakeUpgradeConfig);

std::vector<UpgradePropInfo> AwakeUpgrade::GetGiantProps(const std::vector<std::string>& propNames) const {
    std::vector<UpgradePropInfo> props;
    for (size_t i = 0; i < propNames.size() && i < propsNeed.size(); ++i) {
        // A zero is skipped but keeps its position: counts 2, 0, 5 for props a, b, c give 2 of a
        // and 5 of c.
        if (propsNeed[i] == 0) continue;
        props.push_back(
            {propsNeed[i], GiantPropManager::Instance()->GetPropInfo(propNames[i]), propNames[i]});
    }
    return props;
}

const std::vector<AwakeUpgrade>* AwakeUpgradeConfig::ListOf(int rarity) const {
    switch (rarity) {
        case 4:
            return &Upgrade_4;
        case 5:
            return &Upgrade_5;
        case 6:
            return &Upgrade_6;
        default:
            return nullptr;
    }
}

std::vector<std::string> AwakeUpgradeConfig::CheckRows(const std::vector<GodCard>& giants) const {
    std::vector<std::string> problems;
    std::set<std::pair<int, int>> rows;
    // ListOf answers null outside 4 to 6 and its result is dereferenced here, so these bounds must
    // match its cases.
    for (int rarity = 4; rarity <= 6; ++rarity) {
        const std::vector<AwakeUpgrade>& list = *ListOf(rarity);
        for (size_t i = 0; i < list.size(); ++i)
            if (!rows.emplace(rarity, list[i].level).second)
                problems.push_back("Upgrade_" + std::to_string(rarity) + "[" + std::to_string(i) +
                                   "] repeats level " + std::to_string(list[i].level));
    }
    for (const GodCard& giant : giants)
        for (int star = giant.maxLevel; star < giant.maxAwakeLevel; ++star)
            if (!rows.count({giant.maxLevel, star}))
                problems.push_back("giant " + giant.id + " has no awakening row for rarity " +
                                   std::to_string(giant.maxLevel) + " at star " + std::to_string(star));
    return problems;
}
