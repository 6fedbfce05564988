/*
 * Draws one reward cell from the manager's reward map and the player's record, and routes its
 * click to a claim or to the reward's tips. Refresh stores level, track and reward, asks CanClaim,
 * and binds the click to that answer. GainReward waits for the manager's result and then calls
 * Refresh again, which turns the cell to its claimed look. ShowTips opens either a card preview or
 * a bubble, and tipOpen_ lets OnDisable take the bubble down with the cell.
 */
#include "events/passes/Item_BattlePassRewardItem.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "cards/CardUtils.h"
#include "cards/UI_CardPreview.h"
#include "core/Utils.h"
#include "economy/RewardH.h"
#include "engine/core/Material.h"
#include "engine/ui/RectTransform.h"
#include "events/passes/BattlePassData.h"
#include "events/passes/BattlePassHelper.h"
#include "events/passes/BattlePassMgr.h"
#include "events/passes/UI_Shopping_BattlePass.h"
#include "ui/ButtonClick.h"
#include "ui/UIMgr.h"
#include "ui/UI_RewardShow.h"
#include "ui/UI_RewardTips.h"

namespace {

// Built on the first call and shared by all god cells, so a change to this material shows on each
// of them.
const std::shared_ptr<engine::Material>& GodFrameMaterial() {
    static const std::shared_ptr<engine::Material> material = [] {
        auto m = std::make_shared<engine::Material>(nullptr);
        m->name = Item_BattlePassRewardItem::kGodFrameMaterial;
        return m;
    }();
    return material;
}

// A missing map, level or track yields a default RewardConfig, so callers need no null check.
RewardConfig PassReward(int level, BattlePassType type) {
    const BattlePassMgr* mgr = BattlePassMgr::Instance();
    if (!mgr->rewardMap) return {};
    auto row = mgr->rewardMap->find(level);
    if (row == mgr->rewardMap->end()) return {};
    auto cell = row->second.find(static_cast<int>(type));
    return cell == row->second.end() ? RewardConfig{} : cell->second;
}

// The record keys both tracks and levels by decimal strings, unlike rewardMap with its integer
// keys. An absent track or level counts as unclaimed.
bool Claimed(const BattlePassData& record, BattlePassType type, int level) {
    auto track = record.levelRewardMap.find(std::to_string(static_cast<int>(type)));
    if (track == record.levelRewardMap.end()) return false;
    auto flag = track->second.find(std::to_string(level));
    return flag != track->second.end() && flag->second;
}

void Show(engine::Component* c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}

}  // namespace

bool Item_BattlePassRewardItem::CanClaim() const {
    std::shared_ptr<BattlePassData> record = BattlePassMgr::battlePassData();
    if (!record) return false;
    const bool reached = record->level >= curLevel;
    // At record level 5, an unclaimed free cell of level 4 can be claimed, but the gold cell
    // beside it also needs isGold.
    return reached && !Claimed(*record, curType, curLevel) &&
           (curType == BattlePassType::Free || record->isGold);
}

void Item_BattlePassRewardItem::Refresh(int level, BattlePassType type) {
    curLevel = level;
    curType = type;
    bprConfig = PassReward(level, type);
    std::shared_ptr<BattlePassData> record = BattlePassMgr::battlePassData();
    const bool claimed = record && Claimed(*record, type, level);
    const bool gold = type == BattlePassType::Gold;
    if (reward_img) reward_img->sprite(RewardH::GetIcon(bprConfig, UISystemType::BattlePass));
    if (amount_txt) {
        switch (bprConfig.type) {
            case GameRewardType::Giant:
            case GameRewardType::AdTicket:
                amount_txt->text("x" + std::to_string(bprConfig.amount));
                break;
            case GameRewardType::SkipAdTime:
                amount_txt->text(Utils::ConvertHour(bprConfig.amount));
                break;
            default:
                amount_txt->text(std::to_string(bprConfig.amount));
                break;
        }
    }
    bool frame = false, glow = false;
    switch (bprConfig.type) {
        case GameRewardType::Giant:
            frame = true;
            glow = gold;
            if (giantFrame_img) {
                // A reused cell may still carry the god material, which a giant's frame must not
                // show.
                giantFrame_img->material(nullptr);
                CardUtils* cards = CardUtils::Instance();
                // The lookup can come back empty; the frame then keeps its earlier sprite.
                if (const GodCard* row = cards->GetCardByID(bprConfig.param, false))
                    giantFrame_img->sprite(cards->GetCardFrame(row->maxLevel));
            }
            break;
        case GameRewardType::God:
            frame = true;
            glow = gold;
            if (giantFrame_img) {
                giantFrame_img->sprite(CardUtils::getSuperCardFrame());
                giantFrame_img->material(GodFrameMaterial());
            }
            // Set, not added: a reused cell would otherwise creep forward on every refresh.
            if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) {
                engine::Vector3 at = rect->anchoredPosition3D();
                rect->anchoredPosition3D({at.x, at.y, kGodFrameZ});
            }
            break;
        case GameRewardType::Diamond:
            glow = gold;
            break;
        default:
            break;
    }
    Show(giantFrame_img.get(), frame);
    if (glowEffect) glowEffect->SetActive(glow);
    Show(mask_img.get(), false);
    Show(tick_img.get(), claimed);
    // Without a record the gold track counts as not owned, so its cells show the lock.
    Show(lock_img.get(), gold && !(record && record->isGold));
    if (reward_btn) {
        // GainReward disables the button and a successful claim ends in Refresh, so this is where
        // it becomes clickable again, now for the tips.
        reward_btn->enabled(true);
        reward_btn->interactable(true);
    }
    // Must follow the assignments to curLevel and curType, which CanClaim reads. The click keeps
    // this answer until the next Refresh, so a change in the record needs a redraw to take effect.
    const bool canClaim = CanClaim();
    if (redPoint) redPoint->SetActive(canClaim);
    engine::Ref<Item_BattlePassRewardItem> self(this);
    const RewardConfig reward = bprConfig;
    ReplaceClick(reward_btn.get(), [self, canClaim, type, reward] {
        if (!self) return;
        if (canClaim)
            self->GainReward(type);
        else
            self->ShowTips(reward, type);
    });
}

void Item_BattlePassRewardItem::GainReward(BattlePassType type) {
    // Stops a second claim of the same reward while the first is unanswered.
    if (reward_btn) reward_btn->enabled(false);
    engine::Ref<Item_BattlePassRewardItem> self(this);
    // Level and reward are copied so that the answer still concerns the claimed cell, even if this
    // one has been given another level.
    const int level = curLevel;
    const RewardConfig reward = bprConfig;
    // The record's flag and the grant come with the server's success, in the journal; this only
    // redraws.
    BattlePassMgr::Instance()->ClaimLevelReward(level, type, reward, [self, level, type, reward](bool ok) {
        if (!ok) {
            if (self && self->reward_btn) self->reward_btn->enabled(true);
            return;
        }
        // Opened without looking at self, so the player sees the reward even when the cell is
        // gone.
        UIMgr::TryAsyncOpen<UI_RewardShow>("", [reward](UI_RewardShow* show) {
            if (show) show->Set({reward}, UISystemType::BattlePass, nullptr);
        });
        if (self) self->Refresh(level, type);
        if (UI_Shopping_BattlePass* page = UI_Shopping_BattlePass::Find(); page && page->rewardPage)
            page->rewardPage->RefreshBtn();
    });
}

void Item_BattlePassRewardItem::ShowTips(const RewardConfig& config, BattlePassType type) {
    // Card rewards open the card preview by their param, with a flag telling god cards from
    // giants; other kinds get the bubble below.
    if (config.type == GameRewardType::Giant || config.type == GameRewardType::God) {
        UI_CardPreview::Open(config.param, config.type == GameRewardType::God);
        return;
    }
    engine::Ref<Item_BattlePassRewardItem> self(this);
    // A child screen of the shop, so that closing the shop takes the bubble along.
    UIMgr::Instance()->TryAsyncOpenUI2<UI_RewardTips>(
        "", "UI_Shopping", nullptr, [self, config, type](UI_RewardTips* tips) {
            if (!tips || !self) return;
            // Set only once the bubble exists, and cleared by the callback handed to Set.
            self->tipOpen_ = true;
            engine::Transform* anchor = self->reward_btn ? self->reward_btn->transform() : self->transform();
            tips->Set(config, type == BattlePassType::Free ? -1 : 1, anchor, {-60, -40}, 2.5f, [self] {
                if (self) self->tipOpen_ = false;
            });
        });
}

void Item_BattlePassRewardItem::OnDisable() {
    // Close is static and names no cell, so the flag keeps cells without an open bubble from
    // closing someone else's.
    if (!tipOpen_) return;
    tipOpen_ = false;
    UI_RewardTips::Close();
}
