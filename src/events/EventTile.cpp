/*
 * Drives a tile whose texts and red dot are redrawn by a coroutine, and filters taps before the
 * event's own tile takes over. SetUp binds the activity and buttons, then either starts
 * DelayAction, which runs DelayStep once per step, or shows the unlock text. The passes share
 * showRed with OnPause, which resets it when the app returns. A tap that gets through OnTileClick
 * ends in AskRewardState.
 */
#include "events/EventTile.h"

#include "core/EventManager.h"
#include "core/SaveDataMgr.h"
#include "core/TimeUtils.h"
#include "data/Config.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "economy/GameManager.h"
#include "events/passes/ActivityManager.h"
#include "events/passes/UI_ActivityTips.h"
#include "net/DeviceInfo.h"
#include "ui/TipManager.h"
#include "ui/UIBase.h"
#include "ui/UIMgr.h"
#include "warmap/WarData.h"

namespace {

void TileSetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

}  // namespace

void EventTile::Awake() {
    Fennick::EventManager::Instance()->RegisterEvent<&EventTile::OnPause>("Custom_OnApplicationPauseEvent",
                                                                          this);
}

void EventTile::OnDestroy() {
    // Drops the registrations made in Awake, so no pause event reaches a destroyed tile.
    Fennick::EventManager::Instance()->RemoveEventsOf(this);
}

bool EventTile::IsUnlocked() {
    std::shared_ptr<Config> config = ConfigManager::GetConfig();
    if (config && config->unlockAll) return true;
    GameManager* root = GameManager::Instance();
    // A missing manager or war data counts as level 0; without a config the tile stays locked.
    const int level = root && root->WarData ? root->WarData->curWarLevel : 0;
    return config && level >= config->unlockIMActivityCondition;
}

// Equal versions pass; only an app older than the minimum is turned away.
bool EventTile::VersionPasses(const std::string& version, const std::string& minVersion) {
    return !SaveDataMgr::VersionLessThan(version, minVersion);
}

std::string EventTile::UnlockText() {
    std::shared_ptr<Config> config = ConfigManager::GetConfig();
    // The condition is the level to reach, so the text names the one before it: a condition of 21
    // asks for stage 20 to be cleared.
    return LocalizationHelper::GetWord("通关第{0}关后解锁",
                                       (config ? config->unlockIMActivityCondition : 0) - 1);
}

void EventTile::SetUp() {
    // Stopping the earlier loop keeps repeated calls from running two countdowns. The handle is
    // then cleared because a locked or inactive tile starts no new one.
    if (stepTask_) StopCoroutine(stepTask_);
    stepTask_ = engine::Coroutine();
    _activityEntity = ActivityManager::Instance()->GetActivityByID(ActivityId());
    if (!btnActivity) btnActivity = gameObject()->GetComponent<engine::Button>();
    engine::Ref<EventTile> self(this);
    if (btnActivity) {
        btnActivity->onClick().RemoveAllListeners();
        btnActivity->onClick().AddListener([self] {
            if (self) self->OnTileClick();
        });
    }
    if (btnTips) {
        btnTips->gameObject()->SetActive(true);
        btnTips->onClick().RemoveAllListeners();
        btnTips->onClick().AddListener([self] {
            if (self) UI_ActivityTips::Show(LocalizationHelper::GetWord(self->RulesKey()));
        });
    }
    std::shared_ptr<Config> config = ConfigManager::GetConfig();
    if (cheatBtn) {
        cheatBtn->gameObject()->SetActive(config && config->openCheatButton);
        cheatBtn->onClick().RemoveAllListeners();
        cheatBtn->onClick().AddListener([self] {
            UIMgr::TryAsyncOpen<UIBase>("UI_IMCheatPanel");
            if (self) self->OnCheatPress();
        });
    }
    if (IsUnlocked()) {
        if (gameObject()->activeInHierarchy()) stepTask_ = StartCoroutine(DelayAction(self));
        return;
    }
    TileSetActive(bottom.get(), true);
    if (tvBottom) tvBottom->text(UnlockText());
}

void EventTile::DelayStep() {
    if (!_activityEntity) return;
    TileSetActive(bottom.get(), false);
    TileSetActive(Mask.get(), false);
    GameActivityEntity& a = *_activityEntity;
    // Reads showRed as the previous pass left it: a first pass that moves it from -1 to 0 lights
    // the dot on the next pass, a second later. A waiting settlement lights it regardless.
    TileSetActive(RedPoint.get(), (a.IsOpen() && showRed == 0) || RewardClaimState() == 1);
    auto show = [this](const std::string& text) {
        TileSetActive(bottom.get(), true);
        if (tvBottom) tvBottom->text(text);
    };
    // The first positive time wins: the wait for opening, then the time to the end, then the wait
    // for the next opening.
    if (a.openExpireTime > 0) {
        show(LocalizationHelper::GetWord("活动开启时间提示", TimeUtils::GetTimeStr(a.openExpireTime)));
    } else if (a.expireTime > 0) {
        if (showRed == -1) showRed = 0;
        show(LocalizationHelper::GetWord("活动结束时间提示", TimeUtils::GetTimeStr(a.expireTime)));
    } else if (a.nextOpenExpireTime > 0) {
        // Back to not judged, so the next opening can light the dot again.
        showRed = -1;
        show(LocalizationHelper::GetWord("活动开启时间提示", TimeUtils::GetTimeStr(a.nextOpenExpireTime)));
    }
    AfterStep(a);
}

engine::Routine EventTile::DelayAction(engine::Ref<EventTile> self) {
    // The reference is tested again after every wait, since the tile may be gone by then. Once the
    // tile turns inactive the loop ends for good, and only another SetUp restarts it.
    while (self && self->gameObject()->activeInHierarchy() && self->_activityEntity) {
        self->DelayStep();
        co_yield engine::WaitForSecondsRealtime(kStepSeconds);
    }
}

void EventTile::SetInteractable(bool on) {
    if (btnActivity) btnActivity->interactable(on);
}

void EventTile::OnTileClick() {
    if (!IsUnlocked()) {
        TipManager::ShowNotification(UnlockText(), kToastSeconds);
        return;
    }
    // Without an activity the version check is skipped and the tap goes on.
    if (_activityEntity && !VersionPasses(DeviceInfo::getAppVersion(), _activityEntity->minVersion)) {
        TipManager::ShowNotification(LocalizationHelper::GetWord("请升级到最新版本"), kToastSeconds);
        return;
    }
    // Made inert before the question is sent, so a second tap cannot send another; nothing in this
    // class switches it back on.
    SetInteractable(false);
    AskRewardState();
}

void EventTile::OnPause(bool paused) {
    // A tapped tile (1) also returns to -1, so while the event runs its dot lights again after the
    // app comes back.
    if (!paused) showRed = -1;
}
