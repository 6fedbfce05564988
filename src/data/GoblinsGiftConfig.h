// The Goblins gifts by id.
// Asset "REFU/GoblinsGiftConfig".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/ColumnTable.h"
#include "engine/base/Reflect.h"

// Stores gifts by column: index i across the six vectors is one gift. The key is the text giftId,
// and each getter passes it to Lookup with the column to read, so callers need no row index.
class GoblinsGiftConfig : public KeyedColumnTable<GoblinsGiftConfig, std::string> {
public:
    static constexpr const char* AssetPath = "REFU/GoblinsGiftConfig";

    std::vector<std::string> giftId;
    std::vector<int> price;
    std::vector<std::string> rewardType;
    // The getter and the field list use this exact spelling, so a rename has to change all three
    // together.
    std::vector<int> reweardParam;
    std::vector<int> maxCount;
    std::vector<int> adCD;

    const std::vector<std::string>& KeyColumn() const { return giftId; }
    std::optional<std::string> Get_giftId(const std::string& key) { return Lookup(giftId, key); }
    int Get_price(const std::string& key) { return Lookup(price, key); }
    // An optional, unlike the numeric columns; test it before comparing the type.
    std::optional<std::string> Get_rewardType(const std::string& key) { return Lookup(rewardType, key); }
    int Get_reweardParam(const std::string& key) { return Lookup(reweardParam, key); }
    int Get_maxCount(const std::string& key) { return Lookup(maxCount, key); }
    int Get_adCD(const std::string& key) { return Lookup(adCD, key); }

    ENGINE_FIELDS(giftId, price, rewardType, reweardParam, maxCount, adCD)
};
