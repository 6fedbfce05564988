/*
 * Counts frame time up to a random wait and then casts one of the hero's shown skills. SetUp
 * gathers the skill ids and draws the first wait, Tick adds the time, and UseSkill casts and sets
 * the next wait. SetUp has to run first, since Tick returns at once until onSetUp is true.
 */
#include "units/special/H_VizoreRodPVP.h"

#include "battle/BaseSkill.h"
#include "battle/BaseSoldier.h"
#include "battle/BattleHelper.h"
#include "battle/HeroSkillAgent.h"
#include "engine/base/Random.h"

void H_VizoreRodPVP::SetUp(BaseSoldier* hero) {
    HeroAI::SetUp(hero);
    if (hero && hero->heroSkillAgent)
        for (const auto& ins : hero->heroSkillAgent->GetAllSkillIns())
            if (ins && ins->skillData && !ins->skillData->skillDetail.HideSkillBtn)
                useSkillIds.push_back(ins->skillData->skillID);
    curCDTime = engine::Random::Range(0.0f, initCD);
    onSetUp = true;
}

void H_VizoreRodPVP::Tick(float heap) {
    if (!onSetUp) return;
    curCDTimer += heap;
    if (curCDTimer >= curCDTime) UseSkill();
}

void H_VizoreRodPVP::UseSkill() {
    BaseSoldier* hero = hostHero.get();
    if (useSkillIds.empty() || !hero || !hero->heroSkillAgent) return;
    const int id = useSkillIds[engine::Random::Range(0, static_cast<int>(useSkillIds.size()))];
    const auto ins = hero->heroSkillAgent->GetSkillIns(id);
    if (!ins || !ins->skillLogic) return;
    ins->skillLogic->onUseSkill(hero, FindSkillPos());
    curCDTimer = 0;
    // With a skillCD of 10 and the default pause of 0 to 3, the next cast comes 10 to 13 seconds
    // after this one.
    curCDTime = engine::Random::Range(randomMin, randomMax) +
                (ins->skillData ? ins->skillData->skillDetail.skillCD : 0);
}

engine::Vector3 H_VizoreRodPVP::FindSkillPos() const {
    const BaseSoldier* hero = hostHero.get();
    const BattleCamp camp = hero ? hero->soldierCamp : BattleCamp::AI;
    for (SoldierGroupType group : {SoldierGroupType::Machine, SoldierGroupType::Remote,
                                   SoldierGroupType::Mount, SoldierGroupType::Near}) {
        const engine::Vector3 at = BattleHelper::NearPCAveragePnint(camp, group, false);
        // An answer within 0.00001 of INVALID_POINT means the group has no unit to aim at, so the
        // search moves on to the next type.
        if ((at - BattleHelper::INVALID_POINT).sqrMagnitude() >= 1e-10f) return at;
    }
    return BattleHelper::NearPCAveragePnint(camp, SoldierGroupType::None, false);
}
