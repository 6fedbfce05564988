// The enemy hero's own skill driver: it fires the hero's shown skills, the first within initCD of
// battle begin, each later one the skill's cool-down plus a random pause after the last, aimed at
// the player's group that comes first of Machine, Remote, Mount and Near.
#pragma once

#include <vector>

#include "battle/HeroAI.h"
#include "engine/core/Math.h"

class H_VizoreRodPVP : public HeroAI {
public:
    float initCD = 3;
    float randomMin = 0;
    float randomMax = 3;
    float curCDTime = 0;   ///< the current wait, seconds
    float curCDTimer = 0;  ///< seconds waited
    std::vector<int> useSkillIds;
    bool onSetUp = false;

    // The shown skills in the agent's order, and a first wait from 0 to initCD.
    void SetUp(BaseSoldier* hero) override;
    // In battle or not; once the wait has run, UseSkill.
    void Tick(float heap) override;
    // One shown skill drawn at random, fired at FindSkillPos, then a new wait; a draw without an
    // instance or logic fires nothing and the next frame draws again.
    void UseSkill();
    // The first group of Machine, Remote, Mount and Near with a living player unit: its unit
    // nearest the group's mean; else the answer for None.
    engine::Vector3 FindSkillPos() const;
};
