// The analytics backend over the analytics SDK: launched and initialised with the platform
// login's open id, events and properties passed on, ad shows and the mini-game conversion events
// mapped onto the SDK's own.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/BaseAnalytics.h"

// The answer object of the SDK's initialisation.
class InitializeCallbackImpl {
public:
    void onSuccess(const nlohmann::ordered_json& response);
    void onFailed(const std::string& message);
};

class GravityEngineAnalytics : public BaseAnalytics {
public:
    // Creates the SDK's scene object "GravityEngine"; with no access token it logs and stops,
    // else launches, turns on automatic tracking and initialises the SDK.
    void InitAnalytics(const std::string& openid) override;
    void Track(const std::string& eventId, const Properties& data) override;
    void TrackADShowEvent(const std::string& eventId, const std::string& customData,
                          const Properties* data) override;
    std::optional<std::string> GetDeviceId() override;
    void Logout() override;
    void TimeEvent(const std::string& eventName) override;
    void UserSet(const Properties& userData) override;
    void UserSetOnce(const Properties& userData) override;
    void SetSuperProperties(const Properties& properties) override;
    void UserAdd(const Properties& userData) override;
    void Login(const std::string& userId) override;
    void OnStart() override {}
    // The setting "AnalyticsDistinctId", the same for every player.
    std::optional<std::string> GetDistinctId() override;
    void DNTrack(const std::string& type, const std::string& data) override;
};
