// The game's local-notification hooks. The desktop host has no notification service, so the
// hooks schedule nothing; the game root still calls them where a notice service would act.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/DateTime.h"

class LocalPush {
public:
    // Once, when the main scene has finished loading.
    static void Awake() {}
    static void OnApplicationPause(bool /*paused*/) {}
    static void CleanNotification() {}
    // Today's date at that time of day on the server clock; schedules nothing.
    static void NotificationMessage(const std::string& message, int32_t hour, int32_t minute, int32_t second,
                                    bool isRepeatDay);
    // Logs "通知发送在: $" and the date; schedules nothing.
    static void NotificationMessage(const std::string& message, engine::DateTime newDate, bool isRepeatDay);
    // The notice that a revolution is ready, at the end of the player's revolution wait.
    static void SendRevolutionNotification();
};
