#include "shop/VideoADName.h"

namespace Shop {

std::span<const EnumMember<VideoADName>> EnumMembers(VideoADName) {
    static const std::vector<EnumMember<VideoADName>> table = {
        {VideoADName::Common, "Common", {}},
        {VideoADName::MainFoodPopups, "MainFoodPopups", {}},
        {VideoADName::DoubleBenefit, "DoubleBenefit", {}},
        {VideoADName::SuperRevolution, "SuperRevolution", {}},
        {VideoADName::WarFoodPopups, "WarFoodPopups", {}},
        {VideoADName::DoubleOfflineReward, "DoubleOfflineReward", {}},
        {VideoADName::ResetRevolution, "ResetRevolution", {}},
        {VideoADName::SingleCardDraw, "SingleCardDraw", {}},
        {VideoADName::BattleWinSkill, "BattleWinSkill", {}},
        {VideoADName::DoubleDMTreasureCliam, "DoubleDMTreasureCliam", {}},
    };
    return table;
}

}  // namespace Shop
