// The military record; the military work declares its fields, members it does not know yet are kept as
// stored.
#pragma once

#include "core/SaveJsonData.h"

class MilitaryData : public SaveJsonData {
public:
    std::string GetFileName() const override { return "MilitaryData.json"; }
    std::shared_ptr<SaveJsonData> GetDefault() const override { return std::make_shared<MilitaryData>(); }

    SAVE_JSON_DATA_DECL
};
