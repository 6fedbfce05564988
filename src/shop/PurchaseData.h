// The shop's purchases; the shop declares its fields, members it does not know yet are kept as stored.
#pragma once

#include "core/SaveJsonData.h"

class PurchaseData : public SaveJsonData {
public:
    std::string GetFileName() const override { return "PurchaseData.json"; }
    std::shared_ptr<SaveJsonData> GetDefault() const override { return std::make_shared<PurchaseData>(); }

    SAVE_JSON_DATA_DECL
};
