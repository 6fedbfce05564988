// Helpers of the archaeology model: condition texts, the saved form of a mission list and the
// reward flight of a claim.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "economy/AlogyMission.h"

namespace engine {
class Transform;
}

class AlogyMissionEx {
public:
    // "1#r,s": rarity r with at least s stars; "2#t": impact type t; any other text rarity 0, star 0.
    static AlogyMission::Cond GetCond(std::string_view text);
    // Whether the text is one of the two condition forms (the data check's rule).
    static bool IsCondText(std::string_view text);
    static std::vector<AlogyMissionSave> ToSaveData(
        const std::vector<std::shared_ptr<AlogyMission>>& missions);
    // Ten icons of the reward's kind fly from source to its counter; kinds without one fly nothing.
    static void ShowRewardEffect(const RewardConfig& reward, engine::Transform* source);
};
