// The epochs' main missions: the target table by epoch, the step into the next epoch with its
// resets and reports, the way from a target to the screen that advances it, and the miracles the
// campaign's war levels unlock.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/MonoSingleton.h"
#include "economy/MainMissionConfig.h"

class MainMissionManager : public MonoSingleton<MainMissionManager> {
public:
    static constexpr const char* kTypeName = "MainMissionManager";

    std::vector<std::string> miracleId;  ///< the miracle of each war level, entry n - 1 for level n

    // The target table by epoch, built on first use; a repeated epoch is reported and left out.
    const std::map<int, MainMissionConfig::MainMission>& MainMissionReaches();
    const MainMissionConfig::MainMission* GetEpochMissions(int epoch);

    // Resets the epoch's claims and reports, advances the epoch and sends its reports; past the
    // configured last epoch only a toast.
    void EnterNewEpoch();
    // Claims the reward of a target's step in the current epoch ("时代进化"): nothing, and false,
    // for a step without a reward, one already claimed or one whose claim is open. The claim goes
    // through the change journal: the step is marked claimed only once the ledger accepted the
    // reward's server-kept part (in this run or at a later start), in the same commit as its local
    // part; a refused grant pays nothing and leaves the step open. done (may be empty) hears
    // whether this claim was paid in this run.
    void ClaimReward(MainMissionType type, int step, std::function<void(bool)> done = nullptr);
    // Whether that step's claim in the current epoch is open in the change journal.
    bool IsClaiming(MainMissionType type, int step) const;
    // Closes the main-mission screen and opens where the target advances.
    void GotoUI(MainMissionType type);
    // Unlocks the miracles of the war levels passed.
    void RefreshMiracle();
    // The same up to the configured last war level, straight into the record, then saves.
    void RefreshMiracleData();
    void InitMiracleIdList(const std::string& text);

private:
    std::map<int, MainMissionConfig::MainMission> reaches_;
    bool built_ = false;
};
