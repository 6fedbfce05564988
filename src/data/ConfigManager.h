// The holder of the design tables: the design assets of the economy, the army, the cards, the
// shop and the events, loaded and indexed once per start-up chain (LoadData), and the lookups
// that extend the industry milestone tables and the research list past their authored ends.
// Callers get the held objects themselves; the tables are read-only after loading.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleConfig_AssetItem.h"
#include "battle/HeroConfig.h"
#include "battle/SkillConfig.h"
#include "battle/SoldierGroupType.h"
#include "battle/SoldierType.h"
#include "cards/CardConfig.h"
#include "cards/SuperCardConfig.h"
#include "data/Config.h"
#include "data/DevelopConfig.h"
#include "data/WorldBossConfig.h"
#include "economy/Intensify.h"
#include "economy/ObjectConfig.h"
#include "engine/core/MonoBehaviour.h"
#include "events/passes/LinkageConfig.h"
#include "hub/AvatarFrameConfig.h"
#include "hub/DailyMissionConfig_AssetItem.h"
#include "military/EachEpochConfig.h"
#include "military/ExpeditionConfig.h"
#include "military/MilitaryPowerConfig.h"
#include "military/SoldierConfig_AssetItem.h"
#include "shop/ShoppingConfig.h"
#include "social/TFConfig.h"
#include "warmap/MealConfig.h"

class ConfigManager : public engine::MonoBehaviour {
public:
    static constexpr const char* EpochPath = "Config/epoch";
    static constexpr int AllLevelUpTableEnd = 50000;  ///< generated all-industries rows start above it

    // Bonus amounts of generated industry milestone rows, by industry (1..10) and cycle position.
    static const std::map<int, std::array<int, 10>> objectAddition;
    // The target industry of industry 1's generated rows by cycle position.
    static constexpr std::array<int, 10> oneTargetObject{10, 2, 3, 4, 5, 6, 7, 8, 9, 1};
    // addNum of generated all-industries rows by cycle position.
    static constexpr std::array<float, 4> allLevelUpAddition{2.0f, 2.0f, 2.0f, 4.0f};

    // The live instance, set when the component wakes; null before.
    static ConfigManager* Instance();
    // The live instance's settings asset, or, without one, "Config/Config" from the assets.
    static std::shared_ptr<::Config> GetConfig();

    // Held design assets: loaded from their paths when the component wakes, unless assigned.
    std::shared_ptr<::Config> Config;
    std::shared_ptr<SkillConfig> skillConfig;
    std::shared_ptr<BattleConfig_AssetItem> battleConfig;
    std::shared_ptr<CardConfig> cardConfig;
    std::shared_ptr<MealConfig> mealConfig;
    std::shared_ptr<ExpeditionConfig> expeditionConfig;
    std::shared_ptr<::ShoppingConfig> ShoppingConfig;
    std::shared_ptr<TFConfig> tfConfig;
    std::shared_ptr<::ObjectConfig> ObjectConfig;
    std::shared_ptr<::DevelopConfig> DevelopConfig;
    std::shared_ptr<::SuperCardConfig> SuperCardConfig;
    std::shared_ptr<LinkageConfig> linkageConfig;
    std::shared_ptr<MilitaryPowerConfig> militaryPowerConfig;
    std::shared_ptr<::AvatarFrameConfig> AvatarFrameConfig;

    // Loaded or derived by LoadData.
    std::shared_ptr<SoldierConfig_AssetItem> soldierConfig;
    std::shared_ptr<DailyMissionConfig_AssetItem> dailyMissionConfig;
    std::shared_ptr<std::vector<ObjectCap>> ObjectCaps;      ///< the same list as ObjectConfig's
    std::shared_ptr<std::vector<StageReward>> StageRewards;  ///< the same list as Config's
    bool loadFinish = false;                   ///< the game root clears it when it tears the game down
    std::vector<EachEpochConfig> epochConfig;  ///< epoch n at entry n - 1
    std::map<int, const ArenaStore*> ArenaStores;
    std::map<int, const ArenaRankConfig*> RankConfigs;
    std::map<int, const ProjectEvolve*> Evolves;
    std::map<int, std::vector<int>> industryLevelAdd;  ///< industry 1..10 → its milestone levels
    std::map<int, int> objectMaxConfig;                ///< industry → last milestone level, on first use
    std::map<int, int> AllLevelUps;                    ///< level → row position
    std::map<SoldierType, std::shared_ptr<WorldBossConfig>> worldBossConfigMaps;
    std::map<SoldierType, std::shared_ptr<HeroConfig>> heroConfigMaps;

    void Awake() override;
    void OnDestroy() override;

    // Runs the load block once (while loadFinish is false), then calls OnLoadFinish, also when
    // the block was skipped. Rows that break the tables' order or key rules are reported
    // (DataInvariant) and left out.
    void LoadData(std::function<void()> OnLoadFinish = nullptr);
    // Fills epochConfig from "Config/epoch" when it is empty.
    void ReadEpochConfig();

    int GetSoldierInCellCount(SoldierGroupType type) const;
    const SoldierInCellCount* GetSoldierInCellConfig(SoldierGroupType type) const;
    // "Config/Skills/" + the type's name, cached; a missing asset is not cached.
    std::shared_ptr<HeroConfig> GetHeroConfig(SoldierType type);
    // "Config/WorldBoss/" + the type's name, cached the same way.
    std::shared_ptr<WorldBossConfig> GetWorldBossConfig(SoldierType type);

    // The milestone row of the industry at exactly `level`: the shared authored row up to the
    // table's end, a new generated row beyond it (every 150 levels for industry 1, 300 for the
    // others), none between.
    std::shared_ptr<ObjectLevelAdd> GETObjectLevelAdd(int id, int level);
    int getObjectMaxConfigLevel(int id);
    // The milestone level after `unlock`: the next authored level while unlock < the table's
    // last level, else unlock + 150 (industry 1) or + 300.
    int getNextLevel(int id, int unlock);
    std::shared_ptr<ObjectLevelAdd> GETNextObjectLevelUp(int id, int unlock);
    // The first row after `unlock` labelled levelUp; none for an industry without a table.
    std::shared_ptr<ObjectLevelAdd> GETNextAdvanceObject(int id, int unlock);
    // The all-industries row at exactly that total level (generated every 200 above 50000).
    std::shared_ptr<AllLevelUp> GETAllLevelUp(int level) const;
    // The research entry with that id (from 1): authored, cached, or generated in a block of ten
    // (eleven with an extra all-industries entry) into the game root's cache and saved.
    std::shared_ptr<Intensify> getIntensifyById(int id);

    // Editor import: the non-empty cells of column 2, rows 2 to the last, of sheet "unit" of
    // workbook `excel` become the unit suffixes; no such sheet changes nothing.
    static void makeUnit(const std::string& excel, ::Config& config);

    ENGINE_COMPONENT(ConfigManager, engine::MonoBehaviour)

private:
    void LoadHeldAssets();
    void IndexObjectConfig();
    void IndexConfig();
    std::shared_ptr<Intensify> GenerateIntensifyBlock(int id);

    std::map<int, std::vector<size_t>> industryLevelRows_;  ///< parallel to industryLevelAdd
};
