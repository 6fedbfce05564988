/*
 * Holds one shared table of epoch targets, imports its rows from a worksheet and checks them. Get
 * fills the shared pointer on first use, while Load fills just the object it is called on. The
 * import splits cells into parts and turns each reward text into a typed amount through
 * ConvertToReward. Problems changes nothing and returns its findings as text, so one run can list
 * several.
 */
#include "economy/MainMissionConfig.h"

#include <map>

#include "core/LogMgr.h"
#include "data/ExcelUtils.h"
#include "data/MiracleConfig.h"
#include "engine/base/NetFormat.h"
#include "engine/core/Resources.h"

ENGINE_REGISTER_ASSET(MainMissionConfig);

namespace {

// The pointer lives inside the function, so it exists from the first call whatever the order of
// static initialisation. Returning a reference lets Get and the test hooks replace the same
// pointer.
std::shared_ptr<MainMissionConfig>& MainMissionTable() {
    static std::shared_ptr<MainMissionConfig> table;
    return table;
}

// Empty parts are dropped, so "a;;b;" gives "a" and "b", and an index into the result counts the
// non-empty parts only. The parts are views into text and stay valid only as long as its
// characters do.
std::vector<std::string_view> MainMissionSplit(std::string_view text, char by) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    // After a trailing separator start equals the size, where substr still gives an empty view;
    // the next find fails and ends the loop.
    while (start <= text.size()) {
        size_t at = text.find(by, start);
        std::string_view part = text.substr(start, (at == std::string_view::npos ? text.size() : at) - start);
        if (!part.empty()) parts.push_back(part);
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return parts;
}

// "step,reward;step,reward"; entries that do not read are left out with a log line.
std::vector<MainMissionReward> MainMissionStepRewards(std::string_view cell) {
    std::vector<MainMissionReward> rewards;
    // "5,coins_30;10,coinadd_2" gives step 5 with Coin 30 and step 10 with CoinAdd 2. Only the
    // first comma splits an entry; all that follows it goes to ConvertToReward.
    for (std::string_view entry : MainMissionSplit(cell, ';')) {
        size_t comma = entry.find(',');
        int64_t step = 0;
        if (comma == std::string_view::npos ||
            !engine::NetFormat::TryParseInt(entry.substr(0, comma), step)) {
            Fennick::LogMgr::LogError("MainMissionConfig: reward '", std::string(entry), "' has no step");
            continue;
        }
        if (std::optional<RewardConfig> reward = MainMissionConfig::ConvertToReward(entry.substr(comma + 1)))
            rewards.push_back({static_cast<int>(step), *reward});
    }
    return rewards;
}

}  // namespace

std::shared_ptr<MainMissionConfig> MainMissionConfig::Get() {
    std::shared_ptr<MainMissionConfig>& table = MainMissionTable();
    if (!table) {
        table = engine::Resources::Load<MainMissionConfig>(AssetPath);
        if (!table) {
            Fennick::LogMgr::LogError("MainMissionConfig: ", AssetPath, " is missing");
            // An empty table is stored in place of the missing one, so callers get no null and
            // later calls neither load nor log again.
            table = std::make_shared<MainMissionConfig>();
        }
    }
    return table;
}

void MainMissionConfig::ResetForTests() {
    MainMissionTable().reset();
}

void MainMissionConfig::SetForTests(std::shared_ptr<MainMissionConfig> table) {
    // Passing null has the same effect as ResetForTests: the next Get loads the asset.
    MainMissionTable() = std::move(table);
}

std::optional<RewardConfig> MainMissionConfig::ConvertToReward(std::string_view text) {
    size_t under = text.find('_');
    // Without an underscore the position is npos, and substr then takes the whole text as the
    // word. "coins" and "coins_" both end up with the amount 1, the second through the empty check
    // below.
    std::string_view word = text.substr(0, under);
    std::string_view amount =
        under == std::string_view::npos ? std::string_view("1") : text.substr(under + 1);
    if (amount.empty()) amount = "1";
    RewardConfig reward;
    if (word == "coins")
        reward.type = GameRewardType::Coin;
    else if (word == "coinadd")
        reward.type = GameRewardType::CoinAdd;
    else
        return std::nullopt;
    int64_t n = 0;
    if (!engine::NetFormat::TryParseInt(amount, n)) return std::nullopt;
    reward.amount = static_cast<int>(n);
    return reward;
}

bool MainMissionConfig::Load() {
    std::shared_ptr<ExcelWorksheet> sheet = ExcelUtils::Instance()->LoadWorksheet(ExcelName, SheetName);
    if (!sheet) {
        Fennick::LogMgr::LogError(ExcelName, ": no sheet ", SheetName);
        return false;
    }
    constexpr int kFirstRow = 3;
    // Rows are gathered here and moved into mainMissions after the last one has been read, so a
    // bad row halfway leaves the old table whole.
    std::vector<MainMission> read;
    for (int r = kFirstRow, last = sheet->LastDataRow(kFirstRow); r <= last; ++r) {
        std::optional<int> epoch = sheet->IntCell(r, 1);
        std::optional<int> tech = sheet->IntCell(r, 2);
        std::optional<int> revolutions = sheet->IntCell(r, 4);
        if (!epoch || !tech || !revolutions) {
            Fennick::LogMgr::LogError(SheetName, " row ", r,
                                      ": the epoch and the counts must be whole numbers");
            return false;
        }
        MainMission mission;
        mission.epoch = *epoch;
        // The three targets are pushed in the order Tech, RevolutionCount, UnlockMiricle, which
        // Problems checks by position.
        mission.MissionReachConfigs.push_back(
            {MainMissionType::Tech, *tech, {}, MainMissionStepRewards(sheet->Cell(r, 3))});
        mission.MissionReachConfigs.push_back(
            {MainMissionType::RevolutionCount, *revolutions, {}, MainMissionStepRewards(sheet->Cell(r, 5))});
        MainMissionReach miracles{MainMissionType::UnlockMiricle, 0, {}, {}};
        for (std::string_view id : MainMissionSplit(sheet->Cell(r, 6), ' '))
            miracles.miracleId.emplace_back(id);
        // The count is not a column of its own: the ids "4 7 9" give a target of 3.
        miracles.reachCount = static_cast<int>(miracles.miracleId.size());
        // Miracle rewards carry no step of their own: the i-th pays for the i-th miracle.
        std::vector<std::string_view> rewards = MainMissionSplit(sheet->Cell(r, 7), ';');
        // With the ids "4 7" and the rewards "coins_5;coinadd_2", miracle 4 pays Coin 5 and
        // miracle 7 CoinAdd 2. A reward beyond the last id gets step 0. One that does not convert
        // is left out without shifting the others, since i counts the parts of the cell.
        for (size_t i = 0; i < rewards.size(); ++i) {
            int64_t step = 0;
            if (i < miracles.miracleId.size()) engine::NetFormat::TryParseInt(miracles.miracleId[i], step);
            if (std::optional<RewardConfig> reward = ConvertToReward(rewards[i]))
                miracles.MissionRewards.push_back({static_cast<int>(step), *reward});
        }
        mission.MissionReachConfigs.push_back(std::move(miracles));
        read.push_back(std::move(mission));
    }
    mainMissions = std::move(read);
    return true;
}

std::vector<std::string> MainMissionConfig::Problems(int lastEpoch) const {
    std::vector<std::string> problems;
    std::map<int, int> seen;
    auto miracles = engine::Resources::Load<MiracleConfig>(MiracleConfig::AssetPath);
    constexpr MainMissionType kOrder[] = {MainMissionType::Tech, MainMissionType::RevolutionCount,
                                          MainMissionType::UnlockMiricle};
    for (size_t i = 0; i < mainMissions.size(); ++i) {
        const MainMission& m = mainMissions[i];
        const std::string where =
            "mainMissions[" + std::to_string(i) + "] (epoch " + std::to_string(m.epoch) + ")";
        // Counted before the size check, so a row with the wrong number of targets still counts as
        // its epoch being present. The check must skip such a row, because the loop below indexes
        // targets 0 to 2.
        ++seen[m.epoch];
        if (m.MissionReachConfigs.size() != 3) {
            problems.push_back(where + " has " + std::to_string(m.MissionReachConfigs.size()) +
                               " targets, not 3");
            continue;
        }
        for (size_t t = 0; t < 3; ++t) {
            const MainMissionReach& reach = m.MissionReachConfigs[t];
            if (reach.type != kOrder[t])
                problems.push_back(where + " target " + std::to_string(t) + " is out of order");
            for (const MainMissionReward& r : reach.MissionRewards)
                if (r.reward.type != GameRewardType::Coin && r.reward.type != GameRewardType::CoinAdd)
                    problems.push_back(where + " pays a reward that is neither coins nor coinadd");
            for (const std::string& id : reach.miracleId) {
                int64_t n = 0;
                // When the miracle table itself cannot be loaded, every id is reported as lacking.
                if (!engine::NetFormat::TryParseInt(id, n) || !miracles ||
                    !miracles->Get_icon(static_cast<int>(n)).has_value())
                    problems.push_back(where + " names miracle '" + id + "', which the miracle table lacks");
            }
        }
    }
    for (int epoch = 1; epoch <= lastEpoch; ++epoch)
        if (seen[epoch] != 1)
            problems.push_back("epoch " + std::to_string(epoch) + " appears " + std::to_string(seen[epoch]) +
                               " times, not once");
    return problems;
}
