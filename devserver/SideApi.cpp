#include "devserver/SideApi.h"

#include <optional>
#include <string>
#include <string_view>

#include "engine/net/Crypto.h"

namespace devserver {
namespace {

using Json = nlohmann::ordered_json;

// The service's own envelope, {"code", "msg", "data"} and any members a service adds after them.
ApiReply Side(int code, std::string msg, Json data = nullptr, const Json& more = Json::object()) {
    ApiReply reply{code, msg, nullptr};
    Json envelope = {{"code", code}, {"msg", std::move(msg)}, {"data", std::move(data)}};
    for (auto it = more.begin(); it != more.end(); ++it) envelope[it.key()] = it.value();
    reply.rawBody = envelope.dump(-1, ' ', false, Json::error_handler_t::replace);
    return reply;
}

// Sets ctx.account from the bearer token, or answers the refusal.
std::optional<ApiReply> SideCaller(ApiContext& ctx) {
    constexpr std::string_view kBearer = "Bearer ";
    const std::string& auth = ctx.request.authorization;
    std::optional<std::string> account;
    if (auth.starts_with(kBearer))
        account = ctx.db.AccountOfToken(std::string_view(auth).substr(kBearer.size()), false, ctx.now);
    if (!account) return Side(SideApi::Code::Unauthorized, "unauthorized");
    ctx.account = *account;
    return std::nullopt;
}

// The host's raw id is the game's open id before the client id appended to it, so an own open
// id that begins with the given one counts too.
bool IsCallersOpenId(ApiContext& ctx, const std::string& id) {
    if (id.empty()) return false;
    for (const std::string& own : ctx.db.OpenIdsOf(ctx.account))
        if (own.starts_with(id)) return true;
    return false;
}

// An id that must be the caller's own open id as the game holds it (the login's open id).
bool IsCallersFullOpenId(ApiContext& ctx, const std::string& id) {
    for (const std::string& own : ctx.db.OpenIdsOf(ctx.account))
        if (own == id) return true;
    return false;
}

Json SideList(ApiContext& ctx, const std::string& account, const char* name) {
    if (auto text = ctx.db.GetData(account, name)) {
        Json stored = Json::parse(*text, nullptr, false);
        if (stored.is_array()) return stored;
    }
    return Json::array();
}

bool SideText(const Json& data, const char* key, bool required = true) {
    auto it = data.find(key);
    return it != data.end() && it->is_string() && (!required || !it->get_ref<const std::string&>().empty());
}

bool SideInteger(const Json& data, const char* key) {
    auto it = data.find(key);
    return it != data.end() && it->is_number_integer();
}

void SideAppend(ApiContext& ctx, const char* name, const Json& items) {
    Json list = SideList(ctx, ctx.account, name);
    for (const Json& item : items) list.push_back(item);
    if (list.size() > SideApi::kMaxKept)
        list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(list.size() - SideApi::kMaxKept));
    ctx.db.PutData(ctx.account, name, list.dump());
}

}  // namespace

ApiReply SideApi::ReadyScenario(ApiContext& ctx) {
    if (auto refused = SideCaller(ctx)) return *refused;
    const Json& data = ctx.request.data;
    if (!data.is_object() || !SideText(data, "appid") || !SideText(data, "openid") ||
        !SideInteger(data, "scene") || !SideText(data, "extra", false) || !SideInteger(data, "timestamp"))
        return Side(Code::Malformed, "appid, openid, scene, content_ids, extra and timestamp are required");
    auto ids = data.find("content_ids");
    if (ids == data.end() || !ids->is_array()) return Side(Code::Malformed, "content_ids is a list of texts");
    for (const Json& id : *ids)
        if (!id.is_string()) return Side(Code::Malformed, "content_ids is a list of texts");
    if (!IsCallersOpenId(ctx, data["openid"].get<std::string>()))
        return Side(Code::Refused, "not your open id");
    SideAppend(ctx, kFeedScenarios, Json::array({data}));
    return Side(Code::Success, "");
}

ApiReply SideApi::AddJob(ApiContext& ctx) {
    if (auto refused = SideCaller(ctx)) return *refused;
    const Json& jobs = ctx.request.data;
    if (!jobs.is_array() || jobs.empty() || jobs.size() > kMaxKept)
        return Side(Code::Malformed, "a non-empty list of at most 100 jobs is required");
    for (const Json& job : jobs) {
        if (!job.is_object() || !SideText(job, "appid") || !SideText(job, "touser") ||
            !SideText(job, "template_id") || !SideText(job, "date"))
            return Side(Code::Malformed, "appid, touser, template_id and date are required");
        auto values = job.find("data");
        if (values != job.end() && !values->is_object()) return Side(Code::Malformed, "data is an object");
        if (!IsCallersOpenId(ctx, job["touser"].get<std::string>()))
            return Side(Code::Refused, "not your open id");
    }
    SideAppend(ctx, kSubscribeJobs, jobs);
    return Side(Code::Success, "");
}

ApiReply SideApi::ClubReadOut(ApiContext& ctx) {
    if (auto refused = SideCaller(ctx)) return *refused;
    const Json& data = ctx.request.data;
    if (!data.is_object() || !SideText(data, "appid") || !SideText(data, "encryptedData") ||
        !SideText(data, "iv") || !SideText(data, "openid"))
        return Side(Code::Malformed, "appid, encryptedData, iv and openid are required");
    if (!IsCallersOpenId(ctx, data["openid"].get<std::string>()))
        return Side(Code::Refused, "not your open id");
    // The host stand-in's "encryption" is Base64 of the club record.
    std::optional<std::string> plain = engine::Crypto::Base64Decode(data["encryptedData"].get<std::string>());
    Json record = plain ? Json::parse(*plain, nullptr, false) : Json();
    // The record is request data too, so it is bounded as a body is before it is answered.
    if (!record.is_object() || !WithinDepth(record) || !record.contains("dataList") ||
        !record["dataList"].is_array())
        return Side(Code::Malformed, "encryptedData does not decrypt to a club record");
    return Side(Code::Success, "", Json{{"dataList", record["dataList"]}});
}

ApiReply SideApi::ShareRelation(ApiContext& ctx) {
    if (auto refused = SideCaller(ctx)) return *refused;
    const Json& data = ctx.request.data;
    if (!data.is_object() || !SideText(data, "appid") || !SideText(data, "invitee_id") ||
        !SideText(data, "sharer_id") || !SideText(data, "platform", false) || !SideText(data, "data", false))
        return Side(Code::Malformed, "appid, invitee_id, sharer_id, platform and data are required");
    if (!IsCallersFullOpenId(ctx, data["invitee_id"].get<std::string>()))
        return Side(Code::Refused, "not your open id");
    std::optional<Store::Session::Id> sharer = ctx.db.FindId(data["sharer_id"].get<std::string>());
    if (!sharer || sharer->kind == IdKind::Player) return Side(Code::NotFound, "unknown sharer");
    if (sharer->playerId == ctx.account) return Side(Code::Refused, "no one invites themselves");
    // Counted once per invitee account and sharer, however often it is reported.
    Json invitees = SideList(ctx, sharer->playerId, kShareInvitees);
    for (const Json& invitee : invitees)
        if (invitee == ctx.account) return Side(Code::Success, "");
    invitees.push_back(ctx.account);
    ctx.db.PutData(sharer->playerId, kShareInvitees, invitees.dump());
    return Side(Code::Success, "");
}

ApiReply SideApi::ShareAmount(ApiContext& ctx) {
    if (auto refused = SideCaller(ctx)) return *refused;
    const Json& data = ctx.request.data;
    if (!data.is_object() || !SideText(data, "appid") || !SideText(data, "user_id") ||
        !SideText(data, "platform", false))
        return Side(Code::Malformed, "appid, user_id and platform are required");
    if (!IsCallersFullOpenId(ctx, data["user_id"].get<std::string>()))
        return Side(Code::Refused, "not your open id");
    const auto total = static_cast<std::int64_t>(SideList(ctx, ctx.account, kShareInvitees).size());
    // The count comes beside the envelope's members, as "total".
    return Side(Code::Success, "", nullptr, Json{{"total", total}});
}

}  // namespace devserver
