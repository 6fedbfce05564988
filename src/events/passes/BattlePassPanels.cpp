/*
 * Draws pass rewards and settles claims without touching the pass record itself: the Rules value
 * supplies the checks, marks and reports. ClaimOne asks for a choice first, then marks, grants,
 * saves and shows. For several levels, Choose only carries the level lists across the choice
 * dialog, and ClaimLevels checks them all before it marks the first.
 */
#include "events/passes/BattlePassPanels.h"

#include "boot/AssetsLoaderMgr.h"
#include "cards/CardUtils.h"
#include "cards/UI_CardPreview.h"
#include "core/SaveDataMgr.h"
#include "economy/RewardH.h"
#include "engine/core/Material.h"
#include "engine/ui/Button.h"
#include "ui/ButtonClick.h"
#include "ui/UIMgr.h"
#include "ui/UI_RewardShow.h"
#include "ui/UI_RewardTips.h"

namespace {

const std::shared_ptr<engine::Material>& GodFrameMaterial() {
    // Built on first use and then shared, so drawing many god cards creates one material.
    static const std::shared_ptr<engine::Material> material = [] {
        auto m = std::make_shared<engine::Material>(nullptr);
        m->name = "Sprites/Card/Card_FX/Mat_Card_cardframe_sssr";
        return m;
    }();
    return material;
}

}  // namespace

void BattlePassPanels::Show(engine::Component* part, bool shown) {
    if (part) part->gameObject()->SetActive(shown);
}

bool BattlePassPanels::DrawReward(engine::Image* icon, engine::Text* amount, engine::Image* frame,
                                  const RewardConfig& reward) {
    if (icon) icon->sprite(RewardH::GetIcon(reward, UISystemType::BattlePass));
    if (amount) amount->text(RewardH::GetAmount(reward, false));
    return SetRewardFrame(frame, reward);
}

void BattlePassPanels::OnClick(engine::Button* button, std::function<void()> onClick) {
    ReplaceClick(button, std::move(onClick));
}

bool BattlePassPanels::SetRewardFrame(engine::Image* frame, const RewardConfig& reward) {
    const bool god = reward.type == GameRewardType::God;
    const bool card = god || reward.type == GameRewardType::Giant;
    Show(frame, card);
    if (!frame) return god;
    // Setting null for other rewards matters when a frame is drawn again: it removes the effect
    // left by an earlier god card.
    frame->material(god ? GodFrameMaterial() : nullptr);
    if (god) {
        frame->sprite(CardUtils::getSuperCardFrame());
    } else if (card) {
        CardUtils* cards = CardUtils::Instance();
        // If no card has this id, the frame keeps the sprite it had.
        if (const GodCard* row = cards->GetCardByID(reward.param, false))
            frame->sprite(cards->GetCardFrame(row->maxLevel));
    }
    return god;
}

void BattlePassPanels::ShowTips(const RewardConfig& reward, BattlePassType type, const std::string& parentUi,
                                engine::Component* cell, engine::Button* button) {
    if (reward.type == GameRewardType::Giant || reward.type == GameRewardType::God) {
        UI_CardPreview::Open(reward.param, reward.type == GameRewardType::God);
        return;
    }
    // The tips window opens asynchronously, and the cell or button may be gone by then. Without
    // the cell nothing is set; without the button the tip is anchored to the cell.
    engine::Ref<engine::Component> self(cell);
    engine::Ref<engine::Button> anchorButton(button);
    const int dir = type == BattlePassType::Free ? -1 : 1;
    UIMgr::Instance()->TryAsyncOpenUI2<UI_RewardTips>(
        "", parentUi, cell->transform()->parent(), [self, anchorButton, reward, dir](UI_RewardTips* tips) {
            if (!tips || !self) return;
            engine::Transform* anchor = anchorButton ? anchorButton->transform() : self->transform();
            tips->Set(reward, dir, anchor, {-60, -40}, 2.5f, nullptr);
        });
}

void BattlePassPanels::ClaimOne(const Rules& rules, int level, BattlePassType type,
                                const RewardConfig& reward, engine::Button* button) {
    // Disabled before the check, so a second press cannot start another claim while the choice is
    // open. Both refusals enable it again; after a success nothing here does.
    if (button) button->enabled(false);
    if (!rules.canClaim(level, type)) {
        if (button) button->enabled(true);
        return;
    }
    engine::Ref<engine::Button> again(button);
    RewardH::ConfirmChoiceReward({reward}, [rules, level, type, again](std::vector<RewardConfig> chosen) {
        // Marked once the card is chosen, with the grant of the chosen list (a
        // choice reward is not asked for again): one commit holds the flag, the
        // local kinds and the journal's entry of the ledger's.
        if (!rules.claim(level, type)) {
            if (again) again->enabled(true);
            return;
        }
        RewardH::GainMulti(chosen, rules.getType, false);
        SaveDataMgr::Instance()->WriteDirtyNow();
        if (rules.refresh) rules.refresh();
        ShowRewards(chosen);
        rules.report(type, level);
    });
}

// With free levels {1, 2} and gold level {2}, all three are checked first. If gold 2 can no longer
// be claimed, false is returned with nothing marked, granted or saved.
bool BattlePassPanels::ClaimLevels(const Rules& rules, const std::vector<RewardConfig>& list,
                                   const std::vector<int>& freeLevels, const std::vector<int>& goldLevels) {
    // Every level still open, or none: a level claimed meanwhile would be paid twice.
    for (int level : freeLevels)
        if (!rules.canClaim(level, BattlePassType::Free)) return false;
    for (int level : goldLevels)
        if (!rules.canClaim(level, BattlePassType::Gold)) return false;
    for (auto [levels, type] :
         {std::pair{&freeLevels, BattlePassType::Free}, {&goldLevels, BattlePassType::Gold}})
        for (int level : *levels) {
            // The result is not tested, since each of these levels passed canClaim just above.
            rules.claim(level, type);
            rules.report(type, level);
        }
    if (rules.markRecord) rules.markRecord();
    // The list is granted as given and not derived from the levels, so the caller must pass the
    // rewards of exactly these levels.
    RewardH::GainMulti(list, rules.getType, false);
    SaveDataMgr::Instance()->WriteDirtyNow();
    ShowRewards(list);
    return true;
}

void BattlePassPanels::Choose(const std::vector<RewardConfig>& merged, Settle settle,
                              std::vector<int> freeLevels, std::vector<int> goldLevels) {
    // The level lists are moved into the callback because the choice may come after this method
    // has returned; `settle` then gets them together with the chosen rewards.
    RewardH::ConfirmChoiceReward(
        merged,
        [settle = std::move(settle), freeLevels = std::move(freeLevels), goldLevels = std::move(goldLevels)](
            std::vector<RewardConfig> chosen) { settle(chosen, freeLevels, goldLevels); });
}

void BattlePassPanels::ShowRewards(const std::vector<RewardConfig>& list) {
    // The list is captured by copy, since the window may open after the caller's list is gone.
    UIMgr::TryAsyncOpen<UI_RewardShow>("", [list](UI_RewardShow* show) {
        if (show) show->Set(list, UISystemType::BattlePass, nullptr);
    });
}

void BattlePassPanels::LoadRowSprites(std::shared_ptr<engine::Sprite>& level1,
                                      std::shared_ptr<engine::Sprite>& level2,
                                      std::shared_ptr<engine::Sprite>& line1,
                                      std::shared_ptr<engine::Sprite>& line2) {
    AssetsLoaderMgr* assets = AssetsLoaderMgr::Instance();
    level1 = assets->LoadSpriteOrPlaceholder("Sprites/BattlePass/battlePass_reward_level_img1");
    level2 = assets->LoadSpriteOrPlaceholder("Sprites/BattlePass/battlePass_reward_level_img2");
    line1 = assets->LoadSpriteOrPlaceholder("Sprites/BattlePass/battlePass_reward_line_img1");
    line2 = assets->LoadSpriteOrPlaceholder("Sprites/BattlePass/battlePass_reward_line_img2");
}
