// The minister slot rules: a giant's state towards a slot, the slot it sits in, its slot rate
// (rate-table factor × skill factor) and the extra level cap it gives a slot's industry. Slots
// and industries share the numbers 1 to 10; the slot map is read through the card record.
#pragma once

#include <string>

class SlotUtils {
public:
    // The slot holds nobody (or an id the player does not own, with a warning).
    static bool IsEmpty(int industryIndex);
    // 1 seated in this slot, 0 in another, −1 in none.
    static int GetSlotGiantState(int industryId, const std::string& giantId);
    // The slot holding the giant, in the map's order; −1 when none.
    static int GetSlotIndex(const std::string& giantId);
    // The rate table's entry for the giant's rarity (maxLevel − 2) and star (capped at maxLevel);
    // 1 for an empty id and, with a warning, for a missing row.
    static double GetRarityAndStarRate(const std::string& giantId);
    // The product of the minister parts of the giant's active skills naming the industry; 1 when
    // none does.
    static double GetGiantRate(const std::string& giantId, int industryIndex);
    // The extra level cap of the giant's type-63 skills naming the slot.
    static int GetSlotLimitAddition(const std::string& giantId, int slotIndex);
    // GetRarityAndStarRate × GetGiantRate.
    static double GetSlotRate(const std::string& giantId, int industryIndex) {
        return GetRarityAndStarRate(giantId) * GetGiantRate(giantId, industryIndex);
    }
};
