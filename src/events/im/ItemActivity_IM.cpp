#include "events/im/ItemActivity_IM.h"

#include "core/EventManager.h"
#include "core/SaveDataMgr.h"
#include "core/TimeUtils.h"
#include "data/Config.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "economy/GameManager.h"
#include "engine/core/Time.h"
#include "events/im/IMActivityData.h"
#include "events/im/IMActivityManager.h"
#include "events/im/UI_IMActivityReward.h"
#include "events/im/UI_IMMainPanel.h"
#include "events/passes/ActivityManager.h"
#include "events/passes/UI_ActivityTips.h"
#include "net/DeviceInfo.h"
#include "platform/CounterHelper.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"
#include "warmap/UI_World.h"
#include "warmap/WarData.h"

namespace {

void TileSetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

std::string TileUnlockText() {
    std::shared_ptr<Config> config = ConfigManager::GetConfig();
    return LocalizationHelper::GetWord("通关第{0}关后解锁",
                                       (config ? config->unlockIMActivityCondition : 0) - 1);
}

std::shared_ptr<IMActivityData> TileRecord() {
    return IMActivityManager::Instance()->ActivityData();
}

}  // namespace

void ItemActivity_IM::Awake() {
    Fennick::EventManager::Instance()->RegisterEvent<&ItemActivity_IM::OnPause>(
        "Custom_OnApplicationPauseEvent", this);
}

void ItemActivity_IM::OnDestroy() {
    Fennick::EventManager::Instance()->RemoveEventsOf(this);
}

bool ItemActivity_IM::IsUnlocked() {
    std::shared_ptr<Config> config = ConfigManager::GetConfig();
    if (config && config->unlockAll) return true;
    GameManager* root = GameManager::Instance();
    const int level = root && root->WarData ? root->WarData->curWarLevel : 0;
    return config && level >= config->unlockIMActivityCondition;
}

void ItemActivity_IM::SetUp() {
    if (stepTask_) StopCoroutine(stepTask_);
    stepTask_ = engine::Coroutine();
    _activityEntity = ActivityManager::Instance()->GetActivityByID(kActivityId);
    if (!btnActivity) btnActivity = gameObject()->GetComponent<engine::Button>();
    engine::Ref<ItemActivity_IM> self(this);
    if (btnActivity) {
        btnActivity->onClick().RemoveAllListeners();
        btnActivity->onClick().AddListener([self] {
            if (self) self->OnTileClick();
        });
    }
    if (btnTips) {
        btnTips->gameObject()->SetActive(true);
        btnTips->onClick().RemoveAllListeners();
        btnTips->onClick().AddListener(
            [] { UI_ActivityTips::Show(LocalizationHelper::GetWord("元宇宙活动说明")); });
    }
    std::shared_ptr<Config> config = ConfigManager::GetConfig();
    if (cheatBtn) {
        cheatBtn->gameObject()->SetActive(config && config->openCheatButton);
        cheatBtn->onClick().RemoveAllListeners();
        cheatBtn->onClick().AddListener([] {
            UIMgr::TryAsyncOpen<UIBase>("UI_IMCheatPanel");
            CounterHelper::PlayerDet(LocalizationHelper::GetWord(kTitleKey), "世界", "", "", "", "");
        });
    }
    if (IsUnlocked()) {
        if (gameObject()->activeInHierarchy()) stepTask_ = StartCoroutine(DelayAction(self));
        return;
    }
    TileSetActive(bottom.get(), true);
    if (tvBottom) tvBottom->text(TileUnlockText());
}

void ItemActivity_IM::DelayStep() {
    if (!_activityEntity) return;
    TileSetActive(bottom.get(), false);
    TileSetActive(Mask.get(), false);
    GameActivityEntity& a = *_activityEntity;
    std::shared_ptr<IMActivityData> record = TileRecord();
    TileSetActive(RedPoint.get(), (a.IsOpen() && showRed == 0) || (record && record->rewardClaimState == 1));
    auto show = [this](const std::string& text) {
        TileSetActive(bottom.get(), true);
        if (tvBottom) tvBottom->text(text);
    };
    if (a.openExpireTime > 0) {
        show(LocalizationHelper::GetWord("活动开启时间提示", TimeUtils::GetTimeStr(a.openExpireTime)));
    } else if (a.expireTime > 0) {
        if (showRed == -1) showRed = 0;
        show(LocalizationHelper::GetWord("活动结束时间提示", TimeUtils::GetTimeStr(a.expireTime)));
    } else if (a.nextOpenExpireTime > 0) {
        showRed = -1;
        show(LocalizationHelper::GetWord("活动开启时间提示", TimeUtils::GetTimeStr(a.nextOpenExpireTime)));
    }
    if (a.nextOpenExpireTime < 0) {
        a.nextOpenExpireTime = 0;
        engine::Ref<ItemActivity_IM> self(this);
        ActivityManager::Instance()->LoadAllActivity([self](const ActivityManager::ActivityList&) {
            if (self) self->SetUp();
        });
    }
}

engine::Routine ItemActivity_IM::DelayAction(engine::Ref<ItemActivity_IM> self) {
    while (self && self->gameObject()->activeInHierarchy() && self->_activityEntity) {
        self->DelayStep();
        co_yield engine::WaitForSecondsRealtime(kStepSeconds);
    }
}

void ItemActivity_IM::SetInteractable(bool on) {
    if (btnActivity) btnActivity->interactable(on);
}

void ItemActivity_IM::OnTileClick() {
    if (!IsUnlocked()) {
        TipManager::ShowNotification(TileUnlockText(), kToastSeconds);
        return;
    }
    if (_activityEntity &&
        SaveDataMgr::VersionLessThan(DeviceInfo::getAppVersion(), _activityEntity->minVersion)) {
        TipManager::ShowNotification(LocalizationHelper::GetWord("请升级到最新版本"), kToastSeconds);
        return;
    }
    SetInteractable(false);
    engine::Ref<ItemActivity_IM> self(this);
    IMActivityManager* im = IMActivityManager::Instance();
    im->CheckIMRankReward(kActivityId, [self](std::optional<IMRewardState> state) {
        if (self) self->OnRewardState(state);
    });
    im->LoadIMRankRewardList(kActivityId);
}

void ItemActivity_IM::OnRewardState(std::optional<IMRewardState> state) {
    if (!state) return SetInteractable(true);
    if (std::shared_ptr<IMActivityData> record = TileRecord()) record->rewardClaimState = state->receiveState;
    switch (state->receiveState) {
        case 0:
        case 2: {
            const bool open = _activityEntity && _activityEntity->IsOpen();
            // Nothing scheduled also lets the player in; after the end the main screen refuses
            // with its own expiry message.
            if (open || !_activityEntity || _activityEntity->nextOpenExpireTime <= 0) {
                showRed = 1;
                engine::Ref<ItemActivity_IM> self(this);
                IMActivityManager::Instance()->ActivityLogin(
                    kActivityId, [self](std::optional<IMActivityPlayerInfo> info) {
                        if (self) self->OnLogin(info);
                    });
            } else {
                SetInteractable(true);
                TipManager::ShowNotification(LocalizationHelper::GetWord("活动未开放"), kToastSeconds);
            }
            return;
        }
        case 1:
            ClaimRankReward(state->rank);
            return;
        default:
            SetInteractable(true);
    }
}

void ItemActivity_IM::OnLogin(std::optional<IMActivityPlayerInfo> info) {
    SetInteractable(true);
    if (!info) return;
    const int rank = info->rank;
    UIMgr::TryAsyncOpen<UI_IMMainPanel>("", [rank](UI_IMMainPanel* main) {
        if (main) main->SetPlayerRank(rank);
    });
}

void ItemActivity_IM::ClaimRankReward(int rank) {
    StartCoroutine(WaitForRankTable(engine::Ref<ItemActivity_IM>(this), rank));
}

engine::Routine ItemActivity_IM::WaitForRankTable(engine::Ref<ItemActivity_IM> self, int rank) {
    IMActivityManager* im = IMActivityManager::Instance();
    const double start = engine::Time::realtimeSinceStartup();
    double lastSend = start;
    while (!im->GetRankRewardConfig(rank)) {
        const double now = engine::Time::realtimeSinceStartup();
        if (now - start >= kTableWaitSeconds) {
            // One lost load would otherwise leave the tile dead; the next tap starts over.
            self->SetInteractable(true);
            TipManager::ShowNotification(LocalizationHelper::GetWord("网络请求失败"), kToastSeconds);
            co_return;
        }
        if (now - lastSend >= kTableResendSeconds) {
            lastSend = now;
            im->LoadIMRankRewardList(kActivityId);
        }
        co_yield nullptr;
        if (!self) co_return;
    }
    self->OpenSettlement(rank);
}

void ItemActivity_IM::OpenSettlement(int rank) {
    engine::Ref<ItemActivity_IM> self(this);
    UIMgr::TryAsyncOpen<UI_IMActivityReward>(
        UI_IMActivityReward::kUIName, [self, rank](UI_IMActivityReward* screen) {
            if (!screen) {
                if (self) self->SetInteractable(true);
                return;
            }
            screen->SetUp(rank, [self, rank] {
                if (self) self->SetInteractable(true);
                if (std::shared_ptr<IMActivityData> record = TileRecord()) {
                    record->rewardClaimState = 2;
                    record->SetDirty();
                }
                IMActivityManager::Instance()->SendIMCounter("结算", rank);
                if (UI_World* world = UIMgr::Find<UI_World>()) world->LoadActivity();
            });
        });
}

void ItemActivity_IM::OnPause(bool paused) {
    if (!paused) showRed = -1;
}
