/*
 * Asks the server whether the day's refresh is done and, if it is not, runs the reset sequence
 * over the game's records. CheckRefresh is the entry: Awake and the timer in Update call it,
 * NeedDailyRefresh turns the answer into a yes or no, and RefreshOn5 resets, saves and confirms
 * through DailyRefreshSuccess. The checking_ flag spans this chain across the asynchronous calls,
 * so whichever path ends a turn has to clear it before another check can start. The countdown to
 * 05:00 and the state dump entries stand apart and just read the player record.
 */
#include "hub/DailyManager.h"

#include <exception>
#include <nlohmann/json.hpp>
#include <string>

#include "core/EventManager.h"
#include "core/LogMgr.h"
#include "data/NetExtraDataMgr.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "economy/MiracleSaveData.h"
#include "economy/MissionData.h"
#include "engine/base/DateTime.h"
#include "engine/core/StateDump.h"
#include "events/goblins/GoblinsSaveData.h"
#include "events/im/IMActivityData.h"
#include "events/passes/BattlePassData.h"
#include "events/passes/LinkageManager.h"
#include "hub/DailyMissionManager.h"
#include "military/CrusadeManager.h"
#include "net/AccountManager.h"
#include "net/ApiService.h"
#include "net/GlobalMgr.h"
#include "net/MonoExtension.h"
#include "net/NetTime.h"
#include "platform/CounterHelper.h"
#include "shop/AdFreeManager.h"
#include "shop/PurchaseData.h"
#include "social/ArenaData.h"
#include "warmap/MealData.h"
#include "warmap/WarData.h"

void DailyManager::Awake() {
    MonoSingleton<DailyManager>::Awake();
    CheckRefresh();
    // The first check has just been asked for, so the periodic one falls due kCheckSeconds from
    // here.
    lastTime = NetTime::realtimeSinceStartup();
}

void DailyManager::Start() {
    Fennick::EventManager::Instance()->RegisterEvent<&DailyManager::OnApplicationPause>(
        "Custom_OnApplicationPauseEvent", this);
}

void DailyManager::OnDestroy() {
    // The event registration was made with this object's pointer, so it has to be gone before the
    // object is.
    Fennick::EventManager::Instance()->RemoveEventsOf(this);
}

void DailyManager::Update() {
    const double now = NetTime::realtimeSinceStartup();
    if (now - lastTime < kCheckSeconds) return;
    // The time moves on even if CheckRefresh then turns the check away, so the timer retries a
    // refused check 300 s later: refused at 310 s, asked again at 610 s.
    lastTime = now;
    CheckRefresh();
}

void DailyManager::CheckRefresh() {
    AccountManager* account = AccountManager::Instance();
    if (!account || !account->firstSeletctPullOver()) {
        Fennick::LogMgr::LogNormal("第一次选择存档未结束不给刷新每日！");
        return;
    }
    if (checking_) return;
    checking_ = true;
    // The answer can arrive after this object is destroyed, so the callback tests this handle
    // before it touches any member.
    engine::Ref<DailyManager> self(this);
    NeedDailyRefresh([self](bool need) {
        if (!self) return;
        // A reset keeps the check open until the server has been told.
        if (need)
            self->RefreshOn5();
        else
            self->checking_ = false;
        // Runs for either answer. After a reset it comes once RefreshOn5 has returned, and since
        // that method catches standard exceptions, a failed step does not skip it.
        GlobalMgr::Instance()->SyncUserInfo();
    });
}

void DailyManager::NeedDailyRefresh(std::function<void(bool)> callback) {
    MonoExtension::Get<bool>(
        this, ApiService::IsDailyRefresh, nlohmann::ordered_json::object(),
        [callback](const ResponseBody<bool>& r) {
            // The server's flag means "already done", hence the negation. A failed request gives
            // false as well: without an answer nothing is reset, and a later check asks again.
            if (callback) callback(r.IsSuccess() && !r.data);
        },
        false, true, false);
}

void DailyManager::DailyRefreshSuccess() {
    engine::Ref<DailyManager> self(this);
    MonoExtension::GetRaw(
        this, ApiService::DailyRefreshSuccess, nlohmann::ordered_json::object(),
        [self](const HttpEnvelope&) {
            // The envelope is ignored, so whatever answer comes releases checking_. After a
            // complete reset this is the place that does so.
            if (self) self->checking_ = false;
        },
        false, true, false);
}

void DailyManager::RefreshOn5() {
    GameManager* root = GameManager::Instance();
    int step = 0;
    // The number goes up before the hook and before the work it announces, so the handler below
    // reports the step that failed: an exception in ResetCrusade is reported as step 6.
    auto next = [&step] {
        ++step;
        if (StepHookForTests) StepHookForTests(step);
    };
    try {
        next();
        // A missing record is skipped but its step is still counted, so a step number means the
        // same in every run.
        if (root && root->PlayerData) {
            root->PlayerData->DailyReset();
            root->PlayerData->SetDirty();
        }
        next();
        AdFreeManager::Instance()->ResetDaily();
        next();
        DailyMissionManager::Instance()->ResetDaliyMissionData();
        next();
        if (root && root->ArenaData) root->ArenaData->ResetCache();
        next();
        if (root && root->MealData) {
            root->MealData->finishBreakfast = false;
            root->MealData->finishDinner = false;
        }
        next();
        CrusadeManager::Instance()->ResetCrusade();
        next();
        if (root && root->WarData) root->WarData->dailyPourCounter_CoinCarrot = 0;
        next();
        if (root && root->MissionData) root->MissionData->ResetData();
        next();
        if (root && root->PurchaseData) root->PurchaseData->ResetData();
        next();
        if (root && root->BattlePassData) root->BattlePassData->ResetData();
        next();
        LinkageManager* linkage = LinkageManager::Instance();
        if (std::shared_ptr<LinkageData> data = linkage->GetLinkageData()) {
            data->ResetData();
            linkage->SaveLinkageData();
        }
        next();
        if (root && root->IMActivityData) root->IMActivityData->ResetDaily();
        next();
        if (root && root->GoblinsSaveData) root->GoblinsSaveData->ResetDaily();
        next();
        if (root && root->MiracleSaveData) root->MiracleSaveData->ResetDaily();
        next();
        NetExtraDataMgr::Instance()->ResetDaily();
        next();
        // Step 16 saves the resets before step 17 tells the server. In the reverse order, a stop
        // in between would leave the day confirmed with yesterday's counters still in the save.
        GameManager::Save(true);
        next();
        // The answer to this call clears checking_. An exception in steps 1 to 16 never gets here,
        // which is why the handler clears the flag itself for those steps.
        DailyRefreshSuccess();
        next();
        if (AccountManager* account = AccountManager::Instance())
            account->PushSaveData(true, nullptr, "每日刷新");
        next();
        CounterHelper::Track("dailyRefresh", {{"msg", "成功"}});
        next();
        // Comes last so that listeners read records that are already reset and saved.
        Fennick::EventManager::Instance()->DispatchEvent("NotifyRefreshOn5");
    } catch (const std::exception& e) {
        // Before the confirmation the server still reports the day as due, so a later check
        // runs the whole sequence again.
        if (step < 17) checking_ = false;
        CounterHelper::Track("dailyRefresh_ex",
                             {{"msg", e.what()}, {"stack", "RefreshOn5 step " + std::to_string(step)}});
        Fennick::LogMgr::LogError("每日刷新出错：", e.what());
    }
}

float DailyManager::GetDailyRefresh5ResetTime() {
    const engine::DateTime now = NetTime::Now();
    engine::DateTime base = now;
    GameManager* root = GameManager::Instance();
    // Zero means that no reset is recorded, and the countdown then starts from now.
    if (root && root->PlayerData && root->PlayerData->last_refresh_time != 0)
        base = engine::DateTime::FromBinary(root->PlayerData->last_refresh_time);
    // A reset before 05:00 belongs to the day that turns over at that same morning's 05:00.
    engine::DateTime next = base.Date().AddHours(5);
    // A last reset on Monday at 03:00 gives Monday 05:00, while one at 05:00 or 21:00 gives
    // Tuesday 05:00.
    if (base.Hour() >= 5) next = next.AddDays(1);
    const double seconds = (next - now).TotalSeconds();
    // Once that 05:00 has passed without a new reset the difference is negative, and 0 is
    // returned.
    return seconds > 0 ? static_cast<float>(seconds) : 0.f;
}

void DailyManager::RegisterStateDump() {
    // The record is looked up inside the callback, so registering does not need a loaded player; a
    // missing record is written as 0.
    engine::StateDump::Register("last_refresh_time", [] {
        GameManager* root = GameManager::Instance();
        return nlohmann::json(root && root->PlayerData ? root->PlayerData->last_refresh_time : 0).dump();
    });
    engine::StateDump::Register("total_active_days", [] {
        GameManager* root = GameManager::Instance();
        return nlohmann::json(root && root->PlayerData ? root->PlayerData->total_active_days : 0).dump();
    });
}
