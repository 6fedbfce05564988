/*
 * Fills a reward cell: keeps the reward, then sets its icon and amount text where those widgets
 * exist.
 */
#include "shop/Item_Reward_Common.h"

#include "economy/RewardH.h"
#include "engine/ui/Sprite.h"

void Item_Reward_Common::Set(const RewardConfig& reward, const std::string& suffix) {
    CurRewardConfig = reward;
    if (icon_img) icon_img->sprite(RewardH::GetIcon(reward, uiSystemType));
    if (amount_txt) amount_txt->text(RewardH::GetAmount(reward, false) + suffix);
}
