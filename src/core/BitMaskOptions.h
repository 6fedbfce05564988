// Option bits combined into a 32-bit mask (the low-end device adapter's options).
#pragma once

#include <cstdint>

namespace Fennick {

class BitMaskOptions {
public:
    static constexpr int32_t None = 0;
    static constexpr int32_t Option_1 = 1;
    static constexpr int32_t Option_2 = 2;
    static constexpr int32_t Option_3 = 4;

    // At least one bit shared.
    static bool BitMaskContains(int32_t value, int32_t options) { return (value & options) != 0; }
    // Every bit of options set (true for no options).
    static bool BitMaskContains_2(int32_t value, int32_t options) { return (value & options) == options; }
    static void BitMaskAdd(int32_t& value, int32_t options) { value |= options; }
    static void BitMaskDel(int32_t& value, int32_t options) { value &= ~options; }
};

}  // namespace Fennick
