/*
 * Loads the game's config assets and tables, counts their rows and gathers what is wrong into a
 * list of table records, which Print turns into a report and a status. Problems come from two
 * sources: what the engine's debug log captured during a load or parse, and rules tested here on
 * the loaded data. That captured log is shared by all checks, so it is cleared before a table's
 * work and taken right after it, or one table's messages would land on another. Run fixes the
 * order, and some checks depend on tables pushed before them.
 */
#include "data/DataCheck.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>

#include "boot/AssetsLoaderMgr.h"
#include "cards/AwakeUpgradeConfig.h"
#include "cards/GiantPropConfig.h"
#include "cards/GiantPropDrawConfig.h"
#include "cards/SuperCardConfig.h"
#include "data/AlogyConfig.h"
#include "data/AlogyMissionConfig.h"
#include "data/BattleEnemyConfig.h"
#include "data/BuildingDetail.h"
#include "data/BuildingHp.h"
#include "data/BuildingTotal.h"
#include "data/CSVUtils.h"
#include "data/ChristmasBattlePassReward.h"
#include "data/ConfigManager.h"
#include "data/CrusadeLevelConfig.h"
#include "data/DataCheckNames.h"
#include "data/DecorateConfig.h"
#include "data/ECScoreConfig.h"
#include "data/EnemyEcophCollection.h"
#include "data/EnemyGroupConfig_AssetItem.h"
#include "data/EnumNames.h"
#include "data/GEnemyArmy.h"
#include "data/GSelfArmy.h"
#include "data/GoblinsBattlePassConfig.h"
#include "data/GoblinsBuyCfg.h"
#include "data/GoblinsCard.h"
#include "data/GoblinsConfig.h"
#include "data/GoblinsGiftConfig.h"
#include "data/GoblinsTreasureConfig.h"
#include "data/GoblinsTurntableConfig.h"
#include "data/HalloweenBattlePassReward.h"
#include "data/MilitaryLevelLimit.h"
#include "data/MiracleConfig.h"
#include "data/MiracleMinimumSkillConfig.h"
#include "data/MiracleParamExcelConfig.h"
#include "data/MiracleSkillConfig.h"
#include "data/MiracleUpgradeConfig.h"
#include "data/NewYearBattlePassReward.h"
#include "data/QualityConfig.h"
#include "data/SpriteInventory.h"
#include "economy/AlogyMissionEx.h"
#include "economy/AlogyMissionManager.h"
#include "economy/EquipmentManager.h"
#include "economy/MainMissionConfig.h"
#include "economy/MissionMgr.h"
#include "economy/PlotManager.h"
#include "economy/UI_Object.h"
#include "engine/base/Debug.h"
#include "engine/base/NetFormat.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/TextAsset.h"
#include "events/im/IMObjectItemUI.h"
#include "military/CrusadeManager.h"
#include "military/ExpeditionConfig.h"
#include "military/MilitaryManager.h"
#include "military/SoldierEvolution.h"
#include "ui/GameRewardType.h"

namespace {

using Tables = std::vector<DataCheck::Table>;

// A function-local static is built on the first call, so another source file can add a check
// during its own static initialization, whichever file is initialized first.
std::vector<DataCheck::Checker>& DataCheckAdded() {
    static std::vector<DataCheck::Checker> checks;
    return checks;
}

// Built on first use like the list above. CheckPictures calls these at its start each time it
// runs, so a registrar has to bear being called again by a second full run.
std::vector<std::function<void()>>& DataCheckComponents() {
    static std::vector<std::function<void()>> registrars;
    return registrars;
}

// Taking empties the capture, so a second call straight after the first gives an empty list.
std::vector<std::string> TakeProblems() {
    return DataCheck::TakeProblems();
}

// Loads one asset of type T and counts its rows; a missing asset is a problem of its own.
template <class T>
void Check(Tables& tables, const std::string& path, std::function<int(T&)> rows,
           std::function<void(T&, std::vector<std::string>&)> extra = nullptr) {
    // Drops messages left over from earlier work, so that what is taken below belongs to this
    // load.
    engine::Debug::ClearCapture();
    DataCheck::Table t{path, 0, {}, {}};
    auto asset = engine::Resources::Load<T>(path);
    // Taken before rows and extra run. Whatever those two log stays in the capture and is cleared
    // by the next check, unless extra takes it itself, as the TFConfig and MiracleSkillConfig
    // checks do.
    t.problems = TakeProblems();
    if (!asset) {
        // The general line is a fallback: when the load has logged a reason, that reason stands
        // alone. The row count stays 0 either way.
        if (t.problems.empty()) t.problems.push_back("does not load");
    } else {
        t.rows = rows(*asset);
        // Appends to the load's own messages and runs on a loaded asset, so an extra needs no test
        // for a missing one.
        if (extra) extra(*asset, t.problems);
    }
    // A failed table is pushed too, so the report names it and CheckIndexing can find it by its
    // path.
    tables.push_back(std::move(t));
}

// For tables stored as parallel columns, where one row is the same index in each column; a shorter
// column would leave some rows incomplete.
template <class T>
void CheckColumns(Tables& tables, const std::string& path) {
    Check<T>(
        tables, path, [](T& t) { return t.RowCount(); },
        [](T& t, std::vector<std::string>& problems) {
            // The test is settled at compile time: a table type without ColumnsAligned is loaded
            // and counted and nothing more. This works because T is a template parameter; for a
            // fixed type the missing member would be a compile error.
            if constexpr (requires { t.ColumnsAligned(); })
                if (!t.ColumnsAligned()) problems.push_back("its columns differ in length");
        });
}

std::vector<std::string> Family(const std::string& folder, const std::string& prefix = {}) {
    return DataCheck::Family(folder, prefix);
}

// Adds up lists of different kinds, so the number serves the report and matches no single list.
// LevelAdds is asked for 1 to IndustryCount, both included, and must yield a list for each, since
// the result is dereferenced at once.
int Count(const ObjectConfig& o) {
    size_t n = o.ObjectCaps.size() + o.AllLevelUps.size() + o.Evolves.size();
    for (int i = 1; i <= ObjectConfig::IndustryCount; ++i) n += o.LevelAdds(i)->size();
    return static_cast<int>(n);
}

// Sums unrelated lists for the report. BossReward is optional and adds its stages when it is
// there.
int Count(const Config& c) {
    size_t n = c.moneyUnit.size() + c.MedicineInfos.size() + c.StageRewards.size() + c.Stores.size() +
               c.RankConfigs.size() + c.BossRankRewards.size();
    if (c.BossReward) n += c.BossReward->BossStages.size();
    return static_cast<int>(n);
}

// Tests that each stage reward parses as an ActivityReward. An absent BossReward passes, and the
// index in the message counts from 0.
void CheckBossRewardTexts(Config& c, std::vector<std::string>& problems) {
    if (!c.BossReward) return;
    for (size_t i = 0; i < c.BossReward->stageReward.size(); ++i)
        if (!ActivityReward::Parse(c.BossReward->stageReward[i]))
            problems.push_back("BossReward.stageReward[" + std::to_string(i) + "] is not a reward text");
}

// The awakening costs of every giant's steps, the prop table with every prop the giants name, and
// the find settings.
void CheckGiantProps(Tables& tables) {
    // Both assets are loaded ahead of the first Check, whose clearing drops what these two loads
    // log. Nothing is lost by that: CheckHeld has a check of its own for the cards, and the last
    // check below loads the find settings again.
    auto cards = engine::Resources::Load<SuperCardConfig>(SuperCardConfig::AssetPath);
    auto draw = engine::Resources::Load<GiantPropDrawConfig>(GiantPropDrawConfig::AssetPath);
    // Repeats are kept: a prop named by two giants is in the list twice.
    std::vector<std::string> named;
    if (cards)
        for (const GodCard& giant : cards->GiantCards)
            for (const std::string& id : giant.giantProp) named.push_back(id);
    // Without the settings asset the default value of rare stands in, so the prop table can still
    // be checked.
    const int floorRare = draw ? draw->rare : GiantPropDrawConfig{}.rare;
    Check<AwakeUpgradeConfig>(
        tables, AwakeUpgradeConfig::AssetPath,
        [](AwakeUpgradeConfig& a) {
            return static_cast<int>(a.Upgrade_4.size() + a.Upgrade_5.size() + a.Upgrade_6.size());
        },
        [&cards](AwakeUpgradeConfig& a, std::vector<std::string>& problems) {
            // Without the card table the rows are checked against an empty list of giants instead
            // of a null one.
            for (std::string& p : a.CheckRows(cards ? cards->GiantCards : std::vector<GodCard>{}))
                problems.push_back(std::move(p));
        });
    Check<GiantPropConfig>(
        tables, GiantPropConfig::AssetPath,
        [](GiantPropConfig& c) { return static_cast<int>(c.itemList.size()); },
        [&named, floorRare](GiantPropConfig& c, std::vector<std::string>& problems) {
            for (std::string& p : c.CheckRows(named, floorRare)) problems.push_back(std::move(p));
        });
    // One settings record and no list, hence the fixed count of 1.
    Check<GiantPropDrawConfig>(
        tables, GiantPropDrawConfig::AssetPath, [](GiantPropDrawConfig&) { return 1; },
        [](GiantPropDrawConfig& d, std::vector<std::string>& problems) {
            if (d.count < 1) problems.push_back("the guarantee window needs one find at least");
            if (d.baseCost < 0) problems.push_back("a negative find price");
        });
}

// Checks the configs that sit at one fixed path each. It has to run before CheckIndexing, which
// hands the messages of ConfigManager's loading to tables that are already in the list.
void CheckHeld(Tables& tables) {
    Check<Config>(
        tables, Config::AssetPath, [](Config& c) { return Count(c); }, CheckBossRewardTexts);
    Check<ObjectConfig>(
        tables, ObjectConfig::AssetPath, [](ObjectConfig& o) { return Count(o); },
        [](ObjectConfig& o, std::vector<std::string>& problems) {
            // A row whose level equals AllLevelUpTableEnd still passes; the first one reported is
            // the level after it.
            for (const AllLevelUp& row : o.AllLevelUps)
                if (row.level > ConfigManager::AllLevelUpTableEnd)
                    problems.push_back("AllLevelUps level " + std::to_string(row.level) +
                                       " lies past the table end and is never read");
        });
    Check<DevelopConfig>(
        tables, DevelopConfig::AssetPath,
        [](DevelopConfig& d) { return static_cast<int>(d.Intensifies.size()); },
        [](DevelopConfig& d, std::vector<std::string>& problems) {
            // Ids must run 1, 2, 3 in list order. Index 0 with id 1 passes; index 4 with id 6 is
            // reported, because position 4 calls for id 5.
            for (size_t i = 0; i < d.Intensifies.size(); ++i)
                if (d.Intensifies[i].id != static_cast<int>(i + 1))
                    problems.push_back("Intensifies[" + std::to_string(i) + "] has id " +
                                       std::to_string(d.Intensifies[i].id) + ", not its position");
        });
    Check<SkillConfig>(tables, SkillConfig::AssetPath,
                       [](SkillConfig& s) { return static_cast<int>(s.soldierSkillConfigs.size()); });
    Check<BattleConfig_AssetItem>(tables, BattleConfig_AssetItem::AssetPath, [](BattleConfig_AssetItem& b) {
        return static_cast<int>(b.soldierInCellCountConfig.size() + b.soldierPlaceSpaces.size());
    });
    Check<CardConfig>(
        tables, CardConfig::AssetPath,
        [](CardConfig& c) {
            return static_cast<int>(c.upgradePoint.size() + c.transPoint.size() + c.rateConfig.size());
        },
        [](CardConfig& c, std::vector<std::string>& problems) {
            for (std::string& p : c.CheckRows()) problems.push_back(std::move(p));
        });
    Check<SuperCardConfig>(
        tables, SuperCardConfig::AssetPath,
        [](SuperCardConfig& s) {
            return static_cast<int>(s.GiantCards.size() + s.GodCards.size() + s.CardGroups.size());
        },
        [](SuperCardConfig& s, std::vector<std::string>& problems) {
            for (std::string& p : s.CheckRows()) problems.push_back(std::move(p));
        });
    CheckGiantProps(tables);
    Check<MealConfig>(tables, MealConfig::AssetPath,
                      [](MealConfig& m) { return static_cast<int>(m.mealConfig.size()); });
    Check<ExpeditionConfig>(
        tables, ExpeditionConfig::AssetPath, [](ExpeditionConfig& e) { return e.levelCount; },
        [](ExpeditionConfig& e, std::vector<std::string>& problems) {
            // A negative count is raised to 0 first, since the cast would turn it into a huge size
            // and fail all three lists. With 50 levels, 49 scenes are a problem while 60 points
            // pass: longer lists are allowed.
            const auto levels = static_cast<size_t>(std::max(0, e.levelCount));
            if (e.expeditionPointCount_common.size() < levels ||
                e.expeditionPointCOunt_difficult.size() < levels || e.SceneIDs.size() < levels)
                problems.push_back("fewer points or scenes than levels");
        });
    Check<ShoppingConfig>(tables, ShoppingConfig::AssetPath,
                          [](ShoppingConfig& s) { return static_cast<int>(s.ProductConfigs.size()); });
    Check<TFConfig>(
        tables, TFConfig::AssetPath,
        [](TFConfig& t) {
            return static_cast<int>(t.teacherRewardList.size() + t.teacherTaskList.size() +
                                    t.friendTaskList.size());
        },
        [](TFConfig& t, std::vector<std::string>& problems) {
            t.Init();  // reports repeated epochs and ids
            // Init logs its findings and returns none, so they are fetched from the capture once
            // it has run. Problems hands back its own list, which is added after them.
            for (std::string& p : TakeProblems()) problems.push_back(std::move(p));
            for (std::string& p : t.Problems()) problems.push_back(std::move(p));
        });
    Check<LinkageConfig>(tables, LinkageConfig::AssetPath,
                         [](LinkageConfig& l) { return static_cast<int>(l.rewardList.size()); });
    // Loading is the whole check. The count is fixed at 0, so a good table also shows 0 rows, and
    // a failed load is told apart by its problems.
    Check<MilitaryPowerConfig>(tables, MilitaryPowerConfig::AssetPath,
                               [](MilitaryPowerConfig&) { return 0; });
    Check<AvatarFrameConfig>(tables, AvatarFrameConfig::AssetPath,
                             [](AvatarFrameConfig& a) { return static_cast<int>(a.AvatarFrames.size()); });
    Check<SoldierConfig_AssetItem>(
        tables, SoldierConfig_AssetItem::AssetPath,
        [](SoldierConfig_AssetItem& s) { return static_cast<int>(s.soldierConfig_AssetItem.size()); });
    Check<MainMissionConfig>(
        tables, MainMissionConfig::AssetPath,
        [](MainMissionConfig& m) { return static_cast<int>(m.mainMissions.size()); },
        [](MainMissionConfig& m, std::vector<std::string>& problems) {
            // The open epoch level comes from the main Config through ConfigManager, so this check
            // relies on that asset as well as on its own.
            for (std::string& p : m.Problems(ConfigManager::GetConfig()->openEpochLevel))
                problems.push_back(std::move(p));
        });
    Check<DailyMissionConfig_AssetItem>(
        tables, DailyMissionConfig_AssetItem::AssetPath,
        [](DailyMissionConfig_AssetItem& d) { return static_cast<int>(d.eachDailyMission.size()); });
}

// The indexing of ConfigManager, with its reports sorted to the tables they name.
void CheckIndexing(Tables& tables) {
    // The steps below share one capture. Each reads one table and takes its messages at once,
    // before the next step can add to them.
    engine::Debug::ClearCapture();
    auto* go = engine::GameObject::Create("ConfigManager");
    ConfigManager* cm = go->AddComponent<ConfigManager>();
    DataCheck::Table epoch{ConfigManager::EpochPath, 0, {}, {}};
    // Read apart from LoadData, so that epoch problems go straight to the epoch table instead of
    // through the sorting by name further down.
    cm->ReadEpochConfig();
    epoch.problems = TakeProblems();
    epoch.rows = static_cast<int>(cm->epochConfig.size());
    tables.push_back(std::move(epoch));

    // A fresh reader, so the table is parsed (and its problems reported) here.
    MilitaryManager military;
    DataCheck::Table soldiers{MilitaryManager::SoldierTablePath, 0, {}, {}};
    military.ReadSoldierConfig();
    soldiers.problems = TakeProblems();
    // Works on the reader that ReadSoldierConfig has just filled, so it has to come after that
    // call. Its findings follow the parse messages in the same table.
    for (std::string& problem : SoldierEvolution::Problems(military))
        soldiers.problems.push_back(std::move(problem));
    soldiers.rows = static_cast<int>(military.soldierConfigDict.size());
    tables.push_back(std::move(soldiers));
    DataCheck::Table conditions{MilitaryManager::ConditionTablePath, 0, {}};
    // The same reader goes on to the next table. The soldier messages have been taken by now, so
    // what is logged here belongs to the conditions.
    military.ReadSoldierUpgradeConditionConfig();
    conditions.problems = TakeProblems();
    conditions.rows = static_cast<int>(military.soldierUpgradeConditionList.size());
    tables.push_back(std::move(conditions));

    // Loads many tables in one call, so its messages arrive mixed and have to be sorted
    // afterwards.
    cm->LoadData();
    DataCheck::Table rest{"ConfigManager.LoadData", 0, {}, {}};
    // Each message goes to the first table whose path, followed by a colon, starts it; one that
    // fits no table goes to the catch-all. The conditional below yields a reference to the chosen
    // table, so the push reaches the entry in the list and not a copy.
    for (std::string& problem : TakeProblems()) {
        auto owner = std::find_if(tables.begin(), tables.end(), [&](const DataCheck::Table& t) {
            // The colon guards against paths that begin alike: a message starting "Config/AB:"
            // must not be claimed by a table named "Config/A".
            return problem.starts_with(t.asset + ":");
        });
        (owner == tables.end() ? rest : *owner).problems.push_back(std::move(problem));
    }
    // The catch-all is listed when it holds something, so a run without stray messages has no such
    // line.
    if (!rest.problems.empty()) tables.push_back(std::move(rest));
}

// The miracles' stories: every plot names a miracle of the table and has a paragraph.
void CheckPlotTable(Tables& tables) {
    engine::Debug::ClearCapture();
    DataCheck::Table t{PlotManager::TablePath, 0, {}};
    auto text = engine::Resources::Load<engine::TextAsset>(PlotManager::TablePath);
    if (!text) {
        t.problems.push_back("does not load");
    } else {
        auto miracles = engine::Resources::Load<MiracleConfig>(MiracleConfig::AssetPath);
        for (const auto& [id, plot] : PlotManager::ParseTable(text->text())) {
            // Rows are paragraphs, not plots: two plots with 3 and 2 paragraphs count as 5.
            t.rows += static_cast<int>(plot.plotWord.size());
            int64_t key = 0;
            // Three causes share one message: an id that is no number, a miracle table that does
            // not load, and a number without an icon in it. The order matters, since key is usable
            // after a successful parse and miracles after the null test. With the table gone,
            // every plot is reported.
            if (!engine::NetFormat::TryParseInt(id, key) || !miracles ||
                !miracles->Get_icon(static_cast<int>(key)))
                t.problems.push_back("plot " + id + " names no miracle");
        }
    }
    tables.push_back(std::move(t));
}

// The mission type table: one row per tracker type, each id a type.
void CheckMissionTable(Tables& tables) {
    engine::Debug::ClearCapture();
    // Filled by the parser under the row's id as text; the two loops below test it in both
    // directions.
    std::map<std::string, MissionConfig> rows;
    MissionMgr::ParseMissionConfig(rows);
    DataCheck::Table t{std::string(CSVUtils::CSVDir) + MissionMgr::TablePath,
                       static_cast<int>(rows.size()),
                       TakeProblems(),
                       {}};
    // From table to enum: a row's type is known when its name reads back as a mission type.
    for (const auto& [id, row] : rows)
        if (!EnumExtension::FromName<MissionType>(EnumExtension::GetName(row.type)))
            t.problems.push_back("id " + id + " is no mission type");
    // From enum to table: each type but InVaild needs a row under its number written in decimal. A
    // type with the value 12 looks for the key "12", so a row keyed "012" would not count.
    for (const EnumMember<MissionType>& m : EnumMembers(MissionType{}))
        if (m.value != MissionType::InVaild && !rows.contains(std::to_string(static_cast<int>(m.value))))
            t.problems.push_back("type " + std::string(m.name) + " has no row");
    tables.push_back(std::move(t));
}

// The frame count of the UI_2DEffect at `path` (child names from the template's root) in a
// template; -1 without that child, 0 when it has no effect.
int EffectFrames(const nlohmann::json& tree, const std::vector<std::string>& path) {
    // Walks down one level per name. The root must be an object, which the caller tests, and the
    // loop steps to object children alone, so the value() calls after it have an object to work
    // on.
    const nlohmann::json* node = &tree;
    for (const std::string& step : path) {
        // The search runs on after a match, so among children of the same name the last one is
        // taken. A node without a children array simply has no match.
        const nlohmann::json* next = nullptr;
        if (node->is_object() && node->contains("children") && node->at("children").is_array())
            for (const auto& child : node->at("children"))
                if (child.is_object() && child.value("name", "") == step) next = &child;
        if (!next) return -1;
        node = next;
    }
    // The empty defaults let a child without components, or without this effect, come out as 0
    // frames rather than throw.
    const nlohmann::json effect =
        node->value("components", nlohmann::json::object()).value("UI_2DEffect", nlohmann::json::object());
    return effect.is_object() ? effect.value("TotalFrameCount", 0) : 0;
}

// An evolution effect must reach its unlock frame and one after it: the development screen's
// and each IM item row's.
void CheckEvolutionEffect(Tables& tables, const std::string& path, const std::vector<std::string>& child) {
    engine::Debug::ClearCapture();
    DataCheck::Table t{path, 0, {}};
    auto text = engine::Resources::Load<engine::TextAsset>(path);
    // With exceptions turned off, broken JSON gives a discarded value, which is no object. A
    // missing text, broken JSON and a missing child therefore all end as -1 and share one message.
    nlohmann::json tree = text ? nlohmann::json::parse(text->text(), nullptr, false) : nlohmann::json();
    const int frames = tree.is_object() ? EffectFrames(tree, child) : -1;
    // The negative case is tested first, because -1 would otherwise be reported as a frame count.
    // A child that is there but has no effect gives 0 and falls to the second test.
    if (frames < 0)
        t.problems.push_back("has no evolution effect");
    else if (frames < UI_Object::kMinEvolutionFrames)
        t.problems.push_back("its evolution effect has " + std::to_string(frames) + " frames, fewer than " +
                             std::to_string(UI_Object::kMinEvolutionFrames));
    // Counts the effect itself: 1 when its child was found, even with too few frames.
    t.rows = frames < 0 ? 0 : 1;
    tables.push_back(std::move(t));
}

// The two templates keep the effect in different places: one directly under the root, the other
// two levels down, below the picture.
void CheckDevelopmentEffect(Tables& tables) {
    CheckEvolutionEffect(tables, std::string("Prefabs/UI/") + UI_Object::kTemplateName, {"UIEffect"});
    // CheckEvolutionEffect measures both templates against UI_Object's minimum. Should the two
    // constants drift apart, the build stops here instead of the item row being checked against
    // the wrong limit.
    static_assert(IMObjectItemUI::kMinEvolutionFrames == UI_Object::kMinEvolutionFrames);
    CheckEvolutionEffect(tables, IMObjectItemUI::kTemplatePath, {"Picture", "evoEffect"});
}

// The expedition shop table reads without a skipped row. The expedition reward table as the
// expedition reads it: the draw of three distinct rewards
// needs three drawable rows (weight above 0, or the first), three in epoch 1 besides the
// rewards of soldier groups 3 and 4.
void CheckExpeditionRewards(Tables& tables) {
    engine::Debug::ClearCapture();
    // The shared instance is used, so the reads below fill the tables of the same CrusadeManager
    // that other callers of Instance get.
    CrusadeManager* crusade = CrusadeManager::Instance();
    if (auto text = AssetsLoaderMgr::Instance()->LoadAssetFromResources<engine::TextAsset>(
            CrusadeManager::RewardTablePath))
        crusade->ReadRewardConfig(text->text());
    DataCheck::Table t{CrusadeManager::RewardTablePath, static_cast<int>(crusade->rewardConfig.size()),
                       TakeProblems()};
    int drawable = 0, epochOne = 0;
    bool first = true;
    // The first row counts whatever its weight. Take rows in the order 1, 2, 3, 5 with weights 0,
    // 5, 5, 0: rows 1, 2 and 3 are drawable, which is enough, but row 3 is left out for epoch 1,
    // so that count is 2 and is reported.
    for (const auto& [id, row] : crusade->rewardConfig) {
        if (row.weight > 0 || first) {
            ++drawable;
            if (id != "3" && id != "4" && id != "7" && id != "8") ++epochOne;
        }
        first = false;
    }
    if (drawable < 3) t.problems.push_back("fewer than three drawable rows");
    if (epochOne < 3) t.problems.push_back("fewer than three drawable rows in epoch 1");
    tables.push_back(std::move(t));

    // The reward messages were taken when its table was built; the shop table starts from an empty
    // capture.
    engine::Debug::ClearCapture();
    if (auto text = AssetsLoaderMgr::Instance()->LoadAssetFromResources<engine::TextAsset>(
            CrusadeManager::ShopTablePath))
        crusade->ReadShopConfig(text->text());
    else
        DataInvariant::Broken(CrusadeManager::ShopTablePath, "the shop table is missing");
    tables.push_back(
        {CrusadeManager::ShopTablePath, static_cast<int>(crusade->shopConfig.size()), TakeProblems()});
}

// A run draws one army per level, a boss every fifth, none twice: every epoch a run can be bound
// to needs that many of each (at sea from epoch 7 on), each a battle-enemy asset.
void CheckExpeditionPool(EnemyEcophCollection& e, std::vector<std::string>& problems) {
    // Without the settings the level count is 0, so the test for enough armies passes, while
    // absent epochs and absent armies are still reported.
    auto settings = engine::Resources::Load<ExpeditionConfig>(ExpeditionConfig::AssetPath);
    const int levels = settings ? settings->levelCount : 0;
    for (int epoch : {1, 3, 4, 5, 6, 7}) {
        const EnemyEcophData* d = e.GetEnemyEcophData(epoch);
        if (!d) {
            problems.push_back("epoch " + std::to_string(epoch) + ": no expedition enemies");
            continue;
        }
        int bosses = 0, others = 0;
        // Stops at the shortest of the three parallel lists, so no index runs past an end. That
        // their lengths differ is reported by the caller, ahead of this check.
        for (size_t i = 0; i < d->EmemyList.size() && i < d->EnemyIsBoss.size() && i < d->InSea.size(); ++i) {
            // Skipped before counting: from epoch 7 on, an army that is not at sea adds to neither
            // number, and its asset is not looked up.
            if (epoch >= 7 && !d->InSea[i]) continue;
            // The conditional picks the counter itself, so the increment lands on bosses or on
            // others.
            ++(d->EnemyIsBoss[i] ? bosses : others);
            // An army without an asset is reported but has been counted already, so it does not
            // also show up as a shortage.
            if (!engine::Resources::Load<BattleEnemyConfig>(std::string(BattleEnemyConfig::Folder) +
                                                            d->EmemyList[i]))
                problems.push_back("epoch " + std::to_string(epoch) + ": no army " + d->EmemyList[i]);
        }
        // Integer division gives the bosses and the rest are others. For 23 levels that is 23 / 5
        // = 4 bosses and 23 - 4 = 19 others; 3 bosses or 18 others would be reported.
        if (bosses < levels / 5 || others < levels - levels / 5)
            problems.push_back("epoch " + std::to_string(epoch) + ": " + std::to_string(bosses) +
                               " boss and " + std::to_string(others) + " other armies for " +
                               std::to_string(levels) + " expedition levels");
    }
}

// Checks the record-like assets, both those at a fixed path and those found by listing a folder. A
// listed folder adds one table per file, so an empty one adds none.
void CheckRecords(Tables& tables) {
    Check<CrusadeLevelConfig>(tables, CrusadeLevelConfig::AssetPath, [](CrusadeLevelConfig& c) {
        return static_cast<int>(c.crusadeLevelDiffculties.size());
    });
    Check<EnemyEcophCollection>(
        tables, EnemyEcophCollection::AssetPath,
        [](EnemyEcophCollection& e) { return static_cast<int>(e.EnemyEcophMap.size()); },
        [](EnemyEcophCollection& e, std::vector<std::string>& problems) {
            // The flags are matched to enemies by index, so each flag list must be as long as the
            // enemy list, neither shorter nor longer.
            for (const EnemyEcophData& d : e.EnemyEcophMap)
                if (d.EnemyIsBoss.size() != d.EmemyList.size() || d.InSea.size() != d.EmemyList.size())
                    problems.push_back("epoch " + std::to_string(d.Ecoph) +
                                       ": flag lists differ from the enemy list");
            CheckExpeditionPool(e, problems);
        });
    Check<MilitaryLevelLimit>(tables, MilitaryLevelLimit::AssetPath,
                              [](MilitaryLevelLimit& m) { return static_cast<int>(m.LimitList.size()); });
    Check<QualityConfig>(tables, QualityConfig::AssetPath,
                         [](QualityConfig& q) { return static_cast<int>(q.lowQualityDevices.size()); });
    for (const std::string& path : Family(BattleEnemyConfig::Folder))
        Check<BattleEnemyConfig>(
            tables, path, [](BattleEnemyConfig& b) { return static_cast<int>(b.soldiersInfo.size()); });
    // The three formation lists are added up, so the row count says nothing about how they are
    // split.
    for (const std::string& path : Family(EnemyGroupConfig_AssetItem::Folder))
        Check<EnemyGroupConfig_AssetItem>(tables, path, [](EnemyGroupConfig_AssetItem& g) {
            return static_cast<int>(g.formation_left.size() + g.formation_mid.size() +
                                    g.formation_right.size());
        });
    // Heroes and world bosses are found by a soldier type's name.
    auto namedByType = [](const std::string& path, std::string_view folder,
                          std::vector<std::string>& problems) {
        // Relies on the path starting with the folder, which holds because Family joins the two.
        // "Config/Skills/Abc" leaves "Abc", which must then be the name of a soldier type.
        std::string stem = path.substr(folder.size());
        if (!stem.starts_with("WorldBoss") && !EnumFromName<SoldierType>(stem))
            problems.push_back("the file name is no soldier type");
    };
    for (const std::string& path : Family("Config/Skills/")) {
        // This one sits among the hero files but has another type, and CheckHeld covers it; read
        // as a HeroConfig it would be reported under its file name.
        if (path == SkillConfig::AssetPath) continue;
        Check<HeroConfig>(
            tables, path,
            [](HeroConfig& h) { return static_cast<int>(h.heroSkills.size() + h.heroProps.size()); },
            [&](HeroConfig&, std::vector<std::string>& p) { namedByType(path, "Config/Skills/", p); });
    }
    // The name rule is the same as for heroes, with this folder cut off. The lambda may hold path
    // by reference because Check calls it before returning.
    for (const std::string& path : Family(WorldBossConfig::Folder))
        Check<WorldBossConfig>(
            tables, path, [](WorldBossConfig& w) { return static_cast<int>(w.worldBossProperties.size()); },
            [&](WorldBossConfig&, std::vector<std::string>& p) {
                namedByType(path, WorldBossConfig::Folder, p);
            });
}

// Checks the tables stored as columns. Most need equal lengths and go through CheckColumns; the
// three with rules of their own spell out the alignment test.
void CheckColumnTables(Tables& tables) {
    Check<AlogyConfig>(
        tables, AlogyConfig::AssetPath, [](AlogyConfig& t) { return t.RowCount(); },
        [](AlogyConfig& t, std::vector<std::string>& problems) {
            if (!t.ColumnsAligned()) problems.push_back("its columns differ in length");
            // The mission manager's settings live in one named row, so a table that loads and is
            // aligned still fails without it.
            if (!t.Get_config_name(AlogyMissionManager::kConfigRow))
                problems.push_back(std::string("no row ") + AlogyMissionManager::kConfigRow);
        });
    Check<AlogyMissionConfig>(
        tables, AlogyMissionConfig::AssetPath, [](AlogyMissionConfig& t) { return t.RowCount(); },
        [](AlogyMissionConfig& t, std::vector<std::string>& problems) {
            // The return is needed: the loop below uses one index for all the columns, sized by
            // id, so a shorter column would be read past its end.
            if (!t.ColumnsAligned()) {
                problems.push_back("its columns differ in length");
                return;
            }
            // Loaded once for all rows. If it does not load, each mission reports its miracle as
            // unknown.
            auto miracles = engine::Resources::Load<MiracleConfig>(MiracleConfig::AssetPath);
            for (size_t i = 0; i < t.id.size(); ++i) {
                const std::string row = "mission " + std::to_string(t.id[i]) + ": ";
                // The column holds the reward kind as text, which must be the name of an enum
                // member.
                if (!EnumExtension::FromName<GameRewardType>(t.flex_rd_id[i]))
                    problems.push_back(row + "flex_rd_id " + t.flex_rd_id[i] + " is no reward kind");
                int64_t miracle = 0;
                // The same three-part test as for the plots: the number has to parse and the table
                // has to be there before the icon is looked up.
                if (!engine::NetFormat::TryParseInt(t.miracle_id[i], miracle) || !miracles ||
                    !miracles->Get_icon(static_cast<int>(miracle)))
                    problems.push_back(row + "miracle_id " + t.miracle_id[i] + " names no miracle");
                // Both ends are allowed: 1 and 3 pass, 0 and 4 are reported.
                if (t.cond_member[i] < 1 || t.cond_member[i] > 3)
                    problems.push_back(row + "cond_member " + std::to_string(t.cond_member[i]) +
                                       " is not 1 to 3");
                // Goes through pointers, so the five columns are visited without being copied. One
                // row can give up to five messages here.
                for (const std::vector<std::string>* column :
                     {&t.cond_1, &t.cond_2, &t.cond_3, &t.cond_4, &t.cond_5}) {
                    const std::string& text = (*column)[i];
                    // An empty text means the slot is unused and passes; anything else must read
                    // as a condition.
                    if (!text.empty() && !AlogyMissionEx::IsCondText(text))
                        problems.push_back(row + "condition " + text + " does not read");
                }
            }
        });
    CheckColumns<ChristmasBattlePassReward>(tables, ChristmasBattlePassReward::AssetPath);
    CheckColumns<DecorateConfig>(tables, DecorateConfig::AssetPath);
    CheckColumns<ECScoreConfig>(tables, ECScoreConfig::AssetPath);
    // The prefix keeps files of other names in that folder from being read as building details.
    for (const std::string& path : Family(BuildingDetail::Folder, "BD_"))
        CheckColumns<BuildingDetail>(tables, path);
    CheckColumns<BuildingHp>(tables, BuildingHp::AssetPath);
    CheckColumns<BuildingTotal>(tables, BuildingTotal::AssetPath);
    CheckColumns<GEnemyArmy>(tables, GEnemyArmy::AssetPath);
    CheckColumns<GoblinsBuyCfg>(tables, GoblinsBuyCfg::AssetPath);
    CheckColumns<GoblinsCard>(tables, GoblinsCard::AssetPath);
    CheckColumns<GoblinsConfig>(tables, GoblinsConfig::AssetPath);
    CheckColumns<GSelfArmy>(tables, GSelfArmy::AssetPath);
    CheckColumns<GoblinsBattlePassConfig>(tables, GoblinsBattlePassConfig::AssetPath);
    CheckColumns<GoblinsGiftConfig>(tables, GoblinsGiftConfig::AssetPath);
    CheckColumns<GoblinsTreasureConfig>(tables, GoblinsTreasureConfig::AssetPath);
    CheckColumns<GoblinsTurntableConfig>(tables, GoblinsTurntableConfig::AssetPath);
    CheckColumns<HalloweenBattlePassReward>(tables, HalloweenBattlePassReward::AssetPath);
    CheckColumns<MiracleConfig>(tables, MiracleConfig::AssetPath);
    CheckColumns<MiracleMinimumSkillConfig>(tables, MiracleMinimumSkillConfig::AssetPath);
    CheckColumns<MiracleParamExcelConfig>(tables, MiracleParamExcelConfig::AssetPath);
    Check<MiracleSkillConfig>(
        tables, MiracleSkillConfig::AssetPath, [](MiracleSkillConfig& t) { return t.RowCount(); },
        [](MiracleSkillConfig& t, std::vector<std::string>& problems) {
            if (!t.ColumnsAligned()) problems.push_back("its columns differ in length");
            // A fresh manager, so the pool is built (and its rows' problems logged) here.
            EquipmentManager miracles;
            // The order counts: the pool's messages are in the capture once it has been built, so
            // taking them before this call would miss them.
            for (std::string& p : miracles.TableProblems()) problems.push_back(std::move(p));
            for (std::string& p : TakeProblems()) problems.push_back(std::move(p));
        });
    CheckColumns<MiracleUpgradeConfig>(tables, MiracleUpgradeConfig::AssetPath);
    CheckColumns<NewYearBattlePassReward>(tables, NewYearBattlePassReward::AssetPath);
}

// Every picture path the templates, tables and code name, and the ones without a picture, each
// with the first place that names it.
// Loading every template also finds the components no one registered ("Templates").
void CheckPictures(Tables& tables) {
    // Must come before the templates load, or components that do have a registrar would be
    // reported as unknown.
    for (const std::function<void()>& registerComponents : DataCheckComponents()) registerComponents();
    engine::Debug::ClearCapture();
    // Collecting is what loads the templates, so their warnings are in the capture when this
    // returns, and they are read below before the picture lookups add their own.
    const std::vector<SpriteInventory::Use> uses = SpriteInventory::Collect();
    DataCheck::Table templates{"Templates", 0, {}, {}};
    // The capture is read without being emptied. The choice goes by the message text, so it
    // depends on the loader keeping the words "unknown component".
    for (const engine::LogEntry& e : engine::Debug::Captured())
        if (e.type != engine::LogType::Log && e.message.find("unknown component") != std::string::npos)
            templates.problems.push_back(e.message);
    // Print shows a summary in place of the row count, which would be a meaningless 0 here.
    templates.summary = std::to_string(templates.problems.size()) + " unknown components";
    tables.push_back(std::move(templates));
    std::map<std::string, std::string> firstUse;
    // emplace keeps an existing entry, so the first place wins: a path used at A and later at B is
    // reported with A.
    for (const SpriteInventory::Use& u : uses) firstUse.emplace(u.path, u.where);
    const std::vector<std::string> paths = SpriteInventory::Paths(uses);
    DataCheck::Table t{"Pictures", static_cast<int>(paths.size()), {}, {}};
    // The paths are drawn from the same uses that filled firstUse, so each one looked up there has
    // its place.
    for (const std::string& path : paths)
        if (!SpriteInventory::HasPicture(path))
            t.problems.push_back("no picture: " + path + " (" + firstUse[path] + ")");
    // The loads above log the missing ones and the templates' own warnings; those are the other
    // checks' business.
    engine::Debug::ClearCapture();
    t.summary =
        std::to_string(paths.size()) + " named, " + std::to_string(t.problems.size()) + " without a picture";
    tables.push_back(std::move(t));
}

// Every word key and clip the code, templates and tables ask for, and the ones that are missing:
// a word in any of the four languages, a clip at the address the sound loader resolves. The
// code's literals are read from the checkout's sources when they sit beside the assets.
void CheckNames(Tables& tables) {
    engine::Debug::ClearCapture();
    std::vector<DataCheckNames::Ask> asks = DataCheckNames::FromAssets();
    // The sources are optional: an empty path skips the scan, and the counts then cover what the
    // assets ask for. The same data can therefore give different totals with and without a
    // checkout.
    if (const std::filesystem::path src = DataCheckNames::SourcesBesideAssets(); !src.empty())
        for (DataCheckNames::Ask& ask : DataCheckNames::ScanSources(src)) asks.push_back(std::move(ask));
    for (auto [kind, asset] :
         {std::pair{DataCheckNames::Kind::Word, "Words"}, {DataCheckNames::Kind::Clip, "Clips"}}) {
        // A set, so a name asked for in three places counts once.
        std::set<std::string> names;
        for (const DataCheckNames::Ask& ask : asks)
            if (ask.kind == kind) names.insert(ask.name);
        DataCheck::Table t{asset, static_cast<int>(names.size()), {}, {}};
        // Both functions get the whole list of asks, words and clips together, not the set of
        // names built above.
        t.problems = kind == DataCheckNames::Kind::Word ? DataCheckNames::WordProblems(asks)
                                                        : DataCheckNames::ClipProblems(asks);
        // The second number counts problem lines, so it is only as free of repeats as the list it
        // comes from.
        t.summary =
            std::to_string(names.size()) + " named, " + std::to_string(t.problems.size()) + " missing";
        tables.push_back(std::move(t));
    }
    // Drops whatever these lookups logged, so a caller that takes problems next does not get them.
    engine::Debug::ClearCapture();
}

}  // namespace

// Whatever is not a plain Log entry counts as a problem, warnings included. The messages are
// copied out before the clear, and the plain entries are dropped for good.
std::vector<std::string> DataCheck::TakeProblems() {
    std::vector<std::string> out;
    for (const engine::LogEntry& e : engine::Debug::Captured())
        if (e.type != engine::LogType::Log) out.push_back(e.message);
    engine::Debug::ClearCapture();
    return out;
}

// Lists one folder without going into subfolders. The result is the folder text plus the file name
// without its extension, so the folder must end in a slash: "Config/Skills/" and Abc.json give
// "Config/Skills/Abc".
std::vector<std::string> DataCheck::Family(const std::string& folder, const std::string& prefix) {
    std::vector<std::string> out;
    std::error_code ec;
    std::filesystem::path dir = std::filesystem::path(engine::Runtime::Current().AssetsRoot()) / folder;
    // With the error code, opening a folder that does not exist gives an empty range instead of an
    // exception, so such a family comes back empty.
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::string stem = entry.path().stem().string();
        if (stem.starts_with(prefix)) out.push_back(folder + stem);
    }
    // Directory order is unspecified; sorting keeps the report the same from one machine to the
    // next.
    std::sort(out.begin(), out.end());
    return out;
}

// Has to be called before Run to take effect. Added checks run in the order they were added.
void DataCheck::AddCheck(Checker check) {
    DataCheckAdded().push_back(std::move(check));
}

// Registrars are stored here and called by CheckPictures, so they matter to a run of the full
// scope and not to a narrower one.
void DataCheck::AddComponents(std::function<void()> registerComponents) {
    DataCheckComponents().push_back(std::move(registerComponents));
}

// Starts a new list on each call. CheckHeld stays ahead of CheckIndexing so that the latter finds
// the tables its messages name.
std::vector<DataCheck::Table> DataCheck::Run(Scope scope) {
    Tables tables;
    CheckHeld(tables);
    CheckIndexing(tables);
    CheckMissionTable(tables);
    CheckExpeditionRewards(tables);
    CheckPlotTable(tables);
    CheckDevelopmentEffect(tables);
    CheckRecords(tables);
    CheckColumnTables(tables);
    // An added check gets the list itself, after the built-in tables, so it can read or extend
    // earlier entries as well as push its own.
    for (const Checker& check : DataCheckAdded()) check(tables);
    // Kept to the full scope, since these two go beyond the tables to templates, pictures, words
    // and clips.
    if (scope == Scope::Everything) {
        CheckPictures(tables);
        CheckNames(tables);
    }
    return tables;
}

// Returns 0 when no table has a problem and 1 otherwise, in the manner of a process exit status.
int DataCheck::Print(std::ostream& out, Scope scope) {
    std::vector<Table> tables = Run(scope);
    std::vector<std::string> failed;
    for (const Table& t : tables) {
        // A table with 12 rows and one problem prints as its path, then ": 12 rows FAILED", with
        // the problem indented on the next line.
        out << t.asset << ": " << (t.summary.empty() ? std::to_string(t.rows) + " rows" : t.summary)
            << (t.problems.empty() ? "" : " FAILED") << "\n";
        for (const std::string& p : t.problems) out << "    " << p << "\n";
        if (!t.problems.empty()) failed.push_back(t.asset);
    }
    if (failed.empty()) {
        out << "check-data: " << tables.size() << " tables OK\n";
        return 0;
    }
    // Names the failed tables once more at the end, so a long report can be judged from its last
    // line.
    out << "check-data: failed:";
    for (const std::string& f : failed) out << " " << f;
    out << "\n";
    return 1;
}
