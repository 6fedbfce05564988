#include "tutorial/GuideCondition.h"

#include <vector>

std::span<const EnumMember<GuideCondition>> EnumMembers(GuideCondition) {
    static const std::vector<EnumMember<GuideCondition>> table = {
        {GuideCondition::None, "None", {}},
        {GuideCondition::UnlcokThree, "UnlcokThree", {}},
        {GuideCondition::UnlcokFour, "UnlcokFour", {}},
        {GuideCondition::UnlockFive, "UnlockFive", {}},
        {GuideCondition::UnlockSix, "UnlockSix", {}},
        {GuideCondition::UnlockSeven, "UnlockSeven", {}},
        {GuideCondition::UnlockEight, "UnlockEight", {}},
        {GuideCondition::UnlockNine, "UnlockNine", {}},
        {GuideCondition::UnlockTen, "UnlockTen", {}},
        {GuideCondition::FirstFinishBattle, "FirstFinishBattle", {}},
        {GuideCondition::PassLevel1, "PassLevel1", {}},
        {GuideCondition::PassLevel5, "PassLevel5", {}},
        {GuideCondition::ReachRevolutionCondition, "ReachRevolutionCondition", {}},
        {GuideCondition::ReachEpoch2, "ReachEpoch2", {}},
        {GuideCondition::PassLevel3, "PassLevel3", {}},
    };
    return table;
}
