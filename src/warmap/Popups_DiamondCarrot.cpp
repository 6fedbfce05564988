/*
 * Runs one harvest from the button press to the flying icons. The press starts a video, ADFinish
 * opens a claim for the slot, and the handler registered below changes the war record when that
 * claim is paid. The callback given to GainClaim touches only the screen: it redraws the farm and
 * closes the pop-up. The pending flag spans the wait for the video and for the grant, and keeps
 * Update from switching the buttons back on. ClaimOpen guards both the press and the end of the
 * video.
 */
#include "warmap/Popups_DiamondCarrot.h"

#include "cards/CardEffectManager.h"
#include "core/TimeUtils.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "economy/RewardH.h"
#include "hub/DailyMissionManager.h"
#include "net/UnbiasedTime.h"
#include "platform/ADHelper.h"
#include "platform/Counter.h"
#include "ui/UIMgr.h"
#include "warmap/UI_Farm.h"
#include "warmap/WarData.h"
#include "warmap/WarHelper.h"
#include "warmap/WarManager.h"
#include "warmap/WarPopupSteps.h"

namespace {

std::shared_ptr<WarData> PopRecord() {
    GameManager* root = GameManager::Instance();
    return root ? root->getWarData() : nullptr;
}

// Without a war record the answer is 0, which counts as no cool-down.
double CoolDown() {
    std::shared_ptr<WarData> record = PopRecord();
    return record ? record->GetHavestCarrotCoolTime(0) : 0;
}

constexpr const char* kDiamondCarrotClaim = "diamondCarrot";

// The slot is part of the claim's identity: ClaimOpen looks it up with the same value, and the
// handler reads it back to find the record's entry.
nlohmann::ordered_json SlotOf(int slot) {
    return {{"slot", slot}};
}

// The harvest paid: the slot grows again and the shared cool-down starts, in the commit that pays
// it, whether or not the pop-up or the farm is still open.
[[maybe_unused]] const bool kDiamondCarrotRegistered =
    RewardH::RegisterClaim(kDiamondCarrotClaim, [](const nlohmann::ordered_json& of, bool paid) {
        // An unpaid claim leaves the record as it is and still counts as handled.
        if (!paid) return true;
        std::shared_ptr<WarData> record = PopRecord();
        if (!record) return false;
        // Asked before this slot's state is set to false below, so the answer describes the field
        // before the harvest. Both the time stamp and the index step depend on it.
        const bool allRipe = WarHelper::IsAllCarrotGrowUp_Diamond();
        if (allRipe) record->lastHavestDiamondCarrotTime = PlayerData::Stamp(UnbiasedTime::Now());
        record->SyncLastHavestCarrotTime();
        const std::string key = "DiamondCarrot_" + std::to_string(of.value("slot", 0));
        record->diamondCarrot_trans.erase(key);
        record->diamondCarrot_state[key] = false;
        if (allRipe) UI_Farm::CalcNextCarrotIndex_Diamond();
        record->SetDirty();
        if (DailyMissionManager* daily = DailyMissionManager::Instance())
            daily->SaveDailyMissionData(DailyMissonType::收获n次胡萝卜, 1);
        return true;
    });

}  // namespace

void Popups_DiamondCarrot::Awake() {
    UI_Popups::Awake();
    engine::Ref<Popups_DiamondCarrot> self(this);
    if (harvest_btn)
        harvest_btn->onClick().AddListener([self] {
            if (self) self->OnHarvestButtonDown();
        });
    if (close_btn)
        close_btn->onClick().AddListener([self] {
            if (self) self->OnCloseButtonDown();
        });
}

void Popups_DiamondCarrot::Refresh(int curIndex, int curTransIndex) {
    CurIndex = curIndex, CurTransIndex = curTransIndex;
    if (info_txt)
        info_txt->text(
            LocalizationHelper::GetWord("可获得钻石x", WarManager::Instance()->warConfig().getDiamondCount));
    if (harvest_btn) harvest_btn->interactable(CoolDown() <= 0);
    if (close_btn) close_btn->interactable(true);
}

void Popups_DiamondCarrot::Update() {
    const double cool = CoolDown();
    if (cool <= 0) {
        if (coolTime_txt) coolTime_txt->text("");
        // Refresh makes both buttons usable once the cool-down is over, so running it while
        // pending would allow a second press during the video or the grant.
        if (!pending) Refresh(CurIndex, CurTransIndex);
        return;
    }
    if (coolTime_txt)
        coolTime_txt->text(LocalizationHelper::GetWord("冷却中") + ":" + TimeUtils::GetTimeStr(cool));
}

void Popups_DiamondCarrot::SetButtonsUsable(bool usable) {
    pending = !usable;
    if (harvest_btn) harvest_btn->interactable(usable);
    if (close_btn) close_btn->interactable(usable);
}

bool Popups_DiamondCarrot::ClaimOpen() {
    // True means the caller must stop: the slot already has an unanswered claim and the pop-up has
    // been closed.
    if (!RewardH::ClaimOpen(kDiamondCarrotClaim, SlotOf(CurIndex))) return false;
    // Its first harvest is paid when the server answers; this one pays nothing.
    OnCloseButtonDown();
    return true;
}

void Popups_DiamondCarrot::OnHarvestButtonDown() {
    if (ClaimOpen()) return;
    Counter::AdButtonClick("钻石胡萝卜确认按钮", 1);
    SetButtonsUsable(false);
    // The video may outlast the pop-up, so the callback checks the reference before using it.
    engine::Ref<Popups_DiamondCarrot> self(this);
    ADHelper::showReward("diamondCarrot", ADHelper::AdFinish([self](bool rewarded) {
                             if (self) self->ADFinish(rewarded);
                         }),
                         "钻石胡萝卜奖励", 1);
}

void Popups_DiamondCarrot::ADFinish(bool couldReward) {
    if (!couldReward) {
        SetButtonsUsable(true);
        return;
    }
    // Checked again because a claim for this slot may have opened while the video ran.
    if (ClaimOpen()) return;
    // The card bonus is read when the video ends, and is 0 without a card manager.
    const int diamonds =
        WarManager::Instance()->warConfig().getDiamondCount +
        (CardEffectManager::Instance() ? CardEffectManager::Instance()->GetDiamondCarrotAdd() : 0);
    SetButtonsUsable(false);
    engine::Ref<Popups_DiamondCarrot> self(this);
    // Slot, field position and start point are copied now, since Refresh may point the pop-up at
    // another slot before the answer comes.
    const int slot = CurIndex, transIndex = CurTransIndex;
    const engine::Vector3 from = harvest_btn ? harvest_btn->transform()->position() : engine::Vector3{};
    RewardH::GainClaim({RewardConfig(GameRewardType::Diamond, diamonds)}, kReason, kDiamondCarrotClaim,
                       SlotOf(slot), [self, slot, transIndex, from](bool made) {
                           UI_Farm* farm = UIMgr::Instance()->FindUI<UI_Farm>();
                           // The farm is redrawn for a paid harvest even when the pop-up is gone,
                           // so this comes before the pop-up's own check.
                           if (made && farm) farm->RefreshDiamondCarrot(transIndex);
                           // The pop-up may have closed, or shows another slot by now.
                           if (!self || self->CurIndex != slot || !self->gameObject()->activeSelf()) return;
                           // Also clears pending, on failure as well, so a refused grant can be
                           // tried again.
                           self->SetButtonsUsable(true);
                           if (made) self->Harvested(from);
                       });
}

void Popups_DiamondCarrot::Harvested(engine::Vector3 from) {
    UI_Farm* farm = UIMgr::Instance()->FindUI<UI_Farm>();
    UIMgr::Instance()->CloseUI("Popups_DiamondCarrot", false);
    WarPopupSteps::FlyCarrotIcons(from, farm ? farm->transform() : nullptr, "Prefabs/UI/UI_Diamond", kIcons,
                                  nullptr);
}

void Popups_DiamondCarrot::OnCloseButtonDown() {
    UIMgr::Instance()->CloseUI("Popups_DiamondCarrot", false);
}
