#include "devserver/GameApi.h"

#include <cstdint>

namespace devserver {

namespace {

constexpr std::int64_t kGameApiDaySeconds = 24 * 3600;
constexpr std::int64_t kGameApiZoneSeconds = 8 * 3600;  ///< weeks turn at Monday 00:00 UTC+8

}  // namespace

ApiReply GameApi::GetTimeStamp(ApiContext& ctx) {
    return {Code::Success, "", {{"timeStamp", ctx.now}, {"timeZone", "Asia/Shanghai"}}};
}

ApiReply GameApi::GetAppConfig(ApiContext&) {
    nlohmann::ordered_json config;
    config["appVersion"] = "1.0.11";
    config["force"] = false;
    config["downloadUrl"] = "";
    config["iosUpgradeState"] = false;
    config["iosForceUpgrade"] = false;
    config["redeemEnable"] = false;
    config["resSuffix"] = "";
    config["gameActivity"] = 0;
    return {Code::Success, "", std::move(config)};
}

ApiReply GameApi::GetLinkageOpenState(ApiContext& ctx) {
    const std::int64_t local = ctx.now + kGameApiZoneSeconds;
    const std::int64_t today = local / kGameApiDaySeconds;
    const std::int64_t weekday = (today + 3) % 7;  // 1970-01-01 was a Thursday; 0 is Monday
    const auto left = static_cast<double>((today - weekday + 7) * kGameApiDaySeconds - local);
    return {Code::Success, "", {{"open", true}, {"duringTime", left}, {"lastTime", left}}};
}

}  // namespace devserver
