/*
 * Shows what is left of a finished pass and pays it out in one go. SetUp must come first: it
 * stores both combined lists and the close callback, which RefreshBPReward draws and
 * ClaimAllReward later grants. After the grant, the reward pop-up's callback closes the panel and
 * then runs the stored callback. GetUnClaimBPConfig stands apart from this flow and reads the IM
 * activity's data instead of the panel's fields.
 */
#include "events/passes/UI_BattlePassRewardPanel.h"

#include <map>

#include "core/SaveDataMgr.h"
#include "economy/RewardH.h"
#include "events/im/IMActivityData.h"
#include "events/im/IMActivityManager.h"
#include "events/passes/BattlePassData.h"
#include "events/passes/BattlePassMgr.h"
#include "ui/ButtonClick.h"
#include "ui/UIMgr.h"
#include "ui/UI_RewardShow.h"

namespace {

void FillGroup(Item_Reward* cellTemplate, engine::Transform* group, const std::vector<RewardConfig>& list) {
    if (!group) return;
    // Walks from the last child to the first, so the indexes still to visit stay valid even if a
    // child leaves the group at once.
    for (int i = group->childCount() - 1; i >= 0; --i) {
        engine::GameObject* child = group->GetChild(i)->gameObject();
        child->SetActive(false);
        engine::Object::Destroy(child);
    }
    // Checked after the clearing, so a missing template leaves an empty group and not the cells of
    // an earlier call.
    if (!cellTemplate) return;
    for (const RewardConfig& reward : list) {
        engine::GameObject* copy = engine::Instantiate(cellTemplate->gameObject(), group);
        copy->SetActive(true);
        copy->GetComponent<Item_Reward>()->SetWithIMRank(reward, true);
    }
}

}  // namespace

void UI_BattlePassRewardPanel::SetUp(const std::vector<RewardConfig>& freeList,
                                     const std::vector<RewardConfig>& goldList,
                                     std::function<void()> onClose) {
    freeConfigs = RewardConfigEx::Combine(freeList);
    goldConfigs = RewardConfigEx::Combine(goldList);
    closeCbk = std::move(onClose);
    engine::Ref<UI_BattlePassRewardPanel> self(this);
    ReplaceClick(btnClaim.get(), [self] {
        if (self) self->ClaimAllReward();
    });
    // ClaimAllReward switches the button off and never on again, so a panel that is set up a
    // second time needs this to be usable.
    if (btnClaim) btnClaim->interactable(true);
    RefreshBPReward();
    if (btnUpgrade) btnUpgrade->gameObject()->SetActive(false);
}

void UI_BattlePassRewardPanel::RefreshBPReward() {
    if (goldMask) goldMask->SetActive(false);
    // The template goes dark before FillGroup copies it; FillGroup then activates each copy.
    if (itemReward) itemReward->gameObject()->SetActive(false);
    FillGroup(itemReward.get(), freeRewardGroup.get(), freeConfigs);
    FillGroup(itemReward.get(), goldRewardGroup.get(), goldConfigs);
    if (noRewardTip_Free) noRewardTip_Free->SetActive(freeConfigs.empty());
    if (noRewardTip_Gold) noRewardTip_Gold->SetActive(goldConfigs.empty());
}

void UI_BattlePassRewardPanel::ClaimAllReward() {
    // Switched off before anything else, so a second press can't start another grant while the
    // confirmation is still pending.
    if (btnClaim) btnClaim->interactable(false);
    // The two tracks are joined but not merged here: 100 of a kind on the free track and 50 on the
    // gold one stay two entries for the grant, and only the list for the pop-up is combined into
    // 150.
    std::vector<RewardConfig> all = freeConfigs;
    all.insert(all.end(), goldConfigs.begin(), goldConfigs.end());
    engine::Ref<UI_BattlePassRewardPanel> self(this);
    RewardH::ConfirmChoiceReward(all, [self](std::vector<RewardConfig> list) {
        // Settled in the grant's own commit (its local kinds and the journal's entry for the
        // server-kept ones), so that a game closed at any point pays the old pass out once.
        if (std::shared_ptr<BattlePassData> record = BattlePassMgr::battlePassData()) {
            record->enterNewBP = true;
            BattlePassMgr::Save();
        }
        RewardH::GainMulti(list, kSettleReason, false);
        // Must stay behind both the flag and the grant, so that this one write covers them
        // together.
        SaveDataMgr::Instance()->WriteDirtyNow();
        const std::vector<RewardConfig> shown = RewardConfigEx::Combine(list);
        UIMgr::TryAsyncOpen<UI_RewardShow>("", [self, shown](UI_RewardShow* show) {
            if (!show) return;
            show->Set(shown, UISystemType::BattlePass, [self] {
                if (!self) return;
                // Copied out first, because CloseSelf may destroy the panel and closeCbk with it.
                std::function<void()> done = self->closeCbk;
                self->CloseSelf();
                if (done) done();
            });
        });
    });
}

std::vector<RewardConfig> UI_BattlePassRewardPanel::GetUnClaimBPConfig(BattlePassType type,
                                                                       std::vector<int>& levels) {
    // Cleared ahead of the early return, so the caller never keeps levels from a previous call
    // beside an empty reward list.
    levels.clear();
    std::vector<RewardConfig> list;
    IMActivityManager* im = IMActivityManager::Instance();
    std::shared_ptr<IMActivityData> data = im->ActivityData();
    if (!im->BattlePassConfig || !data) return list;
    for (const IMBattlePassMission& row : im->BattlePassConfig->BattlePassMissions) {
        // The unlocked level itself counts: with unlockBPLevel 5, row 5 is considered and row 6 is
        // skipped. If levels 1 and 2 can no longer be claimed, `levels` becomes 3, 4, 5, while the
        // combined rewards may hold fewer entries, so the two lists can't be matched by index.
        if (row.level > data->unlockBPLevel) continue;
        if (!im->CanClaimBPReward(row.level, type)) continue;
        list.push_back(type == BattlePassType::Gold ? row.reward_gold : row.reward_free);
        levels.push_back(row.level);
    }
    return RewardConfigEx::Combine(list);
}
