#include "events/goblins/ItemActivity_Goblins.h"

#include "core/EventManager.h"
#include "core/SaveDataMgr.h"
#include "core/TimeUtils.h"
#include "data/Config.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "economy/GameManager.h"
#include "events/goblins/GoblinsExtManager.h"
#include "events/goblins/GoblinsManager.h"
#include "events/goblins/GoblinsSaveData.h"
#include "events/goblins/UI_Goblins_Reward.h"
#include "events/passes/ActivityManager.h"
#include "events/passes/UI_ActivityTips.h"
#include "net/DeviceInfo.h"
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

std::shared_ptr<GoblinsSaveData> TileRecord() {
    return GoblinsExtManager::Instance()->ActivityData();
}

}  // namespace

void ItemActivity_Goblins::Awake() {
    Fennick::EventManager::Instance()->RegisterEvent<&ItemActivity_Goblins::OnPause>(
        "Custom_OnApplicationPauseEvent", this);
}

void ItemActivity_Goblins::OnDestroy() {
    Fennick::EventManager::Instance()->RemoveEventsOf(this);
}

bool ItemActivity_Goblins::IsUnlocked() {
    std::shared_ptr<Config> config = ConfigManager::GetConfig();
    if (config && config->unlockAll) return true;
    GameManager* root = GameManager::Instance();
    const int level = root && root->WarData ? root->WarData->curWarLevel : 0;
    return config && level >= config->unlockIMActivityCondition;
}

bool ItemActivity_Goblins::VersionPasses(const std::string& version, const std::string& minVersion) {
    return !SaveDataMgr::VersionLessThan(version, minVersion);
}

void ItemActivity_Goblins::SetUp() {
    if (stepTask_) StopCoroutine(stepTask_);
    stepTask_ = engine::Coroutine();
    _activityEntity = ActivityManager::Instance()->GetActivityByID(id);
    if (!btnActivity) btnActivity = gameObject()->GetComponent<engine::Button>();
    engine::Ref<ItemActivity_Goblins> self(this);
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
            [] { UI_ActivityTips::Show(LocalizationHelper::GetWord("哥布林活动规则")); });
    }
    std::shared_ptr<Config> config = ConfigManager::GetConfig();
    if (cheatBtn) {
        cheatBtn->gameObject()->SetActive(config && config->openCheatButton);
        cheatBtn->onClick().RemoveAllListeners();
        // The timed events' cheat panel comes with the IM event's tools.
        cheatBtn->onClick().AddListener([] { UIMgr::TryAsyncOpen<UIBase>("UI_IMCheatPanel"); });
    }
    if (IsUnlocked()) {
        if (gameObject()->activeInHierarchy()) stepTask_ = StartCoroutine(DelayAction(self));
        return;
    }
    TileSetActive(bottom.get(), true);
    if (tvBottom) tvBottom->text(TileUnlockText());
}

void ItemActivity_Goblins::DelayStep() {
    if (!_activityEntity) return;
    TileSetActive(bottom.get(), false);
    TileSetActive(Mask.get(), false);
    const GameActivityEntity& a = *_activityEntity;
    std::shared_ptr<GoblinsSaveData> record = TileRecord();
    const bool open = a.openExpireTime <= 0 && a.expireTime > 0;
    TileSetActive(RedPoint.get(), (open && showRed == 0) || (record && record->rewardClaimState == 1));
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
}

engine::Routine ItemActivity_Goblins::DelayAction(engine::Ref<ItemActivity_Goblins> self) {
    while (self && self->gameObject()->activeInHierarchy() && self->_activityEntity) {
        self->DelayStep();
        co_yield engine::WaitForSecondsRealtime(kStepSeconds);
    }
}

void ItemActivity_Goblins::SetInteractable(bool on) {
    if (btnActivity) btnActivity->interactable(on);
}

void ItemActivity_Goblins::OnTileClick() {
    if (!IsUnlocked()) {
        TipManager::ShowNotification(TileUnlockText(), kToastSeconds);
        return;
    }
    if (_activityEntity && !VersionPasses(DeviceInfo::getAppVersion(), _activityEntity->minVersion)) {
        TipManager::ShowNotification(LocalizationHelper::GetWord("请升级到最新版本"), kToastSeconds);
        return;
    }
    SetInteractable(false);
    engine::Ref<ItemActivity_Goblins> self(this);
    GoblinsExtManager* ext = GoblinsExtManager::Instance();
    ext->CheckRankReward(id, [self](std::optional<IMRewardState> state) {
        if (self) self->OnRewardState(state);
    });
    ext->TakeRankRewardLoadFailure();  // only a failure of this tap's load ends the wait
    ext->LoadRankRewardList(id);
}

void ItemActivity_Goblins::OnRewardState(std::optional<IMRewardState> state) {
    if (!state) return SetInteractable(true);
    if (std::shared_ptr<GoblinsSaveData> record = TileRecord())
        record->rewardClaimState = state->receiveState;
    const bool open = _activityEntity && _activityEntity->IsOpen();
    switch (state->receiveState) {
        case 0:
        case 2:
            if (open) {
                showRed = 1;
                engine::Ref<ItemActivity_Goblins> self(this);
                GoblinsExtManager::Instance()->ActivityLogin(
                    id,
                    [self](std::optional<IMActivityPlayerInfo> info) {
                        if (self) self->OnLogin(info);
                    },
                    std::nullopt, false);
            } else {
                SetInteractable(true);
                TipManager::ShowNotification(LocalizationHelper::GetWord("活动未开放"), kToastSeconds);
            }
            return;
        case 1:
            ClaimRankReward(state->rank);
            return;
        default:
            SetInteractable(true);
    }
}

void ItemActivity_Goblins::OnLogin(std::optional<IMActivityPlayerInfo> info) {
    SetInteractable(true);
    if (info) GoblinsManager::Instance()->EnterGLevel(kLevelName, info->rank);
}

void ItemActivity_Goblins::ClaimRankReward(int rank) {
    StartCoroutine(WaitForRankTable(engine::Ref<ItemActivity_Goblins>(this), rank));
}

engine::Routine ItemActivity_Goblins::WaitForRankTable(engine::Ref<ItemActivity_Goblins> self, int rank) {
    GoblinsExtManager* ext = GoblinsExtManager::Instance();
    while (!ext->GetRankRewardConfig(rank)) {
        if (ext->TakeRankRewardLoadFailure()) {
            if (self) self->SetInteractable(true);
            co_return;
        }
        co_yield nullptr;
        if (!self) co_return;
    }
    UIMgr::TryAsyncOpen<UI_Goblins_Reward>(UI_Goblins_Reward::kUIName,
                                           [self, rank](UI_Goblins_Reward* screen) {
                                               if (!screen) {
                                                   if (self) self->SetInteractable(true);
                                                   return;
                                               }
                                               screen->SetUp(rank, [self] {
                                                   if (self) self->SetInteractable(true);
                                                   if (std::shared_ptr<GoblinsSaveData> record = TileRecord())
                                                       record->rewardClaimState = 2;
                                                   if (UI_World* world = UIMgr::Find<UI_World>())
                                                       world->LoadActivity();
                                               });
                                           });
}

void ItemActivity_Goblins::OnPause(bool paused) {
    if (!paused) showRed = -1;
}
