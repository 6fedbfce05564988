// The analytics helper: the gate that sends events only while the settings asset's
// useOfficialServer is on, the ungated forwards, login, guides, the new-player funnel, miracles,
// skipped ads. A scene singleton whose first enable starts the analytics backend's start hook
// and the ads agent.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"

enum class GuideType;

class CounterHelper : public MonoSingleton<CounterHelper> {
public:
    static constexpr const char* kTypeName = "CounterHelper";
    using Properties = nlohmann::ordered_json;

    bool arenaBattleFromChallenge = false;  ///< an arena attack (true) or a revenge (false)
    static inline float lastSendTime = 0;   ///< real seconds since start-up of the last funnel event

    void OnEnable() override;

    // Sends through the analytics controller only while useOfficialServer is set.
    static void Track(const std::string& eventName, const Properties& eventData);
    static void DNTrack(const std::string& type, const std::string& data);
    static void TimeEvent(const std::string& eventName);
    static void UserSet(const Properties& userData);
    static void UserSetOnce(const Properties& userData);
    static void UserAdd(const Properties& userData);
    static void SetSuperProperties(const Properties& properties);
    // The controller's login (which does nothing), then "login" {"playerId"} through the gate.
    static void Login(const std::string& userId);
    static void LogOut();
    static void Register(const std::string& /*userId*/) {}
    static void SendTjCounter(int /*counter*/) {}
    static void button_click(const std::string& button_name);
    // "noAds" with the player record's three skipped-ad counters.
    static void noAds();
    // "guideDetails" through the gate, then straight to the controller "guide" (a guide shown:
    // stepDes "出现引导") or "gameguide_complete".
    static void Guide(GuideType guideType, int type, const std::string& stepDes);
    // The new-player funnel "newPlayerDetBeh": counted in the player record, "time" the seconds
    // since the previous one (at least 1); nothing once the arena guide has run.
    static void PlayerDet(const std::string& btnName, const std::string& page1, const std::string& page2,
                          const std::string& page3, const std::string& page4, const std::string& page5);
    static void SendMiracleCounter(int miracleId, const std::string& behaviorType,
                                   const std::vector<int>& behaviorIns, int miracleLevel, int lockNum);

    static void ResetForTests() {
        MonoSingleton<CounterHelper>::ResetForTests();
        lastSendTime = 0;
    }

private:
    bool enabledOnce_ = false;
};
