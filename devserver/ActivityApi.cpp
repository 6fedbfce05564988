#include "devserver/ActivityApi.h"

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

namespace devserver {
namespace {

using nlohmann::ordered_json;

constexpr const char* kLinkageOpenKey = "linkage:openedAt";

ordered_json DefaultActivity(const char* id, const char* name) {
    return {{"id", id},
            {"activityName", name},
            {"activityType", "1"},
            {"opening", true},
            {"additional", ""},
            {"minVersion", "1.0.0"},
            {"expireTime", ActivityApi::kWeekSeconds},
            {"rewardExpireTime", 0},
            {"openExpireTime", 0},
            {"nextOpenExpireTime", 0}};
}

ordered_json ActivityList(const ApiContext& ctx) {
    if (!ctx.settings.dataDir.empty()) {
        std::ifstream in(ctx.settings.dataDir / ActivityApi::ListFile);
        if (in) {
            std::stringstream text;
            text << in.rdbuf();
            ordered_json list = ordered_json::parse(text.str(), nullptr, false);
            if (list.is_array()) return list;
        }
    }
    return ordered_json::array({DefaultActivity("5", "抽卡活动"), DefaultActivity("7", "联动活动")});
}

}  // namespace

ApiReply ActivityApi::AliveActivities(ApiContext& ctx) {
    return {Code::Success, "", ActivityList(ctx)};
}

ApiReply ActivityApi::OpenLinkage(ApiContext& ctx) {
    if (!ctx.db.GetData(ctx.account, kLinkageOpenKey))
        ctx.db.PutData(ctx.account, kLinkageOpenKey, std::to_string(ctx.now));
    return {Code::Success, "", true};
}

ApiReply ActivityApi::GetLinkageOpenState(ApiContext& ctx) {
    double left = 0;
    if (auto opened = ctx.db.GetData(ctx.account, kLinkageOpenKey)) {
        const std::int64_t at = std::stoll(*opened);
        left = kWeekSeconds - static_cast<double>(ctx.now - at);
    }
    const bool open = left > 0;
    return {
        Code::Success, "", {{"open", open}, {"duringTime", open ? left : 0}, {"lastTime", open ? left : 0}}};
}

}  // namespace devserver
