// The military record "MilitaryData.json": the stored level of every soldier kind, the epoch each
// of the four soldier types has reached, the army/navy choice per type and the three saved
// formation texts, which this record only carries.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/SaveJsonData.h"
#include "engine/base/Reflect.h"

class MilitaryData : public SaveJsonData {
public:
    std::string preFormation1Config;  ///< formation group 1's saved text, in the group's own format
    std::string preFormation2Config;
    std::string preFormation3Config;
    std::map<std::string, int> soldierLevelDict;      ///< soldier kind id → stored level
    std::map<std::string, int> soldierTypeEpochDict;  ///< soldier type "1"–"4" → the epoch it reached
    std::map<std::string, bool> selectNavyStateMap;   ///< soldier type "1"–"4" → the navy pair is chosen

    // The record the game root holds, or the save manager's copy while it holds none.
    static std::shared_ptr<MilitaryData> Current();

    // The epoch the type has reached; `fallback` while the record has no entry for it.
    int SoldierTypeEpoch(int type, int fallback) const {
        auto it = soldierTypeEpochDict.find(std::to_string(type));
        return it == soldierTypeEpochDict.end() ? fallback : it->second;
    }
    // Whether the type's navy pair is chosen; false without an entry.
    bool SelectNavy(int type) const {
        auto it = selectNavyStateMap.find(std::to_string(type));
        return it != selectNavyStateMap.end() && it->second;
    }
    // The kind's stored level, or none.
    const int* StoredLevel(const std::string& id) const {
        auto it = soldierLevelDict.find(id);
        return it == soldierLevelDict.end() ? nullptr : &it->second;
    }

    std::string GetFileName() const override { return "MilitaryData.json"; }
    std::shared_ptr<SaveJsonData> GetDefault() const override { return std::make_shared<MilitaryData>(); }

    SAVE_JSON_DATA_DECL
    ENGINE_FIELDS_BASE(SaveJsonData, preFormation1Config, preFormation2Config, preFormation3Config,
                       soldierLevelDict, soldierTypeEpochDict, selectNavyStateMap)
};
