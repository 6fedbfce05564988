// The campaign map's part of `tindels --check-data`: WarConfig and every level file, each level
// against the file rules, its enemy groups (land groups on every map: the navy comes only in the
// last epoch, after the campaign's players; never below its kinds' epoch's first level, where the
// stats fall to zero and below, and with positive stats at its rate) and its miracle ids.
#include <algorithm>
#include <filesystem>
#include <iomanip>
#include <set>
#include <sstream>

#include "core/EnumExtension.h"
#include "data/BattleEnemyConfig.h"
#include "data/Config.h"
#include "data/ConfigManager.h"
#include "data/DataCheck.h"
#include "data/MiracleConfig.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "military/MilitaryManager.h"
#include "warmap/WarConfig.h"
#include "warmap/WarLevelFile.h"
#include "warmap/WarManager.h"

namespace {

// Four significant digits, so 12.3456 prints as 12.35.
std::string Number(double value) {
    std::ostringstream text;
    text << std::setprecision(4) << value;
    return text.str();
}

// An enemy group at its tile's level and rate: each kind at or above its epoch's first level, and
// every stat above zero.
void WarLevelCheckEnemyStats(const WarLevelLine& line, const BattleEnemyConfig& enemy,
                             std::vector<std::string>& problems) {
    const std::optional<WarManager::EnemyValue> value =
        WarManager::ParseEnemyValue(WarLevelFile::EnemyValue(line));
    // Without a level and rate no stat can be worked out, so the group's remaining checks are
    // skipped.
    if (!value) {
        problems.push_back(line.Key() + ": the enemy value does not read");
        return;
    }
    MilitaryManager* military = MilitaryManager::Instance();
    std::set<std::string> named;
    for (const SoldierInfo& info : enemy.soldiersInfo) {
        const std::string kind = EnumExtension::GetName(info.soldierType);
        // A kind listed several times in a group is checked once, which keeps its problems from
        // repeating.
        if (!named.insert(kind).second) continue;
        const EachSoldierConfig_CSV* row = military->GetSoldierCsvConfigById(kind);
        // Drops whatever the lookup noted, so a missing kind is reported by the line below, which
        // names the tile and the group.
        DataCheck::TakeProblems();
        if (!row) {
            problems.push_back(line.Key() + ": " + value->group + "'s " + kind + " is no soldier kind");
            continue;
        }
        const int first = MilitaryManager::EpochFirstLevel(row->epoch);
        // Does not end the pass: a kind whose epoch starts at level 21, met at level 20, is
        // reported here and still has its stats checked.
        if (value->level < first)
            problems.push_back(line.Key() + ": " + value->group + " at level " +
                               std::to_string(value->level) + " is below " + kind + "'s epoch " +
                               std::to_string(row->epoch) + ", which starts at level " +
                               std::to_string(first));
        // In doubles: the spawn's big numbers hold no sign.
        const double rate = value->rate.ToDouble();
        const double attack = rate * military->GetSoldierAttackByLevel(kind, value->level);
        const double health = rate * military->GetSoldierHpByLevel(kind, value->level);
        // Written as a negated "above zero" so that a NaN is reported too; "attack <= 0" would let
        // it through.
        if (!(attack > 0) || !(health > 0))
            problems.push_back(line.Key() + ": " + value->group + "'s " + kind + " has attack " +
                               Number(attack) + " and health " + Number(health) + ", not both above zero");
    }
}

void WarLevelCheckLevel(int level, DataCheck::Table& t, const MiracleConfig* miracles) {
    std::optional<WarLevelFile> file = WarLevelFile::Load(level);
    // The loader's own notes are dropped here, and a file that fails to load gets the single
    // problem below with its row count left at 0.
    DataCheck::TakeProblems();
    if (!file) {
        t.problems.push_back("no level file");
        return;
    }
    t.rows = static_cast<int>(file->lines.size());
    // Assigns the whole list, so it must run before the loop appends to it.
    t.problems = file->RuleProblems();
    for (const WarLevelLine& line : file->lines) {
        if (line.tag() == "enemy") {
            // Field 5 of an enemy line names the battle-enemy asset. The checks go from loading to
            // sea group to stats, and the first that fails is the one reported.
            auto enemy =
                engine::Resources::Load<BattleEnemyConfig>(BattleEnemyConfig::Folder + line.Field(5));
            DataCheck::TakeProblems();
            if (!enemy)
                t.problems.push_back(line.Key() + ": no battle enemy " + line.Field(5));
            else if (enemy->inSea)
                t.problems.push_back(line.Key() + ": " + line.Field(5) +
                                     " is a sea group, which no campaign player can field a navy against");
            else
                WarLevelCheckEnemyStats(line, *enemy, t.problems);
        } else if (line.tag().find("miracle") != std::string::npos && miracles) {
            // An id that does not read becomes 0 and is reported as missing unless the miracle
            // table lists 0. When the table itself did not load, miracle tiles are not checked.
            const int id = WarLevelFile::MiracleId(line.tag()).value_or(0);
            if (std::find(miracles->id.begin(), miracles->id.end(), id) == miracles->id.end())
                t.problems.push_back(line.Key() + ": no miracle " + std::to_string(id));
        }
    }
}

void WarLevelCheckAll(std::vector<DataCheck::Table>& tables) {
    // Empties the shared problem list first, so that what is taken after loading the settings
    // belongs to the settings table.
    DataCheck::TakeProblems();
    DataCheck::Table config{WarConfig::AssetPath, 0, {}, {}};
    if (engine::Resources::Load<WarConfig>(WarConfig::AssetPath))
        config.rows = 1;
    else
        config.problems.push_back("does not load");
    for (std::string& problem : DataCheck::TakeProblems()) config.problems.push_back(std::move(problem));
    tables.push_back(std::move(config));

    std::shared_ptr<Config> game = ConfigManager::GetConfig();
    // Without the game config no level is required, and the loop below covers just the unbroken
    // run of files from level 1.
    const int open = game ? game->openWarLevel : 0;
    auto miracles = engine::Resources::Load<MiracleConfig>(MiracleConfig::AssetPath);
    const std::filesystem::path folder =
        std::filesystem::path(engine::Runtime::Current().AssetsRoot()) / "Config/War";
    for (int level = 1;; ++level) {
        const bool present = std::filesystem::exists(folder / ("war" + std::to_string(level) + ".txt"));
        // Levels up to the open one must exist, so a gap there gets a table with a problem. Past
        // it, the first missing file ends the loop. With 30 open and files 1 to 32, levels 31 and
        // 32 are still checked and 33 stops it. A file beyond such a gap is not reached.
        if (!present && level > open) break;
        DataCheck::Table t{WarLevelFile::Path(level), 0, {}, {}};
        WarLevelCheckLevel(level, t, miracles.get());
        tables.push_back(std::move(t));
    }
}

// Registers the check while the program's statics are initialised, with no call from elsewhere.
// The comma expression drops AddCheck's result and gives the constant its value.
const bool kWarLevelsChecked = (DataCheck::AddCheck(&WarLevelCheckAll), true);

}  // namespace
