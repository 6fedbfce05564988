/*
 * Loads the Cogmarch tables one file after another, keeps them as JSON by name and, for known
 * names, also as typed row lists that most lookups search. LoadConfig walks the fixed chain, while
 * ReloadConfig reads one file holding several tables and replaces those it names. Both go through
 * Store, which keeps the JSON and the typed list in step. The numbered parameters and the bases
 * from the chain live in dictionaries of their own. Rows are handed out as shared pointers that
 * keep their list alive.
 */
#include "minigames/cogmarch/CogmarchDataManager.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <system_error>
#include <utility>

#include "boot/AssetsLoaderMgr.h"
#include "core/CustomFennickUtil.h"
#include "engine/base/AssetPath.h"
#include "engine/base/JsonReflect.h"
#include "engine/core/Resources.h"
#include "engine/core/TextAsset.h"
#include "minigames/cogmarch/player/PlayerMgr.h"

namespace MiniGame::Cogmarch {

namespace {

using Json = nlohmann::ordered_json;

// Rows of a known type from a table's JSON form; null when it is no list of such rows.
template <class Row>
std::shared_ptr<const std::vector<Row>> CogmarchRowsOf(const Json& json, std::string_view source) {
    if (!json.is_array()) return nullptr;
    auto rows = std::make_shared<std::vector<Row>>();
    // A failed read drops whatever was filled so far, so callers get a complete list or null.
    if (engine::JsonResult r = engine::json::Read(json, *rows, source); !r) return nullptr;
    return rows;
}

// An integer from a number with no fraction or from decimal text.
bool CogmarchReadInt(const Json& value, long long& out) {
    if (value.is_number_integer() || value.is_number_unsigned()) {
        out = value.get<long long>();
        return true;
    }
    if (value.is_number_float()) {
        double d = value.get<double>();
        // The round trip through an integer finds a fraction: 3.0 comes back as 3.0 and passes,
        // 3.5 comes back as 3.0 and is refused.
        if (d != static_cast<double>(static_cast<long long>(d))) return false;
        out = static_cast<long long>(d);
        return true;
    }
    if (value.is_string()) {
        const std::string& s = value.get_ref<const std::string&>();
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        // The whole text must be used up, so 12 passes and 12a fails. Leading spaces fail too. In
        // the 12a case out already holds 12, so callers must go by the result and not by out.
        return ec == std::errc() && end == s.data() + s.size() && !s.empty();
    }
    return false;
}

// Text of nothing but blanks gives an empty string; the early return also keeps the npos position
// out of the length sum below.
std::string CogmarchTrim(std::string_view s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(b, e - b + 1));
}

// The result points at the row but shares ownership of the whole list, so a caller's row stays
// valid after Store puts a new list in its place.
template <class T>
std::shared_ptr<const T> CogmarchAlias(const std::shared_ptr<const std::vector<T>>& list, const T* row) {
    if (!row) return nullptr;
    return std::shared_ptr<const T>(list, row);
}

// One file of the load chain: its name and how it is stored.
struct CogmarchChainFile {
    const char* file;
    const char* label;  ///< the count log's name
    const char* table;  ///< the store's table name; null for the parameters and bases
    int base;           ///< the age of a base file, else 0
};

// Loaded in this order, one step per entry. An entry with a table name goes to Store, one without
// a name and with base 0 is read as parameters, and the others fill _baseDict under their age.
constexpr CogmarchChainFile kCogmarchChain[] = {
    {"GearCfg.json", "GearConfig", "GearCfg", 0},
    {"LevelCfg.json", "LevelCfg", "LevelCfg", 0},
    {"EnemyCfg.json", "EnemyCfg", "EnemyCfg", 0},
    {"PointerCfg.json", "PointerCfg", "PointerCfg", 0},
    {"GearParameterCfg.json", "GearParameterCfg", nullptr, 0},
    {"base1.json", "base1", nullptr, 1},
    {"base2.json", "base2", nullptr, 2},
    {"base3.json", "base3", nullptr, 3},
};

}  // namespace

// Anything but an object gives a default record. The value is copied over as raw JSON because it
// may be a number or a text, which the parameter getters interpret later.
GameParameterCfg GameParameterCfg::FromJson(const Json& object) {
    GameParameterCfg cfg;
    if (!object.is_object()) return cfg;
    engine::json::Read(object, cfg, "GearParameterCfg");
    if (auto it = object.find("value"); it != object.end()) cfg.value = *it;
    return cfg;
}

// Calls cb once: with true after the last file, or with false at the first file that fails. What
// earlier steps stored stays in place after a failure.
void CogmarchDataManager::LoadConfig(Done cb) {
    Fennick::LogMgr::LogNormal("CogmarchDataManager LoadConfig");
    LoadStep(0, std::move(cb));
}

// Each step starts the next from its own load callback, so the files arrive strictly in order;
// running past the end of the chain means success.
void CogmarchDataManager::LoadStep(size_t step, Done cb) {
    if (step >= std::size(kCogmarchChain)) {
        if (cb) cb(true);
        return;
    }
    const CogmarchChainFile& f = kCogmarchChain[step];
    const std::string address = std::string(kFolder) + f.file;
    // The lambda is mutable so that cb can be moved on to the next step rather than copied.
    AssetsLoaderMgr::Instance()->LoadAssetAsync<engine::TextAsset>(
        address, [step, address, cb = std::move(cb)](std::shared_ptr<engine::TextAsset> text) mutable {
            CogmarchDataManager* self = Instance();
            const CogmarchChainFile& file = kCogmarchChain[step];
            auto fail = [&](const std::string& why) {
                Fennick::LogMgr::LogError(std::string("CogmarchDataManager LoadConfig failed at ") +
                                          file.file + ": " + why);
                if (cb) cb(false);
            };
            if (!text) return fail("missing " + address);
            std::string error;
            std::optional<Json> json = Fennick::CustomFennickUtil::ToObject(text->text(), &error);
            if (!json) return fail(error);
            size_t count = 0;
            if (file.table) {
                if (!json->is_array()) return fail("not a list");
                // Stored before the typed list is checked, so rows of the wrong shape end the load
                // but their JSON is already in _data.
                self->Store(file.table, *json, true);
                std::string table = file.table;
                // Compares names one by one, so a new table in the chain needs a clause here as
                // well as a line in RefreshTyped; without it the load stops as if the rows were
                // wrong.
                bool read = (table == "GearCfg" && self->_gears) || (table == "LevelCfg" && self->_levels) ||
                            (table == "EnemyCfg" && self->_enemies) ||
                            (table == "PointerCfg" && self->_pointers);
                if (!read) return fail("rows of the wrong shape");
                count = json->size();
            } else if (file.base == 0) {
                if (!self->ReadParameters(*json)) return fail("not an object of parameters");
                count = self->_parameterDict.size();
            } else {
                auto rows = CogmarchRowsOf<BaseConfig>(*json, file.file);
                if (!rows) return fail("not a list of bases");
                self->_baseDict[file.base] = rows;
                count = rows->size();
            }
            Fennick::LogMgr::LogNormal(file.label + std::string(" Count= ") + std::to_string(count));
            self->LoadStep(step + 1, std::move(cb));
        });
}

// Fills a local map and swaps it in at the end, so input that is not an object leaves the earlier
// parameters untouched. An entry whose key is no integer is skipped with a warning and does not
// fail the load.
bool CogmarchDataManager::ReadParameters(const Json& json) {
    if (!json.is_object()) return false;
    std::map<int, GameParameterCfg> dict;
    for (auto it = json.begin(); it != json.end(); ++it) {
        long long key = 0;
        if (!CogmarchReadInt(Json(it.key()), key)) {
            Fennick::LogMgr::LogWaring("GearParameterCfg: key is no number: " + it.key());
            continue;
        }
        // Read through the text form, as every parameter object is a record of its own.
        std::optional<Json> entry =
            Fennick::CustomFennickUtil::ToObject(Fennick::CustomFennickUtil::ToJson(it.value()));
        dict[static_cast<int>(key)] = GameParameterCfg::FromJson(entry ? *entry : Json());
    }
    _parameterDict = std::move(dict);
    return true;
}

// Works at once, without a load callback, on a file whose top level maps table names to tables. A
// missing or unreadable file changes nothing and reports false.
void CogmarchDataManager::ReloadConfig(const std::string& configName, Done cb) {
    const std::string path = std::string(kMergePrefix) + configName;
    std::shared_ptr<engine::TextAsset> text;
    // The path must split into valid segments before it is handed to Resources; a refused path
    // ends in the same error as a missing file.
    if (engine::AssetPath::Segments(path)) text = engine::Resources::Load<engine::TextAsset>(path);
    if (!text) {
        Fennick::LogMgr::LogError("CogmarchDataManager ReloadConfig: no configuration " + path);
        if (cb) cb(false);
        return;
    }
    std::optional<Json> json = Fennick::CustomFennickUtil::ToObject(text->text());
    if (!json || !json->is_object()) {
        Fennick::LogMgr::LogError("CogmarchDataManager ReloadConfig: not a set of tables " + path);
        if (cb) cb(false);
        return;
    }
    std::map<std::string, Json> tables;
    for (auto it = json->begin(); it != json->end(); ++it) tables[it.key()] = it.value();
    MergeConfig(tables);
    if (cb) cb(true);
}

// Replaces whole tables and does not mix rows: a merged LevelCfg with two levels leaves just those
// two. Tables not named keep their content.
void CogmarchDataManager::MergeConfig(const std::map<std::string, Json>& tables) {
    for (const auto& [name, json] : tables) Store(name, json, false);
}

// The JSON must be in _data before RefreshTyped runs, as that reads it back from there. The load
// chain passes typed as true, MergeConfig as false.
void CogmarchDataManager::Store(const std::string& name, Json json, bool typed) {
    _data[name] = CogmarchTable{std::move(json), typed};
    RefreshTyped(name);
}

// A table whose rows do not fit sets its list to null instead of keeping the old one. Names not
// listed here, such as SystemOpenCfg, stay as plain JSON and are searched in that form.
void CogmarchDataManager::RefreshTyped(const std::string& name) {
    const Json& j = _data[name].json;
    if (name == "GearCfg") _gears = CogmarchRowsOf<GearConfig>(j, "GearCfg");
    if (name == "LevelCfg") _levels = CogmarchRowsOf<LevelCfg>(j, "LevelCfg");
    if (name == "EnemyCfg") _enemies = CogmarchRowsOf<EnemyCfg>(j, "EnemyCfg");
    if (name == "PointerCfg") _pointers = CogmarchRowsOf<PointerCfg>(j, "PointerCfg");
    // This name and the two after it are not in the load chain; they come in through MergeConfig.
    if (name == "AgeLockSpendCfg") _ageLocks = CogmarchRowsOf<AgeLockSpendConfig>(j, "AgeLockSpendCfg");
    if (name == "SoldierLevelCfg") _soldierLevels = CogmarchRowsOf<SoldierLevelConfig>(j, "SoldierLevelCfg");
    if (name == "GearLevelCfg") _expLevels = CogmarchRowsOf<ExpLevelConfig>(j, "GearLevelCfg");
}

// Null while the table is not loaded as well as for an unknown id. With duplicate ids the first
// row wins, as in the gear and enemy lookups.
std::shared_ptr<const LevelCfg> CogmarchDataManager::GetLevelConfig(int levelId) const {
    if (!_levels) return nullptr;
    auto it =
        std::find_if(_levels->begin(), _levels->end(), [&](const LevelCfg& r) { return r.id == levelId; });
    return it == _levels->end() ? nullptr : CogmarchAlias(_levels, &*it);
}

std::shared_ptr<const GearConfig> CogmarchDataManager::GetGearConfig(int gearId) const {
    if (!_gears) return nullptr;
    auto it =
        std::find_if(_gears->begin(), _gears->end(), [&](const GearConfig& r) { return r.ID == gearId; });
    return it == _gears->end() ? nullptr : CogmarchAlias(_gears, &*it);
}

// An unknown enumValue and a missing table both give 0, so callers cannot tell them from a stored
// 0.
float CogmarchDataManager::GetAngleSpeed(int enumValue) const {
    if (!_pointers) return 0;
    for (const PointerCfg& p : *_pointers)
        if (p.enumValue == enumValue) return static_cast<float>(p.Value);
    return 0;
}

// Without the table the caller gets a row of defaults carrying the requested age and level. Once
// the table is there, a missing row or an unreadable table gives null, so the result still has to
// be tested.
std::shared_ptr<const SoldierLevelConfig> CogmarchDataManager::GetSoldierAgeLevelConfig(int age,
                                                                                        int level) const {
    if (!_data.contains("SoldierLevelCfg")) {
        Fennick::LogMgr::LogWaring("缺失SoldierLevelConfig数据");
        auto row = std::make_shared<SoldierLevelConfig>();
        row->Age = age;
        row->Level = level;
        return row;
    }
    if (!_soldierLevels) return nullptr;
    for (const SoldierLevelConfig& r : *_soldierLevels)
        if (r.Age == age && r.Level == level) return CogmarchAlias(_soldierLevels, &r);
    return nullptr;
}

int CogmarchDataManager::GetSoldierAgeLevelMax(int age) const {
    int result = 0;
    if (!_soldierLevels) return result;
    for (const SoldierLevelConfig& r : *_soldierLevels) {
        // Stopping at the first higher age relies on that sorting. With rows of age 1 at levels 1
        // and 3, then age 2 at level 5, asking for age 1 gives 3.
        if (r.Age > age) break;  // the table is sorted by age
        if (r.Age == age && r.Level > result) result = r.Level;
    }
    return result;
}

// Searches the EnemyCfg rows; the soldier id is an id of that table.
std::shared_ptr<const EnemyCfg> CogmarchDataManager::GetSoldierConfigById(int soldierId) const {
    if (!_enemies) return nullptr;
    auto it = std::find_if(_enemies->begin(), _enemies->end(),
                           [&](const EnemyCfg& r) { return r.id == soldierId; });
    return it == _enemies->end() ? nullptr : CogmarchAlias(_enemies, &*it);
}

// Until GearLevelCfg is merged, every level gets a row with 100 in REXP; after that a level
// without a row gives null.
std::shared_ptr<const ExpLevelConfig> CogmarchDataManager::GetExpLevelConfig(int level) const {
    if (!_data.contains("GearLevelCfg")) {
        auto row = std::make_shared<ExpLevelConfig>();
        row->Level = level;
        row->REXP = 100;
        return row;
    }
    return CogmarchAlias(_expLevels, GetConfigByPrimaryKey(_expLevels.get(), level, "Level"));
}

int CogmarchDataManager::GetUpgradeAgePrice() const {
    int age = PlayerMgr::Instance()->UserData().ageNum;
    // Ages 1, 2 and 3 cost 100, 200 and 300; any other age gives 0.
    return age >= 1 && age <= 3 ? 100 * age : 0;
}

// Reads the parameters of the load chain, which MergeConfig does not change. An unknown id gives
// the default silently, a value that is no integer gives it with a warning: 12 as number or text
// gives 12, but 1.5 gives the default.
float CogmarchDataManager::GetParamConfigValue(int paramId, float defaultValue) const {
    auto it = _parameterDict.find(paramId);
    if (it == _parameterDict.end()) return defaultValue;
    long long v = 0;
    if (!CogmarchReadInt(it->second.value, v)) {
        Fennick::LogMgr::LogWaring("GearParameterCfg " + std::to_string(paramId) + " is no integer");
        return defaultValue;
    }
    return static_cast<float>(v);
}

// Splits the value at commas and skips pieces that are no integer with a warning, so the text "4,
// 5,x" gives 4 and 5. Positions in the result can therefore differ from those in the text.
std::vector<int> CogmarchDataManager::GetParamConfigArrValue(int paramId) const {
    std::vector<int> out;
    auto it = _parameterDict.find(paramId);
    if (it == _parameterDict.end()) {
        Fennick::LogMgr::LogWaring("GearParameterCfg has no parameter " + std::to_string(paramId));
        return out;
    }
    const Json& value = it->second.value;
    std::string text =
        value.is_string() ? value.get<std::string>() : Fennick::CustomFennickUtil::ToJson(value);
    size_t start = 0;
    // Running up to and including the end also visits the empty piece of an empty text or after a
    // trailing comma, which is warned about and skipped.
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        // Treating the end as a last comma puts start one past the text below, which ends the
        // loop.
        if (comma == std::string::npos) comma = text.size();
        long long n = 0;
        // Trimmed first, because CogmarchReadInt refuses leading or trailing blanks.
        std::string piece = CogmarchTrim(std::string_view(text).substr(start, comma - start));
        if (CogmarchReadInt(Json(piece), n))
            out.push_back(static_cast<int>(n));
        else
            Fennick::LogMgr::LogWaring("GearParameterCfg " + std::to_string(paramId) + ": no integer in \"" +
                                       piece + "\"");
        start = comma + 1;
    }
    return out;
}

// Reads the GearParameterCfg table held in _data, where MergeConfig puts it, and not the
// dictionary behind GetParamConfigValue. It is also stricter about the value: a whole number
// written as text, or as 5.0, gives the default.
int CogmarchDataManager::GetParamCfgValue(int paramType, int defaultValue) const {
    auto it = _data.find("GearParameterCfg");
    if (it == _data.end() || !it->second.json.is_object()) return defaultValue;
    const Json& table = it->second.json;
    for (auto e = table.begin(); e != table.end(); ++e) {
        long long key = 0;
        if (!CogmarchReadInt(Json(e.key()), key) || key != paramType) continue;
        if (!e.value().is_object()) return defaultValue;
        auto v = e.value().find("value");
        if (v == e.value().end() || !(v->is_number_integer() || v->is_number_unsigned())) return defaultValue;
        return v->get<int>();
    }
    return defaultValue;
}

// The id may be a number or decimal text. The first row with that id decides, even if its value is
// missing or no integer, and that gives 0 just like an unknown id.
int CogmarchDataManager::GetSystemOpenCfg(int systemId) const {
    auto it = _data.find("SystemOpenCfg");
    if (it == _data.end() || !it->second.json.is_array()) return 0;
    for (const Json& row : it->second.json) {
        if (!row.is_object()) continue;
        long long id = 0, value = 0;
        auto idIt = row.find("id");
        if (idIt == row.end() || !CogmarchReadInt(*idIt, id) || id != systemId) continue;
        auto vIt = row.find("value");
        return vIt != row.end() && CogmarchReadInt(*vIt, value) ? static_cast<int>(value) : 0;
    }
    return 0;
}

// ageNum picks the base file, 1 to 3 after a full load, and baseLevel the row in it; null if
// either is not found.
std::shared_ptr<const BaseConfig> CogmarchDataManager::GetBaseConfig(int ageNum, int baseLevel) const {
    auto it = _baseDict.find(ageNum);
    if (it == _baseDict.end() || !it->second) return nullptr;
    for (const BaseConfig& b : *it->second)
        if (b.level == baseLevel) return CogmarchAlias(it->second, &b);
    return nullptr;
}

// Only builds the address text from an object holding dir and fileName, and hands it back to the
// caller.
std::string CogmarchDataManager::LoadRemoteTestConfig(const std::string& dir, const std::string& fileName,
                                                      Done) {
    Json params = Json::object();
    params["dir"] = dir;
    params["fileName"] = fileName;
    std::string address = "/game/read" + Fennick::CustomFennickUtil::GetGetParamStr(params);
    Fennick::LogMgr::LogNormal("加载远程配置");
    return address;
}

}  // namespace MiniGame::Cogmarch
