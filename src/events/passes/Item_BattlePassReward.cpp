/*
 * Draws one level row by comparing its level with the level reached in the player's record, and
 * offers the missing points for diamonds on the next level's row. Refresh passes the level on to
 * the free and gold cells, then works out rest_point and diamond_cost. openBuyBPLevel hands those
 * two to the purchase dialog, so it relies on the latest Refresh.
 */
#include "events/passes/Item_BattlePassReward.h"

#include <algorithm>
#include <string>

#include "core/LogMgr.h"
#include "engine/ui/Sprite.h"
#include "events/passes/BattlePassData.h"
#include "events/passes/BattlePassHelper.h"
#include "events/passes/BattlePassMgr.h"
#include "events/passes/UI_BP_BuyLevel.h"
#include "ui/UIMgr.h"

namespace {

// Gives 0 while the reward map is absent, which hides every lower line and the buy button.
int LevelCount() {
    const BattlePassMgr* mgr = BattlePassMgr::Instance();
    return mgr->rewardMap ? static_cast<int>(mgr->rewardMap->size()) : 0;
}

}  // namespace

void Item_BattlePassReward::Awake() {
    UIBase::Awake();
    engine::Ref<Item_BattlePassReward> self(this);
    if (buyBtn)
        buyBtn->onClick().AddListener([self] {
            if (self) self->openBuyBPLevel();
        });
}

void Item_BattlePassReward::Refresh(int level) {
    curLevel = level;
    std::shared_ptr<BattlePassData> record = BattlePassMgr::battlePassData();
    const int reached = record ? record->level : 0;
    const int levels = LevelCount();
    if (level_txt) level_txt->text(std::to_string(level));
    if (level_img)
        level_img->sprite(engine::Sprite::LoadOrPlaceholder(reached < level ? kLevelImg2 : kLevelImg1));
    if (bg_img) bg_img->gameObject()->SetActive(reached >= level);
    // The line between two rows is drawn in halves that must agree. With level 3 reached, row 3's
    // lower half and row 4's upper half both use kLineImg2, while the halves between rows 2 and 3
    // use kLineImg1.
    if (lineUp_img) {
        lineUp_img->gameObject()->SetActive(level != 1);
        lineUp_img->sprite(engine::Sprite::LoadOrPlaceholder(reached < level ? kLineImg2 : kLineImg1));
    }
    if (lineDown_img) {
        lineDown_img->gameObject()->SetActive(level < levels);
        lineDown_img->sprite(engine::Sprite::LoadOrPlaceholder(level < reached ? kLineImg1 : kLineImg2));
    }
    if (freeRewardItem) freeRewardItem->Refresh(level, BattlePassType::Free);
    if (goldRewardItem) goldRewardItem->Refresh(level, BattlePassType::Gold);
    const bool next = level == reached + 1 && reached < levels;
    if (buyBtn) buyBtn->gameObject()->SetActive(next);
    // Other rows keep their old rest_point and diamond_cost, which no click can reach because the
    // button is hidden.
    if (!next) return;
    const int need = BattlePassHelper::GetNeedPoint(reached);
    const int point = record ? record->point : 0;
    const int rate = BattlePassMgr::diamon2BpPointRate();
    // With a need of 100, 30 points held and a rate of 2, 70 points are missing and cost 140
    // diamonds. Points beyond the need count as nothing missing.
    rest_point = std::max(0, need - point);
    diamond_cost = rate * rest_point;
    Fennick::LogMgr::LogNormal("征战令等级: " + std::to_string(reached) +
                               " 所需点数: " + std::to_string(need) + " 当前点数: " + std::to_string(point) +
                               " 缺少点数: " + std::to_string(rest_point) +
                               " 兑换比例: " + std::to_string(rate));
    if (buyCost) buyCost->text(BattlePassHelper::DiamondCostText(diamond_cost));
}

void Item_BattlePassReward::openBuyBPLevel() {
    // Copied by value, since the dialog opens later and the row may show another level by then.
    const int low = curLevel - 1, high = curLevel, rest = rest_point, cost = diamond_cost;
    UIMgr::Instance()->TryAsyncOpenUI<UI_BP_BuyLevel>("", true,
                                                      [low, high, rest, cost](UI_BP_BuyLevel* dialog) {
                                                          if (dialog) dialog->SetInfo(low, high, rest, cost);
                                                      });
}
