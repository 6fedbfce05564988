/*
 * Runs whole fights with the hero against placed units and checks its strikes, its four skills and
 * its battles with each listed land line. Skills and their parameters are set before HeroFight,
 * the onFrame hook orders skills or samples the hero while the fight runs, and the assertions then
 * read the recorder's state switches, damage and triggers. Times are measured from one state
 * switch to the next and are mostly written as animation frames / 30 / playing speed. Unless a
 * test gives another attack, the expected damage is a multiple of 100.
 */
#include "units/special/H_VizoreRod.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "VizoreRodBattle.h"
#include "battle/StateKeyRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace h_vizorerod_test {

using testsupport::Placement;
using vizorerod_test::kFrame;

// Adds to the shared fight set-up a compact record of what the hero decided, so that an order of
// attacks can be compared as a list.
class H_VizoreRod : public vizorerod_test::VizoreRodBattle {
protected:
    // The strikes and smashes the hero chose, in order ("0", "1", "2", "S").
    std::vector<std::string> Decisions() const {
        std::vector<std::string> out;
        // Skill state 2 is the smash; for a strike, the last character of the state's name is its
        // index, so "+AttackState1" gives "1".
        for (const auto& [t, state] :
             Entries({"+AttackState0", "+AttackState1", "+AttackState2", "+SkillState2"}))
            out.push_back(state == "+SkillState2" ? "S" : state.substr(state.size() - 1));
        return out;
    }
};

TEST_F(H_VizoreRod, StrikesInTurnAndSmashesEveryThirdDecisionWithSkillTwo) {
    struct Case {
        std::vector<int> skills;
        std::vector<std::string> order;
    };
    // With the smash available, each third decision is "S", and the strike index waits for it: 0,
    // 1, S, then 2, not 0.
    for (const Case& c : {Case{{}, {"0", "1", "2", "0", "1", "2"}},
                          Case{{2}, {"0", "1", "S", "2", "0", "S", "1", "2", "S"}}}) {
        SCOPED_TRACE(c.skills.size());
        skills = c.skills;
        HeroFight({Hero("_VizoreRod", {0, 0, -10}, 4)}, {Foe({0, 0, -8.6f})}, 14);
        std::vector<std::string> got = Decisions();
        // Checked before the cut to length, as resize would otherwise fill a short list with empty
        // strings.
        ASSERT_GE(got.size(), c.order.size());
        got.resize(c.order.size());
        EXPECT_EQ(got, c.order);
        Again();
    }
    // States are entered by name, so each name must be found in the registry under the hero's
    // prefix.
    for (const char* state : {"IdleState", "MarchState", "TargetState", "ChaseState", "DecideState",
                              "AttackState0", "AttackState1", "AttackState2", "AttackCDState", "DeadState",
                              "SkillState1", "SkillState1_End", "SkillState2", "SkillState3", "SkillState4"})
        EXPECT_NE(StateKeyRegistry::Find(std::string("H_VizoreRodAI+") + state), nullptr) << state;
}

TEST_F(H_VizoreRod, AResetRestartsTheSmashCountButNotTheStrikeIndex) {
    skills = {2};
    bool reset = false;
    onFrame = [&](double) {
        // Waits for two decisions and the cool-down after them, so the reset falls when the very
        // next decision would have been the smash.
        if (reset || Decisions().size() < 2 || !hero->curStateName.ends_with("+AttackCDState")) return;
        reset = true;
        hero->Reset();
        EXPECT_EQ(Rod()->attackCounter, 0);
        // After the reset the test adds the smash again and enters the target choice itself, so
        // that the same fight goes on.
        hero->heroSkillAgent->AddSkill(2);
        hero->SwitchState(hero->GetAIName() + "+TargetState");
    };
    HeroFight({Hero("_VizoreRod", {0, 0, -10}, 4)}, {Foe({0, 0, -8.6f})}, 8);
    ASSERT_TRUE(reset);
    std::vector<std::string> got = Decisions();
    ASSERT_GE(got.size(), 5u);
    got.resize(5);
    // 0, 1 | reset | 2, 0, smash: the count starts again, the strikes go on.
    EXPECT_EQ(got, (std::vector<std::string>{"0", "1", "2", "0", "S"}));
}

TEST_F(H_VizoreRod, DashesAtItsSpeedForAtMostItsDurationAlongTheGround) {
    struct Case {
        const char* speed;
        float away;
        double lasts, moved;
    };
    // Distance 10 at speed 20 takes 0.5 s. At speed 2 it would take 5 s, so the duration of 2 s
    // ends the dash after 4 units. A target at the hero's own place ends it at once.
    for (const Case& c : {Case{"20", 10, 0.5, 10}, Case{"2", 10, 2, 4}, Case{"20", 0, kFrame, 0}}) {
        SCOPED_TRACE(std::string(c.speed) + " " + std::to_string(c.away));
        skills = {1};
        editConfig = [&](HeroConfig& config) { Params(config, 1, {"2", c.speed}, 2); };
        // A zero vector in "to" means not yet noted; the hero's own line at z = -10 never gives
        // that value.
        engine::Vector3 from, to;
        double fired = -1;
        onFrame = [&](double t) {
            // Where the dash ended, before the chase that follows moves it on.
            if (fired >= 0 && to == engine::Vector3() && hero->curStateName.ends_with("+SkillState1_End"))
                to = hero->transform()->position();
            if (fired >= 0 || t < 0.2) return;
            fired = t;
            from = hero->transform()->position();
            // The point lies 3 above the ground, to show that the dash ignores height.
            hero->heroSkillAgent->onUseHeroSkill(1, from + engine::Vector3(c.away, 3, 0));
        };
        HeroFight({Hero("_VizoreRod", {0, 0, -10})}, {Foe({0, 0, 60})}, 3.5);
        const double dash = recorder->FirstSwitch(hero, "+SkillState1");
        ASSERT_GE(dash, 0);
        const double end = recorder->FirstSwitch(hero, "+SkillState1_End", dash);
        EXPECT_NEAR(end - dash, c.lasts, 2 * kFrame);
        // The landing: 33 frames at speed 3.
        ExpectLength(recorder->FirstSwitch(hero, "+TargetState", end) - end, 33.0 / 30 / 3);
        // The dash may end up to one frame off, so the tolerance is the distance covered in a
        // frame at that speed.
        EXPECT_NEAR(to.x - from.x, c.moved, std::stod(c.speed) * kFrame + 1e-3);
        EXPECT_NEAR(to.y, from.y, 1e-4);
        Again();
    }
}

TEST_F(H_VizoreRod, AnAntiChargeUnitStopsTheDashUnhurtWhileEarlierVictimsKeepTheirDamage) {
    skills = {1};
    editConfig = [&](HeroConfig& config) { Params(config, 1, {"2", "10"}, 2); };
    // The order is repeated each frame until the dash state is seen, so it still lands if the hero
    // could not take it at first.
    onFrame = [&](double t) {
        if (t >= 0.2 && recorder->FirstSwitch(hero, "+SkillState1") < 0)
            hero->heroSkillAgent->onUseHeroSkill(1,
                                                 hero->transform()->position() + engine::Vector3(0, 0, 10));
    };
    // Beyond the alert distance of both: a standing unit, then an anti-charge spearman on the way.
    HeroFight({Hero("_VizoreRod", {0, 0, -30})}, {Foe({0, 0, -26}), EnemyAt("B1", {0, 0, -23}, 1, 1e9)}, 4);
    const double dash = recorder->FirstSwitch(hero, "+SkillState1");
    ASSERT_GE(dash, 0);
    const double end = recorder->FirstSwitch(hero, "+SkillState1_End", dash);
    // The point is 10 away at speed 10, a dash of one second; the spearman stands 7 ahead and cuts
    // it short.
    EXPECT_LT(end - dash, 0.8) << "stopped before its full second";
    const std::vector<BaseSoldier*> foes = Side(BattleCamp::AI);
    double standing = 0, spearman = 0;
    for (const auto& d : recorder->damage) {
        // Blows struck after the dash belong to the ordinary fight and would spoil the sums.
        if (d.time > end) continue;
        if (d.victim.get() == foes[0]) standing += d.amount;
        if (d.victim.get() == foes[1]) spearman += d.amount;
    }
    EXPECT_NEAR(standing, 200, 1e-6) << "Attack × parameter 0";
    EXPECT_EQ(spearman, 0);
}

TEST_F(H_VizoreRod, OpensWithItsPoseAndAuraAndHealsOnEveryHitUpToFullHealth) {
    skills = {3};
    editConfig = [&](HeroConfig& config) { Params(config, 3, {"0.1"}); };
    double auraAt = -1;
    onPlaced = nullptr;
    onFrame = [&](double) {
        if (auraAt < 0 && Rod()->S3_Effect->activeSelf()) auraAt = engine::Time::time();
        // Hurt by 30 before each strike: a hit of 500 gives back 50, capped at full health.
        SoldierProperty* stats = hero->soldierProperty.get();
        // Set from the full health, not the current one, so several frames in this state do not
        // add up: 1000 - 30 = 970, and 970 + 50 is capped at 1000.
        if (hero->curStateName.ends_with("+DecideState")) stats->SetCurHealth(stats->Health - BigNumber(30));
    };
    HeroFight({Hero("_VizoreRod", {0, 0, -10}, 2, 500, 1000)}, {Foe({0, 0, -8.6f})}, 5);
    const double pose = recorder->FirstSwitch(hero, "+SkillState3");
    ASSERT_GE(pose, 0);
    ExpectLength(recorder->FirstSwitch(hero, "+MarchState", pose) - pose, 34.0 / 30);
    // The aura comes on at frame 31 of the pose's 34, shortly before the hero starts to march.
    EXPECT_NEAR(auraAt - pose, 31.0 / 30, 2 * kFrame);
    int hits = 0;
    for (const auto& d : recorder->damage) hits += d.victim.get() != hero;
    EXPECT_GE(hits, 2);
    EXPECT_EQ(hero->soldierProperty->CurHealth().ToDouble(), 1000);
    EXPECT_TRUE(Rod()->Heal_Effect->activeSelf());
}

TEST_F(H_VizoreRod, SmashesAtThreeTimesItsAttackAndChoosesAgainWithoutACoolDown) {
    skills = {2};
    editConfig = [&](HeroConfig& config) { Params(config, 2, {"3"}); };
    HeroFight({Hero("_VizoreRod", {0, 0, -10}, 2)}, {Foe({0, 0, -8.6f})}, 8);
    const double smash = recorder->FirstSwitch(hero, "+SkillState2");
    ASSERT_GE(smash, 0);
    const double next = recorder->FirstSwitch(hero, "+TargetState", smash);
    // The smash has 55 frames and the hero's attack rate is 2, so it lasts about 0.92 s.
    ExpectLength(next - smash, 55.0 / 30 / 2);
    // Straight from the smash to a new choice and a decision, no cool-down between.
    const double decided = recorder->FirstSwitch(hero, "+DecideState", next);
    ASSERT_GT(decided, 0);
    // The first cool-down after the smash has to come later than the next decision, so it belongs
    // to the attack chosen there.
    EXPECT_GT(recorder->FirstSwitch(hero, "+AttackCDState", smash), decided);
    int smashes = 0;
    for (const auto& d : recorder->damage)
        if (d.time >= smash && d.time <= next) {
            ++smashes;
            EXPECT_NEAR(d.amount, 300, 1e-6);
        }
    EXPECT_EQ(smashes, 1);
    EXPECT_FALSE(recorder->shakes.empty());
}

TEST_F(H_VizoreRod, SweepsItsBeamFromTheAngleToTwoLessItAndHitsEachHostileOnce) {
    skills = {4};
    editConfig = [&](HeroConfig& config) { Params(config, 4, {"2", "40", "2"}); };
    std::vector<std::pair<double, float>> angles;
    onFrame = [&](double t) {
        ::H_VizoreRod* rod = Rod();
        if (t >= 0.1 && recorder->FirstSwitch(hero, "+SkillState4") < 0)
            hero->heroSkillAgent->onUseHeroSkill(4,
                                                 hero->transform()->position() + engine::Vector3(0, 0, 10));
        if (rod->laserWeapon->gameObject()->activeSelf())
            angles.emplace_back(engine::Time::time(),
                                engine::Vector3::SignedAngle(rod->transform()->forward(),
                                                             rod->laserWeapon->transform()->forward(),
                                                             engine::Vector3::up()));
    };
    // Two in the arc ahead, out of reach and beyond the alert distance; one behind.
    HeroFight({Hero("_VizoreRod", {0, 0, -10})}, {Foe({-4, 0, -4}), Foe({3, 0, -4}), Foe({0, 0, -16})}, 6);
    const double beam = recorder->FirstSwitch(hero, "+SkillState4");
    ASSERT_GE(beam, 0);
    // The beam comes on after 13 frames at speed 0.45 (0.96 s), sweeps for 2 s, and the other 15
    // frames take 1.11 s: about 4.07 s in all.
    ExpectLength(recorder->FirstSwitch(hero, "+TargetState", beam) - beam, 28.0 / 30 / 0.45 + 2);
    double second = -1;
    for (const auto& tr : recorder->triggers)
        if (tr.soldier.get() == hero && tr.name == "any2skill4_2") second = tr.time;
    // The second trigger marks the end of the sweep, 2 s after the beam came on.
    EXPECT_NEAR(second - beam, 13.0 / 30 / 0.45 + 2, 2 * kFrame);
    ASSERT_FALSE(angles.empty());
    // Positive angles are to the right of the hero, so the beam passes from right to left, 78
    // degrees in 2 s; the tolerance allows for sampling once a frame.
    EXPECT_NEAR(angles.front().second, 40, 1.5);
    EXPECT_NEAR(angles.back().second, -38, 1.5);
    EXPECT_NEAR(angles.front().first - beam, 13.0 / 30 / 0.45, 2 * kFrame);
    const std::vector<BaseSoldier*> foes = Side(BattleCamp::AI);
    std::vector<int> hits(foes.size());
    for (const auto& d : recorder->damage)
        for (size_t i = 0; i < foes.size(); ++i)
            if (d.victim.get() == foes[i] && d.type == DamageType::Real) {
                ++hits[i];
                EXPECT_NEAR(d.amount, 200, 1e-6);
            }
    // Seen from the hero, the two ahead stand at about -34 and 27 degrees, inside the sweep from
    // 40 to -38. The third is behind it and must stay unhurt.
    EXPECT_EQ(hits, (std::vector<int>{1, 1, 0}));
}

TEST_F(H_VizoreRod, StrikesAFlierDirectlyAtOneAndAHalfTimesItsAttack) {
    HeroFight({Hero("_VizoreRod", {0, 0, -10}, 2)}, {Foe({0, 0, -8.6f})}, 3, BattleCamp::PC,
              [&] { Side(BattleCamp::AI).at(0)->inAir = true; });
    ASSERT_FALSE(recorder->damage.empty());
    // Every recorded hit must be 100 × 1.5 = 150, so a strike that also landed its ordinary damage
    // on the flier would fail here.
    for (const auto& d : recorder->damage) EXPECT_NEAR(d.amount, 150, 1e-6);
}

TEST_F(H_VizoreRod, GivesLogicForItsFiredSkillsOnly) {
    HeroFight({Hero("_VizoreRod", {0, 0, -10})}, {Foe({0, 0, 60})}, 0.1);
    // Skills 2 and 3 run from the hero's own states and give no logic object, nor does an id it
    // does not have, such as 5.
    for (int id : {1, 2, 3, 4, 5}) EXPECT_EQ(Rod()->GetHeroSkill(id) != nullptr, id == 1 || id == 4) << id;
}

// The hero against two of each land line, on either side, from the armies' places: every battle
// ends with a winner long before its time runs out, and both sides hurt. A melee weapon shorter
// than the range its unit swings from left the hero striking air for ever at archers that stood
// to shoot, and spearmen and hammermen striking air at the hero.
TEST_F(H_VizoreRod, EndsABattleAgainstEveryLandLineOnEitherSideWithBothSidesHurt) {
    struct Line {
        const char* id;
        bool hurtsTheHero = true;  ///< false: a siege line whose rounds land where the charging hero was
    };
    const Line lines[] = {{"A1"},         {"A2"},  {"B1"},  {"B2"},  {"B3"},         {"B4"},
                          {"C11"},        {"C12"}, {"C21"}, {"C22"}, {"C31"},        {"C32"},
                          {"C41", false}, {"D12"}, {"D21"}, {"D22"}, {"D42", false}, {"E12"},
                          {"E21"},        {"E22"}, {"E41"}, {"E42"}, {"F21"},        {"F41", false}};
    for (const Line& line : lines)
        for (BattleCamp camp : {BattleCamp::PC, BattleCamp::AI}) {
            const bool mine = camp == BattleCamp::PC;
            SCOPED_TRACE(std::string(line.id) +
                         (mine ? " against the player's hero" : " against the enemy hero"));
            // One hero with attack 100 and health 1000 meets two units with attack 10 and health
            // 300 each; the lists change sides with the camp.
            const std::vector<Placement> rod{{"_VizoreRod", {0, 0, 0}, 100, 1000}};
            const std::vector<Placement> two{{line.id, {-1, 0, 0}, 10, 300}, {line.id, {1, 0, 0}, 10, 300}};
            const auto result = HeroFight(mine ? rod : two, mine ? two : rod, 300, camp);
            bool heroHurt = false, foesHurt = false;
            // Each hit is credited to the hero or to its foes by its victim; entries whose victim
            // is gone are passed over.
            for (const auto& d : recorder->damage)
                if (d.victim) (d.victim.get() == hero ? heroHurt : foesHurt) = true;
            EXPECT_NE(result.winner, "none");
            // The fight may run for 300 s, so a result under 60 shows that it was decided and not
            // merely stopped.
            EXPECT_LT(result.battleSeconds, 60);
            EXPECT_TRUE(foesHurt);
            // For the siege lines marked false the hero may be hurt or not; only the harm to the
            // foes is required.
            if (line.hurtsTheHero) {
                EXPECT_TRUE(heroHurt);
            }
            Again();
        }
}

}  // namespace h_vizorerod_test
