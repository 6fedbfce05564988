// The battle pass; the pass work declares its fields, members it does not know yet are kept as stored.
#pragma once

#include "core/SaveJsonData.h"

class BattlePassData : public SaveJsonData {
public:
    std::string GetFileName() const override { return "BattlePassData.json"; }
    std::shared_ptr<SaveJsonData> GetDefault() const override { return std::make_shared<BattlePassData>(); }

    SAVE_JSON_DATA_DECL
};
