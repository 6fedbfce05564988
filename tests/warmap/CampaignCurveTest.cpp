// The campaign curve of assets/README.md, computed again from the shipped tables: the arrival
// economy of every level (its idle time's industry iron and the mines of the levels before it),
// the levels it buys at the soldier table's costs, the Stone Age kinds evolving at their cap once
// the player's epoch allows, the army that fields them, and every enemy tile fought by that army
// through the battle runner.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "battle/BattleRunner.h"
#include "battle/GroupSerializeData.h"
#include "core/EnumExtension.h"
#include "data/BattleEnemyConfig.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "economy/MainMissionConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "military/MilitaryData.h"
#include "military/MilitaryManager.h"
#include "support/BattleHolders.h"
#include "support/CampaignSetup.h"
#include "warmap/WarLevelFile.h"
#include "warmap/WarManager.h"

namespace campaign_curve_test {

const std::string kAssets = TINDELS_SOURCE_ASSETS;
// The army's soldier types: infantry and ranged, the kinds of the Stone Age's population.
const std::vector<int> kTypes = {1, 2};

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream in(line);
    std::string cell;
    std::getline(in, cell, '|');
    while (std::getline(in, cell, '|')) {
        const size_t a = cell.find_first_not_of(' '), b = cell.find_last_not_of(' ');
        cells.push_back(a == std::string::npos ? "" : cell.substr(a, b - a + 1));
    }
    return cells;
}

double Number(std::string text) {
    std::erase(text, ',');
    return std::stod(text);
}

// One row of the README's curve table.
struct CurveRow {
    int level = 0;
    double strongest = 0, power = 0;
    int minutes = 0;
    long iron = 0;
    double margin = 0;
};

std::vector<CurveRow> ReadCurveTable() {
    std::stringstream in(ReadText(kAssets + "/README.md"));
    std::vector<CurveRow> rows;
    bool inTable = false;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("| level | strongest tile's power | power on arrival | idle time")) {
            inTable = true;
            continue;
        }
        if (!inTable || line.starts_with("|---")) continue;
        if (!line.starts_with("| ")) break;
        const std::vector<std::string> c = Cells(line);
        if (c.size() < 7) break;
        CurveRow row;
        row.level = std::stoi(c[0]);
        row.strongest = Number(c[1]);
        row.power = Number(c[2]);
        row.minutes =
            std::stoi(c[3].substr(0, c[3].find(':'))) * 60 + std::stoi(c[3].substr(c[3].find(':') + 1));
        row.iron = static_cast<long>(Number(c[4]));
        row.margin = Number(c[6]);
        rows.push_back(row);
    }
    return rows;
}

// Iron of the industry levels the idle time buys: one for each level after an industry's first,
// at the base income (product times level), the cheapest income first.
long IndustryIron(double seconds) {
    const nlohmann::json caps =
        nlohmann::json::parse(ReadText(kAssets + "/Config/ObjectConfig.json"))["ObjectCaps"];
    auto rate = [](const nlohmann::json& cap, int level) {
        double r = 1;
        for (const auto& entry : cap["costAdds"]) {
            if (level < entry["level"].get<int>()) break;
            r = entry["add"].get<double>();
        }
        return r;
    };
    std::vector<int> levels(caps.size(), 0);
    levels[0] = 1;
    double coins = 0, t = 0;
    long iron = 0;
    for (;;) {
        double income = 0;
        for (size_t i = 0; i < caps.size(); ++i) income += caps[i]["productBase"].get<double>() * levels[i];
        int best = -1;
        double bestScore = 0, bestCost = 0;
        for (size_t i = 0; i < caps.size(); ++i) {
            if (levels[i] >= caps[i]["levelLimit"].get<int>()) continue;
            const double cost =
                caps[i]["costBase"].get<double>() * std::pow(rate(caps[i], levels[i]), levels[i]);
            const double score = caps[i]["productBase"].get<double>() / cost;
            if (best < 0 || score > bestScore) {
                best = static_cast<int>(i);
                bestScore = score;
                bestCost = cost;
            }
        }
        if (best < 0) return iron;
        const double wait = std::max(0.0, (bestCost - coins) / income);
        if (t + wait > seconds) return iron;
        t += wait;
        coins += wait * income - bestCost;
        if (levels[static_cast<size_t>(best)] >= 1) ++iron;
        ++levels[static_cast<size_t>(best)];
    }
}

struct Tile {
    std::string key, group, rate;
    int level = 1;
};

struct Level {
    std::vector<Tile> enemies;
    long mines = 0;
    std::vector<int> miracles;
};

Level ReadLevel(int n) {
    const WarLevelFile f =
        WarLevelFile::Parse(ReadText(kAssets + "/" + WarLevelFile::Path(n) + ".txt"), WarLevelFile::Path(n));
    Level level;
    for (const WarLevelLine& line : f.lines) {
        if (line.tag() == "iron") level.mines += std::stol(line.Field(5));
        if (line.tag().starts_with("miracle"))
            if (const std::optional<int> miracle = WarLevelFile::MiracleId(line.tag()))
                level.miracles.push_back(*miracle);
        if (line.tag() != "enemy") continue;
        const std::optional<WarManager::EnemyValue> value =
            WarManager::ParseEnemyValue(WarLevelFile::EnemyValue(line));
        EXPECT_TRUE(value) << n << " " << line.Key();
        if (!value) continue;
        const std::string rate = line.Field(9).empty() ? "1" : line.Field(9);
        level.enemies.push_back({line.Key(), value->group, rate, value->level});
    }
    return level;
}

GroupSerializeData ReadArmy(int n) {
    GroupSerializeData army;
    const std::string path =
        std::string(TINDELS_TEST_FIXTURES) + "/campaign/arrival" + std::to_string(n) + ".json";
    EXPECT_TRUE(GroupSerializeData::FromJson(ReadText(path), army).ok) << path;
    return army;
}

// The economy and power rules of the curve, on the game's own soldier table and costs.
class Economy {
public:
    Economy() {
        battletest::PrepareHeadlessBattle();
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->PlayerData = std::make_shared<PlayerData>();
        testsupport::PrepareCampaign(*root);
        std::stringstream epochs(ReadText(kAssets + "/Config/epoch.csv"));
        std::string line;
        for (int i = 0; i < 2; ++i) std::getline(epochs, line);
        while (std::getline(epochs, line))
            if (!line.empty()) populations.push_back(std::stoi(line.substr(line.find(',') + 1)));
    }
    ~Economy() { battletest::ResetBattleHolders(); }

    // The kinds' levels the iron buys from level 1, the cheaper level first, at the game's costs;
    // kinds at their cap evolve into their type's first kind of the next epoch, keeping the level,
    // while the player's epoch is above theirs.
    std::map<std::string, int> Bought(long iron, int playerEpoch) {
        MilitaryManager* military = MilitaryManager::Instance();
        int epoch = 1;
        std::map<std::string, int> levels;
        for (int type : kTypes) levels[military->GetIdList(type, epoch).front()] = 1;
        for (;;) {
            std::string next;
            for (const auto& [kind, level] : levels) {
                const EachSoldierConfig_CSV* row = military->GetSoldierCsvConfigById(kind);
                const int cap = std::min(military->GetLimitMaxLevel(row->type, false), row->maxLevel);
                if (level < cap && (next.empty() || level < levels[next])) next = kind;
            }
            if (next.empty()) {
                if (epoch >= playerEpoch) return levels;
                ++epoch;
                std::map<std::string, int> evolved;
                for (int type : kTypes) {
                    const std::string kind = military->GetIdList(type, epoch).front();
                    evolved[kind] = levels.at(military->GetSoldierCsvConfigById(kind)->preSoldier);
                }
                levels = evolved;
                continue;
            }
            MilitaryData::Current()->soldierLevelDict[next] = levels[next];
            const int cost = military->GetSoldierCurBudget(next);
            if (cost > iron) return levels;
            iron -= cost;
            ++levels[next];
        }
    }
    // The player's epoch on arrival at a level: epoch 1's main missions ask for three
    // researches, a revolution and their miracles, and the economy's income pays the first two
    // within the first half hour (assets/README.md), so the step comes on the way from the last
    // level holding one of those miracles.
    static int PlayerEpoch(int level, const std::vector<std::vector<int>>& miraclesByLevel) {
        const std::shared_ptr<MainMissionConfig> missions = MainMissionConfig::Get();
        EXPECT_NE(missions, nullptr);
        std::vector<int> wanted;
        for (const MainMissionConfig::MainMission& m : missions->mainMissions)
            if (m.epoch == 1)
                for (const MainMissionReach& reach : m.MissionReachConfigs)
                    for (const std::string& id : reach.miracleId) wanted.push_back(std::stoi(id));
        EXPECT_FALSE(wanted.empty());
        size_t held = 0;
        for (size_t n = 1; n <= miraclesByLevel.size(); ++n)
            for (int miracle : miraclesByLevel[n - 1])
                if (std::ranges::find(wanted, miracle) != wanted.end()) held = n;
        EXPECT_GT(held, 0u);
        return static_cast<size_t>(level) > held ? 2 : 1;
    }
    // The population of the army's epoch (its kinds', at most the player's), half to each kind
    // within its own limit: a player who has not evolved yet may not have taken the epoch step.
    std::map<std::string, int> Counts(const std::map<std::string, int>& levels, int playerEpoch) {
        MilitaryManager* military = MilitaryManager::Instance();
        const int fielded =
            std::min(playerEpoch, military->GetSoldierCsvConfigById(levels.begin()->first)->epoch);
        const int population = populations.at(static_cast<size_t>(fielded - 1));
        std::map<std::string, int> counts;
        int left = population;
        for (const auto& [kind, level] : levels) {
            const int limit = military->GetSoldierCsvConfigById(kind)->populationLimit;
            counts[kind] = std::min(limit, counts.empty() ? population / 2 : left);
            left -= counts[kind];
        }
        return counts;
    }
    // sqrt(damage a second x health) of one soldier.
    double SoldierPower(const std::string& kind, int level, double rate = 1) {
        MilitaryManager* military = MilitaryManager::Instance();
        const EachSoldierConfig_CSV* row = military->GetSoldierCsvConfigById(kind);
        const double attack = rate * military->GetSoldierAttackByLevel(kind, level);
        const double health = rate * military->GetSoldierHpByLevel(kind, level);
        EXPECT_GT(attack, 0) << kind << " at " << level << " x" << rate;
        EXPECT_GT(health, 0) << kind << " at " << level << " x" << rate;
        return std::sqrt(attack * row->atkSpeed * health);
    }
    double GroupPower(const Tile& tile) {
        const std::shared_ptr<BattleEnemyConfig> group = BattleEnemyConfig::Load(tile.group);
        EXPECT_NE(group, nullptr) << tile.group;
        double sum = 0;
        if (group)
            for (const SoldierInfo& s : group->soldiersInfo)
                sum += SoldierPower(EnumExtension::GetName(s.soldierType), tile.level, std::stod(tile.rate));
        return sum * sum;
    }

    GameManager* root = nullptr;
    std::vector<int> populations;  ///< by epoch from 1
};

// The table of the README is the economy's: each arrival's iron, levels, army and power, and the
// margin over the strongest tile, which narrows level by level and stays above 1.5, while the
// idle time grows. Every enemy of every level has positive stats.
TEST(CampaignCurve, TheTableIsTheArrivalEconomysAndTheMarginNarrows) {
    const std::vector<CurveRow> table = ReadCurveTable();
    ASSERT_EQ(table.size(), 34u);
    engine::Runtime runtime;
    Economy economy;
    std::vector<Level> levels;
    std::vector<std::vector<int>> miracles;
    for (size_t n = 1; n <= table.size(); ++n) {
        levels.push_back(ReadLevel(static_cast<int>(n)));
        miracles.push_back(levels.back().miracles);
    }
    long mines = 0;
    double lastMargin = 0, lastPower = 0;
    for (size_t i = 0; i < table.size(); ++i) {
        const CurveRow& row = table[i];
        SCOPED_TRACE(row.level);
        ASSERT_EQ(row.level, static_cast<int>(i) + 1);
        const Level& level = levels[i];
        const long iron = mines + IndustryIron(row.minutes * 60.0);
        EXPECT_EQ(iron, row.iron);
        const int epoch = Economy::PlayerEpoch(row.level, miracles);
        const std::map<std::string, int> bought = economy.Bought(iron, epoch);
        const GroupSerializeData army = ReadArmy(row.level);
        EXPECT_EQ(army.epoch, epoch);
        std::map<std::string, int> counts;
        double sum = 0;
        for (const SoldierSerializeData& s : army.soldierDatas) {
            EXPECT_EQ(s.soldierLevel, bought.at(s.soliderID)) << s.soliderID;
            ++counts[s.soliderID];
            sum += economy.SoldierPower(s.soliderID, s.soldierLevel);
        }
        EXPECT_EQ(counts, economy.Counts(bought, epoch));
        EXPECT_NEAR(sum * sum, row.power, row.power * 1e-3);
        EXPECT_GT(sum * sum, lastPower) << "the arrival power keeps growing";
        lastPower = sum * sum;
        double strongest = 0;
        for (const Tile& tile : level.enemies) strongest = std::max(strongest, economy.GroupPower(tile));
        EXPECT_NEAR(strongest, row.strongest, row.strongest * 1e-3);
        const double margin = sum * sum / strongest;
        EXPECT_NEAR(margin, row.margin, 0.01);
        EXPECT_GT(margin, 1.5);
        if (i > 0) {
            EXPECT_LT(margin, lastMargin);
            EXPECT_GT(row.minutes, table[i - 1].minutes);
        }
        lastMargin = margin;
        mines += level.mines;
    }
}

// Every enemy tile of a level falls to the arrival army of the level in at least two of three
// seeds, in the battle that `--battle PVE:GROUP:LEVEL:RATE --army arrival<n>.json` fights. One
// test a level, so that the levels' battles run side by side. Under the sanitizers, six times
// slower, only each level's strongest tile is fought.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kStrongestTileOnly = true;
#else
constexpr bool kStrongestTileOnly = false;
#endif

class CampaignLevel : public ::testing::TestWithParam<int> {};

TEST_P(CampaignLevel, TheArrivalArmyWinsEveryTile) {
    const int n = GetParam();
    std::vector<Tile> tiles = ReadLevel(n).enemies;
    ASSERT_FALSE(tiles.empty());
    if (kStrongestTileOnly) {
        engine::Runtime runtime;
        Economy economy;
        const auto strongest = std::max_element(
            tiles.begin(), tiles.end(),
            [&](const Tile& a, const Tile& b) { return economy.GroupPower(a) < economy.GroupPower(b); });
        tiles = {*strongest};
    }
    for (const Tile& tile : tiles) {
        int wins = 0, fought = 0;
        std::string results;
        for (int seed = 1; seed <= 3 && wins < 2 && fought - wins < 2; ++seed, ++fought) {
            engine::Runtime runtime;
            battletest::PrepareHeadlessBattle();
            ::BattleRunner::Options options;
            options.battle = "PVE:" + tile.group + ":" + std::to_string(tile.level) + ":" + tile.rate;
            options.army = ReadArmy(n);  // its reader's cap reads the running tables
            options.levelsFromArmy = true;
            options.seed = seed;
            const ::BattleRunner::Result result = ::BattleRunner::Run(runtime, options);
            battletest::ResetBattleHolders();
            wins += result.winner == "PC";
            results += " " + result.winner + "/" + std::to_string(result.pcAlive);
        }
        EXPECT_GE(wins, 2) << tile.key << " " << tile.group << " at " << tile.level << " x" << tile.rate
                           << ":" << results;
    }
}

INSTANTIATE_TEST_SUITE_P(CampaignCurve, CampaignLevel, ::testing::Range(1, 35),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });

}  // namespace campaign_curve_test
