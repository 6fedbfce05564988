// The player's last formation: the army JSON of the formation, the epoch it was saved in and the
// population it used.
#pragma once

#include <string>

#include "core/SaveJsonData.h"
#include "engine/base/Reflect.h"

struct LastFromationData {
    int saveEcoph = -1;              ///< the player's epoch at saving; -1: nothing saved
    int poplation = 0;               ///< the population the formation used
    std::string groupSerializeData;  ///< the army JSON of the formation
    ENGINE_FIELDS(saveEcoph, poplation, groupSerializeData)
};

class LastFormationSave : public SaveJsonData {
public:
    LastFromationData formationData;

    std::string GetFileName() const override { return "LastFormation.json"; }
    std::shared_ptr<SaveJsonData> GetDefault() const override {
        return std::make_shared<LastFormationSave>();
    }

    ENGINE_FIELDS_BASE(SaveJsonData, formationData)
    SAVE_JSON_DATA_DECL
};
