#include "events/im/IMItem_ActivityRank.h"

#include "core/BigNumber.h"
#include "core/CustomExtension.h"
#include "core/Utils.h"
#include "engine/base/NetFormat.h"
#include "engine/core/Transform.h"
#include "events/goblins/GoblinsExtManager.h"
#include "ui/Item_Reward.h"

namespace {

constexpr const char* kRankRowGoblinsId = "4";

}  // namespace

void IMItem_ActivityRank::SetUp(IMRankInfo& info, const std::string& id, bool top) {
    activityId = id;
    forceTop = top;
    curRank = info.rank;
    if (Avatar) CustomExtension::SetAvatar(Avatar.get(), info.avatar, -1, "");
    if (AvatarFrame) CustomExtension::SetAvatarFrame(AvatarFrame.get(), info.avatarFrame);
    if (info.name.empty()) info.name = "Player" + info.id.substr(0, 4);
    if (Name) Name->text(info.name);
    if (RankIcon)
        if (auto* label = RankIcon->GetComponentInChildren<engine::Text>())
            label->text(std::to_string(info.rank));
    if (txtScore) {
        std::string score;
        if (activityId == kRankRowGoblinsId) {
            double value = 0;
            if (info.detail.empty() || !engine::NetFormat::TryParseDouble(info.detail, value))
                score = "0";
            else
                score = Utils::GetNumberString(BigNumber(value), 1);
        }
        txtScore->text(score);
    }
    RefreshRankReward();
}

void IMItem_ActivityRank::RefreshRankReward() {
    // The IM event's own rewards come with its manager.
    std::optional<std::vector<RewardConfig>> list;
    if (activityId == kRankRowGoblinsId) list = GoblinsExtManager::Instance()->GetRankRewardConfig(curRank);
    if (!list || list->empty()) {
        if (RewardGroup) RewardGroup->SetActive(false);
        return;
    }
    if (RewardGroup) RewardGroup->SetActive(true);
    const bool isTop = forceTop || curRank < 4;
    for (size_t i = 0; i < ItemRewards.size(); ++i) {
        Item_Reward* cell = ItemRewards[i].get();
        if (!cell) continue;
        cell->gameObject()->SetActive(i < list->size());
        if (i < list->size()) cell->SetWithIMRank((*list)[i], isTop);
    }
}
