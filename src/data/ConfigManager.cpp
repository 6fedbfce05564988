/*
 * Awake fetches the held design assets and publishes the instance; LoadData then builds lookup
 * maps over them, so it relies on Awake having run or on the fields being assigned. The maps hold
 * pointers or row positions into the assets' own vectors, which must therefore not be resized or
 * reordered once indexed. Milestone lookups answer from these indexes up to the last authored
 * level and compute rows beyond it from the level alone, so a repeated request gives equal values.
 * Research past the authored list is rolled at random instead, so it is kept in GameManager's
 * cache and handed to the player data for saving.
 */
#include "data/ConfigManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/GameUtils.h"
#include "data/CSVUtils.h"
#include "data/DataInvariant.h"
#include "data/ExcelUtils.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/base/Debug.h"
#include "engine/base/NetFormat.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"

namespace {

// A Ref, so the instance reads null once its runtime is gone (a torn-down world runs no hooks).
engine::Ref<ConfigManager> instance;

// Industry 1 gains a generated milestone every 150 levels past its table, the others every 300.
int GeneratedStep(int industry) {
    return industry == 1 ? 150 : 300;
}

// Fills a field from its path just when it is null, so an asset assigned before waking is kept.
// After a failed load the field stays null, which is why LoadData tests the assets before using
// them.
template <class T>
std::shared_ptr<T> LoadIfUnset(std::shared_ptr<T>& field, const char* path) {
    if (!field) field = engine::Resources::Load<T>(path);
    return field;
}

// Indexes `rows` by key, the first row of a key winning; later repeats are reported.
template <class Map, class Row, class KeyOf>
void IndexUnique(Map& map, const std::vector<Row>& rows, KeyOf key, const char* asset, const char* what) {
    // Clearing first lets the same map be indexed again when LoadData reruns. The stored values
    // are addresses of elements of `rows`, so the map is valid only while that vector keeps its
    // storage.
    map.clear();
    for (size_t i = 0; i < rows.size(); ++i)
        if (!map.emplace(key(rows[i]), &rows[i]).second)
            DataInvariant::Broken(asset, static_cast<int>(i), what);
}

}  // namespace

// Entry 0 belongs to the tenth generated step, not the first: the first row past the table of
// industry 4 takes entry 1, which is 16. GETObjectLevelAdd reads this with at(), so an industry
// that has a milestone table but no row here would throw.
const std::map<int, std::array<int, 10>> ConfigManager::objectAddition = {
    {1, {9999999, 70, 70, 130, 120, 115, 105, 95, 90, 80}},
    {2, {5, 4, 4, 5, 5, 5, 4, 4, 5, 5}},
    {3, {20, 20, 20, 20, 20, 20, 20, 20, 20, 20}},
    {4, {17, 16, 16, 16, 16, 17, 16, 16, 16, 17}},
    {5, {14, 13, 13, 13, 13, 14, 13, 13, 13, 13}},
    {6, {11, 10, 10, 10, 10, 11, 10, 11, 11, 11}},
    {7, {9, 8, 9, 9, 9, 9, 9, 9, 9, 9}},
    {8, {8, 7, 7, 7, 7, 8, 7, 7, 7, 8}},
    {9, {6, 5, 6, 6, 6, 6, 6, 6, 6, 6}},
    {10, {5, 4, 5, 5, 5, 5, 5, 5, 5, 5}},
};

ConfigManager* ConfigManager::Instance() {
    return instance.get();
}

// A live instance answers with its own field even if that is null; the asset is loaded directly
// only when no instance exists, so settings can be read before the component wakes.
std::shared_ptr<::Config> ConfigManager::GetConfig() {
    if (ConfigManager* live = instance.get()) return live->Config;
    return engine::Resources::Load<::Config>(::Config::AssetPath);
}

// The latest component to wake becomes the instance. The object is kept across scene changes
// because the tables and the pointers into them are used for the whole game.
void ConfigManager::Awake() {
    instance = this;
    engine::Object::DontDestroyOnLoad(gameObject());
    LoadHeldAssets();
}

void ConfigManager::OnDestroy() {
    // Only the current holder clears the reference, so an older component destroyed after a newer
    // one woke does not take the newer one away.
    if (instance.get() == this) instance.reset();
}

void ConfigManager::LoadHeldAssets() {
    LoadIfUnset(Config, ::Config::AssetPath);
    LoadIfUnset(skillConfig, SkillConfig::AssetPath);
    LoadIfUnset(battleConfig, BattleConfig_AssetItem::AssetPath);
    LoadIfUnset(cardConfig, CardConfig::AssetPath);
    LoadIfUnset(mealConfig, MealConfig::AssetPath);
    LoadIfUnset(expeditionConfig, ExpeditionConfig::AssetPath);
    LoadIfUnset(ShoppingConfig, ::ShoppingConfig::AssetPath);
    LoadIfUnset(tfConfig, TFConfig::AssetPath);
    LoadIfUnset(ObjectConfig, ::ObjectConfig::AssetPath);
    LoadIfUnset(DevelopConfig, ::DevelopConfig::AssetPath);
    LoadIfUnset(SuperCardConfig, ::SuperCardConfig::AssetPath);
    LoadIfUnset(linkageConfig, LinkageConfig::AssetPath);
    LoadIfUnset(militaryPowerConfig, MilitaryPowerConfig::AssetPath);
    LoadIfUnset(AvatarFrameConfig, ::AvatarFrameConfig::AssetPath);
}

void ConfigManager::LoadData(std::function<void()> OnLoadFinish) {
    // The block runs again after loadFinish is cleared, so the index steps empty their maps before
    // filling them. The flag is set last, once everything has been initialised.
    if (!loadFinish) {
        IndexObjectConfig();
        IndexConfig();
        if (skillConfig) skillConfig->Init();
        ReadEpochConfig();
        if (battleConfig) battleConfig->Init();
        soldierConfig = engine::Resources::Load<SoldierConfig_AssetItem>(SoldierConfig_AssetItem::AssetPath);
        if (soldierConfig) soldierConfig->Init();
        dailyMissionConfig =
            engine::Resources::Load<DailyMissionConfig_AssetItem>(DailyMissionConfig_AssetItem::AssetPath);
        if (dailyMissionConfig) dailyMissionConfig->Init();
        if (cardConfig) cardConfig->Init();
        if (mealConfig) mealConfig->Init();
        if (tfConfig) tfConfig->Init();
        if (linkageConfig) linkageConfig->Init();
        // The catalogue the loading sequence downloaded replaces the built-in one.
        if (ShoppingConfig) ShoppingConfig->Init(Fennick::GameUtils::Instance()->strProductConfig);
        if (DevelopConfig && DevelopConfig->Intensifies.empty())
            DataInvariant::Broken(::DevelopConfig::AssetPath, "the research list is empty");
        loadFinish = true;
    }
    // The callback runs synchronously, before LoadData returns, and after the tables are ready.
    if (OnLoadFinish) OnLoadFinish();
}

void ConfigManager::IndexObjectConfig() {
    industryLevelAdd.clear();
    industryLevelRows_.clear();
    AllLevelUps.clear();
    Evolves.clear();
    if (!ObjectConfig) {
        engine::Debug::LogError(std::string(::ObjectConfig::AssetPath) + ": not loaded");
        return;
    }
    // The aliasing pointer refers to the list inside the asset but shares ownership of the asset
    // itself, so the list cannot dangle while ObjectCaps is held, and no copy is made.
    ObjectCaps = std::shared_ptr<std::vector<ObjectCap>>(ObjectConfig, &ObjectConfig->ObjectCaps);
    for (int n = 1; n <= ::ObjectConfig::IndustryCount; ++n) {
        const std::vector<ObjectLevelAdd>& rows = *ObjectConfig->LevelAdds(n);
        std::vector<int>& levels = industryLevelAdd[n];
        std::vector<size_t>& positions = industryLevelRows_[n];
        for (size_t i = 0; i < rows.size(); ++i) {
            // Keeps the levels strictly ascending, which lets levels.back() serve as the table's
            // end and the following entry as the next milestone. With proLevel 10, 25, 25, 50 the
            // second 25 is dropped, giving levels 10, 25, 50 and positions 0, 1, 3; the positions
            // are needed because a dropped row makes the two numberings differ.
            if (!levels.empty() && rows[i].proLevel <= levels.back()) {
                DataInvariant::Broken(::ObjectConfig::AssetPath, static_cast<int>(i),
                                      "ObjectLevelAdd_" + std::to_string(n) + " proLevel " +
                                          std::to_string(rows[i].proLevel) + " is not above " +
                                          std::to_string(levels.back()));
                continue;
            }
            levels.push_back(rows[i].proLevel);
            positions.push_back(i);
        }
    }
    const std::vector<AllLevelUp>& all = ObjectConfig->AllLevelUps;
    // Starting at the smallest int lets nearly any first level pass the "above the last" test. A
    // rejected row leaves `last` unchanged, so later rows are compared with the last accepted one.
    int last = std::numeric_limits<int>::min();
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i].level <= last) {
            DataInvariant::Broken(::ObjectConfig::AssetPath, static_cast<int>(i),
                                  "AllLevelUps level " + std::to_string(all[i].level) + " is not above " +
                                      std::to_string(last));
            continue;
        }
        last = all[i].level;
        AllLevelUps[all[i].level] = static_cast<int>(i);
    }
    IndexUnique(
        Evolves, ObjectConfig->Evolves, [](const ProjectEvolve& e) { return e.epochId; },
        ::ObjectConfig::AssetPath, "Evolves epochId repeated");
}

void ConfigManager::IndexConfig() {
    ArenaStores.clear();
    RankConfigs.clear();
    if (!Config) {
        engine::Debug::LogError(std::string(::Config::AssetPath) + ": not loaded");
        return;
    }
    StageRewards = std::shared_ptr<std::vector<StageReward>>(Config, &Config->StageRewards);
    IndexUnique(
        ArenaStores, Config->Stores, [](const ArenaStore& s) { return s.id; }, ::Config::AssetPath,
        "Stores id repeated");
    IndexUnique(
        RankConfigs, Config->RankConfigs, [](const ArenaRankConfig& r) { return r.rank; },
        ::Config::AssetPath, "RankConfigs rank repeated");
}

void ConfigManager::ReadEpochConfig() {
    // A filled list is kept when LoadData reruns; reading again would append every epoch a second
    // time.
    if (!epochConfig.empty()) return;
    auto text = engine::Resources::Load<engine::TextAsset>(EpochPath);
    if (!text) {
        DataInvariant::Broken(EpochPath, "the epoch list is missing");
        return;
    }
    auto rows = CSVUtils::ParseText(text->text(), 2);
    for (size_t i = 0; i < rows.size(); ++i) {
        int64_t population = 0;
        // The length test comes first so that a short row is never read at column 1. The number is
        // parsed as 64 bits and checked against the int range, which makes the cast below exact.
        if (rows[i].size() < 2 || !engine::NetFormat::TryParseInt(rows[i][1], population) ||
            population < std::numeric_limits<int>::min() || population > std::numeric_limits<int>::max()) {
            DataInvariant::Broken(EpochPath, static_cast<int>(i), "the population is not a whole number");
            continue;
        }
        epochConfig.push_back({rows[i][0], static_cast<int>(population)});
    }
}

int ConfigManager::GetSoldierInCellCount(SoldierGroupType type) const {
    const SoldierInCellCount* config = GetSoldierInCellConfig(type);
    return config ? config->countInCell : 0;
}

// Null means either no battle asset or no entry for the type, and GetSoldierInCellCount turns both
// into 0. The pointer is owned elsewhere and must not be deleted.
const SoldierInCellCount* ConfigManager::GetSoldierInCellConfig(SoldierGroupType type) const {
    if (!battleConfig) return nullptr;
    auto it = battleConfig->soldierInCellCountMap.find(type);
    return it == battleConfig->soldierInCellCountMap.end() ? nullptr : it->second;
}

// A failed load is left out of the map, so the next call for that type tries the asset again.
std::shared_ptr<HeroConfig> ConfigManager::GetHeroConfig(SoldierType type) {
    if (auto it = heroConfigMaps.find(type); it != heroConfigMaps.end()) return it->second;
    auto config = engine::Resources::Load<HeroConfig>("Config/Skills/" + EnumExtension::GetName(type));
    if (config) heroConfigMaps[type] = config;
    return config;
}

std::shared_ptr<WorldBossConfig> ConfigManager::GetWorldBossConfig(SoldierType type) {
    if (auto it = worldBossConfigMaps.find(type); it != worldBossConfigMaps.end()) return it->second;
    auto config =
        engine::Resources::Load<WorldBossConfig>(WorldBossConfig::Folder + EnumExtension::GetName(type));
    if (config) worldBossConfigMaps[type] = config;
    return config;
}

// Past the table a row exists only at whole steps from the last authored level. If industry 2 ends
// at 1000, level 1600 is 600 beyond, two steps of 300, so k is 2: an intensify row for industry 2
// with amount 4. Level 1700 is off the grid and gives null.
std::shared_ptr<ObjectLevelAdd> ConfigManager::GETObjectLevelAdd(int id, int level) {
    auto list = industryLevelAdd.find(id);
    if (list == industryLevelAdd.end()) return nullptr;
    int max = getObjectMaxConfigLevel(id);
    if (level <= max) {
        const std::vector<int>& levels = list->second;
        auto at = std::find(levels.begin(), levels.end(), level);
        if (at == levels.end()) return nullptr;
        size_t row = industryLevelRows_[id][static_cast<size_t>(at - levels.begin())];
        // This row is the table's own element, shared with every caller, while the generated one
        // below is a new object on each call.
        return std::shared_ptr<ObjectLevelAdd>(ObjectConfig, &(*ObjectConfig->LevelAdds(id))[row]);
    }
    // Widened before subtracting, so the distance is computed without int overflow.
    int64_t d = static_cast<int64_t>(level) - max;
    int step = GeneratedStep(id);
    if (d % step != 0) return nullptr;
    // k runs 1 to 9 and then 0, so a levelUp row comes at every fifth generated step.
    size_t k = static_cast<size_t>((d / step) % 10);
    auto row = std::make_shared<ObjectLevelAdd>();
    row->proLevel = level;
    row->proAddLable = (k == 0 || k == 5) ? AddLable::levelUp : AddLable::intensify;
    row->proAddType = id == 1 ? oneTargetObject[k] : id;
    row->proAddNum = std::to_string(objectAddition.at(id)[k]);
    return row;
}

// Relies on the ascending order kept by IndexObjectConfig. The 0 of an absent or empty table is
// not cached, so asking before LoadData does not fix 0 as the answer.
int ConfigManager::getObjectMaxConfigLevel(int id) {
    if (auto it = objectMaxConfig.find(id); it != objectMaxConfig.end()) return it->second;
    auto list = industryLevelAdd.find(id);
    if (list == industryLevelAdd.end() || list->second.empty()) return 0;
    return objectMaxConfig[id] = list->second.back();
}

int ConfigManager::getNextLevel(int id, int unlock) {
    int max = getObjectMaxConfigLevel(id);
    auto list = industryLevelAdd.find(id);
    if (unlock < max && list != industryLevelAdd.end() && !list->second.empty()) {
        const std::vector<int>& levels = list->second;
        auto at = std::find(levels.begin(), levels.end(), unlock);
        // at + 1 is always a valid entry here, because unlock is below the last level and so
        // cannot match it. With levels 10, 25, 50, unlock 25 gives 50, and unlock 0, which matches
        // nothing, gives the first level, 10.
        return at == levels.end() ? levels.front() : *(at + 1);
    }
    return unlock + GeneratedStep(id);
}

std::shared_ptr<ObjectLevelAdd> ConfigManager::GETNextObjectLevelUp(int id, int unlock) {
    return GETObjectLevelAdd(id, getNextLevel(id, unlock));
}

std::shared_ptr<ObjectLevelAdd> ConfigManager::GETNextAdvanceObject(int id, int unlock) {
    // A missing row (an industry without a table, a level off the generated grid) would never
    // turn into a levelUp row, so the walk stops there.
    std::shared_ptr<ObjectLevelAdd> row = GETNextObjectLevelUp(id, unlock);
    // The walk ends within five generated rows. For industry 2 ending at 1000 and unlock 1000, it
    // passes 1300, 1600, 1900 and 2200 and returns 2500, where k is 5.
    while (row && row->proAddLable != AddLable::levelUp) {
        unlock = getNextLevel(id, unlock);
        row = GETNextObjectLevelUp(id, unlock);
    }
    return row;
}

std::shared_ptr<AllLevelUp> ConfigManager::GETAllLevelUp(int level) const {
    if (level <= AllLevelUpTableEnd) {
        auto it = AllLevelUps.find(level);
        if (it == AllLevelUps.end() || !ObjectConfig) return nullptr;
        return std::shared_ptr<AllLevelUp>(ObjectConfig,
                                           &ObjectConfig->AllLevelUps[static_cast<size_t>(it->second)]);
    }
    if (level % 200 != 0) return nullptr;
    auto row = std::make_shared<AllLevelUp>();
    row->level = level;
    row->targetIndustry = 0;
    // The smallest level to get here is 50200, and 50200 / 200 is 251, so the index starts at 0
    // and is never negative. Level 50800 gives 254 - 251 = 3, hence 4.0.
    row->addNum = allLevelUpAddition[static_cast<size_t>((level / 200 - 251) % 4)];
    return row;
}

std::shared_ptr<Intensify> ConfigManager::getIntensifyById(int id) {
    // Ids stop short of the top of the range, so that a block's ids never overflow.
    if (id < 1 || id > std::numeric_limits<int>::max() - 16) return nullptr;
    // Authored entries are found by position, not by their id field: id 1 is the first element.
    // Generated ids therefore begin at n + 1.
    int n = DevelopConfig ? static_cast<int>(DevelopConfig->Intensifies.size()) : 0;
    if (id <= n)
        return std::shared_ptr<Intensify>(DevelopConfig,
                                          &DevelopConfig->Intensifies[static_cast<size_t>(id - 1)]);
    GameManager* gm = GameManager::Instance();
    if (!gm) {
        engine::Debug::LogError("getIntensifyById: no game root to keep generated research " +
                                std::to_string(id));
        return nullptr;
    }
    // The cache is created on the first request for generated research; GenerateIntensifyBlock
    // dereferences it without a test and depends on this line.
    if (!gm->CacheIntensifies) gm->CacheIntensifies.emplace();
    if (auto it = gm->CacheIntensifies->find(id); it != gm->CacheIntensifies->end()) return it->second;
    return GenerateIntensifyBlock(id);
}

// Must be called through getIntensifyById, which ensures a game root, an existing cache and an id
// above the authored count. The rolls make the result unrepeatable, so an id is generated only
// when the cache lacks it.
std::shared_ptr<Intensify> ConfigManager::GenerateIntensifyBlock(int id) {
    GameManager* gm = GameManager::Instance();
    auto& cache = *gm->CacheIntensifies;
    static const std::vector<Intensify> none;
    const std::vector<Intensify>& authored = DevelopConfig ? DevelopConfig->Intensifies : none;
    int n = static_cast<int>(authored.size());

    int a = engine::Random::Range(0, 120);
    int v = engine::Random::Range(1, 11);

    // The block starts past every entry already generated (an eleven-entry block reaches into the
    // next block's first id), but never past the asked id; entries already cached are kept.
    int key = id % 10 == 0 ? id : id / 10 * 10 + 1;
    // The cache is ordered by id, so rbegin is the highest one. If it ends at 41 and 42 is asked,
    // the block runs from 42 to 51 instead of starting at 41.
    if (!cache.empty()) key = std::max(key, cache.rbegin()->first + 1);
    key = std::min(key, id);

    int g = gm->PlayerData ? gm->PlayerData->formulaGenerationCount : 0;
    int lastSquare = authored.empty() ? 0 : authored.back().square;
    // Each full ten ids past the authored list adds 5, except that the g counted generations add 2
    // each. With n = 100, lastSquare = 30 and id = 111, g = 0 gives 35 and g = 1 gives 32.
    int square = lastSquare + 5 * ((id - n - 1) / 10 - g) + 2 * g;
    double cost = 10.0 * v;

    // Captures by reference, so each entry takes the value `square` has at the time of the call.
    // emplace leaves an id that is already cached untouched.
    auto store = [&](int entryId, int object, IntensifyType type, std::string num, double entryCost) {
        auto entry = std::make_shared<Intensify>();
        entry->id = entryId;
        entry->intensifyObject = object;
        entry->intensifyType = type;
        entry->intensifyNum = std::move(num);
        entry->intensifyCost = entryCost;
        entry->square = square;
        cache.emplace(entryId, std::move(entry));
    };

    IntensifyType type = IntensifyType::levelUpReduce;
    std::string amount = "0.99";
    // The extra entry has object 0 and the lower square; the ten that follow are raised by 5. The
    // cost is not raised, so the extra entry and the first of the ten cost the same.
    if (a >= 100 && a <= 109) {
        store(key, 0, IntensifyType::product, std::to_string(engine::Random::Range(10, 21)), cost);
        ++key;
        square += 5;
    }
    if (a <= 109) {
        type = IntensifyType::product;
        amount = std::to_string(engine::Random::Range(6, 11));
    }
    // All ten entries share one type and amount, and only the cost climbs. With v = 3, object 10
    // costs 30, object 9 costs 40 and object 1 costs 120.
    for (int object = 10; object >= 1; --object) {
        store(key, object, type, amount, cost);
        ++key;
        cost += 10;
    }

    // Saving matters because the values were rolled: a block lost on restart would come back with
    // different amounts and costs under the same ids.
    if (gm->PlayerData) {
        gm->PlayerData->doBeforeSave();
        gm->PlayerData->SetDirty();
    }
    auto it = cache.find(id);
    return it == cache.end() ? nullptr : it->second;
}

// The new list is built apart and replaces the old one whole, so a sheet with no filled cells in
// column 2 empties the suffixes. Blank cells close up: with rows 2 and 4 filled and row 3 blank,
// row 4 becomes entry 1, the suffix from 10^6 to below 10^9.
void ConfigManager::makeUnit(const std::string& excel, ::Config& config) {
    auto sheet = ExcelUtils::Instance()->LoadWorksheet(excel, "unit");
    if (!sheet) return;
    std::vector<std::string> units;
    for (int r = 2; r <= sheet->LastRow(); ++r)
        if (sheet->HasValue(r, 2)) units.push_back(sheet->Cell(r, 2));
    config.moneyUnit = std::move(units);
}
