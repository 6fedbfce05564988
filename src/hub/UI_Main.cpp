#include "hub/UI_Main.h"

#include "core/LogMgr.h"
#include "core/Utils.h"
#include "data/LocalizationHelper.h"
#include "economy/GameManager.h"
#include "economy/UI_DoubleOfflineReward.h"
#include "engine/core/GameObject.h"
#include "ui/UIMgr.h"
#include "warmap/UI_War.h"

UI_Main* UI_Main::Find() {
    UIMgr* mgr = UIMgr::HeldInstance();
    return mgr ? mgr->FindUI<UI_Main>() : nullptr;
}

void UI_Main::Awake() {
    if (btnDoubleOfflineReward) {
        btnDoubleOfflineReward->onClick().RemoveAllListeners();
        btnDoubleOfflineReward->onClick().AddListener([] { UIMgr::TryAsyncOpen<UI_DoubleOfflineReward>(); });
    }
}

void UI_Main::OnView() {
    UIBase::OnView();
    GameManager* root = GameManager::Instance();
    if (root && !powerListener_) {
        engine::Ref<UI_Main> self(this);
        powerListener_ = root->OnPowerChangeCb.AddListener([self](const std::string&) {
            if (self) self->RefreshPower();
        });
    }
    RefreshPower();
    ShowDoubleOfflineRewardButton();
}

void UI_Main::OnDestroy() {
    if (GameManager* root = GameManager::Instance(); root && powerListener_)
        root->OnPowerChangeCb.RemoveListener(powerListener_);
    powerListener_ = 0;
}

void UI_Main::RefreshPower() {
    GameManager* root = GameManager::Instance();
    if (!root) return;
    if (powerNum) powerNum->text(Utils::GetNumberString(root->curPower, 2));
    if (PowerPer)
        PowerPer->text(LocalizationHelper::GetWord("每秒x", Utils::GetNumberString(root->powerPerSec, 2)));
}

void UI_Main::ShowDoubleOfflineRewardButton() {
    GameManager* root = GameManager::Instance();
    if (!btnDoubleOfflineReward) return;
    const bool pending = root && root->PlayerData && root->PlayerData->offlineDoubleRewardBeginTime != "0" &&
                         root->GetDoubleOfflineRewardRestTime() > 0;
    btnDoubleOfflineReward->gameObject()->SetActive(pending);
}

void UI_Main::OnWarButtonDown(std::function<void(UI_War*)> cb) {
    UI_War* war = UIMgr::Instance()->OpenUI<UI_War>();
    if (cb) cb(war);
}

void UI_Main::OnCardButtonDown() {
    Fennick::LogMgr::LogNormal("UI_Main OnCardButtonDown");
}
