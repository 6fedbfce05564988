/*
 * Turns the JSON text of a subsidy record into a SubsidyData, leniently: only text that is not a
 * JSON object fails, with a null result, while a missing or mistyped field keeps its default and a
 * level that is no object is skipped.
 */
#include "shop/SubsidyData.h"

#include <nlohmann/json.hpp>

#include "core/LogMgr.h"
#include "engine/base/Json.h"

namespace {

// A fraction is cut by the conversion, so 12.9 reads as 12; a number sent as a string counts as
// missing and gives 0.
int IntOf(const nlohmann::ordered_json& level, const char* key) {
    auto it = level.find(key);
    return it != level.end() && it->is_number() ? it->get<int>() : 0;
}

}  // namespace

std::shared_ptr<SubsidyData> ParseSubidyData(std::string_view json) {
    nlohmann::ordered_json doc;
    if (engine::JsonResult r = engine::ParseJson(json, doc); !r || !doc.is_object()) {
        Fennick::LogMgr::LogError("ParseSubidyData: not a subsidy record");
        return nullptr;
    }
    auto data = std::make_shared<SubsidyData>();
    if (auto it = doc.find("hasSubsidy"); it != doc.end() && it->is_boolean())
        data->HasSubsidy = it->get<bool>();
    auto levels = doc.find("subsidyLevels");
    // Without a level table the record is still valid; it just holds no offers.
    if (levels == doc.end() || !levels->is_object()) return data;
    for (const auto& [key, level] : levels->items()) {
        if (!level.is_object()) continue;
        SubsidyData::SubsidyItemData item;
        item.BuyQuantity = IntOf(level, "buyQuantity");
        item.Money = IntOf(level, "money");
        item.SubsidyAfterMoney = IntOf(level, "subsidyAfterMoney");
        item.SubsidyMoney = IntOf(level, "subsidyMoney");
        item.SubsidyRatioId = IntOf(level, "subsidyRatioId");
        if (auto t = level.find("subsidyType"); t != level.end() && t->is_string())
            item.SubsidyType = t->get<std::string>();
        data->SubsidyLevels[key] = item;
    }
    return data;
}
