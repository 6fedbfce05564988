#include "warmap/Popups_DiamondCarrot.h"

#include "cards/CardEffectManager.h"
#include "core/TimeUtils.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "hub/DailyMissionManager.h"
#include "net/GlobalMgr.h"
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

double CoolDown() {
    std::shared_ptr<WarData> record = PopRecord();
    return record ? record->GetHavestCarrotCoolTime(0) : 0;
}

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

void Popups_DiamondCarrot::OnHarvestButtonDown() {
    Counter::AdButtonClick("钻石胡萝卜确认按钮", 1);
    SetButtonsUsable(false);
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
    const int diamonds =
        WarManager::Instance()->warConfig().getDiamondCount +
        (CardEffectManager::Instance() ? CardEffectManager::Instance()->GetDiamondCarrotAdd() : 0);
    SetButtonsUsable(false);
    engine::Ref<Popups_DiamondCarrot> self(this);
    GlobalMgr::Instance()->GainDiamond(diamonds, kReason, [self](bool ok) {
        if (!self) return;
        self->SetButtonsUsable(true);
        if (ok) self->Harvested();
    });
}

void Popups_DiamondCarrot::Harvested() {
    std::shared_ptr<WarData> record = PopRecord();
    if (!record) return;
    const bool allRipe = WarHelper::IsAllCarrotGrowUp_Diamond();
    if (allRipe) {
        record->lastHavestDiamondCarrotTime = PlayerData::Stamp(UnbiasedTime::Now());
        GameManager::Save(true);
    }
    record->SyncLastHavestCarrotTime();
    const std::string key = "DiamondCarrot_" + std::to_string(CurIndex);
    record->diamondCarrot_trans.erase(key);
    record->diamondCarrot_state[key] = false;
    UI_Farm* farm = UIMgr::Instance()->FindUI<UI_Farm>();
    if (farm && allRipe) farm->CalcNextCarrotIndex_Diamond();
    if (farm) farm->RefreshDiamondCarrot(CurTransIndex);
    GameManager::Save(true);
    if (DailyMissionManager* daily = DailyMissionManager::Instance())
        daily->SaveDailyMissionData(DailyMissonType::收获n次胡萝卜, 1);
    const engine::Vector3 from = harvest_btn ? harvest_btn->transform()->position() : engine::Vector3{};
    UIMgr::Instance()->CloseUI("Popups_DiamondCarrot", false);
    WarPopupSteps::FlyCarrotIcons(from, farm ? farm->transform() : nullptr, "Prefabs/UI/UI_Diamond", kIcons,
                                  nullptr);
}

void Popups_DiamondCarrot::OnCloseButtonDown() {
    UIMgr::Instance()->CloseUI("Popups_DiamondCarrot", false);
}
