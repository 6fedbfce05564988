/*
 * Answers the clock, a fixed configuration and the daily turn-over. The turn-over is one stored
 * server day per account, written by DailyRefreshSuccess and compared with the current one by
 * IsDailyRefresh, so no job has to reset it.
 */
#include "devserver/GameApi.h"

#include <string>

#include "devserver/ServerDay.h"

namespace devserver {
namespace {

constexpr const char* kRefreshDayKey = "daily:refreshDay";  ///< the server day last confirmed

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

ApiReply GameApi::IsDailyRefresh(ApiContext& ctx) {
    const std::optional<std::string> day = ctx.db.GetData(ctx.account, kRefreshDayKey);
    // An account that never confirmed has no stored day and gets false. A stored "20000" answers
    // true while the server day is 20000 and false from 20001 on.
    return {Code::Success, "", day && *day == std::to_string(ServerDay::Of(ctx.now))};
}

ApiReply GameApi::DailyRefreshSuccess(ApiContext& ctx) {
    ctx.db.PutData(ctx.account, kRefreshDayKey, std::to_string(ServerDay::Of(ctx.now)));
    return {Code::Success, "", "ok"};
}

}  // namespace devserver
