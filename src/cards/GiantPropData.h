// The giant props; the card work declares the fields, members it does not know yet are kept as stored.
#pragma once

#include "core/SaveJsonData.h"

class GiantPropData : public SaveJsonData {
public:
    std::string GetFileName() const override { return "GiantPropData.json"; }
    std::shared_ptr<SaveJsonData> GetDefault() const override { return std::make_shared<GiantPropData>(); }

    SAVE_JSON_DATA_DECL
};
