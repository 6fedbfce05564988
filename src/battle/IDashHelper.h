// What a charging unit tells its charge helper: its effect, cool-down, Dash skill, state and
// charge damage rate.
#pragma once

#include <string>

namespace engine {
class GameObject;
}
namespace SoldierSkill {
class Dash;
}

class IDashHelper {
public:
    virtual ~IDashHelper() = default;
    virtual engine::GameObject* GetSkillEffect() = 0;
    // Seconds between two contact hits outside the Dash skill.
    virtual float GetHurtCD() = 0;
    // The unit's skill when it is a Dash; null otherwise.
    virtual SoldierSkill::Dash* GetDash() = 0;
    // The unit's state key (curStateName), read each frame.
    virtual const std::string& GetStateName() = 0;
    virtual bool isBeginBattle() = 0;
    virtual void SetCanDamage(bool canDamage) = 0;
    virtual float damageRate() = 0;
    virtual void SetDamageRate(float rate) = 0;
};
