// The player's last formation; the battle work declares its fields, members it does not know yet are kept as
// stored.
#pragma once

#include "core/SaveJsonData.h"

class LastFormationSave : public SaveJsonData {
public:
    std::string GetFileName() const override { return "LastFormation.json"; }
    std::shared_ptr<SaveJsonData> GetDefault() const override {
        return std::make_shared<LastFormationSave>();
    }

    SAVE_JSON_DATA_DECL
};
