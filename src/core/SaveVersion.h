// The version of the save format ("SaveVersion.json"), against which migrations run.
#pragma once

#include "core/SaveJsonData.h"

class SaveVersion : public SaveJsonData {
public:
    std::string saveDataVersion;
    ENGINE_FIELDS_BASE(SaveJsonData, saveDataVersion)

    std::string GetFileName() const override { return "SaveVersion.json"; }
    std::shared_ptr<SaveJsonData> GetDefault() const override;
    SAVE_JSON_DATA_DECL
};
