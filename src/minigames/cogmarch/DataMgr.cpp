#include "minigames/cogmarch/DataMgr.h"

#include <algorithm>
#include <string>
#include <utility>

#include "boot/AssetsLoaderMgr.h"
#include "core/CustomFennickUtil.h"
#include "core/LogMgr.h"
#include "engine/base/JsonReflect.h"
#include "engine/base/NetFormat.h"
#include "engine/core/TextAsset.h"
#include "minigames/cogmarch/CogmarchDataManager.h"

namespace MiniGame::Cogmarch {

namespace {

using Json = nlohmann::ordered_json;

// The integer of a generic value, or none.
std::optional<long long> DataMgrInt(const Json& object, const char* key) {
    if (!object.is_object()) return std::nullopt;
    auto it = object.find(key);
    if (it == object.end()) return std::nullopt;
    if (it->is_number_integer() || it->is_number_unsigned()) return it->get<long long>();
    if (it->is_number_float()) return static_cast<long long>(it->get<double>());
    return std::nullopt;
}

bool DataMgrIsObjectList(const Json& json) {
    return json.is_array() &&
           std::all_of(json.begin(), json.end(), [](const Json& e) { return e.is_object(); });
}

}  // namespace

bool CopyLevelConfig::ContainsKey(std::string_view key) const {
    Fennick::LogMgr::LogNormal("CopyLevelConfig=" + std::string(key));
    return true;
}

void DataMgr::Preload(std::function<void()> cb) {
    AssetsLoaderMgr::Instance()->LoadAssetAsync<engine::TextAsset>(
        kSoldierAddress, [cb = std::move(cb)](std::shared_ptr<engine::TextAsset> text) {
            DataMgr* self = Instance();
            std::optional<Json> json;
            if (text) json = Fennick::CustomFennickUtil::ToObject(text->text());
            std::vector<SoldierCfg> rows;
            if (!json || !json->is_array() || !engine::json::Read(*json, rows, "SoldierCfg")) {
                Fennick::LogMgr::LogError(std::string("DataMgr Preload: no soldier table at ") +
                                          kSoldierAddress);
                self->SetTable("SoldierCfg", Json::array(), true);
            } else {
                Fennick::LogMgr::LogNormal("SoldierCfg Count= " + std::to_string(rows.size()));
                self->SetTable("SoldierCfg", std::move(*json), true);
            }
            if (cb) cb();
        });
}

void DataMgr::SetTable(const std::string& name, Json json, bool typed) {
    data[name] = Table{std::move(json), typed};
    if (name == "SoldierCfg") RefreshSoldiers();
}

void DataMgr::RefreshSoldiers() {
    auto rows = std::make_shared<std::vector<SoldierCfg>>();
    auto it = data.find("SoldierCfg");
    if (it != data.end() && it->second.json.is_array())
        engine::json::Read(it->second.json, *rows, "SoldierCfg");
    _soldiers = std::move(rows);
}

void DataMgr::ReloadConfig(const std::string& configType, std::function<void(bool ok)> cb) {
    if (configType == "A" || configType == "C") {
        if (cb) cb(true);
        return;
    }
    CogmarchDataManager::Instance()->ReloadConfig(configType, [cb = std::move(cb)](bool ok) {
        if (ok) Instance()->OrderCfgs();
        if (cb) cb(ok);
    });
}

void DataMgr::OrderCfgs() {
    for (const auto& [name, table] : CogmarchDataManager::Instance()->Data()) {
        auto it = data.find(name);
        if (it == data.end()) continue;
        it->second = Table{table.json, table.typed};
        if (name == "SoldierCfg") RefreshSoldiers();
    }
    for (auto& [name, table] : data) {
        if (name == "TextCfg" || table.typed || !DataMgrIsObjectList(table.json)) continue;
        std::vector<Json> rows(table.json.begin(), table.json.end());
        std::stable_sort(rows.begin(), rows.end(), [](const Json& a, const Json& b) {
            return DataMgrInt(a, "id").value_or(0) < DataMgrInt(b, "id").value_or(0);
        });
        table.json = Json(rows);
    }
}

const Json* DataMgr::At(std::string_view table, int position) const {
    auto it = data.find(std::string(table));
    if (it == data.end() || !it->second.json.is_array()) return nullptr;
    if (position < 1 || static_cast<size_t>(position) > it->second.json.size()) return nullptr;
    return &it->second.json[static_cast<size_t>(position - 1)];
}

std::optional<std::string> DataMgr::GetParamsCfgById(int id) const {
    const Json* row = At("paramsCfg", id);
    if (!row || !row->is_object() || !row->contains("value")) return std::nullopt;
    const Json& v = (*row)["value"];
    return v.is_string() ? v.get<std::string>() : Fennick::CustomFennickUtil::ToJson(v);
}

int DataMgr::GetLevelMax() const {
    auto it = data.find("LevelCfg");
    if (it == data.end() || !it->second.json.is_array() || it->second.json.empty()) return 10;
    return static_cast<int>(it->second.json.size());
}

std::shared_ptr<const SoldierCfg> DataMgr::GetSoldierCfgById(int id) const {
    if (!_soldiers) return nullptr;
    for (const SoldierCfg& s : *_soldiers)
        if (s.id == id) return std::shared_ptr<const SoldierCfg>(_soldiers, &s);
    return nullptr;
}

std::optional<BossConfig> DataMgr::GetBossCfgById(int id) const {
    if (!At("BossCfg", id)) return std::nullopt;
    return BossConfig{};
}

std::shared_ptr<const std::vector<Json>> DataMgr::GetSoldierById(int type, int subType) {
    Fennick::LogMgr::LogNormal("GetSoldierById 未配置");
    int folded = type % 3;
    if (folded == 0) folded = 3;
    const std::string key = std::to_string(folded) + "-" + std::to_string(subType);
    if (auto cached = mapList.find(key); cached != mapList.end()) return cached->second;
    auto it = data.find(engine::NetFormat::Format("Soldier{0}Cfg", folded));
    if (it == data.end() || !it->second.json.is_array()) return nullptr;
    auto list = std::make_shared<std::vector<Json>>();
    for (const Json& row : it->second.json)
        if (DataMgrInt(row, "type") == subType) list->push_back(row);
    std::stable_sort(list->begin(), list->end(), [](const Json& a, const Json& b) {
        return DataMgrInt(a, "level").value_or(0) < DataMgrInt(b, "level").value_or(0);
    });
    mapList[key] = list;
    return list;
}

std::shared_ptr<CopyLevelConfig> DataMgr::GetLevelCfgById(int id) const {
    Fennick::LogMgr::LogNormal("关卡测试数据");
    auto level = CogmarchDataManager::Instance()->GetLevelConfig(id);
    if (!level) return nullptr;
    return std::make_shared<CopyLevelConfig>(*level);
}

std::optional<TaskConfig> DataMgr::GetTaskCfgById(int id) const {
    const Json* row = At("TaskCfg", id);
    TaskConfig task;
    if (!row || !engine::json::Read(*row, task, "TaskCfg")) return std::nullopt;
    return task;
}

std::optional<MissionConfig> DataMgr::GetStoryMissionCfgById(int missionId) const {
    if (missionId <= 0) return std::nullopt;
    const Json* row = At("StoryMissionCfg", missionId);
    if (!row) return std::nullopt;
    MissionConfig mission;
    if (engine::JsonResult r = engine::json::Read(*row, mission, "StoryMissionCfg"); !r) {
        Fennick::LogMgr::LogError(
            engine::NetFormat::Format("获取剧情任务配置失败，ID:{0}，错误:{1}", missionId, r.error));
        return std::nullopt;
    }
    return mission;
}

std::optional<CopyLevelConfig> DataMgr::GetCopyLevelCfgId(int levelId) const {
    const Json* row = At("CopyLevelCfg", levelId);
    if (!row) return std::nullopt;
    CopyLevelConfig level;
    if (!engine::json::Read(*row, level, "CopyLevelCfg")) return std::nullopt;
    return level;
}

std::optional<CardsConfig> DataMgr::GetCardsCfg(int cardId) const {
    // The card rows carry no id: only the first row answers, for id 0.
    const Json* row = At("CardsCfg", 1);
    if (!row || cardId != 0) return std::nullopt;
    CardsConfig card;
    if (row->is_object() && row->contains("influence") && (*row)["influence"].is_string())
        card.influence = (*row)["influence"].get<std::string>();
    return card;
}

int DataMgr::GetPayPointCfg(int pointId) const {
    auto it = data.find("PayPointCfg");
    if (it == data.end() || !it->second.json.is_array()) return 0;
    for (const Json& row : it->second.json) {
        if (DataMgrInt(row, "id") != pointId) continue;
        if (auto v = DataMgrInt(row, "value")) return static_cast<int>(*v);
    }
    return 0;
}

std::optional<Json> DataMgr::GetConfigByPrimaryKey(const std::vector<Json>* list, const Json& keyValue,
                                                   std::string_view keyName) {
    if (!list || keyValue.is_null()) return std::nullopt;
    for (const Json& row : *list) {
        if (!row.is_object()) continue;
        auto it = row.find(std::string(keyName));
        if (it != row.end() && *it == keyValue) return row;
    }
    return std::nullopt;
}

int DataMgr::AdjustAgeValue(int age) {
    int folded = age % 10;
    return folded == 0 ? 10 : folded;
}

int DataMgr::GetBaseByAgeMax(int age) const {
    auto it = data.find("base" + std::to_string(AdjustAgeValue(age)));
    if (it == data.end() || !it->second.json.is_array()) return 10;
    return static_cast<int>(it->second.json.size());
}

int DataMgr::GetDiamondByAgeMax(int age) const {
    auto it = data.find(engine::NetFormat::Format("diamond{0}", AdjustAgeValue(age)));
    if (it == data.end() || !it->second.json.is_array()) return 0;
    return static_cast<int>(it->second.json.size());
}

std::shared_ptr<const BaseConfig> DataMgr::GetBaseByAge(int ageNum, int baseLevel) const {
    return CogmarchDataManager::Instance()->GetBaseConfig(ageNum, baseLevel);
}

int DataMgr::GetCoinByAgeMax(int) const {
    Fennick::LogMgr::LogNormal("获取对应年龄的硬币数据");
    return 10;
}

}  // namespace MiniGame::Cogmarch
