// The tutorial's record; the tutorial declares its fields, members it does not know yet are kept as stored.
#pragma once

#include "core/SaveJsonData.h"

class GuideData : public SaveJsonData {
public:
    std::string GetFileName() const override { return "GuideData.json"; }
    std::shared_ptr<SaveJsonData> GetDefault() const override { return std::make_shared<GuideData>(); }

    SAVE_JSON_DATA_DECL
};
