/*
 * Loads the boss reward sheet and draws rewards from it. makeFromWorkSheet stores texts and
 * weights in the same column order, which lets getRandomReward use the drawn weight's position as
 * an index into the texts. getActivityReward repeats that draw for the health stages reached and
 * sums the results by kind. A reward text is parsed only when drawn, so a malformed one is
 * reported at the draw and not at loading.
 */
#include "data/WorldBossReward.h"

#include <algorithm>
#include <cstdint>

#include "data/EnumNames.h"
#include "engine/base/Debug.h"
#include "engine/base/NetFormat.h"
#include "engine/base/Random.h"

std::span<const EnumMember<ActivityRewardType>> EnumMembers(ActivityRewardType) {
    static const std::vector<EnumMember<ActivityRewardType>> table = {
        {ActivityRewardType::coins, "coins", {}},
        {ActivityRewardType::iron, "iron", {}},
        {ActivityRewardType::giantPoints, "giantPoints", {}},
    };
    return table;
}

std::optional<ActivityReward> ActivityReward::Parse(std::string_view text) {
    size_t underscore = text.find('_');
    if (underscore == std::string_view::npos) return std::nullopt;
    std::optional<ActivityRewardType> type = EnumFromName<ActivityRewardType>(text.substr(0, underscore));
    std::string_view countText = text.substr(underscore + 1);
    // Text after a second underscore is dropped, so "coins_5_x" reads as 5 coins.
    countText = countText.substr(0, countText.find('_'));
    int64_t count = 0;
    if (!type || !engine::NetFormat::TryParseInt(countText, count) || count < INT32_MIN || count > INT32_MAX)
        return std::nullopt;
    return ActivityReward{*type, static_cast<int>(count)};
}

std::optional<ActivityReward> WorldBossReward::getRandomReward(const HpStage& hpStage) const {
    // Summed in 64 bits so that large weights cannot overflow before the check against the int
    // range that the draw needs.
    int64_t total = 0;
    // Negative weights count as zero here and in the running sum below; the two must agree, or r
    // could fall outside the running sum.
    for (int w : hpStage.stage) total += w > 0 ? w : 0;
    if (total <= 0 || total > INT32_MAX) {
        engine::Debug::LogError("WorldBossReward: hp stage " + std::to_string(hpStage.index) +
                                " has no positive weight; nothing drawn");
        return std::nullopt;
    }
    // With weights 2, 0, 3 the total is 5: r of 0 or 1 picks position 0, and 2 to 4 picks position
    // 2.
    int r = engine::Random::Range(0, static_cast<int>(total));
    int64_t running = 0;
    size_t pick = 0;
    for (size_t j = 0; j < hpStage.stage.size(); ++j) {
        running += hpStage.stage[j] > 0 ? hpStage.stage[j] : 0;
        if (running > r) {
            pick = j;
            break;
        }
    }
    std::optional<ActivityReward> reward;
    // A position beyond the texts leaves the reward empty and is logged like an unreadable text.
    if (pick < stageReward.size()) reward = ActivityReward::Parse(stageReward[pick]);
    if (!reward)
        engine::Debug::LogError("WorldBossReward: reward " + std::to_string(pick) + " is not a reward text");
    return reward;
}

// A failed draw adds nothing, and a kind that was not drawn has no entry in the map.
std::map<ActivityRewardType, int> WorldBossReward::getActivityReward(int mainStep, int subStep) const {
    std::map<ActivityRewardType, int> totals;
    auto add = [&](const HpStage& hp) {
        if (auto reward = getRandomReward(hp)) totals[reward->Type] += reward->rewardNum;
    };
    for (int i = 0; i < mainStep && static_cast<size_t>(i) < BossStages.size(); ++i) {
        const std::vector<HpStage>& stages = BossStages[static_cast<size_t>(i)].HpStages;
        size_t count = stages.size();
        // For mainStep 3 and subStep 2, boss stages 1 and 2 count in full and stage 3 gives its
        // first two health stages. The test for subStep below 1 comes before the cast, which would
        // turn a negative into a huge count.
        if (i == mainStep - 1) count = subStep < 1 ? 0 : std::min(count, static_cast<size_t>(subStep));
        for (size_t k = 0; k < count; ++k) add(stages[k]);
    }
    return totals;
}

namespace {
// The number after `prefix` ("bossStage3" → 3); none otherwise.
std::optional<int> NumberAfter(const std::string& text, std::string_view prefix) {
    if (text.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
    int64_t n = 0;
    // Numbers start at 1, so that the number minus one is a valid list position.
    if (!engine::NetFormat::TryParseInt(std::string_view(text).substr(prefix.size()), n) || n < 1 ||
        n > INT32_MAX)
        return std::nullopt;
    return static_cast<int>(n);
}
}  // namespace

WorldBossReward WorldBossReward::makeFromWorkSheet(const ExcelWorksheet& sheet) {
    constexpr int kFirst = 3, kLast = 17;
    WorldBossReward out;
    for (int c = kFirst; c <= kLast; ++c) out.stageReward.push_back(sheet.Cell(1, c));
    for (int r = 2; r <= sheet.LastRow() && sheet.HasValue(r, 1); ++r) {
        std::optional<int> boss = NumberAfter(sheet.Cell(r, 1), "bossStage");
        std::optional<int> hp = NumberAfter(sheet.Cell(r, 2), "hpStage");
        HpStage stage;
        stage.index = hp.value_or(0);
        bool ok = boss && hp;
        for (int c = kFirst; c <= kLast && ok; ++c) {
            // An empty cell is a weight of 0, while a filled cell that is not an integer rejects
            // the row.
            std::optional<int> w = !sheet.HasValue(r, c) ? std::optional<int>(0) : sheet.IntCell(r, c);
            ok = w.has_value();
            stage.stage.push_back(w.value_or(0));
        }
        // A stage may only follow the ones before it, so that stage n sits at position n - 1.
        if (ok && static_cast<size_t>(*boss) > out.BossStages.size() + 1) ok = false;
        if (!ok) {
            engine::Debug::LogError(sheet.Name() + ": row " + std::to_string(r) +
                                    " is not a boss reward row");
            continue;
        }
        // With two boss stages stored, number 3 opens a new one, 1 or 2 adds to an existing one,
        // and 4 was refused above. Health stages keep the order of their rows.
        if (static_cast<size_t>(*boss) > out.BossStages.size()) out.BossStages.push_back({*boss, {}});
        out.BossStages[static_cast<size_t>(*boss - 1)].HpStages.push_back(std::move(stage));
    }
    return out;
}
