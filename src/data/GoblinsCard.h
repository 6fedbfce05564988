// The Goblins cards by id, with a value and a cost text per level 1 to 30.
// Asset "REFU/GoblinsCard".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/ColumnTable.h"
#include "engine/base/Reflect.h"

// clang-format off
#define GOBLINS_CARD_LEVELS(X) \
    X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9) X(10) X(11) X(12) X(13) X(14) X(15) \
    X(16) X(17) X(18) X(19) X(20) X(21) X(22) X(23) X(24) X(25) X(26) X(27) X(28) X(29) X(30)
// clang-format on

class GoblinsCard : public KeyedColumnTable<GoblinsCard, int> {
public:
    static constexpr const char* AssetPath = "REFU/GoblinsCard";

    // Parallel columns: the same index in each of these, and in the level columns below, belongs
    // to one card.
    std::vector<int> gCard_id, gCard_rarity, gCard_weight, gCard_lv_limit;
// Pastes the level into two column names: n = 7 declares gCard_p_lv7 and gCard_c_lv7, both of
// text.
#define GOBLINS_CARD_LEVEL(n) std::vector<std::string> gCard_p_lv##n, gCard_c_lv##n;
    // Expands to 60 vectors, two for each of the 30 levels. The field list at the end of the class
    // spells the same names out by hand, so a level added to GOBLINS_CARD_LEVELS must be added
    // there as well.
    GOBLINS_CARD_LEVELS(GOBLINS_CARD_LEVEL)
#undef GOBLINS_CARD_LEVEL

    const std::vector<int>& KeyColumn() const {
        // Makes the card id the key that the getters take; it is not a row index.
        return gCard_id;
    }
    int Get_gCard_id(int key) {
        return Lookup(gCard_id, key);
    }
    int Get_gCard_rarity(int key) {
        return Lookup(gCard_rarity, key);
    }
    int Get_gCard_weight(int key) {
        return Lookup(gCard_weight, key);
    }
    int Get_gCard_lv_limit(int key) {
        return Lookup(gCard_lv_limit, key);
    }
// Generates the two getters of one level. The level is part of the function name, so code holding
// a level in a variable has to choose the getter itself; for level 12 that is Get_gCard_p_lv12 or
// Get_gCard_c_lv12. Both return an optional, where the integer getters above return a plain int.
#define GOBLINS_CARD_GETTERS(n)                             \
    std::optional<std::string> Get_gCard_p_lv##n(int key) { \
        return Lookup(gCard_p_lv##n, key);                  \
    }                                                       \
    std::optional<std::string> Get_gCard_c_lv##n(int key) { \
        return Lookup(gCard_c_lv##n, key);                  \
    }
    // Uses the same level list as the columns, so each generated column has its getter.
    GOBLINS_CARD_LEVELS(GOBLINS_CARD_GETTERS)
#undef GOBLINS_CARD_GETTERS

    ENGINE_FIELDS(gCard_id, gCard_rarity, gCard_weight, gCard_lv_limit, gCard_p_lv1, gCard_c_lv1, gCard_p_lv2,
                  gCard_c_lv2, gCard_p_lv3, gCard_c_lv3, gCard_p_lv4, gCard_c_lv4, gCard_p_lv5, gCard_c_lv5,
                  gCard_p_lv6, gCard_c_lv6, gCard_p_lv7, gCard_c_lv7, gCard_p_lv8, gCard_c_lv8, gCard_p_lv9,
                  gCard_c_lv9, gCard_p_lv10, gCard_c_lv10, gCard_p_lv11, gCard_c_lv11, gCard_p_lv12,
                  gCard_c_lv12, gCard_p_lv13, gCard_c_lv13, gCard_p_lv14, gCard_c_lv14, gCard_p_lv15,
                  gCard_c_lv15, gCard_p_lv16, gCard_c_lv16, gCard_p_lv17, gCard_c_lv17, gCard_p_lv18,
                  gCard_c_lv18, gCard_p_lv19, gCard_c_lv19, gCard_p_lv20, gCard_c_lv20, gCard_p_lv21,
                  gCard_c_lv21, gCard_p_lv22, gCard_c_lv22, gCard_p_lv23, gCard_c_lv23, gCard_p_lv24,
                  gCard_c_lv24, gCard_p_lv25, gCard_c_lv25, gCard_p_lv26, gCard_c_lv26, gCard_p_lv27,
                  gCard_c_lv27, gCard_p_lv28, gCard_c_lv28, gCard_p_lv29, gCard_c_lv29, gCard_p_lv30,
                  gCard_c_lv30)
};
