// One archaeology mission: its row, the conditions its agents must fulfil, the agents on it and its
// state from drawn to sent to claimed. The row's values are read through its id each time.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/AlogyAgent.h"
#include "economy/MiracleSaveData.h"
#include "economy/RewardConfig.h"
#include "engine/base/OrderedMap.h"

class AlogyMissionConfig;

enum class MissionState { Untasking = 0, Tasking = 1, Gained = 2 };
enum class CondType { Rear_And_Star = 0, Picture = 1 };

class AlogyMission {
public:
    using AgentPtr = std::shared_ptr<AlogyAgent>;
    using AgentTable = engine::OrderedMap<std::string, AgentPtr>;
    static constexpr const char* kNoFitAgent = "NoFitAgent";
    // The marker as a string, so the staffing search's many tests compare lengths first.
    static const std::string& NoFit() {
        static const std::string marker = kNoFitAgent;
        return marker;
    }

    struct Cond {
        CondType condType = CondType::Rear_And_Star;
        int c_param1 = 0;  ///< rarity, or the impact type of a picture
        int c_param2 = 0;  ///< the least star; 0 for a picture
        std::string FitAgent = kNoFitAgent;

        bool isFited() const { return FitAgent != NoFit(); }
        // Whether the agent fulfils this condition, being no fulfiller of another of its kind.
        bool isAgentFitCond(const AlogyAgent& agent, const std::vector<Cond>& all) const;
    };

    int id = 0;
    int weight_rate = 1;
    std::vector<Cond> cond_list;
    std::vector<AgentPtr> mission_agents;  ///< in the order they joined
    MissionState state = MissionState::Untasking;
    int64_t start_time = AlogyMissionSave::kNotSent;

    AlogyMission(int id, std::shared_ptr<AlogyMissionConfig> table);

    std::string miracle_id() const;
    int miracle_lv() const;
    float exp() const;
    int difficult() const;
    int fixed_rd() const;
    std::string flex_rd_id() const;
    int flex_rd_count() const;
    int cond_memeber() const;
    int weight() const;
    // Seconds; a hundredth under the archaeology test switch.
    float finTime() const;
    // −1 unless sent; else what is left of finTime on the server clock, never below 0.
    float TaskingRestTime() const;
    bool isFinished() const;

    bool ContainAgent(const std::string& agentId) const;
    bool FullMember() const;
    bool FitAllSubCond() const;
    bool CouldSend() const { return FullMember() && FitAllSubCond(); }
    // Takes every open condition the agent fulfils; accepted when it took one or when all were
    // fulfilled before, and the mission is not full. A refusal changes nothing.
    bool AddAgent(const AgentPtr& agent);
    // Frees the agent and the conditions it held; they are not matched again.
    void RemoveAgent(const AgentPtr& agent);
    bool isAgentFitMissionCond(const AlogyAgent& agent) const;
    int getAgentFitMisssionCondCount(const AlogyAgent& agent) const;
    void BeginTasking();
    // Every condition open again and no agents; the agents' occupation is left alone.
    void Reset();
    AlogyMissionSave ToSaveData() const;
    // A mission of the saved id, state and start; only a sent mission takes its saved agents back.
    static AlogyMission LoadFromSavaData(const AlogyMissionSave& save,
                                         std::shared_ptr<AlogyMissionConfig> table, const AgentTable& agents);
    // The claim's three places: the miracle's experience, the row's reward kind (empty, logged,
    // when the row names no kind) and the relics with the card bonus.
    std::vector<std::optional<RewardConfig>> GetRewardsConfig() const;

private:
    std::shared_ptr<AlogyMissionConfig> table_;
};
