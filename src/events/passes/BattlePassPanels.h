// What the event pass pages (the Goblins fund and the IM pass) share: a reward cell's card frame
// and tips, a level row's drawing, and the claim of one level or of all open ones. Each page
// passes the rules of its own record.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "economy/RewardConfig.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/passes/BattlePassType.h"

namespace engine {
class Button;
class Component;
class Sprite;
class Transform;
}  // namespace engine

class BattlePassPanels {
public:
    struct Rules {
        std::function<bool(int level, BattlePassType type)> canClaim;
        std::function<bool(int level, BattlePassType type)> claim;   ///< marks it; false when refused
        std::function<void(BattlePassType type, int level)> report;  ///< the analytics of a claimed level
        std::function<void()> markRecord;  ///< after the marks of a claim of all, before its grant
        std::string getType;               ///< the grant label
        std::function<void()> refresh;     ///< redraws the page when it is shown
    };

    // The rules of a pass whose manager answers CanClaimBPReward and ClaimBPReward.
    template <class Manager>
    static Rules RulesOf(std::function<void(BattlePassType, int)> report, std::function<void()> markRecord,
                         std::string getType, std::function<void()> refresh) {
        return {
            [](int level, BattlePassType type) { return Manager::Instance()->CanClaimBPReward(level, type); },
            [](int level, BattlePassType type) { return Manager::Instance()->ClaimBPReward(level, type); },
            std::move(report),
            std::move(markRecord),
            std::move(getType),
            std::move(refresh)};
    }
    // The analytics name of a claimed level of that column.
    static const char* TaskName(BattlePassType type) {
        return type == BattlePassType::Gold ? "完成任务-黄金征战令" : "完成任务-征战令";
    }

    static void Show(engine::GameObject* go, bool shown) {
        if (go) go->SetActive(shown);
    }
    static void Show(engine::Component* part, bool shown);

    // A reward cell: its reward's icon, amount and frame, the claimed tick, the gold lock while the
    // pass is not `owned`, the badge while it can be claimed, and its button, which claims then and
    // shows the tips otherwise. True for a god, whose cell is drawn in front. `Cell`: the
    // reward cell of a pass page, with curReward, its parts, GainReward and ShowTips.
    template <class Cell>
    static bool DrawCell(Cell& cell, BattlePassType type, bool reached, bool claimed, bool owned) {
        const bool god = DrawReward(cell.reward_img.get(), cell.amount_txt.get(), cell.giantFrame_img.get(),
                                    cell.curReward);
        Show(cell.mask_img.get(), false);
        Show(cell.tick_img.get(), claimed);
        Show(cell.lock_img.get(), type == BattlePassType::Gold && !owned);
        if (cell.reward_btn) cell.reward_btn->enabled(!claimed);
        const bool claimable = reached && !claimed && (type == BattlePassType::Free || owned);
        Show(cell.redPoint.get(), claimable);
        engine::Ref<Cell> self(&cell);
        const RewardConfig reward = cell.curReward;
        OnClick(cell.reward_btn.get(), [self, claimable, type, reward] {
            if (!self) return;
            if (claimable)
                self->GainReward(type);
            else
                self->ShowTips(reward, type);
        });
        return god;
    }
    // The icon, the amount and (SetRewardFrame) the card frame of a reward; true for a god.
    static bool DrawReward(engine::Image* icon, engine::Text* amount, engine::Image* frame,
                           const RewardConfig& reward);
    // A card reward's frame: a god's frame with its material, a giant's by its highest star;
    // hidden for the other kinds. True for a god, whose cell is drawn in front.
    static bool SetRewardFrame(engine::Image* frame, const RewardConfig& reward);
    // A card's preview, else the reward's tips opened under `parentUi` beside the cell's button,
    // left of the free column and right of the gold one.
    static void ShowTips(const RewardConfig& reward, BattlePassType type, const std::string& parentUi,
                         engine::Component* cell, engine::Button* button);
    // One level's reward after its card choice: the mark and the grant in one commit, then the
    // page's refresh, the rewards shown and the report. `button` is off meanwhile and comes back
    // on a refusal.
    static void ClaimOne(const Rules& rules, int level, BattlePassType type, const RewardConfig& reward,
                         engine::Button* button);
    // Every level of the two lists, or none (false) when one of them was claimed meanwhile: the
    // marks first, so that the grant's commit holds them.
    static bool ClaimLevels(const Rules& rules, const std::vector<RewardConfig>& list,
                            const std::vector<int>& freeLevels, const std::vector<int>& goldLevels);
    static void ShowRewards(const std::vector<RewardConfig>& list);

    using Merge = std::function<std::vector<RewardConfig>(const std::vector<RewardConfig>&)>;
    using Settle =
        std::function<void(const std::vector<RewardConfig>& chosen, const std::vector<int>& freeLevels,
                           const std::vector<int>& goldLevels)>;
    // The claim of every open level up to `unlocked` (the gold column only when `owned`): their
    // rewards merged by `merge`, the card choices made, then `settle` with the chosen list.
    // `Row`: a pass table row with level, reward_free and reward_gold.
    template <class Row>
    static void ClaimAll(const Rules& rules, const std::vector<Row>& rows, int unlocked, bool owned,
                         const Merge& merge, Settle settle) {
        std::vector<int> freeLevels, goldLevels;
        std::vector<RewardConfig> claimed;
        for (const Row& row : rows) {
            if (row.level > unlocked) break;
            if (rules.canClaim(row.level, BattlePassType::Free)) {
                freeLevels.push_back(row.level);
                claimed.push_back(row.reward_free);
            }
            if (owned && rules.canClaim(row.level, BattlePassType::Gold)) {
                goldLevels.push_back(row.level);
                claimed.push_back(row.reward_gold);
            }
        }
        Choose(merge(claimed), std::move(settle), std::move(freeLevels), std::move(goldLevels));
    }

    static void LoadRowSprites(std::shared_ptr<engine::Sprite>& level1,
                               std::shared_ptr<engine::Sprite>& level2,
                               std::shared_ptr<engine::Sprite>& line1,
                               std::shared_ptr<engine::Sprite>& line2);
    // A level row: its number, its reached look and its lines to the rows above and below, then
    // its two cells. `rows`: the levels of the pass.
    template <class Row>
    static void RefreshRow(Row& row, int level, int unlocked, int rows) {
        const bool reached = unlocked >= level;
        if (row.level_txt) row.level_txt->text(std::to_string(level));
        if (row.level_img) row.level_img->sprite(reached ? row.RewardLevel1 : row.RewardLevel2);
        Show(row.bg_img.get(), reached);
        Show(row.lineUp_img.get(), level != 1);
        if (row.lineUp_img) row.lineUp_img->sprite(reached ? row.Line1 : row.Line2);
        Show(row.lineDown_img.get(), level < rows);
        if (row.lineDown_img) row.lineDown_img->sprite(level < unlocked ? row.Line1 : row.Line2);
        if (row.freeRewardItem) row.freeRewardItem->Refresh(level, BattlePassType::Free);
        if (row.goldRewardItem) row.goldRewardItem->Refresh(level, BattlePassType::Gold);
    }

private:
    static void OnClick(engine::Button* button, std::function<void()> onClick);
    static void Choose(const std::vector<RewardConfig>& merged, Settle settle, std::vector<int> freeLevels,
                       std::vector<int> goldLevels);
};
