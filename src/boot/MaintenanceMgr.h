// Asks the service server, once a period of game time on the fixed step, whether a maintenance
// notice is in force. A notice is shown, freezes game time, saves what changed and switches the
// server client and the store's writes off, and asks the application to end 5 s of real time
// later (or on confirm). It lives on the start scene, so it polls the whole run.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/MonoSingleton.h"
#include "engine/base/Reflect.h"

struct MaintenanceInfo {
    std::string title;
    std::string content;  ///< backslash + "n" shows as a line break
    std::int32_t effective_date = 0;
    std::int32_t expiration_date = 0;
    ENGINE_FIELDS(title, content, effective_date, expiration_date)
};

class MaintenanceMgr : public Fennick::MonoSingleton<MaintenanceMgr> {
public:
    static constexpr const char* kTypeName = "MaintenanceMgr";
    static constexpr const char* kPath = "game/announcement/category/maintenance";
    static constexpr float kEndAfterSeconds = 5;  ///< of real time, once a notice is shown

    // The service server's base; empty: the notice server HttpOperate::operateUrl.
    static inline std::string url;
    double lastSaveTime = 0;  ///< game time of the last request; 0: not stamped yet
    bool inMaintenance = false;

    // Stamps the time and asks; cb(true) after entering maintenance on a notice, else cb(false).
    void CheckMaintenanceInfo(std::function<void(bool)> cb = {});
    void FixedUpdate() override;

    // The notice in an answer ({"res": {...}}), or none for no notice.
    static std::optional<MaintenanceInfo> ParseAnswer(const std::string& text);

    static void ResetForTests() {
        url.clear();
        Fennick::MonoSingleton<MaintenanceMgr>::ResetForTests();
    }

private:
    void EnterMaintenance(const MaintenanceInfo& info);
};
