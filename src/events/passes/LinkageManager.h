// The crossover event's service: its record, the mission table, and the server calls for the
// points, the stage claims and the player's open state.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Singleton.h"
#include "economy/RewardConfig.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Reflect.h"
#include "events/passes/LinkageData.h"
#include "events/passes/LinkageMissionConfig.h"
#include "events/passes/LinkageOpenState.h"

// One stage of the server's claim list.
struct StageRewardBody {
    std::string stage;
    bool isClaim = false;
    ENGINE_FIELDS(stage, isClaim)
};

// The server's point total.
struct LinkageGameData {
    int linkagePoint = 0;
    ENGINE_FIELDS(linkagePoint)
};

class LinkageManager : public Singleton<LinkageManager> {
public:
    static constexpr const char* MissionTablePath = "Linkage/LinkageMission";  ///< under "Config/"

    engine::OrderedMap<std::string, EachLinkageMissionConfig> missionMap;  ///< in table order

    // Reads the mission table once; the main screen calls it each time it is shown.
    void Init() { ReadLinkageMissionConfig(); }
    // Only while the map is empty; the first row of an id wins.
    void ReadLinkageMissionConfig();
    // None, logged, for an id the table lacks.
    const EachLinkageMissionConfig* GetConfig(const std::string& id) const;
    // One mission redraw used today, written.
    void RefreshMission();
    bool CanRefresh();

    // The record, loaded on first use.
    std::shared_ptr<LinkageData> GetLinkageData();
    // Hands the record to the store.
    void SaveLinkageData();

    // GET "linkage/getGameData": (true, the server's total) or (false, 0).
    void GetLinkagePoint(std::function<void(bool, int)> result);
    // The server's total into the record on success, unless a points change is open (its settle
    // adds them); success gets the flag.
    void SyncLinkagePoint(std::function<void(bool)> success = nullptr);
    // POST "linkage/getLinkagePoint" through the journal: on success the points are added to the
    // record with what they pay for ({"mission": id} marks it claimed, {"win": true} counts the
    // challenge), in one commit, whether or not the caller is still there; result gets whether
    // it was made. A mission whose points are open is sent again under its id
    // (ChangeJournal::Retry), and result hears that answer instead. The debug
    // "linkage/cheatGetLinkagePoint" is sent directly and adds the points alone.
    void GainLinkagePoint(int gainLinkagePoint, bool isCheatGain, std::function<void(bool)> result,
                          nlohmann::ordered_json paysFor = nullptr);
    // POST "linkage/getStageRewardMap": stage → claimed; nothing called on failure.
    void GetStageRewardMap(std::function<void(const std::map<std::string, bool>&)> result);
    // POST "linkage/canClaimStageReward": the reply, or false on failure.
    void CanClaimStageReward(int stageNeedLinkagePoint, std::function<void(bool)> result);
    // POST "linkage/claimStageReward" through the journal: the server marks the stage claimed
    // and the rewards are paid in the commit that settles it; result gets whether it was made.
    // A claim of the stage already open is sent again under its id, and result hears its answer.
    void ClaimStageReward(int stage, const std::vector<RewardConfig>& rewards,
                          std::function<void(bool)> result);

    // The open state: when an open request was sent but not confirmed, it is sent again first,
    // and only its success asks for the state. result always gets an answer: the server's
    // state, or a closed one on any failure.
    void GetPlayerVedOzIdorActivityState(std::function<void(const LinkageOpenState&)> result);
    // GET "linkage/getPlayerVedOzIdorActivityOpenState"; a closed state on failure.
    void RequestPlayerVedOzIdorActivityState(std::function<void(const LinkageOpenState&)> result);
    // POST "linkage/openPlayerVedOzIdorActivity": marks the request sent, then records whether
    // the server confirmed it, tells callback and writes the record.
    void OpenPlayerVedOzIdorActivity(std::function<void(bool)> callback = nullptr);

private:
    std::shared_ptr<LinkageData> data_;
};
