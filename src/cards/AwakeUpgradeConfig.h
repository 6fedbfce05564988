// The awakening cost table "Config/Giant/AwakeUpgradeConfig": per rarity (maxLevel 4, 5, 6) one
// row per star from which a giant awakens one star further, with its giant points and props.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Reflect.h"

struct GiantPropItem;
class GodCard;

// One needed prop of an awakening step.
struct UpgradePropInfo {
    int num = 0;
    const GiantPropItem* PropItem = nullptr;  ///< null when the prop table lacks the id
    std::string propId;                       ///< the giant's prop at that position
};

// One awakening step.
struct AwakeUpgrade {
    std::string name;            ///< a label; no rule reads it
    int level = 0;               ///< the star before the step
    int giantPoint = 0;          ///< giant points the step costs
    std::vector<int> propsNeed;  ///< count of the giant's i-th prop; 0 not needed

    // The needed props, pairing propsNeed with the giant's props up to the shorter list.
    std::vector<UpgradePropInfo> GetGiantProps(const std::vector<std::string>& propNames) const;

    ENGINE_FIELDS(name, level, giantPoint, propsNeed)
};

class AwakeUpgradeConfig {
public:
    static constexpr const char* AssetPath = "Config/Giant/AwakeUpgradeConfig";

    std::vector<AwakeUpgrade> Upgrade_4;
    std::vector<AwakeUpgrade> Upgrade_5;
    std::vector<AwakeUpgrade> Upgrade_6;

    // The list of a rarity (maxLevel 4 to 6); null for any other.
    const std::vector<AwakeUpgrade>* ListOf(int rarity) const;
    // The rules the rows keep, one text per broken one: each level once per list, and a row for
    // every awakening step of the giants given.
    std::vector<std::string> CheckRows(const std::vector<GodCard>& giants) const;

    ENGINE_FIELDS(Upgrade_4, Upgrade_5, Upgrade_6)
};
