#include "devserver/ArenaApi.h"

namespace devserver {
namespace {

using nlohmann::ordered_json;

ApiReply RobotsRefused() {
    return ApiReply::Fail(Code::Refused, "robots are changed only by debug accounts");
}

}  // namespace

ApiReply ArenaApi::AddRobot(ApiContext& ctx) {
    if (!CheatAllowed(ctx)) return RobotsRefused();
    const ordered_json& data = ctx.request.data;
    auto name = data.find("name"), score = data.find("score"), detail = data.find("detail");
    auto power = data.find("arenaPower");
    if (name == data.end() || !name->is_string() || name->get_ref<const std::string&>().empty())
        return ApiReply::Fail(Code::MalformedBody, "name missing");
    if (score == data.end() || !score->is_number_integer())
        return ApiReply::Fail(Code::MalformedBody, "score is no whole number");
    if (detail == data.end() || !detail->is_string())
        return ApiReply::Fail(Code::MalformedBody, "detail missing");
    if (power != data.end() && !power->is_number())
        return ApiReply::Fail(Code::MalformedBody, "arenaPower is no number");
    Robot robot;
    robot.name = name->get<std::string>();
    robot.arenaScore = score->get<std::int64_t>();
    robot.arenaPower = power == data.end() ? 0 : power->get<double>();
    robot.detail = detail->get<std::string>();
    robot.addedBy = ctx.account;
    std::int64_t id = ctx.db.AddRobot(robot);
    return {Code::Success, "", std::to_string(id)};
}

ApiReply ArenaApi::GetAllRobot(ApiContext& ctx) {
    ordered_json list = ordered_json::array();
    for (const Robot& r : ctx.db.Robots()) {
        list.push_back({{"id", std::to_string(r.id)},
                        {"name", r.name},
                        {"arenaId", r.arenaId.empty() ? "robot_" + std::to_string(r.id) : r.arenaId},
                        {"arenaRank", r.arenaRank},
                        {"arenaScore", r.arenaScore},
                        {"arenaPower", r.arenaPower},
                        {"detail", r.detail},
                        {"isDeleted", r.isDeleted}});
    }
    return {Code::Success, "", list};
}

ApiReply ArenaApi::RemoveRobot(ApiContext& ctx) {
    if (!CheatAllowed(ctx)) return RobotsRefused();
    auto it = ctx.request.data.find("robotId");
    std::int64_t id = 0;
    if (it != ctx.request.data.end() && it->is_string()) {
        const std::string& text = it->get_ref<const std::string&>();
        size_t used = 0;
        try {
            id = std::stoll(text, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        if (used == 0 || used != text.size())
            return ApiReply::Fail(Code::MalformedBody, "robotId is no robot id");
    } else if (it != ctx.request.data.end() && it->is_number_integer()) {
        id = it->get<std::int64_t>();
    } else {
        return ApiReply::Fail(Code::MalformedBody, "robotId missing");
    }
    if (!ctx.db.RemoveRobot(id)) return ApiReply::Fail(Code::MalformedBody, "no such robot");
    return {Code::Success, "", nullptr};
}

}  // namespace devserver
