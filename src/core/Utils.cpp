#include "core/Utils.h"

#include "engine/base/NetFormat.h"

namespace {

const char* NumberFormat(int decimalPoint) {
    switch (decimalPoint) {
        case 0:
            return "0";
        case 2:
            return "0.##";
        case 3:
            return "0.###";
        case 4:
            return "0.####";
        default:
            return "0.#";
    }
}

}  // namespace

std::string Utils::GetNumberString(const BigNumber& number, int decimalPoint,
                                   std::span<const std::string> moneyUnit) {
    const char* format = NumberFormat(decimalPoint);
    if (number.Digits < 3)
        return engine::NetFormat::Custom(number.Number * BigNumber::Pow10(number.Digits), format);
    int k = number.Digits / 3;
    std::string text = engine::NetFormat::Custom(number.Number * BigNumber::Pow10(number.Digits % 3), format);
    if (static_cast<size_t>(k) <= moneyUnit.size())
        text += moneyUnit[k - 1];
    else
        text += "$" + std::to_string(k - 1);
    return text;
}
