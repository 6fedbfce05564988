// The miracles' service, as far as the reward grants and the game root ask it so far: experience
// gained by a miracle and the base of a miracle taken. The miracle work completes it with the
// miracle model and its record.
#pragma once

#include <map>
#include <string>

#include "core/Singleton.h"

class EquipmentManager : public Singleton<EquipmentManager> {
public:
    // Adds experience to a miracle; until the miracle model exists it is only counted here.
    void GainMiracleExp(int miracleId, int exp, const std::string& reason);
    // Builds the base of a miracle the player takes; there is no miracle model yet.
    void GenerateMiracleBase(int miracleId);

    std::map<int, int> miracleExp;  ///< experience gained by miracle id, until the model keeps it
};
