// The world boss's stage rewards: fifteen reward texts ("coins_5") and, per boss stage and
// health stage, fifteen weights for drawing one of them.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/EnumExtension.h"
#include "data/ExcelWorksheet.h"
#include "engine/base/Reflect.h"

enum class ActivityRewardType { coins = 0, iron = 1, giantPoints = 2 };

std::span<const EnumMember<ActivityRewardType>> EnumMembers(ActivityRewardType);

struct ActivityReward {
    ActivityRewardType Type = ActivityRewardType::coins;
    int rewardNum = 0;

    // "<type name>_<count>"; none when it is not of that form.
    static std::optional<ActivityReward> Parse(std::string_view text);
};

struct HpStage {
    int index = 0;           ///< from 1
    std::vector<int> stage;  ///< weight j belongs to reward text j
    ENGINE_FIELDS(index, stage)
};

struct BossStage {
    int index = 0;  ///< from 1
    std::vector<HpStage> HpStages;
    ENGINE_FIELDS(index, HpStages)
};

struct WorldBossReward {
    std::vector<std::string> stageReward;
    std::vector<BossStage> BossStages;

    // One reward drawn by weight from the engine's shared random stream: r in [0, total), the
    // first position whose running sum exceeds r, so a zero weight is never drawn. None, with an
    // error line, when every weight is zero or the drawn text does not read.
    std::optional<ActivityReward> getRandomReward(const HpStage& hpStage) const;
    // Totals by kind: one draw per health stage of each boss stage before `mainStep`, and for
    // boss stage `mainStep` one per each of its first `subStep` health stages.
    std::map<ActivityRewardType, int> getActivityReward(int mainStep, int subStep) const;

    // Row 1 columns 3..17 are the reward texts; each row from 2 (until the last row or the first
    // empty column 1) is "bossStage<n>", "hpStage<m>" and fifteen weights. Rows that do not read
    // are logged and left out.
    static WorldBossReward makeFromWorkSheet(const ExcelWorksheet& sheet);

    ENGINE_FIELDS(stageReward, BossStages)
};
