// One active card effect: one skill of one source (a giant, a card group, a god card, a minister
// slot or a miracle) as its effect type, targets and coefficients. Never changed once made.
#pragma once

#include <string>
#include <vector>

#include "cards/EffectType.h"

struct AdditionData {
    std::vector<int> fixedCoe;  ///< the targets (industry ids, soldier group types, …), per type
    std::vector<double> coe;    ///< the coefficients, in the template's placeholder order
    EffectType type = EffectType::x项目产出增加y倍;
    std::string des{};             ///< the type's description template
    std::string giantId{};         ///< the source card; empty for groups and miracles
    std::string groupId = "null";  ///< the source group; "null" for every other source
    bool isGod = false;            ///< the source is a god card
    int miracleId = 0;             ///< the source miracle; 0 otherwise

    bool haveFixedCoe() const { return !fixedCoe.empty(); }
    // Coefficients 1 to 4; 0 past the end of the list.
    double coe1() const { return Coe(0); }
    double coe2() const { return Coe(1); }
    double coe3() const { return Coe(2); }
    double coe4() const { return Coe(3); }

private:
    double Coe(size_t i) const { return i < coe.size() ? coe[i] : 0.0; }
};
