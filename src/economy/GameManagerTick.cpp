// The game root's clocks: the frame tick with its block once per whole real second, the save
// request of the whole game, and the power task that pays the income every second of game time.
#include "battle/LastFormationSave.h"
#include "boot/AssetsManager.h"
#include "cards/CardData.h"
#include "core/CustomExtension.h"
#include "core/SaveDataMgr.h"
#include "core/TimeUtils.h"
#include "core/Utils.h"
#include "data/Config.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "economy/GameManager.h"
#include "economy/MiracleSaveData.h"
#include "economy/MissionData.h"
#include "economy/PlotData.h"
#include "economy/UI_Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "events/im/IMActivityManager.h"
#include "hub/ClueData.h"
#include "hub/DailyMissionData.h"
#include "hub/SigninData.h"
#include "hub/UI_Main.h"
#include "military/MilitaryData.h"
#include "net/AccountManager.h"
#include "net/UnbiasedTime.h"
#include "platform/AnalyticsCtrl.h"
#include "platform/RecordCtrl.h"
#include "platform/SdkMgr.h"
#include "shop/PurchaseData.h"
#include "shop/SubsidyManager.h"
#include "social/ArenaData.h"
#include "tutorial/GuideData.h"
#include "ui/RedDot/RedDotManagerInitData.h"
#include "ui/UIMgr.h"
#include "warmap/MealData.h"
#include "warmap/WarData.h"
#include "warmap/WarManager.h"

namespace {

// Read afresh on each call, so a changed remote setting takes effect at the next second. Without a
// game config the result is 0, which the caller treats as off.
int SaveFlushPeriod() {
    const Fennick::RemotePublishCfg& remote = Fennick::SdkMgr::Instance()->RemoteCfg();
    return remote.gameCfg ? remote.gameCfg->saveDataFixedCount : 0;
}

}  // namespace

void GameManager::Update() {
    if (_redDotInitData) _redDotInitData->InvokeUpdate();
    Fennick::TimeUtils::Update(engine::Time::deltaTime());
    RefreshWorldBar();
    AssetsManager::Instance()->Tick();
    Fennick::RecordCtrl::Instance()->update(engine::Time::deltaTime());
    const auto second = static_cast<int>(engine::Time::realtimeSinceStartup());
    if (second == realtimeSinceStartupS) return;
    realtimeSinceStartupS = second;
    PerSecond(second);
}

// Runs each frame, so the bar opens without a separate notification once the war level reaches the
// condition. With a condition of 2, level 1 shows the lock and level 2 hides it. When everything
// is unlocked by config, the bar is left as it stands.
void GameManager::RefreshWorldBar() {
    if (!PlayerData || !WarData) return;
    std::shared_ptr<Config> config = ConfigManager::GetConfig();
    UI_Main* main = UI_Main::Find();
    if (!config || config->unlockAll || !main || !main->isActiveAndEnabled() || !main->Bar_World) return;
    const bool open = WarData->curWarLevel >= config->unlockWorldCondition;
    main->Bar_World->enabled(open);
    engine::Transform* lock = main->Bar_World->transform()->Find("Unlock_img");
    if (!lock) return;
    lock->gameObject()->SetActive(!open);
    if (auto* button = lock->GetComponent<engine::Button>()) {
        // The listener is added again on each frame, so the old one has to go first; otherwise one
        // click would show a popup for every frame passed.
        button->onClick().RemoveAllListeners();
        engine::Ref<engine::Button> pressed(button);
        button->onClick().AddListener([pressed] {
            if (pressed) CustomExtension::ShowScaleEffect(pressed.get());
            Utils::ShowPopups(LocalizationHelper::GetWord("通过第一关开启"), 2, false);
        });
    }
}

// The flag gathers any number of unload requests made during a frame into one costly sweep after
// the updates.
void GameManager::LateUpdate() {
    if (!unloadDirty) return;
    engine::Resources::UnloadUnusedAssets();
    unloadDirty = false;
}

void GameManager::PerSecond(int second) {
    // A period of 0 is off; a negative one flushes on multiples of its size.
    const int period = SaveFlushPeriod();
    // The zero test must come first, because it keeps the modulo from dividing by zero. With a
    // period of 30 and two requests waiting, second 60 flushes both in one write; with no request
    // waiting nothing is written.
    if (period != 0 && second % period == 0 && saveCount >= 1) Save(true);
    AnalyticsCtrl::Instance()->OnUpdateTrack(second);
    if (AccountManager* account = AccountManager::Instance()) account->CheckAutoPush(1.0f);
    SubsidyManager::Instance()->AutoRefresh();
}

// Save(false) only counts a request, which keeps frequent callers cheap; PerSecond later turns the
// count into one real write through Save(true). Callers that need the data written now pass true.
void GameManager::Save(bool isRefresh) {
    if (!isRefresh) {
        ++saveCount;
        return;
    }
    saveCount = 0;
    GameManager* root = Instance();
    if (!root) return;
    // Comes before the loop, as doBeforeSave does, so that what either changes in the records is
    // part of this write.
    SyncPowerToPlayer();
    // Zero stands for a multiplier not yet set; any other value is kept.
    if (root->powerPerMult == BigNumber::Zero())
        root->powerPerMult = WarManager::Instance()->GetFoodDoubleNumber();
    if (root->PlayerData) root->PlayerData->doBeforeSave();
    SaveDataMgr* saves = SaveDataMgr::Instance();
    // A record may be absent, and SavePlayerData is given a reference, so null entries are skipped
    // inside the loop.
    for (SaveJsonData* record : std::initializer_list<SaveJsonData*>{
             root->PlayerData.get(), root->WarData.get(), root->MilitaryData.get(),
             root->MainMissionData.get(), root->DailyMissionData.get(), root->GuideData.get(),
             root->PlotData.get(), root->CardData.get(), root->ClueData.get(), root->ArenaData.get(),
             root->MealData.get(), root->SigninData.get(), root->PurchaseData.get(), root->MissionData.get(),
             root->MiracleSaveData.get()})
        if (record) saves->SavePlayerData(*record);
    IMActivityManager::Instance()->SaveData();
}

// The power is recalculated before the task starts, so the first payment does not work with older
// figures.
void GameManager::StartPower() {
    isStarted = true;
    // A second start (a rerun chain without a restart) must not pay twice.
    if (calculateThread) StopCoroutine(calculateThread);
    ReCalculatePower();
    calculateThread = StartCoroutine(IncomeTask());
    UIMgr::Instance()->TryAsyncOpenUI<UI_Object>("", false);  // inside the main screen
}

// The wait comes before the first tick, so starting or restarting pays nothing at once: the first
// income follows one second later.
engine::Routine GameManager::IncomeTask() {
    // Seconds of game time: the engine's time scale speeds the income up or slows it down.
    co_yield engine::WaitForSeconds{1};
    while (true) {
        IncomeTick();
        co_yield engine::WaitForSeconds{1};
    }
}

// inGameTime grows by one per tick and so follows the time scale too, unlike the real seconds
// counted in Update.
void GameManager::IncomeTick() {
    if (PlayerData) PlayerData->inGameTime += 1;
    GetPower(powerPerSec, nullptr, "normal");
    // While canChangeOffline is off, the last stamp stays in place instead of moving on to the
    // present.
    if (canChangeOffline && PlayerData) PlayerData->offlineTime = ::PlayerData::Stamp(UnbiasedTime::Now());
}
