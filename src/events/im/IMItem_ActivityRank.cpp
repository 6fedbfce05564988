/*
 * Shows ranking entries in list rows and takes each row's rewards from the manager of its event.
 * FillRows reuses or clones rows and hands each its entry through SetUp, which stores the activity
 * id, rank and top flag and ends with RefreshRankReward. That method chooses the rewards by these
 * stored fields, so they must be set before it runs. An id other than the two known ones leaves
 * the score blank and hides the rewards.
 */
#include "events/im/IMItem_ActivityRank.h"

#include "core/BigNumber.h"
#include "core/CustomExtension.h"
#include "core/Utils.h"
#include "data/LocalizationHelper.h"
#include "engine/base/NetFormat.h"
#include "engine/base/Utf16.h"
#include "engine/core/Transform.h"
#include "events/goblins/GoblinsExtManager.h"
#include "events/im/IMActivityManager.h"
#include "ui/Item_Reward.h"

namespace {

constexpr const char* kRankRowGoblinsId = "4";
constexpr const char* kRankRowImId = "3";

}  // namespace

void IMItem_ActivityRank::SetUp(IMRankInfo& info, const std::string& id, bool top) {
    activityId = id;
    forceTop = top;
    curRank = info.rank;
    if (Avatar) CustomExtension::SetAvatar(Avatar.get(), info.avatar, -1, "");
    if (AvatarFrame) CustomExtension::SetAvatarFrame(AvatarFrame.get(), info.avatarFrame);
    if (info.name.empty()) info.name = "Player" + engine::utf16::Substring(info.id, 0, 4);
    if (Name) {
        // Another player's name is outside input: shown as written, never as markup.
        Name->supportRichText(false);
        Name->text(info.name);
    }
    if (RankIcon)
        if (auto* label = RankIcon->GetComponentInChildren<engine::Text>())
            label->text(std::to_string(info.rank));
    if (txtScore) {
        std::string score;
        if (activityId == kRankRowImId) {
            // An IM entry without a score counts as 1, while a Goblins entry without one shows 0.
            const BigNumber value = info.detail.empty() ? BigNumber(1) : BigNumber::Parse(info.detail);
            score = Utils::GetNumberString(value, 1) + "/" + LocalizationHelper::GetWord("秒");
        } else if (activityId == kRankRowGoblinsId) {
            double value = 0;
            if (info.detail.empty() || !engine::NetFormat::TryParseDouble(info.detail, value))
                score = "0";
            else
                score = Utils::GetNumberString(BigNumber(value), 1);
        }
        // Written for an unknown id too, so a reused row loses its old score.
        txtScore->text(score);
    }
    RefreshRankReward();
}

void IMItem_ActivityRank::RefreshRankReward() {
    std::optional<std::vector<RewardConfig>> list;
    if (activityId == kRankRowImId)
        list = IMActivityManager::Instance()->GetRankRewardConfig(curRank);
    else if (activityId == kRankRowGoblinsId)
        list = GoblinsExtManager::Instance()->GetRankRewardConfig(curRank);
    if (!list || list->empty()) {
        if (RewardGroup) RewardGroup->SetActive(false);
        return;
    }
    if (RewardGroup) RewardGroup->SetActive(true);
    // Ranks 1 to 3 count as top without the flag; FillRows passes false, so in its rows the rank
    // alone decides.
    const bool isTop = forceTop || curRank < 4;
    for (size_t i = 0; i < ItemRewards.size(); ++i) {
        Item_Reward* cell = ItemRewards[i].get();
        if (!cell) continue;
        // With 3 cells and 2 rewards the last cell is hidden; rewards beyond the cells are not
        // shown.
        cell->gameObject()->SetActive(i < list->size());
        if (i < list->size()) cell->SetWithIMRank((*list)[i], isTop);
    }
}

void IMItem_ActivityRank::FillRows(std::vector<engine::Ref<IMItem_ActivityRank>>& rows,
                                   std::vector<IMRankInfo>& list, const std::string& activityId,
                                   IMItem_ActivityRank* rowTemplate, engine::Transform* group) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (i < rows.size() && rows[i]) {
            rows[i]->gameObject()->SetActive(true);
            rows[i]->SetUp(list[i], activityId, false);
            continue;
        }
        if (!rowTemplate || !group) break;
        engine::GameObject* clone = engine::Instantiate(rowTemplate->gameObject(), group);
        clone->SetActive(true);
        auto* row = clone->GetComponent<IMItem_ActivityRank>();
        if (!row) break;
        row->SetUp(list[i], activityId, false);
        // An empty slot is refilled in place; otherwise i equals rows.size() here, so the append
        // keeps row i on entry i.
        if (i < rows.size())
            rows[i] = row;
        else
            rows.emplace_back(row);
    }
    // When 5 rows exist and the ranking has 3 entries, rows 3 and 4 are hidden.
    for (size_t i = list.size(); i < rows.size(); ++i)
        if (rows[i]) rows[i]->gameObject()->SetActive(false);
}
