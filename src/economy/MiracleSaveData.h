// The miracles and the archaeology state; the miracle work declares the fields, members it does not know yet
// are kept as stored.
#pragma once

#include "core/SaveJsonData.h"

class MiracleSaveData : public SaveJsonData {
public:
    std::string GetFileName() const override { return "MiracleSaveData.json"; }
    std::shared_ptr<SaveJsonData> GetDefault() const override { return std::make_shared<MiracleSaveData>(); }

    SAVE_JSON_DATA_DECL
};
