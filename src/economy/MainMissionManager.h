// The epochs' main missions: the target table by epoch, the step into the next epoch with its
// resets and reports, the way from a target to the screen that advances it, and the miracles the
// campaign's war levels unlock.
#pragma once

#include <map>
#include <string>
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
