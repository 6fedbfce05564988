#include "devserver/SaveDataApi.h"

#include <optional>
#include <string>

namespace devserver {
namespace {

constexpr int NoCloudSave = 701;
constexpr const char* kSave = "cloud.save";
constexpr const char* kStamp = "cloud.updated";
constexpr const char* kLevel = "cloud.level";
constexpr const char* kExtra = "cloud.extra";

std::string TextOf(const nlohmann::ordered_json& data, const char* key) {
    auto it = data.find(key);
    if (it == data.end() || it->is_null()) return {};
    if (it->is_string()) return it->get<std::string>();
    return it->dump();
}

// The JSON string form of a text without its quotes: what the client unescapes once.
std::string EscapeOnce(const std::string& text) {
    std::string quoted = nlohmann::ordered_json(text).dump();
    return quoted.substr(1, quoted.size() - 2);
}

// The error reply when "userId" does not name the caller's own account.
std::optional<ApiReply> RefuseOtherAccount(ApiContext& ctx) {
    std::string userId = TextOf(ctx.request.data, "userId");
    if (userId.empty()) return ApiReply::Fail(Code::MalformedBody, "userId missing");
    auto id = ctx.db.FindId(userId);
    if (!id || id->playerId != ctx.account) return ApiReply::Fail(Code::Refused, "not your account");
    return std::nullopt;
}

std::optional<std::string> Stored(ApiContext& ctx, const char* name) {
    auto value = ctx.db.GetData(ctx.account, name);
    if (!value || value->empty()) return std::nullopt;
    return value;
}

bool IsJsonObject(const std::string& text) {
    auto parsed = nlohmann::ordered_json::parse(text, nullptr, false);
    return !parsed.is_discarded() && parsed.is_object();
}

}  // namespace

ApiReply SaveDataApi::Pull(ApiContext& ctx) {
    if (auto refused = RefuseOtherAccount(ctx)) return *refused;
    auto save = Stored(ctx, kSave);
    if (!save) return ApiReply::Fail(NoCloudSave, "no cloud save");
    std::string stamp = Stored(ctx, kStamp).value_or("0");
    bool current = TextOf(ctx.request.data, "updated") == stamp;
    return {Code::Success, "", {{"updated", stamp}, {"gameArchiveStr", current ? "" : EscapeOnce(*save)}}};
}

ApiReply SaveDataApi::Upload(ApiContext& ctx) {
    if (auto refused = RefuseOtherAccount(ctx)) return *refused;
    std::string save = TextOf(ctx.request.data, "saveData");
    if (!IsJsonObject(save)) return ApiReply::Fail(Code::MalformedBody, "saveData is no JSON object");
    std::string stamp = std::to_string(ctx.now * 1000);
    ctx.db.PutData(ctx.account, kSave, save);
    ctx.db.PutData(ctx.account, kStamp, stamp);
    ctx.db.PutData(ctx.account, kLevel, TextOf(ctx.request.data, "level"));
    return {Code::Success, "", stamp};
}

ApiReply SaveDataApi::PullExtra(ApiContext& ctx) {
    if (auto refused = RefuseOtherAccount(ctx)) return *refused;
    auto extra = Stored(ctx, kExtra);
    if (!extra) return ApiReply::Fail(NoCloudSave, "no extra record");
    return {Code::Success, "", EscapeOnce(*extra)};
}

ApiReply SaveDataApi::UploadExtra(ApiContext& ctx) {
    if (auto refused = RefuseOtherAccount(ctx)) return *refused;
    std::string extra = TextOf(ctx.request.data, "saveExtraData");
    if (!IsJsonObject(extra)) return ApiReply::Fail(Code::MalformedBody, "saveExtraData is no JSON object");
    ctx.db.PutData(ctx.account, kExtra, extra);
    return {Code::Success, "", nullptr};
}

ApiReply SaveDataApi::Unbind(ApiContext& ctx) {
    for (const char* name : {kSave, kStamp, kLevel, kExtra}) ctx.db.PutData(ctx.account, name, "");
    return {Code::Success, "", {{"unbindState", true}}};
}

}  // namespace devserver
