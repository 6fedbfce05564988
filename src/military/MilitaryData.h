// The military record, as far as the battle reads it so far: the epoch each soldier type has
// reached. The military work declares its other fields; members it does not know yet are kept as
// stored.
#pragma once

#include <map>
#include <string>

#include "core/SaveJsonData.h"
#include "engine/base/Reflect.h"

class MilitaryData : public SaveJsonData {
public:
    std::map<std::string, int> soldierTypeEpochDict;  ///< group-type number as text -> the epoch it reached

    // The epoch the type has reached; `fallback` while the record has no entry for it.
    int SoldierTypeEpoch(int type, int fallback) const {
        auto it = soldierTypeEpochDict.find(std::to_string(type));
        return it == soldierTypeEpochDict.end() ? fallback : it->second;
    }

    std::string GetFileName() const override { return "MilitaryData.json"; }
    std::shared_ptr<SaveJsonData> GetDefault() const override { return std::make_shared<MilitaryData>(); }

    SAVE_JSON_DATA_DECL
    ENGINE_FIELDS_BASE(SaveJsonData, soldierTypeEpochDict)
};
