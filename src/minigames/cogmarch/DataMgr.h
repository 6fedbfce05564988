// The Cogmarch mini-game's second table holder: the soldier table it loads itself, tables by
// name that a reload may bring, and lookups whose fixed answers stand in for tables nothing
// loads (a level cap of 10, no diamond drops).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "minigames/cogmarch/CogmarchEvents.h"
#include "minigames/cogmarch/CogmarchTables.h"

namespace MiniGame::Cogmarch {

struct DiamondConfig {
    float diamondLost = 0;  ///< drop chance per age and level
};

struct BossConfig {};

struct BossLevelConfig : LevelCfg {};

// A level as the game uses it: every field of the level row, then its own three.
struct CopyLevelConfig : LevelCfg {
    int luck = 0;
    int Skin = 0;       ///< the enemy base's look
    int FirstMeat = 0;  ///< positive: the starting food
    ENGINE_FIELDS_BASE(LevelCfg, luck, Skin, FirstMeat)

    CopyLevelConfig() = default;
    explicit CopyLevelConfig(const LevelCfg& level) : LevelCfg(level) {}
    // Every wave key counts as held.
    bool ContainsKey(std::string_view key) const;
};

struct NewCopyLevelConfig {};

struct AttributeConfig {
    int Level = 0;
    int Length = 0;
    float Value = 0;
    AttributeConfig operator[](int level) const { return AttributeConfig{level, 0, 0}; }
};

struct MedicineConfig {
    int time = 0;
    AttributeConfig data;
    const AttributeConfig& AttributeCfg() const { return data; }
};

enum class CogmarchTaskType {
    Task13 = 0,
    Task06 = 1,
    Task07 = 2,
    Task08 = 3,
    Task03 = 4,
    Task02 = 5,
    Task04 = 6,
    Task01 = 7
};

struct TaskConfig {
    int id = 0;
    CogmarchTaskType types = CogmarchTaskType::Task13;
    int luck = 0;   ///< diamond reward
    int param = 0;  ///< target
    int stage = 0;
    ENGINE_FIELDS(id, types, luck, param, stage)
};

// A story mission of the mini-game.
struct MissionConfig {
    int typeNum = 0;  ///< the real age that finishes the mission
    ENGINE_FIELDS(typeNum)
};

struct CardsConfig {
    std::string influence;
};

struct SystemOpenCfg {
    int value = 0;
    int id = 0;
};

enum class CogmarchParamsType {
    AddFoodNum = 0,
    GameFood = 1,
    OffLineOpen = 2,
    UnlockTimelineCondition = 3,
    AddValue = 4,
    AddValueAfter4Drug = 5,
};

// Sound names.
struct AudioId {
    static constexpr const char* fightBGM = "BGM_Battle";
    static constexpr const char* GearCrash = "UI_Gear1";
};

// Sent with "Loading" once a configuration reload has finished.
struct LoadingProcess {
    static constexpr const char* PlayerCfg = "PlayerCfg";
};

class DataMgr : public Singleton<DataMgr> {
public:
    using Json = nlohmann::ordered_json;
    static constexpr const char* kSoldierAddress =
        "Assets/Bundles/NewConfig/MiniGame/Cogmarch/SoldierCfg.json";

    // A table: rows of a known type, or generic objects.
    struct Table {
        Json json;
        bool typed = false;
    };

    std::map<std::string, Table> data;
    std::vector<std::string> bSheetNames;
    std::map<std::string, std::shared_ptr<const std::vector<Json>>> mapList;  ///< GetSoldierById's cache
    std::vector<MiniGame::Cogmarch::SystemOpenCfg> SystemOpenCfg;             ///< nothing here fills it

    // Loads the soldier table; cb runs in every case, after an empty table and an error line
    // when the file is missing or unreadable.
    void Preload(std::function<void()> cb);
    // "A" and "C" call back at once; any other type merges that configuration, then orders.
    void ReloadConfig(const std::string& configType, std::function<void(bool ok)> cb);
    void OrderCfgs();
    // Stores a table, as a load or a test does.
    void SetTable(const std::string& name, Json json, bool typed);

    std::optional<std::string> GetParamsCfgById(int id) const;
    std::optional<std::string> GetParamsCfgById(CogmarchParamsType type) const {
        return GetParamsCfgById(static_cast<int>(type));
    }
    int GetLevelMax() const;
    std::shared_ptr<const SoldierCfg> GetSoldierCfgById(int id) const;
    std::optional<BossConfig> GetBossCfgById(int id) const;
    std::shared_ptr<const std::vector<Json>> GetSoldierById(int type, int subType);
    std::shared_ptr<CopyLevelConfig> GetLevelCfgById(int id) const;
    std::optional<TaskConfig> GetTaskCfgById(int id) const;
    // None for an id of 0 or less, and (with a log line) for a row that cannot be read.
    std::optional<MissionConfig> GetStoryMissionCfgById(int missionId) const;
    std::optional<CopyLevelConfig> GetCopyLevelCfgId(int levelId) const;
    std::optional<CardsConfig> GetCardsCfg(int cardId) const;
    int GetPayPointCfg(int pointId) const;
    static std::optional<Json> GetConfigByPrimaryKey(const std::vector<Json>* list, const Json& keyValue,
                                                     std::string_view keyName);
    int GetBaseByAgeMax(int age) const;
    int GetDiamondByAgeMax(int age) const;
    std::shared_ptr<const BaseConfig> GetBaseByAge(int ageNum, int baseLevel) const;
    DataMgr* GetData() { return this; }
    // The age folded to 1–10: the remainder keeps the age's sign, and 0 reads as 10.
    static int AdjustAgeValue(int age);

    MedicineConfig GetMedicineCfg(int) const { return {}; }
    AgeLockSpendConfig GetAgeLockSpendCfgId(int) const { return {}; }
    NewCopyLevelConfig GetNewCopyLevelCfgById(int) const { return {}; }
    BossLevelConfig GetBossLevelCfgById(int) const { return {}; }
    FoodConfig GetFoodByAge(int, int) const { return {}; }
    DiamondConfig GetDiamondByAge(int, int) const { return {}; }  ///< so no diamonds drop
    int GetFoodByAgeMax(int) const { return 0; }
    int GetCoinByAgeMax(int age) const;
    int GetCardMaxConsumption(int) const { return 100; }
    int GetSkillMaxConsumption(int) const { return 100; }
    int GetCardConsumption(int, int) const { return 1; }
    int GetCardLevelUpPrice(int, int) const { return 1; }
    std::optional<std::vector<CardsConfig>> GetCardsCfgList() const { return std::nullopt; }
    std::optional<std::vector<Json>> GetSkillCfgList() const { return std::nullopt; }
    std::optional<Json> GetSkillConsumption(int) const { return std::nullopt; }
    std::optional<Json> GetSummonLevel(int) const { return std::nullopt; }
    template <class V>
    static V T(V value) {
        return value;
    }

private:
    // The generic object at 1-based position, or none.
    const Json* At(std::string_view table, int position) const;
    void RefreshSoldiers();

    std::shared_ptr<const std::vector<SoldierCfg>> _soldiers;
};

}  // namespace MiniGame::Cogmarch
