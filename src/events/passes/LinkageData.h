// The crossover event; its work declares the fields, members it does not know yet are kept as stored.
#pragma once

#include "core/SaveJsonData.h"

class LinkageData : public SaveJsonData {
public:
    std::string GetFileName() const override { return "LinkageData.json"; }
    std::shared_ptr<SaveJsonData> GetDefault() const override { return std::make_shared<LinkageData>(); }

    SAVE_JSON_DATA_DECL
};
