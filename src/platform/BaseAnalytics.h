// The analytics backend's interface: every slot does nothing here (the getters answer none), so
// a backend overrides what its SDK offers.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

class BaseAnalytics {
public:
    using Properties = nlohmann::ordered_json;  ///< text -> value

    virtual ~BaseAnalytics() = default;
    virtual void InitAnalytics(const std::string& /*openid*/) {}
    virtual void Track(const std::string& /*eventId*/, const Properties& /*data*/) {}
    virtual void TrackADShowEvent(const std::string& /*eventId*/, const std::string& /*customData*/,
                                  const Properties* /*data*/) {}
    virtual std::optional<std::string> GetDeviceId() { return std::nullopt; }
    virtual void Logout() {}
    virtual void TimeEvent(const std::string& /*eventName*/) {}
    virtual void UserSet(const Properties& /*userData*/) {}
    virtual void UserSetOnce(const Properties& /*userData*/) {}
    virtual void SetSuperProperties(const Properties& /*properties*/) {}
    virtual void UserAdd(const Properties& /*userData*/) {}
    virtual void Login(const std::string& /*userId*/) {}
    virtual void OnStart() {}
    virtual std::optional<std::string> GetDistinctId() { return std::nullopt; }
    virtual void DNTrack(const std::string& /*type*/, const std::string& /*data*/) {}
};
