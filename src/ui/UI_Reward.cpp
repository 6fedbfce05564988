/*
 * Fills whichever of the icon and text is assigned; the red comes from a rich-text tag wrapped
 * around the finished text, not from the component's colour.
 */
#include "ui/UI_Reward.h"

#include "engine/base/NetFormat.h"
#include "ui/RewardHelper.h"

void UI_Reward::Refresh(GameRewardType rewardType, const std::string& coe, bool isGiantAddition,
                        double multi) {
    if (reward_img) reward_img->sprite(RewardHelper::GetIcon(rewardType, ""));
    std::string text = RewardHelper::GetDes_(rewardType, coe, multi);
    if (isGiantAddition) text = engine::NetFormat::Format("<color={0}>{1}</color>", "#FF0000", text);
    if (reward_txt) reward_txt->text(text);
}
