// The campaign map's part of `tindels --check-data`: WarConfig and every level file, each level
// against the file rules, its enemy groups (land groups on every map: the navy comes only in the
// last epoch, after the campaign's players) and its miracle ids.
#include <algorithm>
#include <filesystem>

#include "data/BattleEnemyConfig.h"
#include "data/Config.h"
#include "data/ConfigManager.h"
#include "data/DataCheck.h"
#include "data/MiracleConfig.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "warmap/WarConfig.h"
#include "warmap/WarLevelFile.h"

namespace {

void WarLevelCheckLevel(int level, DataCheck::Table& t, const MiracleConfig* miracles) {
    std::optional<WarLevelFile> file = WarLevelFile::Load(level);
    DataCheck::TakeProblems();
    if (!file) {
        t.problems.push_back("no level file");
        return;
    }
    t.rows = static_cast<int>(file->lines.size());
    t.problems = file->RuleProblems();
    for (const WarLevelLine& line : file->lines) {
        if (line.tag() == "enemy") {
            auto enemy =
                engine::Resources::Load<BattleEnemyConfig>(BattleEnemyConfig::Folder + line.Field(5));
            DataCheck::TakeProblems();
            if (!enemy)
                t.problems.push_back(line.Key() + ": no battle enemy " + line.Field(5));
            else if (enemy->inSea)
                t.problems.push_back(line.Key() + ": " + line.Field(5) +
                                     " is a sea group, which no campaign player can field a navy against");
        } else if (line.tag().find("miracle") != std::string::npos && miracles) {
            const int id = WarLevelFile::MiracleId(line.tag()).value_or(0);
            if (std::find(miracles->id.begin(), miracles->id.end(), id) == miracles->id.end())
                t.problems.push_back(line.Key() + ": no miracle " + std::to_string(id));
        }
    }
}

void WarLevelCheckAll(std::vector<DataCheck::Table>& tables) {
    DataCheck::TakeProblems();
    DataCheck::Table config{WarConfig::AssetPath, 0, {}, {}};
    if (engine::Resources::Load<WarConfig>(WarConfig::AssetPath))
        config.rows = 1;
    else
        config.problems.push_back("does not load");
    for (std::string& problem : DataCheck::TakeProblems()) config.problems.push_back(std::move(problem));
    tables.push_back(std::move(config));

    std::shared_ptr<Config> game = ConfigManager::GetConfig();
    const int open = game ? game->openWarLevel : 0;
    auto miracles = engine::Resources::Load<MiracleConfig>(MiracleConfig::AssetPath);
    const std::filesystem::path folder =
        std::filesystem::path(engine::Runtime::Current().AssetsRoot()) / "Config/War";
    for (int level = 1;; ++level) {
        const bool present = std::filesystem::exists(folder / ("war" + std::to_string(level) + ".txt"));
        if (!present && level > open) break;
        DataCheck::Table t{WarLevelFile::Path(level), 0, {}, {}};
        WarLevelCheckLevel(level, t, miracles.get());
        tables.push_back(std::move(t));
    }
}

const bool kWarLevelsChecked = (DataCheck::AddCheck(&WarLevelCheckAll), true);

}  // namespace
