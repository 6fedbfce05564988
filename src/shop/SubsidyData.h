// The price-subsidy record: whether subsidies are offered and the offer of each price level,
// keyed by the store price cut to a whole number times 10, as decimal text.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Reflect.h"

class SubsidyData {
public:
    // One price level; money in hundredths of the currency unit.
    struct SubsidyItemData {
        int BuyQuantity = 0;
        int Money = 0;  ///< the normal price
        int SubsidyMoney = 0;
        int SubsidyAfterMoney = 0;  ///< the subsidised price
        int Ratio = 0;
        int SubsidyRatioId = 0;
        std::string SubsidyType;

        bool HasSubsidy() const { return Money != SubsidyAfterMoney; }
    };

    bool HasSubsidy = false;
    std::map<std::string, SubsidyItemData> SubsidyLevels;
};

// Reads the record's JSON form ("hasSubsidy", "subsidyLevels" with camel-cased fields; no
// "ratio"); null with an error line for a text that is no such object.
std::shared_ptr<SubsidyData> ParseSubidyData(std::string_view json);

// One row of "config/shop/subsidycfg".
struct SubsidyCfg {
    int ID = 0;
    std::string ProductID;
    ENGINE_FIELDS(ID, ProductID)
};
