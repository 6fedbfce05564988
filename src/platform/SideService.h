// The maker's side services (feed subscription, subscription jobs, game club, share relations):
// raw JSON by POST to an address that a setting or the remote configuration names, each request
// carrying the player's login token as a bearer token, each answer a JSON object whose "code" is
// 0 on success. Every side request goes through here, so none can leave without the token.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "net/HttpMgr.h"

namespace Fennick {

class SideService {
public:
    // Names of the build's settings (AppSecrets).
    static constexpr const char* kHostAppIdSetting = "HostAppId";  ///< the game's app id on the hosts
    static constexpr const char* kFeedServiceSetting = "FeedServiceUrl";
    static constexpr const char* kSubscribeJobSetting = "SubscribeJobUrl";
    static constexpr const char* kGameClubServiceSetting = "GameClubServiceUrl";

    // The game's app id on the mini-game hosts, sent as "appid" in every side request.
    static std::string HostAppId();
    // base and path joined by exactly one "/" (base addresses end in one, paths begin with one).
    static std::string Url(const std::string& base, const std::string& path);
    // The address under the setting's base.
    static std::string SettingUrl(const char* setting, const std::string& path);

    // POST of body with "Authorization: Bearer" + the login token, as a task of the task runner;
    // cb gets the reply text or HttpMgr's failure markers.
    static void Post(const std::string& url, const nlohmann::ordered_json& body, HttpMgr::Callback cb);
    // The same request as a routine, for a caller's own task.
    static engine::Routine PostEnumerator(std::string url, const nlohmann::ordered_json& body,
                                          HttpMgr::Callback cb);

    // The integer "code" of a reply; none for a transport failure, a text that is no JSON object
    // or a missing or non-integer code (a service error must not pass for the success code 0).
    static std::optional<int> Code(const std::optional<std::string>& reply);
};

}  // namespace Fennick
