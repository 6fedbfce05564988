/*
 * Wraps HttpMgr for JSON posts. Post and PostEnumerator both build their parameter in SideRequest,
 * which serialises the body and adds the bearer header, so the two differ only in how the request
 * is run. Url joins the addresses, and Code reduces a reply to its integer code.
 */
#include "platform/SideService.h"

#include <nlohmann/json.hpp>

#include "core/AppSecrets.h"
#include "engine/base/Json.h"
#include "net/Http.h"
#include "net/HttpParam.h"

namespace Fennick {
namespace {

HttpParam SideRequest(const nlohmann::ordered_json& body) {
    HttpParam param;
    param.data = engine::DumpJson(body);
    // The services take the caller from the player's own login token, as the mail service does.
    param.requestHeader = HttpParam::Headers{};
    // With an empty token the request keeps an empty header list instead of sending "Bearer " with
    // nothing after it.
    if (!Http::token.empty()) param.requestHeader->emplace_back("Authorization", "Bearer " + Http::token);
    return param;
}

}  // namespace

std::string SideService::HostAppId() {
    return AppSecrets::Get(kHostAppIdSetting);
}

std::string SideService::Url(const std::string& base, const std::string& path) {
    // Trimming both sides leaves one slash: "base//" and "/a/b" become "base/a/b", while an empty
    // path gives "base/".
    std::string url = base;
    while (!url.empty() && url.back() == '/') url.pop_back();
    size_t start = 0;
    while (start < path.size() && path[start] == '/') ++start;
    return url + "/" + path.substr(start);
}

std::string SideService::SettingUrl(const char* setting, const std::string& path) {
    return Url(AppSecrets::Get(setting), path);
}

void SideService::Post(const std::string& url, const nlohmann::ordered_json& body, HttpMgr::Callback cb) {
    HttpMgr::Instance()->Post(url, SideRequest(body), std::move(cb));
}

engine::Routine SideService::PostEnumerator(std::string url, const nlohmann::ordered_json& body,
                                            HttpMgr::Callback cb) {
    // The body is serialised here, before the routine is returned, so the caller's reference need
    // not outlive this call.
    return HttpMgr::Instance()->PostEnumerator(std::move(url), SideRequest(body), std::move(cb));
}

std::optional<int> SideService::Code(const std::optional<std::string>& reply) {
    if (!HttpMgr::IsSuccess(reply)) return std::nullopt;
    nlohmann::ordered_json doc;
    if (!engine::ParseJson(*reply, doc) || !doc.is_object()) return std::nullopt;
    auto code = doc.find("code");
    // A code sent as the text "0" or as 0.0 gives none, so neither passes for success.
    if (code == doc.end() || !code->is_number_integer()) return std::nullopt;
    return code->get<int>();
}

}  // namespace Fennick
