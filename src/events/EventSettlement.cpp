/*
 * Draws the settlement screen and pays its claim through the change journal. SetUp fills the rank
 * reward and both pass tracks; RefreshBPReward keeps each track's rewards together with the levels
 * they cover, and ClaimAllReward sends exactly those kept lists. The claim travels as a JSON part,
 * which the handler registered under kSettleAction reads back to grant rewards and flag levels.
 * The handler finds the event's traits by screen name and never touches the screen, so the part
 * must hold everything it needs.
 */
#include "events/EventSettlement.h"

#include <algorithm>
#include <map>

#include "core/CustomExtension.h"
#include "core/GameUtils.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "economy/RewardH.h"
#include "engine/base/JsonReflect.h"
#include "engine/core/Resources.h"
#include "net/ChangeJournal.h"
#include "shop/Purchaser.h"
#include "shop/ShoppingConfig.h"
#include "shop/SubsidyItem.h"
#include "ui/Item_Reward.h"
#include "ui/UIMgr.h"
#include "ui/UI_RewardShow.h"

namespace {

void SettlementShow(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

// Ties the claim, its handler and the open-claim check together; all three have to use the same
// name.
constexpr const char* kSettleAction = "eventSettlement";

// The map is a function-local static, so a registration made during another source file's static
// initialisation finds it already constructed.
std::map<std::string, const EventSettlement::Traits*>& SettlementTraitsByName() {
    static std::map<std::string, const EventSettlement::Traits*> byName;
    return byName;
}

// A missing key gives an empty list, so a part without it simply has nothing to grant.
std::vector<RewardConfig> RewardsIn(const nlohmann::ordered_json& part, const char* key) {
    std::vector<RewardConfig> list;
    if (part.contains(key)) (void)engine::json::Read(part[key], list, key);
    return list;
}

// Elements that are not integers are skipped: [3, "x", 5] gives 3 and 5.
std::vector<int> LevelsIn(const nlohmann::ordered_json& part, const char* key) {
    std::vector<int> levels;
    if (part.contains(key) && part[key].is_array())
        for (const nlohmann::ordered_json& level : part[key])
            if (level.is_number_integer()) levels.push_back(level.get<int>());
    return levels;
}

// Grants a settlement's list under its label, but its giant cards under a card label of their
// own: a giant already owned turns into giant points on the ledger, which the settlement's labels
// (the event server's rank, the pass's diamonds) do not carry.
void GainSettled(const std::vector<RewardConfig>& list, const std::string& getType, bool fromServer) {
    std::vector<RewardConfig> giants, rest;
    for (const RewardConfig& reward : list)
        (reward.type == GameRewardType::Giant ? giants : rest).push_back(reward);
    RewardH::GainMulti(rest, getType, fromServer);
    if (!giants.empty()) RewardH::GainMulti(giants, "获取伟人_" + getType, fromServer);
}

// The event server handed the settlement out (its rank's server-kept kinds credited): the rank's
// other kinds, the pass rewards and the pass levels' flags are the device's part.
[[maybe_unused]] const bool kSettleRegistered = ChangeJournal::RegisterAction(
    kSettleAction, [](const PendingChange& change, const HttpEnvelope&, bool handed) {
        // Without a handout nothing is granted or flagged, and the change is still answered with
        // true.
        if (!handed) return true;
        auto found = SettlementTraitsByName().find(change.part.value("ui", ""));
        // Both conditions are tested before the first grant, so answering false leaves nothing
        // half paid.
        if (found == SettlementTraitsByName().end() || !found->second->hasRecord()) return false;
        const EventSettlement::Traits& traits = *found->second;
        // Only the rank's list is marked as coming from the server; the pass list below is granted
        // with false.
        GainSettled(RewardsIn(change.part, "rank"), traits.rankGetType, true);
        for (int level : LevelsIn(change.part, "freeLevels"))
            traits.claimPassLevel(level, BattlePassType::Free);
        for (int level : LevelsIn(change.part, "goldLevels"))
            traits.claimPassLevel(level, BattlePassType::Gold);
        GainSettled(RewardsIn(change.part, "pass"), traits.passGetType, false);
        // Comes last because the hook expects every pass level to be claimed already.
        traits.afterClaim(change.part.value("rankNo", 0));
        return true;
    });

// Matches the screen name as well as the action, so one event's open claim does not block the
// other's.
bool SettlementOpen(const char* uiName) {
    for (const PendingChange& change : ChangeJournal::Instance()->Open())
        if (change.action == kSettleAction && change.part.value("ui", "") == uiName) return true;
    return false;
}

}  // namespace

// Keeps only the address, so the traits must live as long as the program; a second registration
// under the same name replaces the first.
bool EventSettlement::RegisterTraits(const Traits& traits) {
    SettlementTraitsByName()[traits.uiName] = &traits;
    return true;
}

// The rank is stored before the refresh that looks its reward up. Old click listeners are removed
// first, so calling this twice does not make one tap claim twice.
void EventSettlement::SetUp(int rank, std::function<void()> onClose) {
    closeCbk = std::move(onClose);
    curRank = rank;
    if (txtRank)
        txtRank->text(LocalizationHelper::GetWord("您在此次活动中的排名为") + " " + std::to_string(rank));
    RefreshRankReward();
    if (btnClaim) {
        btnClaim->interactable(true);
        btnClaim->onClick().RemoveAllListeners();
        engine::Ref<EventSettlement> self(this);
        btnClaim->onClick().AddListener([self] {
            if (self) self->ClaimAllReward();
        });
    }
    RefreshBPReward();
}

void EventSettlement::RefreshRankReward() {
    const Traits& traits = SettlementTraits();
    // No answer and an empty list are treated alike: either way there is no rank reward to draw.
    std::optional<std::vector<RewardConfig>> list = traits.rankRewards(curRank);
    if (traits.rankTipWhenEmpty) {
        if (!list || list->empty() || !RewardGroup) {
            SettlementShow(RewardGroup.get(), false);
            SettlementShow(noRewardTip_Rank.get(), true);
            return;
        }
    } else if (!list || list->empty()) {
        return SettlementShow(RewardGroup.get(), false);
    }
    SettlementShow(RewardGroup.get(), true);
    if (traits.rankTipWhenEmpty) CustomExtension::DestroyAllChildren(RewardGroup->transform());
    auto cell = engine::Resources::Load<engine::GameObject>(traits.rankCell);
    for (const RewardConfig& reward : *list) {
        // Without the cell prefab the group stays visible but gets no cells.
        if (!cell) break;
        engine::GameObject* clone = engine::Instantiate(cell.get(), RewardGroup->transform());
        if (auto* item = clone->GetComponentInChildren<Item_Reward>()) item->SetWithIMRank(reward, true);
    }
    SettlementShow(noRewardTip_Rank.get(), false);
}

// The merge shortens the rewards but not the levels: if levels 2 and 3 give 100 and 50 of one
// summed kind, the result is a single 150 while levels holds both 2 and 3. The claim needs each
// level to flag it.
std::vector<RewardConfig> EventSettlement::GetUnClaimBPConfig(BattlePassType type,
                                                              std::vector<int>& levels) const {
    // Callers pass in their kept member list, which still holds the levels of the previous
    // refresh.
    levels.clear();
    std::vector<RewardConfig> claimed;
    const Traits& traits = SettlementTraits();
    std::optional<std::vector<PassRow>> rows = traits.passRows();
    if (!rows) return claimed;
    const int unlocked = traits.unlockedPassLevel();
    for (const PassRow& row : *rows) {
        // Stopping at the first locked row relies on the rows being in level order; with level 5
        // unlocked, the row of level 6 ends the loop.
        if (row.level > unlocked) break;
        if (!traits.canClaimPass(row.level, type)) continue;
        levels.push_back(row.level);
        // Needs a non-null reward on this track for each row that canClaimPass accepts.
        const RewardConfig& reward = type == BattlePassType::Gold ? *row.gold : *row.free;
        claimed.emplace_back(reward.type, reward.amount, reward.param);
    }
    // Cards and other kinds that are never summed stay one entry each, as in every other merge.
    return RewardConfigEx::Combine(claimed);
}

void EventSettlement::FillPassCells(engine::Transform* parent, const std::vector<RewardConfig>& list) {
    if (!parent || !itemReward) return;
    for (const RewardConfig& reward : list) {
        engine::GameObject* clone = engine::Instantiate(itemReward.get(), parent);
        clone->SetActive(true);
        if (auto* item = clone->GetComponentInChildren<Item_Reward>()) item->SetWithIMRank(reward, true);
    }
}

void EventSettlement::RefreshBPReward() {
    if (btnUpgrade) {
        btnUpgrade->onClick().RemoveAllListeners();
        ConfigManager* configs = ConfigManager::Instance();
        const ProductConfig* product =
            configs && configs->ShoppingConfig
                ? configs->ShoppingConfig->getConfigByName(SettlementTraits().goldPassProduct)
                : nullptr;
        if (btnUpgrade->gameObject()->activeSelf() && product) {
            // The listener captures a copy of the id, so a later click does not depend on the
            // product pointer.
            const std::string productId = product->iOSId;
            if (txtPrice) {
                txtPrice->text(Purchaser::getProductPrice(productId));
                SubsidyItem::AddOrRefreshComp(txtPrice.get(), productId);
            }
            btnUpgrade->onClick().AddListener([productId] { Purchaser::OnPurchaseClick(productId); });
        }
    }
    // The gold track is collected even without the gold pass: its rewards are drawn with the mask
    // on, and whether there are any decides if the upgrade is offered.
    const bool gold = SettlementTraits().ownsGoldPass();
    SettlementShow(goldMask.get(), !gold);
    freeConfigs = GetUnClaimBPConfig(BattlePassType::Free, normalIds);
    goldConfigs = GetUnClaimBPConfig(BattlePassType::Gold, goldIds);
    CustomExtension::DestroyAllChildren(freeRewardGroup.get());
    CustomExtension::DestroyAllChildren(goldRewardGroup.get());
    FillPassCells(freeRewardGroup.get(), freeConfigs);
    SettlementShow(noRewardTip_Free.get(), freeConfigs.empty());
    FillPassCells(goldRewardGroup.get(), goldConfigs);
    SettlementShow(noRewardTip_Gold.get(), goldConfigs.empty());
    // The offer needs all three: no gold pass yet, at least one gold reward waiting, and the shop
    // open.
    if (btnUpgrade)
        btnUpgrade->gameObject()->SetActive(!gold && !goldConfigs.empty() &&
                                            Fennick::GameUtils::Instance()->CheckOpenShopping(false));
}

void EventSettlement::ClaimAllReward() {
    // Switched off before anything else so a second tap cannot start another claim; a failed
    // receive or a new SetUp switches it on again.
    if (btnClaim) btnClaim->interactable(false);
    const Traits* traits = &SettlementTraits();
    // A claim still open (its reply lost, or kept from an earlier run) pays when it is answered.
    if (SettlementOpen(traits->uiName)) return;
    // A rank without a reward becomes an empty list, so the pass rewards can still be claimed.
    std::vector<RewardConfig> rankList = traits->rankRewards(curRank).value_or(std::vector<RewardConfig>{});
    std::vector<RewardConfig> passList = freeConfigs;
    const bool gold = traits->ownsGoldPass();
    // Gold rewards join only when the pass is owned. The same captured answer later decides
    // whether the gold levels are sent, so levels are not flagged without their rewards.
    if (gold) passList.insert(passList.end(), goldConfigs.begin(), goldConfigs.end());
    engine::Ref<EventSettlement> self(this);
    // The rank's choices are confirmed first, then the pass's, and the claim is sent only from the
    // inner callback, when both picked lists are known.
    RewardH::ConfirmChoiceReward(
        rankList, [self, traits, passList, gold](std::vector<RewardConfig> rankPicked) {
            RewardH::ConfirmChoiceReward(passList, [self, traits, rankPicked,
                                                    gold](std::vector<RewardConfig> passPicked) {
                // Time may have passed while the player chose, so both the screen and the open
                // claims are checked again.
                if (!self || SettlementOpen(traits->uiName)) return;
                // These keys are what the settlement handler reads; renaming one here means
                // renaming it there.
                nlohmann::ordered_json part = {{"ui", traits->uiName},
                                               {"rankNo", self->curRank},
                                               {"rank", engine::json::Write(rankPicked)},
                                               {"pass", engine::json::Write(passPicked)},
                                               {"freeLevels", self->normalIds},
                                               {"goldLevels", gold ? self->goldIds : std::vector<int>{}}};
                // This merged copy is for display only; the grants come from the separate rank and
                // pass lists in the part.
                std::vector<RewardConfig> shown = rankPicked;
                shown.insert(shown.end(), passPicked.begin(), passPicked.end());
                shown = RewardH::GetCombineRewardList(shown);
                traits->receive(
                    [self, traits, shown](bool ok) {
                        // With the screen gone there is nothing left to show, and payment does not
                        // depend on this callback.
                        if (!self) return;
                        if (!ok) {
                            if (self->btnClaim) self->btnClaim->interactable(true);
                            return;
                        }
                        UIMgr::TryAsyncOpen<UI_RewardShow>("", [self, traits, shown](UI_RewardShow* show) {
                            auto done = [self, traits] {
                                if (!self) return;
                                // Copied out first, because disposing of the screen may destroy
                                // the member that holds it.
                                std::function<void()> callback = self->closeCbk;
                                UIMgr::Instance()->DisposeUI(traits->uiName);
                                if (callback) callback();
                            };
                            // If the reward window could not be opened, the settlement still
                            // closes and its callback still runs.
                            if (show)
                                show->Set(shown, UISystemType::BattlePass, done);
                            else
                                done();
                        });
                    },
                    kSettleAction, std::move(part));
            });
        });
}
