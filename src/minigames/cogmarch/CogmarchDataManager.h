// The Cogmarch design tables: loaded one file after another when the Cogmarch scene starts,
// merged from built-in configuration texts later, and read through lookups that answer a
// fallback where a table is missing.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/LogMgr.h"
#include "core/Singleton.h"
#include "engine/base/NetFormat.h"
#include "minigames/cogmarch/CogmarchTables.h"

namespace MiniGame::Cogmarch {

// One table of the store: its JSON form and whether it was read as rows of a known type (the
// load chain's tables) or handed over as generic objects (a merge).
struct CogmarchTable {
    nlohmann::ordered_json json;
    bool typed = false;
};

class CogmarchDataManager : public Singleton<CogmarchDataManager> {
public:
    static constexpr const char* kFolder = "Assets/Bundles/NewConfig/MiniGame/Cogmarch/";
    static constexpr const char* kMergePrefix = "cogmarchcfgs/GameJsonCfg";

    using Done = std::function<void(bool ok)>;

    const std::map<std::string, CogmarchTable>& Data() const { return _data; }

    // The eight files in order; cb(false) as soon as one is missing or unreadable (logged with
    // its name), cb(true) once every file is stored.
    void LoadConfig(Done cb);
    // Merges the built-in text kMergePrefix + configName; cb(false) when there is none.
    void ReloadConfig(const std::string& configName, Done cb);
    // Each entry replaces or adds the table of its name.
    void MergeConfig(const std::map<std::string, nlohmann::ordered_json>& tables);

    std::shared_ptr<const LevelCfg> GetLevelConfig(int levelId) const;
    std::shared_ptr<const GearConfig> GetGearConfig(int gearId) const;
    std::shared_ptr<const GearConfig> GetGearCfg(int id) const { return GetGearConfig(id); }
    std::shared_ptr<const std::vector<GearConfig>> GetAllGearCfg() const { return _gears; }
    float GetAngleSpeed(int enumValue) const;
    std::shared_ptr<const std::vector<AgeLockSpendConfig>> GetAgeLockSpendConfigs() const {
        return _ageLocks;
    }
    std::shared_ptr<const SoldierLevelConfig> GetSoldierAgeLevelConfig(int age, int level) const;
    int GetSoldierAgeLevelMax(int age) const;
    std::shared_ptr<const EnemyCfg> GetSoldierConfigById(int soldierId) const;
    std::shared_ptr<const ExpLevelConfig> GetExpLevelConfig(int level) const;
    int GetUpgradeAgePrice() const;
    float GetParamConfigValue(int paramId, float defaultValue) const;
    std::vector<int> GetParamConfigArrValue(int paramId) const;
    int GetParamCfgValue(int paramType, int defaultValue) const;
    int GetSystemOpenCfg(int systemId) const;
    std::optional<nlohmann::ordered_json> GetSlotCfg() const { return std::nullopt; }
    std::shared_ptr<const BaseConfig> GetBaseConfig(int ageNum, int baseLevel) const;
    bool ShouldReadRemoteConfig() const { return false; }
    // A development hook: the test server's read address (returned), a log line, nothing sent.
    std::string LoadRemoteTestConfig(const std::string& dir, const std::string& fileName, Done cb);

    // The first row whose field named keyName equals keyValue; none, with its log line, for no
    // rows, no such field or no match.
    template <class Row, class V>
    static const Row* GetConfigByPrimaryKey(const std::vector<Row>* rows, const V& keyValue,
                                            std::string_view keyName);

private:
    void Store(const std::string& name, nlohmann::ordered_json json, bool typed);
    void RefreshTyped(const std::string& name);
    void LoadStep(size_t step, Done cb);
    bool ReadParameters(const nlohmann::ordered_json& json);

    std::map<std::string, CogmarchTable> _data;
    std::map<int, GameParameterCfg> _parameterDict;
    std::map<int, std::shared_ptr<const std::vector<BaseConfig>>> _baseDict;
    // Typed rows of the tables the lookups read; null when the table is missing or of another kind.
    std::shared_ptr<const std::vector<GearConfig>> _gears;
    std::shared_ptr<const std::vector<LevelCfg>> _levels;
    std::shared_ptr<const std::vector<EnemyCfg>> _enemies;
    std::shared_ptr<const std::vector<PointerCfg>> _pointers;
    std::shared_ptr<const std::vector<AgeLockSpendConfig>> _ageLocks;
    std::shared_ptr<const std::vector<SoldierLevelConfig>> _soldierLevels;
    std::shared_ptr<const std::vector<ExpLevelConfig>> _expLevels;
};

template <class Row, class V>
const Row* CogmarchDataManager::GetConfigByPrimaryKey(const std::vector<Row>* rows, const V& keyValue,
                                                      std::string_view keyName) {
    if (!rows || rows->empty()) {
        Fennick::LogMgr::LogWaring("配置表数据为空");
        return nullptr;
    }
    bool hasField = false;
    Row probe;
    probe.VisitFields([&](const char* name, auto&) { hasField = hasField || keyName == name; });
    if (!hasField) {
        Fennick::LogMgr::LogError("未找到字段: " + std::string(keyName) + " in " + Row::kTypeName);
        return nullptr;
    }
    for (const Row& row : *rows) {
        bool match = false;
        row.VisitFields([&](const char* name, const auto& field) {
            using F = std::remove_cvref_t<decltype(field)>;
            if constexpr (std::equality_comparable_with<F, V>)
                if (!match && keyName == name) match = field == keyValue;
        });
        if (match) return &row;
    }
    Fennick::LogMgr::LogWaring(
        engine::NetFormat::Format("未找到{0}配置，主键值: {1}", Row::kTypeName, keyValue));
    return nullptr;
}

}  // namespace MiniGame::Cogmarch
