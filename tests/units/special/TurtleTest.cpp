/*
 * Sets one boss against small armies and checks its four skills: the shield that explodes if it is
 * not worn down, the sweeping beam, the fire fall and the summoning of stone men. A test edits the
 * record first, because starting the fight copies it into the configuration; the placed callback
 * then adjusts the boss before the start, and the frame callback watches or drives it. Some tests
 * call the boss's methods directly in a single frame, guarded by a flag, while others let the
 * skills run on their own timing and read the recorder after the fight.
 */
#include "units/special/Turtle.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "WorldBossBattle.h"
#include "battle/BattleManager.h"
#include "battle/FallDownWeapon.h"
#include "engine/base/Debug.h"
#include "engine/core/Time.h"

namespace turtle_test {

using testsupport::Placement;
using worldboss_test::kFrame;
using worldboss_test::Skill;
using worldboss_test::Step;

// The fixture shares its name with the unit under test, so inside this namespace the unit has to
// be written as ::Turtle.
class Turtle : public worldboss_test::WorldBossBattle {
protected:
    void SetUp() override {
        WorldBossBattle::SetUp();
        // The type names the battle to run and is the key under which the record is stored, so it
        // has to be set before a fight starts.
        record.soldierType = SoldierType::WorldBoss2;
        // Steps of [shield hits, explosion damage].
        record.worldBossProperties = {Step("s0", "100", {"50", "50"}, {"1", "2"}, 0, {"3", "25"}),
                                      Step("s1", "200", {"200"}, {"5"}, 0, {"4", "30"})};
        // The order matters to the tests: the shield skill comes first, so a step skill count of 1
        // leaves it alone in play, and the fire fall sits at index 2, where one test replaces it.
        // Both steps start with a count of 0.
        record.skills = {Skill("SkillState4", 100, {"2"}), Skill("SkillState2", 100, {"-30", "30", "1", "2"}),
                         Skill("SkillState1", 100, {"4", "2", "6", "1", "1.5", "false"}),
                         Skill("SkillState3", 100, {"0.5"})};
    }
    ::BattleRunner::Result TurtleFight(const std::vector<Placement>& pc, double seconds) {
        return BossFight(pc, seconds);
    }
    ::Turtle* Boss2() { return dynamic_cast<::Turtle*>(Side(BattleCamp::AI).at(0)); }
    TurtleProperty* BossStats2() { return Boss2()->GetComponent<TurtleProperty>(); }

    // The shield skill alone at the time scale: when it went up (game seconds), the real times of
    // its blast's sound and of the first explosion damage; one of the three units is killed
    // before the blast, the last has less health than the blast.
    struct Blast {
        // Negative times mark events not seen yet, so the first sighting of each is the one kept.
        double raised = -1, soundReal = -1, damageReal = -1;
        bool shieldShown = false;
    };
    Blast ShieldAlone(float scale) {
        Blast b;
        // With a count of 1 the step uses just the first skill, and the long cooldown set below
        // keeps a second use out of the 8 s fight.
        record.worldBossProperties[0].skillCount = 1;
        BaseSoldier* dying = nullptr;
        onPlaced = [&] {
            BossStats2()->SkillCD = 100;
            engine::Time::timeScale(scale);
            dying = Side(BattleCamp::PC)[1];
        };
        // The argument t is game time, while the sound and the damage are stamped with real time,
        // because the delay between those two is what has to stay the same at every scale.
        onFrame = [&](double t) {
            ::Turtle* boss = Boss2();
            if (b.raised < 0 && boss->currentShieldCount > 0) b.raised = t;
            if (boss->currentShieldCount > 0 && boss->ShieldEffect->activeSelf()) b.shieldShown = true;
            if (b.soundReal < 0)
                for (const auto& s : recorder->sounds)
                    if (s.name == "BOMB1") b.soundReal = engine::Time::realtimeSinceStartup();
            if (b.damageReal < 0 && DamageOf(Side(BattleCamp::PC)[0], DamageType::Explosion) > 0)
                b.damageReal = engine::Time::realtimeSinceStartup();
            // Kills the second unit more than a second after the shield went up and before the
            // blast is heard; 1e12 is well over its health of 1e9. The blast must then pass it by.
            if (b.soundReal < 0 && b.raised > 0 && t > b.raised + 1 && !dying->isDead())
                dying->onGetDamage(BigNumber(1e12), DamageType::Real);
        };
        TurtleFight({Mine({0, 0, -20}), Mine({2, 0, -20}), Mine({-2, 0, -20}, 10)}, 8);
        // The time scale is global, so leaving it changed would carry over into whatever runs
        // next.
        engine::Time::timeScale(1);
        return b;
    }
    void ExpectBlast(const Blast& b, double scale) {
        ASSERT_GT(b.raised, 0);
        // One frame covers more game time at a higher scale, so the tolerance grows with it.
        EXPECT_NEAR(b.raised, 2, 4 * kFrame * scale + 1e-6) << "raised at the end of the 2 s skill";
        EXPECT_TRUE(b.shieldShown);
        ASSERT_GT(b.soundReal, 0);
        ASSERT_GT(b.damageReal, 0);
        // The same 0.2 s is expected at both scales. A delay counted in game time would show as
        // 0.4 s of real time at half speed and 0.1 s at double speed.
        EXPECT_NEAR(b.damageReal - b.soundReal, 0.2, 2 * kFrame + 1e-3) << "0.2 s of real time";
        std::vector<BaseSoldier*> mine = Side(BattleCamp::PC);
        // This counts hits rather than health lost, so it also catches a blast that strikes the
        // same unit twice.
        EXPECT_EQ(DamageOf(mine[0], DamageType::Explosion), 1);
        EXPECT_EQ(DamageOf(mine[1], DamageType::Explosion), 0) << "dead before the blast";
        EXPECT_TRUE(mine[2]->isDead()) << "25 against 10";
        EXPECT_EQ(Boss2()->currentShieldCount, 0);
        EXPECT_FALSE(Boss2()->ShieldEffect->activeSelf());
    }
    // The beam's start and end angles less the angle from the boss's forward to the army's unit
    // `aimed` (none: straight ahead), when it was aimed.
    std::pair<float, float> Beam(const std::vector<Placement>& army, int aimed = -1) {
        std::pair<float, float> angles{0, 0};
        bool done = false;
        onFrame = [&](double) {
            // Only the first frame is used: one aiming is enough, and the fight goes on for a few
            // frames after it.
            if (done) return;
            done = true;
            for (BaseSoldier* s : Side(BattleCamp::PC)) s->FreezeMove(true);
            Boss2()->AimLaser();
            // Taking away the bearing of the expected target makes a correctly centred sweep read
            // as −30 to 30 wherever the target stands. With the target at 15°, for instance, a
            // sweep from −15 to 45 gives that result.
            const float d = aimed < 0 ? 0 : AngleTo(Side(BattleCamp::PC)[aimed]->transform()->position());
            angles = {Boss2()->laserAttack->s_angle - d, Boss2()->laserAttack->e_angle - d};
            if (aimed >= 0) {
                // With a target straight ahead the subtraction would change nothing, and a beam
                // that was never aimed would pass as well.
                EXPECT_GT(std::abs(d), 5) << "not straight ahead";
            }
        };
        TurtleFight(army, 0.1);
        EXPECT_TRUE(done);
        return angles;
    }
    float AngleTo(engine::Vector3 world) {
        return engine::Vector3::SignedAngle(Boss2()->transform()->forward(),
                                            world - Boss2()->transform()->position(), engine::Vector3::up());
    }
    // The default health of 1e9 lets a unit outlive the ordinary damage of a test; a test that
    // wants one to die passes a small value.
    static Placement Mine(engine::Vector3 world, double hp = 1e9) {
        return PlayerAt(meleeline_test::kStanding, world, 1, hp);
    }
    // The fireballs of one fire fall of the boss.
    std::vector<FallDownWeapon*> FireFallBalls() {
        // The recorder keeps the weapons of the whole fight, so the count taken before the call
        // separates this fall's fireballs from earlier ones.
        const size_t before = recorder->weapons.size();
        Boss2()->FireFall();
        std::vector<FallDownWeapon*> balls;
        for (size_t i = before; i < recorder->weapons.size(); ++i)
            if (recorder->weapons[i].name == "FireFall")
                balls.push_back(dynamic_cast<FallDownWeapon*>(recorder->weapons[i].weapon.get()));
        return balls;
    }
};

TEST_F(Turtle, TheShieldTakesNoDamageAndOnlyRangedHitsWearItDown) {
    struct Hit {
        DamageType type;
        int shieldAfter;
    };
    bool done = false;
    onFrame = [&](double) {
        if (done) return;
        done = true;
        ::Turtle* boss = Boss2();
        boss->currentShieldCount = 3;
        // The hits build on one another: from 3, the three ranged ones lead to 2, 1 and 0, and the
        // dash between them changes nothing. The hit that takes the count to 0 is itself still
        // absorbed, as health is checked at 100 after each one.
        for (const Hit& h : std::vector<Hit>{{DamageType::Near, 3},
                                             {DamageType::Explosion, 3},
                                             {DamageType::Real, 3},
                                             {DamageType::Remote, 2},
                                             {DamageType::Dash, 2},
                                             {DamageType::Remote, 1},
                                             {DamageType::Remote, 0}}) {
            SCOPED_TRACE(static_cast<int>(h.type));
            boss->onGetDamage(BigNumber(30), h.type);
            EXPECT_EQ(boss->currentShieldCount, h.shieldAfter);
            EXPECT_DOUBLE_EQ(boss->soldierProperty->CurHealth().ToDouble(), 100);
            EXPECT_EQ(boss->DamageSumUp(), BigNumber());
        }
        boss->onGetDamage(BigNumber(30), DamageType::Near);  // down: the frame's intake
        EXPECT_DOUBLE_EQ(boss->soldierProperty->CurHealth().ToDouble(), 70);
        EXPECT_DOUBLE_EQ(boss->DamageSumUp().ToDouble(), 30);
    };
    TurtleFight({Mine({0, 0, -20})}, 0.2);
    EXPECT_TRUE(done);
}

// Half and double game speed: the skill and its time run on game time, the blast's delay on real time.
class TurtleAtSpeed : public Turtle, public ::testing::WithParamInterface<float> {};

TEST_P(TurtleAtSpeed, AnUnbrokenShieldExplodesOnTheLivingPlayersCamp) {
    ExpectBlast(ShieldAlone(GetParam()), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Turtle, TurtleAtSpeed, ::testing::Values(0.5f, 2.0f),
                         [](const ::testing::TestParamInfo<float>& info) {
                             // Test names may hold only letters, digits and underscores, so 0.5
                             // cannot be used as it is.
                             return info.param < 1 ? std::string("HalfSpeed") : std::string("DoubleSpeed");
                         });

TEST_F(Turtle, AShieldBrokenByItsLastRangedHitBeforeItsTimeNeverExplodes) {
    record.worldBossProperties[0].skillCount = 1;
    onPlaced = [&] { BossStats2()->SkillCD = 100; };
    bool broke = false;
    onFrame = [&](double) {
        ::Turtle* boss = Boss2();
        // The shield is broken in the first frame it is seen up, with as many ranged hits as step
        // s0 gives it, 3.
        if (!broke && boss->currentShieldCount > 0) {
            broke = true;
            for (int i = 0; i < 3; ++i) boss->onGetDamage(BigNumber(1), DamageType::Remote);
            EXPECT_EQ(boss->currentShieldCount, 0);
        }
    };
    TurtleFight({Mine({0, 0, -20})}, 6);
    ASSERT_TRUE(broke);
    // Breaking the shield has to end its countdown too; otherwise the time would still run out and
    // set off the blast.
    EXPECT_FALSE(Boss2()->inTickShield);
    for (const auto& s : recorder->sounds) EXPECT_NE(s.name, "BOMB1");
    EXPECT_EQ(DamageOf(Side(BattleCamp::PC)[0], DamageType::Explosion), 0);
}

TEST_F(Turtle, PastTheLastStepTheShieldCannotBreakAndItsBlastIsTheLargest) {
    bool done = false;
    onFrame = [&](double) {
        if (done) return;
        done = true;
        ::Turtle* boss = Boss2();
        // The first hit uses up the 100 health of s0 and the second the 200 of s1, which leaves no
        // current step to read shield hits or blast damage from.
        boss->onGetDamage(BigNumber(100), DamageType::Near);
        boss->onGetDamage(BigNumber(200), DamageType::Near);
        // A failed ASSERT in a callback leaves only the callback: the fight still runs to its end,
        // and the flag set above keeps the body from being tried again.
        ASSERT_EQ(boss->currentProperty(), nullptr);
        boss->RaiseShield();
        // This is the largest 32-bit signed integer, a count that ranged hits could not wear down
        // in a fight.
        EXPECT_EQ(boss->currentShieldCount, 2147483647);
        EXPECT_TRUE(boss->inTickShield);
        boss->DamageAll();
    };
    TurtleFight({Mine({0, 0, -20})}, 0.2);
    ASSERT_TRUE(done);
    bool largest = false;
    for (const auto& d : recorder->damage)
        largest = largest || (d.type == DamageType::Explosion && d.amount >= 3.4e38);
    EXPECT_TRUE(largest);
}

TEST_F(Turtle, NoBeamWhileTheShieldHoldsAndNoSummonWhileAStoneManLives) {
    SummonData stone;
    stone.SummonID = ::Turtle::kStoneMan;
    stone.summonerData = "Prefabs/WorldBoss/StoneMan";
    stone.hp_bm = "40";
    stone.atk_bm = "2";
    // Only step 0 gets the stone men, which is enough because the boss does not leave it here.
    record.worldBossProperties[0].summonerDatas = {stone};
    bool done = false;
    onFrame = [&](double) {
        if (done) return;
        done = true;
        ::Turtle* boss = Boss2();
        EXPECT_TRUE(boss->FitSkillCondition("SkillState2"));
        // A single remaining hit already counts as a standing shield. It blocks the beam but not
        // the fire fall, so both are asked in the same state.
        boss->currentShieldCount = 1;
        EXPECT_FALSE(boss->FitSkillCondition("SkillState2"));
        EXPECT_TRUE(boss->FitSkillCondition("SkillState1"));
        boss->currentShieldCount = 0;

        // Clearing the captured log first makes sure the lines looked for below come from these
        // calls.
        engine::Debug::ClearCapture();
        EXPECT_TRUE(boss->FitSkillCondition("SkillState3"));
        EXPECT_TRUE(engine::Debug::CaptureContains("找不到召唤组 StoneMan"));
        boss->Summon(::Turtle::kStoneMan);
        // This is a copy of the group, so the units can be killed in the loop below without
        // changing the list being walked.
        auto group = boss->summonerMaps[::Turtle::kStoneMan];
        // One summon entry yields two stone men, and the effect count after the fight expects one
        // effect for each.
        ASSERT_EQ(group.size(), 2u);
        EXPECT_EQ(group[0]->soldierType, SoldierType::StoneMan);
        EXPECT_FALSE(boss->FitSkillCondition("SkillState3"));
        EXPECT_TRUE(engine::Debug::CaptureContains("还没死 "));
        // Both must die before the skill is allowed again; 1e9 is far above the 40 health they are
        // given.
        for (auto& unit : group) unit->onGetDamage(BigNumber(1e9), DamageType::Real);
        EXPECT_TRUE(boss->FitSkillCondition("SkillState3"));
        EXPECT_TRUE(engine::Debug::CaptureContains("StoneMan 死光了  0"));
    };
    TurtleFight({Mine({0, 0, -20})}, 0.2);
    EXPECT_TRUE(done);
    int effects = 0;
    for (const auto& e : recorder->effects) effects += e.name == "WorldBoss2/summoned";
    EXPECT_EQ(effects, 2);
}

TEST_F(Turtle, FixedBearingsSpreadTheFireFallFromTheForwardRandomOnesAreWholeDegrees) {
    bool done = false;
    onFrame = [&](double) {
        if (done) return;
        done = true;
        ::Turtle* boss = Boss2();
        // The skill's data reads as 4 balls, landing 2 to 6 away, flying 1 to 1.5 s, with false
        // for fixed bearings; the checks below follow these numbers.
        const std::vector<FallDownWeapon*> balls = FireFallBalls();
        const engine::Vector3 at = boss->transform()->position();
        const engine::Vector3 forward = boss->transform()->forward();
        ASSERT_EQ(balls.size(), 4u);
        for (size_t i = 0; i < balls.size(); ++i) {
            SCOPED_TRACE(i);
            // Four balls share the full circle, so ball i belongs at 90 * i degrees from the
            // forward: 0, 90, 180 and 270.
            const engine::Vector3 v =
                engine::Quaternion::AngleAxis(90.0f * i, engine::Vector3::up()) * forward;
            const engine::Vector3 end = balls[i]->endPosition - at;
            EXPECT_NEAR(end.y, 0, 1e-3f);
            // The dot product with the unit bearing is the distance along it. Being positive, it
            // also rules out the opposite direction, which the cross product alone would accept.
            const float r2 = engine::Vector3::Dot(end, v);
            EXPECT_GE(r2, 2 - 1e-3f);
            EXPECT_LE(r2, 6 + 1e-3f);
            EXPECT_NEAR(engine::Vector3::Cross(end, v).magnitude(), 0, 1e-3f) << "on the bearing";
            // The start: r1 along the bearing, 15 to one side, 10 up.
            const engine::Vector3 start = balls[i]->startPosition - at;
            EXPECT_NEAR(start.y, 10, 1e-3f);
            const engine::Vector3 right = boss->transform()->right();
            bool aside = false;
            // Which side the ball starts from is left open, so both are tried: the 15 is taken
            // back out and what remains must lie on the bearing, 2 to 6 away. A start at 3 along
            // it and 15 to the right passes with side −1.
            for (float side : {-1.0f, 1.0f}) {
                const engine::Vector3 along = engine::Vector3(start.x, 0, start.z) + right * (side * 15);
                const float r1 = engine::Vector3::Dot(along, v);
                aside = aside || (engine::Vector3::Cross(along, v).magnitude() < 1e-2f && r1 >= 2 - 1e-3f &&
                                  r1 <= 6 + 1e-3f);
            }
            EXPECT_TRUE(aside) << "r1 along the bearing, 15 to one side";
            EXPECT_GE(balls[i]->flyTime, 1 - 1e-4f);
            EXPECT_LE(balls[i]->flyTime, 1.5f + 1e-4f);
            EXPECT_EQ(balls[i]->weaponCamp, BattleCamp::AI);
        }
    };
    TurtleFight({Mine({0, 0, -20})}, 0.2);
    ASSERT_TRUE(done);
}

TEST_F(Turtle, RandomFireFallBearingsAreWholeDegreesNotTheEvenSpread) {
    // Replaces the fire fall with one of 12 balls and true for random bearings, keeping the
    // distances and flight times.
    record.skills[2] = Skill("SkillState1", 100, {"12", "2", "6", "1", "1.5", "true"});
    auto bearings = [&] {
        std::vector<float> out;
        bool done = false;
        onFrame = [&](double) {
            if (done) return;
            done = true;
            ::Turtle* boss = Boss2();
            const engine::Vector3 at = boss->transform()->position();
            for (FallDownWeapon* ball : FireFallBalls()) {
                float b = engine::Vector3::SignedAngle(boss->transform()->forward(), ball->endPosition - at,
                                                       engine::Vector3::up());
                // The signed angle runs from −180 to 180; negative ones are moved up by a full
                // turn, so −30 becomes 330 and can be compared with the spread.
                out.push_back(b < 0 ? b + 360 : b);
            }
        };
        TurtleFight({Mine({0, 0, -20})}, 0.2);
        EXPECT_TRUE(done);
        return out;
    };
    const std::vector<float> first = bearings();
    ASSERT_EQ(first.size(), 12u);
    bool spread = true;
    for (size_t i = 0; i < first.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(first[i], std::round(first[i]), 0.05f) << "a whole degree";
        EXPECT_LT(std::round(first[i]), 360.0f);
        // An even spread of 12 balls would sit at 0, 30, 60 and so on. The flag survives only if
        // every ball matches, so one ball off the pattern is enough to pass. BossFight uses a
        // fixed seed, which keeps the draw the same from run to run.
        spread = spread && std::abs(first[i] - 30.0f * i) < 0.05f;
    }
    EXPECT_FALSE(spread) << "not the even spread";
}

// One sweep over a unit is one entry, so one hit; a unit outside the swept arc is not touched.
TEST_F(Turtle, TheSweepingBeamHitsAUnitOnceEachTimeItBeginsToTouchIt) {
    record.skills = {Skill("SkillState2", 100, {"-30", "30", "1", "2"})};
    record.worldBossProperties[0].skillCount = 1;
    onPlaced = [&] {
        BossStats2()->SkillCD = 100;
        // An attack of 3 times the skill's rate of 2 gives the 6 expected for the hit below.
        Boss2()->SetSoldierAtk(BigNumber(3));
        // Units that walked would change their bearing during the sweep and could enter or leave
        // the arc.
        for (BaseSoldier* s : Side(BattleCamp::PC)) s->FreezeMove(true);
    };
    std::vector<Placement> army;  // the boss stands at 0, 0, 4
    // Seen from the boss, the second unit is 1.5 aside and 4 ahead, about 20.6° and so within 30°;
    // the third is level with the boss, at 90°.
    for (engine::Vector3 at :
         {engine::Vector3{0, 0, -1}, engine::Vector3{1.5f, 0, 0}, engine::Vector3{6, 0, 4}})
        army.push_back(Mine(at));
    TurtleFight(army, 3.4);
    ASSERT_GE(recorder->FirstSwitch(Boss2(), "+SkillState2"), 0);
    // An ordinary swing would also be recorded as near damage, so the counts below mean something
    // only if the boss never entered its attack state. A negative time stands for never.
    ASSERT_LT(recorder->FirstSwitch(Boss2(), "+AttackState"), 0) << "no swing muddles the count";
    const std::vector<BaseSoldier*> mine = Side(BattleCamp::PC);
    EXPECT_EQ(DamageOf(mine[0], DamageType::Near), 1) << "straight ahead";
    EXPECT_EQ(DamageOf(mine[1], DamageType::Near), 1) << "inside the arc";
    EXPECT_EQ(DamageOf(mine[2], DamageType::Near), 0) << "outside the arc";
    for (const auto& d : recorder->damage)
        if (d.victim.get() == mine[0]) {
            EXPECT_DOUBLE_EQ(d.amount, 6) << "the rate times the attack";
        }
}

// The boss alone against cavalry and archers, every skill in play: the archers wear the shield
// down, the beam finds the riders, stone men join the fight and the boss changes steps.
TEST_F(Turtle, ABossBattleAgainstCavalryAndArchersUsesEverySkill) {
    SummonData stone;
    stone.SummonID = ::Turtle::kStoneMan;
    stone.summonerData = "Prefabs/WorldBoss/StoneMan";
    stone.hp_bm = "150";
    stone.atk_bm = "10";
    record.skills = {Skill("SkillState4", 20, {"6"}), Skill("SkillState2", 15, {"-30", "30", "2", "2"}),
                     Skill("SkillState1", 15, {"4", "2", "6", "1", "1.5", "true"}),
                     Skill("SkillState3", 20, {"0.5"})};
    // The first step's 500 health can be used up by the army, while the second's 1e9 keeps the
    // boss alive for the checks after the fight.
    record.worldBossProperties = {
        Step("s0", "500", {"250", "250"}, {"20", "30"}, 4, {"3", "25"}),
        Step("s1", "1e9", {"1e9"}, {"40"}, 4, {"3", "25"}),
    };
    for (WorldBossProperty& step : record.worldBossProperties) step.summonerDatas = {stone};
    onPlaced = [&] { BossStats2()->SkillCD = 3; };
    bool shieldUp = false;
    std::vector<std::string> beamVictims;
    size_t seen = 0;
    onFrame = [&](double) {
        ::Turtle* boss = Boss2();
        shieldUp = shieldUp || boss->currentShieldCount > 0;
        const bool sweeping = boss->curStateName.ends_with("SkillState2");
        // The index is kept between frames, so each damage entry is looked at once and is judged
        // by the state the boss is in when the entry is first seen.
        for (; seen < recorder->damage.size(); ++seen) {
            const auto& d = recorder->damage[seen];
            if (sweeping && d.type == DamageType::Near && d.victim && d.victim->soldierCamp == BattleCamp::PC)
                beamVictims.push_back(EnumExtension::GetName(d.victim->soldierType));
        }
    };
    std::vector<Placement> army;
    for (int i = 0; i < 4; ++i) army.push_back(PlayerAt("B3", {-3.0f + 2 * i, 0, -6}, 30, 400));
    for (int i = 0; i < 4; ++i) army.push_back(PlayerAt("A2", {-3.0f + 2 * i, 0, -12}, 30, 400));
    TurtleFight(army, 60);
    ::Turtle* boss = Boss2();
    EXPECT_GE(boss->curStepIndex, 1) << "the army took a step";
    EXPECT_TRUE(shieldUp);
    for (const char* skill : {"+SkillState1", "+SkillState2", "+SkillState3", "+SkillState4"})
        EXPECT_GE(recorder->FirstSwitch(boss, skill), 0) << skill;
    EXPECT_FALSE(beamVictims.empty()) << "the beam hit someone";
    // The riders stand in front of the archers, at z −6 against −12, and at least one of them has
    // to be among the beam's victims.
    EXPECT_TRUE(std::find(beamVictims.begin(), beamVictims.end(), "B3") != beamVictims.end())
        << "the beam is aimed at the riders";
    bool stoneFought = false;
    for (const auto& s : recorder->switches)
        stoneFought = stoneFought || (s.soldier && s.soldier->soldierType == SoldierType::StoneMan &&
                                      s.state.ends_with("AttackState"));
    EXPECT_TRUE(stoneFought);
}

TEST_F(Turtle, WithoutMountedUnitsTheBeamSweepsStraightAhead) {
    // The unit stands 5 aside and 24 ahead, about 11.8° off the forward, so a beam wrongly aimed
    // at it would miss the expected angles clearly.
    const auto [from, to] = Beam({Mine({5, 0, -20})});
    EXPECT_NEAR(from, -30, 1e-3f);
    EXPECT_NEAR(to, 30, 1e-3f);
}

// The riders at 6, 8 and 16 lie 4, 2 and 6 from their mean, so the second is chosen. It is index 1
// in the army, the number passed to Beam.
TEST_F(Turtle, TheBeamSweepsAboutTheMountedUnitNearestTheirMean) {
    // Mean x 10: the one at 8 is nearest.
    const auto [from, to] = Beam({PlayerAt("B3", {6, 0, -6}, 1, 1e9), PlayerAt("B3", {8, 0, -6}, 1, 1e9),
                                  PlayerAt("B3", {16, 0, -6}, 1, 1e9), Mine({0, 0, -20})},
                                 1);
    EXPECT_NEAR(from, -30, 1e-2f);
    EXPECT_NEAR(to, 30, 1e-2f);
}

// The sweep's end animation sits 4 s in, so a sweep shorter than its lead-in ends first.
struct SweepCase {
    // Kept as text because the skill's data takes strings, and the same text names the test case.
    const char* sweep;
    double endAnimation;  ///< seconds after the skill began; < 0 for never
};
// GoogleTest finds this by argument lookup, so it has to stay in the struct's namespace; without
// it the struct would be printed as raw bytes.
void PrintTo(const SweepCase& c, std::ostream* os) {
    *os << c.sweep << " s";
}
class TurtleSweep : public Turtle, public testing::WithParamInterface<SweepCase> {};

TEST_P(TurtleSweep, TheEndAnimationPlaysOnlyWhenTheSequenceLastsLongEnough) {
    const SweepCase c = GetParam();
    record.skills = {Skill("SkillState2", 100, {"-30", "30", c.sweep, "2"})};
    record.worldBossProperties[0].skillCount = 1;
    onPlaced = [&] { BossStats2()->SkillCD = 100; };
    const double sweep = std::stod(c.sweep);
    TurtleFight({Mine({0, 0, -20})}, sweep + 3);
    const double began = recorder->FirstSwitch(Boss2(), "+SkillState2");
    ASSERT_GE(began, 0);
    // The search starts at the skill's beginning, since an earlier switch into the same state
    // would give the wrong end. The whole skill lasts the sweep plus 2.3333 s.
    EXPECT_NEAR(recorder->FirstSwitch(Boss2(), "+DecideState", began) - began, sweep + 2.3333,
                3 * kFrame);  // the end is seen on the next frame
    double endAnimation = -1;
    // Keeps the first such trigger of the boss as seconds since the skill began; a value still
    // negative afterwards means it never came.
    for (const auto& t : recorder->triggers)
        if (t.soldier.get() == Boss2() && t.name == "any2skill2_2" && endAnimation < 0)
            endAnimation = t.time - began;
    if (c.endAnimation < 0)
        EXPECT_LT(endAnimation, 0) << "never triggered";
    else
        EXPECT_NEAR(endAnimation, c.endAnimation, 2 * kFrame);
}

// The cases sit on both sides of the 4 s mark: a sweep of 1.6 ends at 3.9333 s, before the
// animation is due, while a sweep of 2 ends at 4.3333 s and lets it play.
INSTANTIATE_TEST_SUITE_P(Sweeps, TurtleSweep,
                         testing::Values(SweepCase{"1.5", -1}, SweepCase{"1.6", -1}, SweepCase{"2", 4.0},
                                         SweepCase{"3", 4.0}),
                         [](const testing::TestParamInfo<SweepCase>& info) {
                             // The sweep's length names the case; a printed struct would name it by address.
                             std::string name = std::string("Sweep") + info.param.sweep;
                             // A dot is not allowed in a test name, so 1.5 becomes Sweep1_5.
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

}  // namespace turtle_test
