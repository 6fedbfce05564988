#include "devserver/GameApi.h"

namespace devserver {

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

}  // namespace devserver
