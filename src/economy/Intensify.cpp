/*
 * Turns research entries to and from comma-separated text and works out their big-number values on
 * demand. FromJson reads back what ToJson writes, keeping the multiplier as text until
 * GetIntensifyNum first needs it. The two getters share the rule that a zero cache means not yet
 * computed.
 */
#include "economy/Intensify.h"

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/base/NetFormat.h"

namespace {

// Parsed in 64 bits first, so 2147483648 is refused instead of wrapping to a negative int. On
// failure out keeps its value.
bool IntensifyReadInt(std::string_view text, int& out) {
    int64_t value = 0;
    if (!engine::NetFormat::TryParseInt(text, value) || value < std::numeric_limits<int>::min() ||
        value > std::numeric_limits<int>::max())
        return false;
    out = static_cast<int>(value);
    return true;
}

}  // namespace

std::span<const EnumMember<IntensifyType>> EnumMembers(IntensifyType) {
    // Static, so the returned span stays valid after the call.
    static const std::vector<EnumMember<IntensifyType>> table = {
        {IntensifyType::None, "None", {}},
        {IntensifyType::product, "product", {}},
        {IntensifyType::levelUpReduce, "levelUpReduce", {}},
        {IntensifyType::revolutionAdditon, "revolutionAdditon", {}},
    };
    return table;
}

// Once the cache is filled, a later change to intensifyNum has no effect here.
BigNumber Intensify::GetIntensifyNum() {
    if (intensifyNumBig == BigNumber::Zero()) intensifyNumBig = BigNumber::Parse(intensifyNum);
    return intensifyNumBig;
}

BigNumber Intensify::getIntensifyCost() {
    // A cost of 1.5 with square 2 gets exponent 6, which is 1,500,000.
    if (costInteger == BigNumber::Zero()) costInteger = BigNumber(intensifyCost, 3 * square);
    return costInteger;
}

std::string Intensify::ToJson() const {
    return engine::NetFormat::Format("{0},{1},{2},{3},{4},{5}", id, intensifyObject,
                                     static_cast<int>(intensifyType), intensifyNum, intensifyCost, square);
}

std::shared_ptr<Intensify> Intensify::FromJson(std::string_view text) {
    if (text.empty()) return nullptr;
    std::vector<std::string_view> fields;
    size_t start = 0;
    for (size_t comma; (comma = text.find(',', start)) != std::string_view::npos; start = comma + 1)
        fields.push_back(text.substr(start, comma - start));
    // The last field has no comma after it, so it is added outside the loop. Empty fields are kept
    // and count towards the six.
    fields.push_back(text.substr(start));
    if (fields.size() != 6) return nullptr;
    auto entry = std::make_shared<Intensify>();
    int type = 0;
    if (!IntensifyReadInt(fields[0], entry->id) || !IntensifyReadInt(fields[1], entry->intensifyObject) ||
        !IntensifyReadInt(fields[2], type) ||
        !engine::NetFormat::TryParseDouble(fields[4], entry->intensifyCost) ||
        !IntensifyReadInt(fields[5], entry->square))
        return nullptr;
    entry->intensifyType = static_cast<IntensifyType>(type);
    entry->intensifyNum = std::string(fields[3]);
    return entry;
}
