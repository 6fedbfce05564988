// One industry's base row (costs, output, level cap) and the formulas that price its next levels,
// decide how many one purchase buys, and give its coins per second from the game root's running
// multipliers and the card effects.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/BigNumber.h"
#include "economy/Intensify.h"
#include "engine/base/Reflect.h"

// From `level` on, each further level costs `add` times the previous one.
struct CostAdd {
    int level = 0;
    float add = 1;
    ENGINE_FIELDS(level, add)
};

struct ObjectCap {
    // Word keys of the industry names by id; 0 is all industries.
    static constexpr std::array<const char*, 11> capNames{"全部", "人口", "农业", "工业", "交通", "能源",
                                                          "政治", "医疗", "娱乐", "文化", "科研"};

    std::string name;
    int id = 0;              ///< 1..10
    double costBase = 0;     ///< cost of the first level
    double productBase = 0;  ///< coins per second per level before multipliers
    int levelLimit = 0;
    std::vector<CostAdd> costAdds;

    std::string getIndustryName() const { return GetIndustryName(id); }
    static std::string GetIndustryName(int id);

    // The rate r at a level: the `add` of the last entry starting at or below it; 1 below the first.
    float GetCostAdd(int level) const;
    // Cost of the next n levels (n = 0 counts as 1); 0 without a player record. Fills the cost base.
    BigNumber getUpgradePower_New(int n) const;
    // Levels the next purchase buys under the player's upgrade mode, with their cost.
    int GetMaxLevelUp(BigNumber& cost) const;
    // Price of the single level at a target level, reading the cost base only.
    BigNumber getUpgradePowerForLevel(int targetLevel) const;
    // The same through the cost base cache; -1 is the current level.
    BigNumber getUpgradePower(int targetLevel) const;
    // The research factor of a kind: all industries × this one.
    BigNumber getOtherEffect(IntensifyType kind) const;
    BigNumber getPowerPerSec() const;
    BigNumber getPowerAdd() const;
    double getEquipmentPowerAdd() const;
    int getUpgradeLable() const;
    int GetLevelLimit() const;

    ENGINE_FIELDS(name, id, costBase, productBase, levelLimit, costAdds)

private:
    int Level() const;
    // The cost base of the next single level: the game root's cache, the record's, or the table's;
    // `store` keeps a found base in the cache.
    BigNumber CostBase(bool store) const;
    BigNumber CostFactor(int cardLevel) const;
};
