// The miracles' service, as far as the reward grants, the game root and the main missions ask it
// so far: experience gained by a miracle, the base of a miracle taken, whether a miracle is
// unlocked or activated, and the unlock of one. The miracle work completes it with the miracle
// model and its record.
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

    // In the player record's unlocked (not yet activated) miracles.
    bool hasGainEquip(int id) const;
    // In its activated miracles.
    bool hasActivateEquip(int id) const;
    // Unlocks a miracle of the miracle table through the game root; an unknown id or one held
    // already changes nothing.
    void UnlockEquipment(int id);

    std::map<int, int> miracleExp;  ///< experience gained by miracle id, until the model keeps it
};
