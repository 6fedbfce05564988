/*
 * Keeps the server clock as an anchor, the last good stamp and the engine time of its arrival, and
 * once synchronised derives Now from the two. Init, Update and the return to the foreground all go
 * through SyncNetTime, whose reply reaches OnTimeStamp by way of GetTimeStamp; only a good reply
 * moves the anchor. The clock state is static and so outlives the scene object, while the event
 * registration belongs to the instance.
 */
#include "net/NetTime.h"

#include <utility>
#include <vector>

#include "core/EventManager.h"
#include "core/LogMgr.h"
#include "core/TimeUtils.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "net/ApiService.h"
#include "net/MonoExtension.h"
#include "net/TimeStampBody.h"
#include "platform/AppEvent.h"

engine::DateTime NetTime::DeviceNow() {
    engine::DateTime utc = engine::DateTime::UtcNow();
    // The two base dates lie 8 h apart, so 04:00 UTC reads as 12:00.
    return engine::DateTime::FromTicks(utc.Ticks()) + (BaseTime() - engine::DateTime(1970, 1, 1));
}

engine::DateTime NetTime::FormatTime() {
    return BaseTime().AddSeconds(syncPing_ + static_cast<double>(netTimeStamp_));
}

engine::DateTime NetTime::Now() {
    if (testNow_) return *testNow_;
    if (!everSynced_) return DeviceNow();
    // After a failure this runs on from the last good server time instead of freezing.
    return FormatTime().AddSeconds(Clock() - lastSyncTimeSucceed_);
}

int64_t NetTime::GetNowTimeS() {
    return Fennick::TimeUtils::ConvertDateTimeToUtc_10(Now());
}

double NetTime::intervalSeconds() {
    return Fennick::TimeUtils::intervalSeconds();
}

double NetTime::realtimeSinceStartup() {
    return engine::Runtime::HasCurrent() ? engine::Time::realtimeSinceStartup() : 0.0;
}

// A callback added once the first synchronisation has succeeded is stored but not called for it.
int NetTime::AddFirstOverListener(std::function<void()> callback) {
    int handle = ++nextListener_;
    firstOverListeners_.emplace(handle, std::move(callback));
    return handle;
}

void NetTime::RemoveFirstOverListener(int handle) {
    firstOverListeners_.erase(handle);
}

void NetTime::onGetInstance() {
    // Keeps a repeated call from registering OnPause twice.
    if (registered_) return;
    registered_ = true;
    Fennick::EventManager::Instance()->RegisterEvent<&NetTime::OnPause>(
        Fennick::AppEvent::OnApplicationPauseEvent, this);
}

void NetTime::OnDestroy() {
    if (registered_)
        Fennick::EventManager::Instance()->RemoveEvent<&NetTime::OnPause>(
            Fennick::AppEvent::OnApplicationPauseEvent, this);
    registered_ = false;
}

void NetTime::Init() {
    inited_ = true;
    SyncNetTime();
}

void NetTime::Update() {
    double interval = syncSuccess_ ? NetTimeSyncSucceedHeap : NetTimeSyncFaildHeap;
    // Counted from the request, not the reply.
    if (Clock() - lastSyncTime_ >= interval) SyncNetTime();
}

void NetTime::SyncNetTime() {
    // Set before the reply arrives, or Update would send a new request each frame until then.
    lastSyncTime_ = Clock();
    GetTimeStamp([this](int64_t stamp, const std::string& zone) { OnTimeStamp(stamp, zone); });
}

void NetTime::GetTimeStamp(std::function<void(int64_t, const std::string&)> result) {
    MonoExtension::Get<HttpBodyData::TimeStampBody>(
        this, ApiService::GetTimeStamp, nullptr,
        [result = std::move(result)](const ResponseBody<HttpBodyData::TimeStampBody>& r) {
            if (r.IsSuccess())
                result(r.data.timeStamp, r.data.timeZone);
            else
                result(-1, "");
        },
        false, true, false);
}

void NetTime::OnTimeStamp(int64_t timeStamp, const std::string& timeZone) {
    // Must be read before the anchor below changes, since Now is computed from it.
    engine::DateTime before = Now();
    if (timeStamp == -1 || timeZone.empty()) {
        syncSuccess_ = false;
        Fennick::LogMgr::LogError("同步服务器时间失败，锁定当前时间");
        return;
    }
    // False for a first success or one after a failure; the server time is then taken with no lag
    // kept.
    bool previousSucceeded = syncSuccess_;
    lastSyncTimeSucceed_ = Clock();
    netTimeStamp_ = timeStamp;
    netTimeZone_ = timeZone;
    everSynced_ = true;
    // The running estimate minus the new server time itself (not plus the lag kept so far, which
    // would step the clock back by that lag). A small lag is kept so the clock never steps back;
    // a server ahead of the estimate, or a lag beyond the time-out, takes the server.
    double drift = (before - BaseTime().AddSeconds(static_cast<double>(timeStamp))).TotalSeconds();
    // With an estimate of 1300 s, a stamp of 1297 gives a lag of 3 and Now stays at 1300; 1302
    // gives -2, so the clock jumps forward to 1302; 1285 gives 15, above the limit, so it steps
    // back to 1285.
    syncPing_ = (previousSucceeded && drift >= 0 && drift <= SyncTimeOut) ? drift : 0;
    syncSuccess_ = true;
    Fennick::LogMgr::Log("Sync Net Time => timestamp = ", timeStamp, "/timezone = ", timeZone);
    if (!isFirstSyncOver_) {
        isFirstSyncOver_ = true;
        // Iterates over a copy, so a callback may add or remove listeners; one removed meanwhile
        // still runs.
        auto listeners = firstOverListeners_;
        for (auto& [handle, callback] : listeners)
            if (callback) callback();
    }
}

void NetTime::OnPause(bool pause) {
    Fennick::LogMgr::Log("nettime OnApplicationPauseEvent: ", pause);
    if (!pause) SyncNetTime();
}

void NetTime::ResetForTests() {
    MonoSingleton<NetTime>::ResetForTests();
    USE_NET_TIME = true;
    inited_ = false;
    isFirstSyncOver_ = false;
    syncSuccess_ = false;
    everSynced_ = false;
    netTimeStamp_ = 0;
    netTimeZone_.clear();
    syncPing_ = 0;
    lastSyncTime_ = std::numeric_limits<double>::lowest();
    lastSyncTimeSucceed_ = 0;
    firstOverListeners_.clear();
    testNow_.reset();
    deviceIsServerForTests_ = false;
}
