/*
 * Runs the sea hero in two short fights, one about whom it targets and when it idles, the other
 * about the skills it loads. In the first, onFrame watches the hero while HeroFight runs, and the
 * samples are compared with the foes and the recorder's log afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "VizoreRodBattle.h"
#include "battle/StateKeyRegistry.h"
#include "units/special/H_VizoreRod.h"

namespace h_vizorerod_sea_test {

using vizorerod_test::kFrame;

class H_VizoreRod_Sea : public vizorerod_test::VizoreRodBattle {};

// The hero stands at z -10, so the hidden unit is 3 away and the ship 10; choosing by distance
// alone would take the hidden one.
TEST_F(H_VizoreRod_Sea, ChasesTheShipPastANearerHiddenUnitAndIdlesWhenOnlyHiddenOnesAreLeft) {
    bool runShown = false;
    BaseSoldier* chosen = nullptr;
    onFrame = [&](double) {
        runShown = runShown || Rod()->RunEffect->activeSelf();
        // The ship sinks at the first decision.
        if (!chosen && hero->curStateName.ends_with("+DecideState") && hero->curTarget) {
            // The pointer is kept before the kill, and the test on chosen lets this happen just
            // once.
            chosen = hero->curTarget.get();
            chosen->onGetDamage(BigNumber(1e12), DamageType::Real);
        }
    };
    // A hidden unit close by, revealed or not; a ship farther on.
    HeroFight({Hero("_VizoreRod_Sea", {0, 0, -10}, 4, 100)}, {Foe({0, 0, -7}), Foe({0, 0, 0})}, 6,
              BattleCamp::PC, [&] {
                  BaseSoldier* hidden = Side(BattleCamp::AI).at(0);
                  hidden->isInvisable = true;
                  hidden->ISeeYou();
              });
    const std::vector<BaseSoldier*> foes = Side(BattleCamp::AI);
    EXPECT_EQ(chosen, foes[1]);
    EXPECT_TRUE(foes[1]->isDead());
    EXPECT_FALSE(foes[0]->isDead());
    for (const auto& d : recorder->damage) EXPECT_NE(d.victim.get(), foes[0]);
    EXPECT_TRUE(hero->curStateName.ends_with("+IdleState")) << hero->curStateName;
    EXPECT_TRUE(hero->curStateName.starts_with("H_VizoreRod_SeaAI+"));
    EXPECT_FALSE(runShown) << "the sea hero shows no run effect";
    EXPECT_NE(StateKeyRegistry::Find("H_VizoreRod_SeaAI+SkillState4"), nullptr);
}

TEST_F(H_VizoreRod_Sea, TakesItsSkillsFromItsOwnConfiguration) {
    // The four ids are set before the fight and must come back as four skill instances.
    skills = {1, 2, 3, 4};
    HeroFight({Hero("_VizoreRod_Sea", {0, 0, -10})}, {Foe({0, 0, 60})}, 0.1);
    ASSERT_NE(hero->heroSkillAgent->hSkillConfig(), nullptr);
    EXPECT_EQ(hero->heroSkillAgent->hSkillConfig()->soldierType, SoldierType::_VizoreRod_Sea);
    EXPECT_EQ(hero->heroSkillAgent->GetAllSkillIns().size(), 4u);
    EXPECT_NE(Rod()->GetHeroSkill(1), nullptr);
}

}  // namespace h_vizorerod_sea_test
