/*
 * Answers the static facade from a state object fetched through the current runtime, and turns a
 * native side's string messages into typed events. Agent() joins two lifetimes: a factory shared
 * by the whole process builds an agent that belongs to one runtime. Analytics calls are only
 * recorded in that state, for the getters to return. The hub's events are static, so their
 * listeners belong to no hub instance.
 */
#include "engine/sdk/AdsMediation.h"

#include <nlohmann/json.hpp>

#include "engine/base/Debug.h"
#include "engine/base/Json.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

struct AdsMediationState {
    std::unique_ptr<AdsMediationAgent> agent;
    int analyticsStarts = 0;
    std::string analyticsUserId;
    std::string analyticsUserInfo;
    std::vector<AdsMediation::Impression> impressions;
};

// Looked up on every call instead of cached, so the facade follows whichever runtime is current.
AdsMediationState& Mediation() {
    return Runtime::Current().Module<AdsMediationState>();
}

// The build's choice, like a compile-time one: the same for every runtime of the process.
AdsMediation::AgentFactory& AdsAgentFactory() {
    // Built on first use, so a factory installed from another file's static initialiser finds it
    // already constructed.
    static AdsMediation::AgentFactory factory;
    return factory;
}

}  // namespace

std::optional<AdsPlacement> AdsPlacement::FromJson(const std::string& text) {
    nlohmann::ordered_json doc;
    if (!ParseJson(text, doc) || !doc.is_object()) return std::nullopt;
    AdsPlacement p;
    // Each field is optional and checked by type: {"placement_name": "Home",
    // "placement_reward_amount": "5"} gives the name "Home", an empty reward name and amount 0,
    // because "5" is a string.
    if (auto it = doc.find("placement_name"); it != doc.end() && it->is_string()) p.placementName = *it;
    if (auto it = doc.find("placement_reward_name"); it != doc.end() && it->is_string()) p.rewardName = *it;
    if (auto it = doc.find("placement_reward_amount"); it != doc.end() && it->is_number_integer())
        p.rewardAmount = *it;
    return p;
}

AdsMediationEvents* AdsMediationEvents::FindOrCreate() {
    if (AdsMediationEvents* hub = FindObjectOfType<AdsMediationEvents>()) return hub;
    GameObject* go = GameObject::Create("AdsMediationEvents");
    Object::DontDestroyOnLoad(go);
    return go->AddComponent<AdsMediationEvents>();
}

void AdsMediationEvents::onRewardedVideoAdOpened(const std::string&) {
    onRewardedVideoAdOpenedEvent.Invoke();
}

void AdsMediationEvents::onRewardedVideoAdRewarded(const std::string& placementJson) {
    // An object with no known field still counts as a record: "{}" raises the event with empty
    // names and amount 0.
    std::optional<AdsPlacement> placement = AdsPlacement::FromJson(placementJson);
    if (!placement) {
        Debug::LogError("AdsMediationEvents: the rewarded placement does not read: " + placementJson);
        return;
    }
    onRewardedVideoAdRewardedEvent.Invoke(*placement);
}

void AdsMediationEvents::onRewardedVideoAdClosed(const std::string&) {
    onRewardedVideoAdClosedEvent.Invoke();
}

void AdsMediationEvents::onRewardedVideoAdEnded(const std::string&) {
    onRewardedVideoAdEndedEvent.Invoke();
}

void AdsMediationEvents::onImpressionDataReady(const std::string& impressionJson) {
    onImpressionDataReadyEvent.Invoke(impressionJson);
}

void AdsMediationEvents::onRewardedVideoAvailabilityChanged(const std::string& available) {
    // The match is exact, so "True", "1" and an empty text all report false.
    onRewardedVideoAvailabilityChangedEvent.Invoke(available == "true");
}

void AdsMediationEvents::ResetForTests() {
    onRewardedVideoAdOpenedEvent.RemoveAllListeners();
    onRewardedVideoAdRewardedEvent.RemoveAllListeners();
    onRewardedVideoAdClosedEvent.RemoveAllListeners();
    onRewardedVideoAdEndedEvent.RemoveAllListeners();
    onImpressionDataReadyEvent.RemoveAllListeners();
    onRewardedVideoAvailabilityChangedEvent.RemoveAllListeners();
}

AdsMediationAgent* AdsMediation::Agent() {
    AdsMediationState& state = Mediation();
    if (!state.agent && AdsAgentFactory()) {
        // Stored before start() runs, so a start() that asks for Agent() gets this one instead of
        // making a second. A factory that returns null leaves the slot empty, and the next call
        // tries again.
        state.agent = AdsAgentFactory()();
        if (state.agent) state.agent->start();
    }
    return state.agent.get();
}

void AdsMediation::SetAgentForTests(std::unique_ptr<AdsMediationAgent> agent) {
    // The given agent is not started here. Passing null empties the slot, so the next Agent() goes
    // back to the factory.
    Mediation().agent = std::move(agent);
}

void AdsMediation::SetAgentFactory(AgentFactory factory) {
    // An agent that already exists stays in use; the new factory serves only runtimes whose slot
    // is empty.
    AdsAgentFactory() = std::move(factory);
}

void AdsMediation::AnalyticsInit(const std::string&) {
    ++Mediation().analyticsStarts;
    Debug::Log("AdsMediation analytics: started");
}
void AdsMediation::AnalyticsSetUserId(const std::string& userId) {
    Mediation().analyticsUserId = userId;
}
void AdsMediation::AnalyticsSetUserInfo(const std::string& userInfoJson) {
    Mediation().analyticsUserInfo = userInfoJson;
}
void AdsMediation::AnalyticsTrackImpression(const std::string& mediation, const std::string& impressionJson) {
    Mediation().impressions.push_back({mediation, impressionJson});
}
int AdsMediation::AnalyticsStarts() {
    return Mediation().analyticsStarts;
}
const std::string& AdsMediation::AnalyticsUserId() {
    return Mediation().analyticsUserId;
}
const std::string& AdsMediation::AnalyticsUserInfo() {
    return Mediation().analyticsUserInfo;
}
const std::vector<AdsMediation::Impression>& AdsMediation::AnalyticsImpressions() {
    return Mediation().impressions;
}

}  // namespace engine
