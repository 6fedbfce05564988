// A growable set of flags indexed from 0, kept as 32-bit words; stored in records as the words
// in uppercase hexadecimal joined by ":" ("1:2" holds flags 0 and 33).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class BitMask {
public:
    static constexpr int BIT_LENGTH = 32;
    static constexpr uint32_t FULL_BIT = 4294967295u;

    int MaxIndex() const { return static_cast<int>(maskList.size()) * BIT_LENGTH - 1; }
    // False for flags past the stored words (and for negative indices).
    bool GetMaskValue(int index) const;
    // Setting a flag past the stored words appends zero words; clearing one there does nothing.
    void SetMaskValue(int index, bool value);
    std::string ToString() const;
    std::vector<int> GetTrueIndexList() const;
    void ResetAllValue() { maskList.clear(); }

    static BitMask From(std::span<const uint32_t> words);
    // The empty text is the empty mask; a piece that is not a hexadecimal word reads as 0.
    static BitMask From(std::string_view data);

private:
    std::vector<uint32_t> maskList;  ///< word k holds flags 32k .. 32k + 31, bit 0 the lowest
};
