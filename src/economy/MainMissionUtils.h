// Queries over the epochs' main missions: the current epoch's targets, their progress from the
// lifetime counters, completion with every step reward claimed, the unclaimed rewards behind
// the main screen's red dot, and the total progress.
#pragma once

#include "economy/MainMissionConfig.h"
#include "economy/MainMissionType.h"

class MainMissionUtils {
public:
    // The epoch's missions; an epoch the table lacks is logged as an error and gives none.
    static const MainMissionConfig::MainMission* GetMainMission(int epoch);
    static const MainMissionReach* GetMainMissionReach(int epoch, MainMissionType type);
    static int GetCurEpochCount(MainMissionType type);
    static int GetTargetEpochCount(MainMissionType type, int epoch);
    // The reach counts of every epoch before the current one.
    static int GetLastEpochCount(MainMissionType type);
    // The lifetime count minus the earlier epochs' reach counts (negative when it lags behind);
    // for miracles the epoch's miracles unlocked or activated; -1 for Null.
    static int GetProgress(MainMissionType type);
    // The count reached and every step reward claimed.
    static bool IsComplete(MainMissionType type);
    // Every target complete; the first time in an epoch also sends the epoch-finish report.
    static bool IsAllComplete();
    // Some reward of the epoch is due and unclaimed.
    static bool HasMMReward();
    // The mean of the three targets' shares, each its claimed rewards (or, without rewards, its
    // progress) as a part of the whole.
    static float GetTotalProgress();
    static bool IsUnlockGotoButton(MainMissionType type);
    // Whether the reward's condition holds: its miracle unlocked or activated, or the progress at
    // its step.
    static bool IsRewardReached(MainMissionType type, const MainMissionReward& reward);
    static bool IsMiracleGained(int id);
    static int CurEpoch();
};
