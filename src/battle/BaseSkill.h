// A unit's skill logic: used with a target point by the soldier, ticked by it every frame, in
// battle or not. The base only remembers its host.
#pragma once

#include <cstddef>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

class BaseSoldier;
struct SoldierSkillConfig;

class BaseSkill {
public:
    virtual ~BaseSkill() = default;

    engine::Ref<BaseSoldier> hostSoldier;

    virtual void onUseSkill(BaseSoldier* soldier, engine::Vector3 targetPos);
    virtual void Tick() {}

protected:
    // The skill row of the soldier's type; none, logged once by this skill, without one.
    const SoldierSkillConfig* SkillRow(const BaseSoldier* soldier);
    // Custom parameter `index` of that row as a float; `fallback`, logged once by this skill,
    // when the row has no such parameter or it is no number.
    float SkillParam(const BaseSoldier* soldier, size_t index, float fallback);

private:
    bool rowMissingLogged_ = false;
    bool paramMissingLogged_ = false;
};
