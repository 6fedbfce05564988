/*
 * Offers a chest's diamonds at the plain or the multiplied amount and books the choice. Awake
 * binds the parts and listeners, InitData fixes the chest index and both amounts, and the plain,
 * video and micro-payment paths meet in Claim. Claim hands the booking to DailyMissionManager and
 * closes the pop-up on code 0. Until InitData has run the reward list is empty and those three
 * paths claim nothing.
 */
#include "hub/UI_DailyMissionTreasureCliam.h"

#include <string>

#include "engine/core/Transform.h"
#include "hub/DailyMissionManager.h"
#include "hub/UI_DailyMission.h"
#include "platform/ADHelper.h"
#include "platform/Counter.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"

namespace {

// A null root, a missing path or a missing component gives an empty reference, so a prefab without
// some part still opens; users of the fields test them first.
template <class T>
engine::Ref<T> PopPart(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return engine::Ref<T>(t ? t->GetComponent<T>() : nullptr);
}

}  // namespace

void UI_DailyMissionTreasureCliam::Awake() {
    engine::Transform* pop = transform()->Find("Pop");
    _claim_btn_NoAD = PopPart<engine::Button>(pop, "Claim_btn_NoAD");
    _adButton = PopPart<engine::Button>(pop, "ADButton");
    _itemMicroPayment = PopPart<Item_MicroPayment>(pop, "ADButton/MicroPayment");
    _textDiamonNum = PopPart<engine::Text>(pop, "Image/TextDiamonNum");
    _item_RewardStickyNoteNoAd = PopPart<Item_RewardStickyNote>(pop, "Claim_btn_NoAD/Item_RewardStickyNote");
    _item_RewardStickyNoteAd = PopPart<Item_RewardStickyNote>(pop, "ADButton/Item_RewardStickyNote");
    _close_btn = PopPart<engine::Button>(pop, "Close_btn");
    engine::Ref<UI_DailyMissionTreasureCliam> self(this);
    if (_itemMicroPayment)
        _itemMicroPayment->InitData(MicroPaymentId::DoubleDMTreasureCliam, [self](bool ok) {
            // Entry 1 is the multiplied amount. The size test covers an answer that comes before
            // InitData has filled the list.
            if (self && ok && self->_rewardCfgList.size() > 1) self->Claim(self->_rewardCfgList[1].amount);
        });
    // Binds a button to a member function through a reference that is tested at the press. Earlier
    // listeners are dropped, so one press runs one action.
    auto wire = [self](engine::Button* button, void (UI_DailyMissionTreasureCliam::*action)()) {
        if (!button) return;
        button->onClick().RemoveAllListeners();
        button->onClick().AddListener([self, action] {
            if (self) (self.get()->*action)();
        });
    };
    wire(_close_btn.get(), &UI_DailyMissionTreasureCliam::CloseAndDestroy);
    wire(_adButton.get(), &UI_DailyMissionTreasureCliam::OnAdClaim);
    wire(_claim_btn_NoAD.get(), &UI_DailyMissionTreasureCliam::OnPlainClaim);
}

void UI_DailyMissionTreasureCliam::OnView() {
    UIBase::OnView();
    if (_itemMicroPayment) _itemMicroPayment->TryShow();
}

void UI_DailyMissionTreasureCliam::InitData(int index) {
    _index = index;
    int extra = 0;
    const int d = DailyMissionManager::Instance()->GetDiamonNumByIndex(index, extra);
    // The order matters to the claim paths: entry 0 is plain, entry 1 multiplied. With d = 50 and
    // _adMul = 2 the list is 50 and 100. Assigning the whole list replaces the amounts of a former
    // chest.
    _rewardCfgList = {RewardConfig(GameRewardType::Diamond, d),
                      RewardConfig(GameRewardType::Diamond, d * _adMul)};
    if (_item_RewardStickyNoteNoAd) _item_RewardStickyNoteNoAd->SetRewardCfg(_rewardCfgList[0], {30, 30});
    if (_item_RewardStickyNoteAd) _item_RewardStickyNoteAd->SetRewardCfg(_rewardCfgList[1], {30, 30});
    if (_textDiamonNum) _textDiamonNum->text(std::to_string(_rewardCfgList[1].amount));
}

void UI_DailyMissionTreasureCliam::OnPlainClaim() {
    if (!_rewardCfgList.empty()) Claim(_rewardCfgList[0].amount);
}

void UI_DailyMissionTreasureCliam::OnAdClaim() {
    // Counted before the micro-payment check, so presses that never reach the video are included.
    Counter::AdButtonClick(kAdPosition, 1);
    // A true answer ends the press here, and no video is requested.
    if (_itemMicroPayment && _itemMicroPayment->CheckRun()) return;
    engine::Ref<UI_DailyMissionTreasureCliam> self(this);
    ADHelper::showReward(kAdPlacement, ADHelper::AdFinish([self](bool rewarded) {
                             // Pays when the video reports a reward and the pop-up still exists;
                             // otherwise the press has no effect and the buttons stay usable.
                             if (self && rewarded && self->_rewardCfgList.size() > 1)
                                 self->Claim(self->_rewardCfgList[1].amount);
                         }),
                         kAdPosition, kAdPositionType);
}

void UI_DailyMissionTreasureCliam::Claim(int diamonds) {
    UIMgr* mgr = UIMgr::Instance();
    UI_DailyMission* screen = mgr->FindUI<UI_DailyMission>();
    // The chest button is optional. It is null when the screen is not open, the index is negative
    // or the index is past the list, and the claim is still passed on with that null.
    engine::Button* chest = screen && _index >= 0 && _index < static_cast<int>(screen->treasure_btn.size())
                                ? screen->treasure_btn[static_cast<size_t>(_index)].get()
                                : nullptr;
    engine::Ref<UI_DailyMissionTreasureCliam> self(this);
    DailyMissionManager::Instance()->TreasureCliam(_index, diamonds, chest,
                                                   [self](int code, const std::string& message) {
                                                       // Code 0 closes the pop-up. With another code it
                                                       // stays open, so the player can choose again, and
                                                       // the message is shown even if the pop-up has gone
                                                       // meanwhile.
                                                       if (code == 0) {
                                                           if (self) self->CloseAndDestroy();
                                                           return;
                                                       }
                                                       TipManager::ShowNotification(message, 2.5f);
                                                   });
}

void UI_DailyMissionTreasureCliam::CloseAndDestroy() {
    // A pop-up without its own Identity is closed under the name of its type.
    UIMgr::Instance()->CloseUI(Identity.empty() ? UIMgr::GetUIName<UI_DailyMissionTreasureCliam>() : Identity,
                               true);
}
