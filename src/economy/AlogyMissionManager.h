// The archaeology model's owner: the agents made from the owned giants, the day's missions drawn
// by weight, video additions, sending and claiming, the staffing search behind auto-dispatch and
// the badge, and the missions' saved form inside the miracle record. Kept for the whole process.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "economy/AlogyMission.h"

class AlogyConfig;
class AlogyMissionConfig;
class MiracleConfig;
class MiracleSaveData;

namespace engine {
class Transform;
}

class AlogyMissionManager : public MonoSingleton<AlogyMissionManager> {
public:
    static constexpr const char* kTypeName = "AlogyMissionManager";
    static constexpr const char* kConfigRow = "Default";
    static constexpr const char* kClaimReason = "考古任务奖励";

    using AgentPtr = AlogyMission::AgentPtr;
    using MissionPtr = std::shared_ptr<AlogyMission>;

    std::shared_ptr<AlogyConfig> alogy_cfg;
    std::shared_ptr<AlogyMissionConfig> mission_cfg;
    std::shared_ptr<MiracleConfig> miracle_cfg;
    bool isLoaded = false;  ///< the list was built by entering archaeology
    AlogyMission::AgentTable alogy_agents;
    std::vector<MissionPtr> missions_data;

    // Adds an agent for every owned giant with a card row and frees the known ones.
    void SyncAlogyAgents();
    AgentPtr FindAgent(const std::string& id) const;
    MissionPtr FindMission(int id) const;
    std::vector<AgentPtr> GetFitAgents(const AlogyMission& mission) const;
    bool isUnlockAlogy() const;

    // The tab opens: the agents, the saved missions and, first after the daily reset, the day's draw.
    void EnterAlogyMission();
    // The saved missions without a draw, for the badge before the tab was opened.
    void TryLoadAlogyMission();
    void ExitAlogyMission();
    // Up to count missions drawn by weight among the activated miracles' rows at their level whose
    // ids are not listed yet; the hardest first.
    std::vector<MissionPtr> RandomAlogyMissions(int count);
    int RestExtraAlogyMissionCount() const;
    bool AddAlogyMission(const std::vector<MissionPtr>& list);
    void DispatchMission(AlogyMission& mission);
    // Frees the agents of every mission not sent yet and empties those missions.
    void ClearDispatchCacheData();
    void ClearDispatchCacheData(AlogyMission& mission);
    // Staffs the missions not sent yet, hardest first (sorting missions_data itself); the staffed
    // ones keep their agents.
    std::vector<MissionPtr> getCoundDispatchMissionList();
    void AutoDispatch();
    // Whether the search staffs some mission; all staffing is undone again.
    bool HaveMissionToDispatch();
    // Grants the rewards present (an empty place grants nothing) as a claim of the change journal:
    // once the ledger accepted their server-kept part, in this run or at a later start, the
    // mission is claimed, its agents are freed and saved with the local rewards; in this run each
    // reward flies from its source. A refused grant pays nothing and leaves the mission open. A
    // claimed mission, or one whose claim is open, pays nothing and hears false. done (may be
    // empty) hears whether this claim was paid in this run.
    void GainMission(AlogyMission& mission, const std::vector<std::optional<RewardConfig>>& rewards,
                     const std::vector<engine::Transform*>& sources,
                     std::function<void(bool)> done = nullptr);
    // Whether the mission's claim is open in the change journal.
    bool IsClaiming(int missionId) const;
    // The mark of an accepted claim: the mission claimed and its agents freed (in the record when
    // it is no longer listed). False: no record to mark yet.
    bool MarkClaimed(int missionId);
    void Save();
    bool GetEnterRedPointState();
    bool UnlockMiracle(const std::string& miracleId) const;
    int GetMiracleLv(const std::string& miracleId) const;
    // Synchronises the agents, then marks those on sent missions occupied again.
    void RefreshAlogyAgent();

    // The badge's one search per process.
    bool once_check_red_state = false;
    bool once_red_show_state = false;

protected:
    void onGetInstance() override;

private:
    static MiracleSaveData* Record();
    void RebuildMissions();
    // One mission of the search: the first staffing in the search's order, or false.
    bool StaffMission(AlogyMission& mission);
    bool TrySelections(AlogyMission& mission, const std::vector<AgentPtr>& candidates, size_t k,
                       std::vector<bool>& used, size_t depth);
    void SendCounter(const AlogyMission& mission, const std::string& behaviour) const;
};
