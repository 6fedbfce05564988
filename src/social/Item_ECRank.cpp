/*
 * Fills one ranking row from a server entry, then looks up the rank's band in EpochComManager's
 * table to show that band's first reward. Each widget is optional and skipped when absent.
 */
#include "social/Item_ECRank.h"

#include <optional>
#include <string>

#include "core/CustomExtension.h"
#include "data/LocalizationHelper.h"
#include "economy/RewardH.h"
#include "engine/base/NetFormat.h"
#include "engine/base/Utf16.h"
#include "social/EpochComManager.h"
#include "ui/Item_Reward.h"

void Item_ECRank::SetUp(ECRankBody::ECRankEntity& entity) {
    curRank = entity.playerRank;
    if (Avatar) CustomExtension::SetAvatar(Avatar.get(), entity.playerAvatar, -1);
    if (AvatarFrame) CustomExtension::SetAvatarFrame(AvatarFrame.get(), entity.playerAvatarFrame);
    // An id of "a1b2c3" gives "Playera1b2".
    if (entity.name.empty())
        entity.name = "Player" + engine::utf16::Substring(entity.playerId, 0, kNameIdChars);
    if (Name) Name->text(entity.name);
    if (RankIcon) {
        if (engine::Text* number = RankIcon->GetComponentInChildren<engine::Text>())
            number->text(std::to_string(entity.playerRank));
    }
    if (txtScore) txtScore->text(LocalizationHelper::GetWord("积分:") + std::to_string(entity.score));

    const RankRewardEntity* band = EpochComManager::Instance()->GetRankReward(entity.playerRank);
    // While the reward table has not arrived the lookup gives null, so the reward area stays
    // hidden until SetUp runs again.
    const bool shown = band && !band->list.empty();
    if (objReward) objReward->SetActive(shown);
    if (!shown) return;
    const RewardEntity& first = band->list.front();
    if (tvReward) tvReward->text(engine::NetFormat::Format("x{0}", first.amount));
    Item_Reward* cell = objReward ? objReward->GetComponentInChildren<Item_Reward>() : nullptr;
    std::optional<RewardConfig> reward = first.GetReward();
    if (cell && cell->icon_img && reward)
        cell->icon_img->sprite(RewardH::GetIcon(*reward, UISystemType::Common));
    if (!cell || !cell->tips_btn) return;
    // A row may be filled more than once; without clearing, one press would also show the tips of
    // earlier entries.
    cell->tips_btn->onClick().RemoveAllListeners();
    engine::Ref<Item_Reward> target(cell);
    cell->tips_btn->onClick().AddListener([target, reward] {
        if (target && reward) target->ShowRewardTips(*reward);
    });
}
