// The card service, as far as the battle and the start-up ask it so far: the active card effects
// of a type and the start-up hook. The giant-card work builds them from the owned cards, miracles
// included; until then there are none, unless a test sets some.
#pragma once

#include <map>
#include <vector>

#include "cards/AdditionData.h"
#include "core/Singleton.h"

class CardManager : public Singleton<CardManager> {
public:
    // The start-up hook that rebuilds the card effects; there are none to build yet.
    void InitConfig() {}
    // A new list of the active effects of that type; empty when none.
    std::vector<AdditionData> GetAdditionList(int effectType) const {
        auto it = additions.find(effectType);
        return it == additions.end() ? std::vector<AdditionData>{} : it->second;
    }

    std::map<int, std::vector<AdditionData>> additions;  ///< by effect type, until the card effects exist
};
