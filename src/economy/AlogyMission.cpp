/*
 * Runs one mission: it matches agents to conditions, times the work and lists the rewards.
 * Membership is held in mission_agents and in each agent's occupied_mission, and a met condition
 * also keeps the agent's id, so AddAgent and RemoveAgent change all three together. Conditions are
 * parsed once in the constructor, while the other table values are fetched by id at each call and
 * come out as zero or empty without a table.
 */
#include "economy/AlogyMission.h"

#include <algorithm>
#include <cmath>

#include "cards/CardEffectManager.h"
#include "core/LogMgr.h"
#include "data/AlogyMissionConfig.h"
#include "data/Config.h"
#include "data/ConfigManager.h"
#include "economy/AlogyMissionEx.h"
#include "net/NetTime.h"

// An agent can fill only one condition of each kind, though it may fill a Picture and a
// Rear_And_Star condition together.
bool AlogyMission::Cond::isAgentFitCond(const AlogyAgent& agent, const std::vector<Cond>& all) const {
    for (const Cond& other : all)
        if (other.condType == condType && other.FitAgent == agent.id) return false;
    switch (condType) {
        case CondType::Picture:
            return agent.impactType() == c_param1;
        case CondType::Rear_And_Star:
            // Rarity must match exactly while the star is a minimum: with parameters 2 and 3, a
            // card of maxLevel 5 fits from star 3 on, and one of maxLevel 6 never does.
            return agent.rarity() == c_param1 && agent.star >= c_param2;
    }
    return false;
}

AlogyMission::AlogyMission(int id, std::shared_ptr<AlogyMissionConfig> table)
    : id(id), table_(std::move(table)) {
    if (!table_) return;
    for (int i = 1; i <= 5; ++i) {
        std::optional<ColumnValue> cell = table_->CallGetter("Get_cond_" + std::to_string(i), id);
        const auto* text = cell ? std::get_if<std::optional<std::string>>(&*cell) : nullptr;
        // Missing, non-text and empty cells are skipped, so a position in cond_list need not match
        // the column number.
        if (!text || !*text || (*text)->empty()) continue;
        cond_list.push_back(AlogyMissionEx::GetCond(**text));
    }
}

std::string AlogyMission::miracle_id() const {
    return table_ ? table_->Get_miracle_id(id).value_or("") : "";
}
int AlogyMission::miracle_lv() const {
    return table_ ? table_->Get_miracle_lv(id) : 0;
}
float AlogyMission::exp() const {
    return table_ ? table_->Get_exp(id) : 0;
}
int AlogyMission::difficult() const {
    return table_ ? table_->Get_difficulty(id) : 0;
}
int AlogyMission::fixed_rd() const {
    return table_ ? table_->Get_fixed_rd(id) : 0;
}
std::string AlogyMission::flex_rd_id() const {
    return table_ ? table_->Get_flex_rd_id(id).value_or("") : "";
}
int AlogyMission::flex_rd_count() const {
    return table_ ? table_->Get_flex_rd_count(id) : 0;
}
int AlogyMission::cond_memeber() const {
    return table_ ? table_->Get_cond_member(id) : 0;
}
int AlogyMission::weight() const {
    return (table_ ? table_->Get_weight(id) : 0) * weight_rate;
}

float AlogyMission::finTime() const {
    const float seconds = table_ ? table_->Get_fin_time(id) : 0;
    std::shared_ptr<Config> settings = ConfigManager::GetConfig();
    // The test setting shortens a mission a hundredfold, from 3600 seconds to 36.
    return settings && settings->openAlogyTest ? seconds / 100 : seconds;
}

float AlogyMission::TaskingRestTime() const {
    if (state != MissionState::Tasking) return -1;
    const double elapsed = (NetTime::Now() - engine::DateTime::FromBinary(start_time)).TotalSeconds();
    return std::max(0.0f, static_cast<float>(finTime() - elapsed));
}

bool AlogyMission::isFinished() const {
    // The state has to be tested as well, because the rest time is -1 for a mission that is not
    // running.
    return state == MissionState::Tasking && TaskingRestTime() <= 0;
}

bool AlogyMission::ContainAgent(const std::string& agentId) const {
    return std::any_of(mission_agents.begin(), mission_agents.end(),
                       [&](const AgentPtr& a) { return a->id == agentId; });
}

// Without a table the required count is 0, so the mission is full from the start and AddAgent
// refuses everyone.
bool AlogyMission::FullMember() const {
    return static_cast<int>(mission_agents.size()) >= cond_memeber();
}

// True for an empty list, so a mission without conditions takes any agent until it is full.
bool AlogyMission::FitAllSubCond() const {
    return std::all_of(cond_list.begin(), cond_list.end(), [](const Cond& c) { return c.isFited(); });
}

bool AlogyMission::AddAgent(const AgentPtr& agent) {
    if (!agent || FullMember() || ContainAgent(agent->id)) return false;
    // Must be read before the loop, which fills conditions and would change the answer.
    const bool allBefore = FitAllSubCond();
    // Decide first, so a refusal leaves every condition as it was.
    std::vector<size_t> taken;
    for (size_t i = 0; i < cond_list.size(); ++i) {
        Cond& c = cond_list[i];
        if (c.isFited() || !c.isAgentFitCond(*agent, cond_list)) continue;
        c.FitAgent = agent->id;  // the next condition of this kind sees it taken
        taken.push_back(i);
    }
    // An agent that meets no open condition may join only when all were met beforehand; otherwise
    // it would use up a place that an open condition still needs. Nothing was taken at this point,
    // so there is nothing to undo.
    if (taken.empty() && !allBefore) return false;
    mission_agents.push_back(agent);
    agent->occupied_mission = id;
    return true;
}

void AlogyMission::RemoveAgent(const AgentPtr& agent) {
    if (!agent) return;
    auto it = std::find_if(mission_agents.begin(), mission_agents.end(),
                           [&](const AgentPtr& a) { return a->id == agent->id; });
    if (it == mission_agents.end()) return;
    // Reopens the conditions this agent met; the remaining members are not matched to them again.
    for (Cond& c : cond_list)
        if (c.FitAgent == agent->id) c.FitAgent = NoFit();
    (*it)->occupied_mission = 0;
    // Comes last because erasing invalidates the iterator used to free the agent.
    mission_agents.erase(it);
}

// Agents already in this mission fit, and those busy elsewhere do not. For a free agent the
// question is whether a place is left once all conditions are met, and before that whether it
// meets an open one.
bool AlogyMission::isAgentFitMissionCond(const AlogyAgent& agent) const {
    if (agent.isOccupied() && !ContainAgent(agent.id)) return false;
    if (ContainAgent(agent.id)) return true;
    if (FitAllSubCond()) return !FullMember();
    return getAgentFitMisssionCondCount(agent) > 0;
}

// Can exceed what AddAgent would fill: two open conditions of one kind that the agent meets count
// as 2 here, but joining takes only one of them.
int AlogyMission::getAgentFitMisssionCondCount(const AlogyAgent& agent) const {
    int count = 0;
    for (const Cond& c : cond_list)
        if (!c.isFited() && c.isAgentFitCond(agent, cond_list)) ++count;
    return count;
}

void AlogyMission::BeginTasking() {
    state = MissionState::Tasking;
    // Stored in the binary form that TaskingRestTime converts back.
    start_time = NetTime::Now().ToBinary();
}

void AlogyMission::Reset() {
    for (Cond& c : cond_list) c.FitAgent = NoFit();
    mission_agents.clear();
}

AlogyMissionSave AlogyMission::ToSaveData() const {
    AlogyMissionSave save{id, static_cast<int>(state), start_time, {}};
    for (const AgentPtr& a : mission_agents) save.agent_list.push_back(a->id);
    return save;
}

AlogyMission AlogyMission::LoadFromSavaData(const AlogyMissionSave& save,
                                            std::shared_ptr<AlogyMissionConfig> table,
                                            const AgentTable& agents) {
    AlogyMission mission(save.id, std::move(table));
    mission.state = static_cast<MissionState>(save.state);
    mission.start_time = save.start_time;
    // Saved agents are restored only for a running mission.
    if (mission.state != MissionState::Tasking) return mission;
    for (const std::string& agentId : save.agent_list) {
        auto it = agents.find(agentId);
        // A saved id that is no longer in the agent table is dropped, so the mission may come back
        // with fewer members.
        if (it == agents.end()) continue;
        mission.mission_agents.push_back(it->second);
        // The agent is shared with the table, so this mark makes other missions see it as
        // occupied.
        it->second->occupied_mission = mission.id;
    }
    return mission;
}

// The order is fixed as experience, flexible reward, relics. The middle place can be empty, so
// callers must check it before use.
std::vector<std::optional<RewardConfig>> AlogyMission::GetRewardsConfig() const {
    std::vector<std::optional<RewardConfig>> rewards;
    // The fraction of the experience is cut off, so 12.9 is granted as 12.
    rewards.emplace_back(
        RewardConfig(GameRewardType::AlogyExp, static_cast<int>(std::trunc(exp())), miracle_id()));
    // FromName logs a name that is no kind; the place stays, empty.
    rewards.push_back(RewardConfig::FromName(flex_rd_id(), flex_rd_count()));
    rewards.emplace_back(
        RewardConfig(GameRewardType::AlogyRelic,
                     fixed_rd() + CardEffectManager::Instance()->GetExtraArchaeologyRelicAdd()));
    return rewards;
}
