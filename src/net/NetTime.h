// The server clock: Now reads as the wall clock at UTC+8 (base instant plus the server's Unix
// seconds), run forward on the engine's unscaled clock between synchronisations, so battle speed,
// pauses and changes of the machine's clock do not move it. Before the first successful
// synchronisation it is the device clock read at UTC+8 (never the zero date); after a failed one
// it runs on from the last good server time. A scene object (created on first use) checks each
// frame whether a resync is due: 300 s after a successful request, 10 s after a failed one, and
// at once on returning from the background. Tests may pin the time it answers.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>

#include "core/MonoSingleton.h"
#include "engine/base/DateTime.h"

class NetTime : public MonoSingleton<NetTime> {
public:
    static inline bool USE_NET_TIME = true;

    static constexpr double NetTimeSyncSucceedHeap =
        300;  ///< seconds from a request to the next after a success
    static constexpr double NetTimeSyncFaildHeap = 10;  ///< the same after a failure
    static constexpr double SyncTimeOut = 10;           ///< the largest lag taken into SyncPing

    // 1970-01-01 08:00:00, unspecified: the instant of server second 0.
    static engine::DateTime BaseTime() { return engine::DateTime(1970, 1, 1, 8, 0, 0); }

    static engine::DateTime Now();
    // Now as Unix seconds.
    static int64_t GetNowTimeS();
    static int64_t NetTimeStamp() { return netTimeStamp_; }  ///< the last server time; 0 before any
    static const std::string& NetTimeZone() { return netTimeZone_; }
    static double SyncPing() { return syncPing_; }
    static double intervalSeconds();       ///< the framework clock
    static double realtimeSinceStartup();  ///< the engine's unscaled time since start-up
    // True when the server clock is switched off or the last synchronisation succeeded.
    static bool Valid() { return !USE_NET_TIME || syncSuccess_; }
    static bool inited() { return inited_; }
    // Whether Now reads the server's clock: synchronised once, or pinned by a test, or (a test's
    // server running on the device's own clock) told so.
    static bool Known() { return everSynced_ || testNow_.has_value() || deviceIsServerForTests_; }
    static bool isFirsSynctOver() { return isFirstSyncOver_; }
    // Base instant plus the last server stamp and SyncPing.
    static engine::DateTime FormatTime();
    // Unscaled seconds of the last request sent (the lowest double before any).
    static double LastSyncTime() { return lastSyncTime_; }

    // Raised once, after the first successful synchronisation. Add returns the handle to remove.
    static int AddFirstOverListener(std::function<void()> callback);
    static void RemoveFirstOverListener(int handle);

    void Init();
    void SyncNetTime();
    // GET "game/getTimeStamp": (timeStamp, timeZone) on success, (-1, "") on any failure.
    void GetTimeStamp(std::function<void(int64_t, const std::string&)> result);
    // The reply handling: a stamp of -1 or an empty zone is a failure.
    void OnTimeStamp(int64_t timeStamp, const std::string& timeZone);
    void OnPause(bool pause);

    void Update() override;
    void OnDestroy() override;

    // Now answers `now` (unspecified, at UTC+8) until reset; none returns to the running clock.
    static void SetNowForTests(std::optional<engine::DateTime> now) { testNow_ = now; }
    // The device's clock is the server's (a local test server that nobody moved): Known.
    static void SetDeviceIsServerForTests(bool same) { deviceIsServerForTests_ = same; }
    static void ResetForTests();

protected:
    void onGetInstance() override;

private:
    static double Clock() { return realtimeSinceStartup(); }
    static engine::DateTime DeviceNow();

    static inline bool inited_ = false;
    static inline bool isFirstSyncOver_ = false;
    static inline bool syncSuccess_ = false;
    static inline bool everSynced_ = false;
    static inline int64_t netTimeStamp_ = 0;
    static inline std::string netTimeZone_;
    static inline double syncPing_ = 0;
    static inline double lastSyncTime_ = std::numeric_limits<double>::lowest();
    static inline double lastSyncTimeSucceed_ = 0;
    static inline int nextListener_ = 0;
    static inline std::map<int, std::function<void()>> firstOverListeners_;
    static inline std::optional<engine::DateTime> testNow_;
    static inline bool deviceIsServerForTests_ = false;
    bool registered_ = false;
};
