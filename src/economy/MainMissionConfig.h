// The epochs' main-mission targets: per epoch a research count, a revolution count and a list of
// miracles to unlock, each with step rewards in coins or coin multipliers. Loaded once from
// "Config/MainMissionConfig"; the editor imports it from the workbook "MainMissionConfig".
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/MainMissionType.h"
#include "economy/RewardConfig.h"
#include "engine/base/Reflect.h"

// A reward of a target: for research and revolutions the progress count at which it can be
// claimed; for miracles the id of the miracle whose unlocking pays it.
struct MainMissionReward {
    int step = 0;
    RewardConfig reward;
    ENGINE_FIELDS(step, reward)
};

struct MainMissionReach {
    MainMissionType type = MainMissionType::Null;
    int reachCount = 0;
    std::vector<std::string> miracleId;  ///< the miracles of an UnlockMiricle target
    std::vector<MainMissionReward> MissionRewards;
    ENGINE_FIELDS(type, reachCount, miracleId, MissionRewards)
};

class MainMissionConfig {
public:
    static constexpr const char* AssetPath = "Config/MainMissionConfig";
    static constexpr const char* ExcelName = "MainMissionConfig";
    static constexpr const char* SheetName = "MainMission";

    struct MainMission {
        int epoch = 0;
        std::vector<MainMissionReach> MissionReachConfigs;  ///< Tech, RevolutionCount, UnlockMiricle
        ENGINE_FIELDS(epoch, MissionReachConfigs)
    };

    std::vector<MainMission> mainMissions;

    // The table, loaded on first use; empty when the asset is missing.
    static std::shared_ptr<MainMissionConfig> Get();
    static void ResetForTests();
    static void SetForTests(std::shared_ptr<MainMissionConfig> table);

    // "coins_30" is Coin 30, "coinadd_2" CoinAdd 2; a missing amount reads as 1; any other word
    // gives none.
    static std::optional<RewardConfig> ConvertToReward(std::string_view text);
    // The editor import from sheet "MainMission" of the workbook: one row per epoch from row 3
    // until a first cell that is empty or 0. False, changing nothing, when the sheet is missing
    // or a count does not read.
    bool Load();
    // What the data check refuses: each epoch 1 … lastEpoch exactly once, the three targets in
    // their order, miracle ids of the miracle table, rewards in coins or coin multipliers only.
    std::vector<std::string> Problems(int lastEpoch) const;

    ENGINE_FIELDS(mainMissions)
};
