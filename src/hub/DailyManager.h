// The daily turn-over. The client never decides by itself that a day has begun: it asks the game
// server whether this account's refresh is done and, when it is not, resets every daily counter
// of the game in one fixed order, saves, confirms to the server, pushes the cloud save and
// announces the new day. Checks run at creation, after the first cloud choice of the run, on the
// giant screen and every 300 s of real time; one at a time, so one turn-over resets once.
#pragma once

#include <functional>

#include "core/MonoSingleton.h"

class DailyManager : public MonoSingleton<DailyManager> {
public:
    static constexpr const char* kTypeName = "DailyManager";
    static constexpr double kCheckSeconds = 300;  ///< of real time between periodic checks
    static constexpr int kStepCount = 20;

    double lastTime = 0;  ///< real seconds since start-up at the last periodic check

    // Runs before each reset step (1 to 20) with its number; a test makes a step fail here.
    static inline std::function<void(int step)> StepHookForTests;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Refused (with a log line) until the account manager's first cloud choice is made. A check
    // asked while one is in flight, or while a reset waits for the server's confirmation, joins
    // that one.
    void CheckRefresh();
    // True exactly when the server answered and today's refresh is not done yet.
    void NeedDailyRefresh(std::function<void(bool)> callback);
    // The reset sequence; an exception stops it at its step and is reported.
    void RefreshOn5();
    // Tells the server that today's refresh is done; its answer is not read.
    void DailyRefreshSuccess();
    // Seconds from now on the server clock to the first 05:00 after the last reset (after now
    // before any reset), never below 0.
    static float GetDailyRefresh5ResetTime();
    // The state dump's "last_refresh_time" and "total_active_days" of the player record.
    static void RegisterStateDump();

    bool Checking() const { return checking_; }
    void OnApplicationPause(bool) {}

private:
    bool checking_ = false;
};
