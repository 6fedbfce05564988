// The player record's red-dot flags, kept as a bit mask parsed from redPointBitMask on first use.
// Every write goes back to the record's text at once. The kept mask belongs to the record it
// was parsed from: a record loaded afresh (a reload, an account restart) is parsed again, so an
// old account's bits never reach a new record.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/BitMask.h"

class PlayerData;

enum class RP_MASK { GOD_BLESS = 0 };

class PlayerDataEx {
public:
    // Parses and keeps the mask when none is kept; otherwise nothing.
    static void LoadMask(std::string_view mask);
    // The flag; a flag past the stored words reads false.
    static bool GetRedPointMaskValue(PlayerData& data, RP_MASK bit);
    // Sets or clears the flag, writes the mask back to the record and marks it dirty.
    static void SetRedPointMaskValue(PlayerData& data, RP_MASK bit, bool value);
    // Clears every flag, writes the mask back and marks the record dirty.
    static void ResetRedPointMak(PlayerData& data);

    static void ResetForTests();

private:
    static BitMask& MaskOf(PlayerData& data);

    static inline std::optional<BitMask> _rp_mask;
    static inline uint64_t owner_ = 0;  ///< the record generation the kept mask was parsed from
};
