/*
 * Drives a world boss through short simulated battles and pins down its damage steps, skill
 * cool-downs, summons, pooling and record checks, along with the placing of summon points. A test
 * first edits `record`, then hangs its actions on `onPlaced` or `onFrame`, and BossFight runs the
 * battle that calls them. The hooks are lambdas, so a flag set inside them and checked after
 * BossFight proves that their expectations ran at all. Numbers such as 20, 50 and 100 in the hits
 * come from the small record's first step, whose three levels hold 20, 30 and 50 health.
 */
#include "units/special/WorldBossFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "WorldBossBattle.h"
#include "battle/BattleManager.h"
#include "battle/UI_Battle.h"
#include "boot/AssetsManager.h"
#include "engine/base/Debug.h"
#include "units/special/SummonerData.h"

namespace worldbossframe_test {

using worldboss_test::Skill;
using worldboss_test::Step;

// Captured log lines that hold the text.
int LinesWith(const std::string& text) {
    // An entry adds one however often the text occurs in it, so the result counts log entries and
    // not occurrences.
    int n = 0;
    for (const engine::LogEntry& e : engine::Debug::Captured())
        n += e.message.find(text) != std::string::npos;
    return n;
}

// The fixture carries the name of the class it tests and hides it inside this namespace. The real
// boss therefore has to be written `::WorldBossFrame` throughout; without the colons the name
// means the fixture.
class WorldBossFrame : public worldboss_test::WorldBossBattle {
protected:
    // The boss as the pool hands it out again, at step 0.
    void Fresh() {
        // Reset clears the damage of the case before, and SetStepProperty then loads the health
        // and attack of the first step. Both are needed, since a case may have left the boss in
        // step 1.
        Boss()->Reset();
        Boss()->SetStepProperty(0);
    }
};

// A level counts as cleared once the step's damage reaches the running sum of the level healths,
// and the number cleared picks the attack entry. With sums 20 and 50, a hit of 49 clears one level
// and gives attack 2, while 50 clears two and gives attack 3.
TEST_F(WorldBossFrame, HitsCountInFullAndTheAttackFollowsTheLevelsClearedInTheStep) {
    struct Case {
        // Hits are dealt one after the other to the same boss; the fields below are its state
        // after the last one.
        std::vector<double> hits;
        int step;
        double health;
        double attack;
        // Damage over the whole battle, the overshoot included: a hit of 150 on a step of 100
        // health adds 150 here, although the next step still starts at its full 200.
        double total;
        // Damage within the current step, which returns to 0 when a step ends.
        double stepDamage;
    };
    const std::vector<Case> cases = {
        {{19}, 0, 81, 1, 19, 19},
        {{20}, 0, 80, 2, 20, 20},  // the first level's sum is not above 20: one level cleared
        {{49}, 0, 51, 2, 49, 49},
        {{50}, 0, 50, 3, 50, 50},    // exactly two levels
        {{150}, 1, 200, 5, 150, 0},  // the rest of the hit ends the step and carries nothing over
        {{100, 100}, 1, 100, 6, 200, 100},
    };
    bool done = false;
    // The hook is called frame after frame, so the flag limits the work to the first call. All
    // cases run inside that one call, and no battle time passes between them.
    onFrame = [&](double) {
        if (done) return;
        done = true;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.hits.back());
            Fresh();
            for (double h : c.hits) Boss()->onGetDamage(BigNumber(h), DamageType::Near);
            ::WorldBossFrame* boss = Boss();
            EXPECT_EQ(boss->curStepIndex, c.step);
            EXPECT_DOUBLE_EQ(boss->soldierProperty->CurHealth().ToDouble(), c.health);
            EXPECT_DOUBLE_EQ(boss->soldierProperty->Attack.ToDouble(), c.attack);
            EXPECT_DOUBLE_EQ(boss->DamageSumUp().ToDouble(), c.total);
            EXPECT_DOUBLE_EQ(boss->stepDamage.ToDouble(), c.stepDamage);
            EXPECT_FALSE(boss->isDead());
        }
    };
    BossFight({TargetAt({0, 0, -20})}, 0.1);
    EXPECT_TRUE(done);
}

// The second step has 200 health. The hit of 250 ends it and counts in full, which makes 100 + 250
// = 350 in total.
TEST_F(WorldBossFrame, TheLastStepsKillingHitMakesTheBossInvulnerableAndEndsTheBar) {
    std::vector<int> barSteps;
    std::vector<double> barTotals;
    bool done = false;
    onFrame = [&](double) {
        if (done) return;
        done = true;
        UI_WorldBossBar* bar = BattleManager::Instance()->battleUI->worldBossHp.get();
        // ASSERT leaves only the lambda, not the test. The battle would still run on, and the
        // comparisons of the samples below would then fail as well.
        ASSERT_NE(bar, nullptr);
        // Taken once before any hit and once after the first step ends, so the two samples show
        // the bar being rebuilt for the second step: three levels worth 100, then two worth 200.
        auto sample = [&] {
            barSteps.push_back(static_cast<int>(bar->StepAmounts.size()));
            barTotals.push_back(bar->TotalAmount.ToDouble());
        };
        sample();
        Boss()->onGetDamage(BigNumber(100), DamageType::Near);
        sample();
        Boss()->onGetDamage(BigNumber(250), DamageType::Near);
        EXPECT_EQ(bar->curAmount, BigNumber());
        EXPECT_EQ(BattleManager::Instance()->battleUI->regisetWorldBoss.get(), nullptr);
        // Comes after the last step has ended, and with another damage type, to show that the
        // refusal covers this type too.
        Boss()->onGetDamage(BigNumber(1000), DamageType::Real);
    };
    BossFight({TargetAt({0, 0, -20})}, 0.5);
    ::WorldBossFrame* boss = Boss();
    // From here on the checks run after the half second of battle, so they also show that the
    // final state lasts beyond the frame of the killing hit.
    EXPECT_EQ(barSteps, (std::vector<int>{3, 2})) << "each step's levels";
    EXPECT_EQ(barTotals, (std::vector<double>{100, 200}));
    EXPECT_EQ(boss->curStepIndex, 2);
    EXPECT_FALSE(boss->canGetDamage);
    // The index 2 lies past the two steps of the record, so there is no property left to return;
    // callers must expect null in this state.
    EXPECT_EQ(boss->currentProperty(), nullptr);
    EXPECT_DOUBLE_EQ(boss->DamageSumUp().ToDouble(), 350) << "the later hit is not counted";
    // Health and attack are both set to the largest finite float once no step is left.
    EXPECT_EQ(boss->soldierProperty->CurHealth(), BigNumber(3.4028235e38f));
    EXPECT_EQ(boss->soldierProperty->Attack, BigNumber(3.4028235e38f));
    EXPECT_FALSE(boss->isDead());
    EXPECT_FALSE(boss->inactiveOnDead);
    EXPECT_TRUE(boss->NextStepEffect1->gameObject()->activeSelf());
}

TEST_F(WorldBossFrame, TheSecondStepEffectHidesAfterThreeSecondsOfGameTime) {
    bool done = false;
    bool shownAt2 = false;
    onFrame = [&](double t) {
        // Unlike in the tests above, later frames still have work to do, so the flag guards the
        // hit alone and does not return early.
        if (!done) {
            done = true;
            Boss()->onGetDamage(BigNumber(100), DamageType::Near);
        }
        // The step ends on the first frame, so this window lies well inside the three seconds. The
        // battle's length of 3.2 leaves a small margin after they have run out.
        if (t > 2 && t < 2.1) shownAt2 = Boss()->NextStepEffect2->gameObject()->activeSelf();
    };
    BossFight({TargetAt({0, 0, -20})}, 3.2);
    EXPECT_TRUE(shownAt2);
    EXPECT_FALSE(Boss()->NextStepEffect2->gameObject()->activeSelf());
}

// Two timers are at work: a shared one advanced by TickGrandCD and one for each skill advanced by
// TickBossSkillCD. FindUsableSkill returns "NoSkill" while the shared one runs, and afterwards
// picks among the skills whose own timer is not running.
TEST_F(WorldBossFrame, ASkillBlocksEverySkillForSkillCDAndItselfForItsOwnCoolDownAfterBattleBegin) {
    record.skills = {Skill("DashState", 5), Skill("SummonBomb", 3)};
    record.worldBossProperties[0].skillCount = 2;
    bool ran = false;
    onPlaced = [&] {
        ran = true;
        ::WorldBossFrame* boss = Boss();
        BossStats()->SkillCD = 2;
        boss->SetBossSkillCD("DashState");
        EXPECT_EQ(boss->FindUsableSkill(), "NoSkill");
        boss->TickGrandCD(1);
        boss->SetBossSkillCD("DashState");  // already on its cool-down: the shared timer runs on
        // One second has gone already, so 1.9 of the 2 have passed. Had the second SetBossSkillCD
        // restarted the shared timer, the remaining 0.1 below would not end it.
        boss->TickGrandCD(0.9f);
        EXPECT_EQ(boss->FindUsableSkill(), "NoSkill");
        boss->TickGrandCD(0.1f);
        EXPECT_FALSE(boss->inGrandCD());
        EXPECT_EQ(boss->FindUsableSkill(), "SummonBomb");
        boss->TickBossSkillCD(100);
        EXPECT_TRUE(boss->isBossSkillCD("DashState")) << "own cool-downs wait for the battle";
        boss->isBallteBegin = true;
        boss->TickBossSkillCD(4.9f);
        EXPECT_TRUE(boss->isBossSkillCD("DashState"));
        // The value counts up in spite of the method's name: after 4.9 of 5 seconds it reads 4.9,
        // not 0.1. It goes back to 0 when the cool-down ends.
        EXPECT_FLOAT_EQ(boss->GetBossSkillRestCD("DashState"), 4.9f);
        boss->TickBossSkillCD(0.1f);
        EXPECT_FALSE(boss->isBossSkillCD("DashState"));
        EXPECT_EQ(boss->GetBossSkillRestCD("DashState"), 0);
        std::set<std::string> drawn;
        // The pick varies between calls. If both skills are equally likely, forty draws miss one
        // of them with a chance of about 2 in 2^40.
        for (int i = 0; i < 40; ++i) drawn.insert(boss->FindUsableSkill());
        EXPECT_EQ(drawn, (std::set<std::string>{"DashState", "SummonBomb"}));
        // The chosen skill then waits, as the decision does.
        boss->SetBossSkillCD("SummonBomb");
        // Ends the shared timer but leaves SummonBomb's own 3 seconds untouched, so DashState is
        // the one skill left to pick.
        boss->TickGrandCD(2);
        EXPECT_EQ(boss->FindUsableSkill(), "DashState");
    };
    BossFight({TargetAt({0, 0, -20})}, 0.1);
    EXPECT_TRUE(ran);
}

TEST_F(WorldBossFrame, ABattleStartsDecidingAndTheDecisionTakesAReadySkillThenWaits) {
    // The 30 seconds outlast the battle of 6, while the shared cool-down of 4 can run out within
    // it. A second dash is thus held back by the skill's own timer.
    record.skills = {Skill("DashState", 30)};
    record.worldBossProperties[0].skillCount = 1;
    onPlaced = [&] { BossStats()->SkillCD = 4; };
    BossFight({TargetAt({0, 0, -20})}, 6);
    const std::vector<testsupport::BattleRecorder::Switch> switches = recorder->SwitchesOf(Boss());
    std::vector<std::string> keys;
    for (const auto& s : switches) keys.push_back(s.state);
    // Must stop the test here, because front() on an empty vector is undefined.
    ASSERT_GE(keys.size(), 3u);
    EXPECT_EQ(keys.front(), "TiggerAI+IdleState");
    EXPECT_NE(std::find(keys.begin(), keys.end(), "TiggerAI+DecideState"), keys.end());
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "TiggerAI+DashState"), 1) << "on its own cool-down after";
    EXPECT_NE(std::find(keys.begin(), keys.end(), "TiggerAI+ChaseState"), keys.end());
}

TEST_F(WorldBossFrame, AnInvalidRecordIsReadSafelyAndLoggedOnce) {
    record.skills = {Skill("DashState", 30), Skill("SummonBomb", 30)};
    record.worldBossProperties[0].skillCount = 5;         // above the list: every skill
    record.worldBossProperties[0].atk_bm_levels = {"1"};  // fewer than the levels: the last
    bool ran = false;
    onPlaced = [&] {
        ran = true;
        // Drops whatever was logged while the battle was set up, so the counts below start from
        // this point.
        engine::Debug::ClearCapture();
        std::set<std::string> drawn;
        for (int i = 0; i < 40; ++i) drawn.insert(Boss()->FindUsableSkill());
        EXPECT_EQ(drawn, (std::set<std::string>{"DashState", "SummonBomb"}));
        EXPECT_EQ(LinesWith("skillCount 5 is above its 2 skills"), 1);
        // An unknown summon still leaves an entry, with no summoners in it. CheckSummonersDead
        // takes the empty entry as all dead and removes it, so nothing waits for summoners that
        // never came.
        Boss()->Summon("Missing");
        EXPECT_TRUE(Boss()->summonerMaps.contains("Missing"));
        EXPECT_TRUE(Boss()->summonerMaps["Missing"].empty());
        EXPECT_TRUE(Boss()->CheckSummonersDead("Missing"));
        EXPECT_FALSE(Boss()->summonerMaps.contains("Missing"));
        Boss()->Summon("Missing");
        EXPECT_EQ(LinesWith("has no summon record Missing"), 1);
    };
    bool done = false;
    onFrame = [&](double) {
        if (done) return;
        done = true;
        // 60 passes the sum of 50 and clears two levels, but the list has a single attack entry,
        // so its last value 1 is used. The next hit brings the damage to 61 and still two levels,
        // and must not log the same message again.
        Boss()->onGetDamage(BigNumber(60), DamageType::Near);
        Boss()->onGetDamage(BigNumber(1), DamageType::Near);
    };
    BossFight({TargetAt({0, 0, -20})}, 0.1);
    EXPECT_TRUE(ran);
    EXPECT_DOUBLE_EQ(Boss()->soldierProperty->Attack.ToDouble(), 1);
    EXPECT_EQ(LinesWith("has 1 attack levels for 2 cleared"), 1);
}

TEST_F(WorldBossFrame, APooledBossStartsItsNextBattleWithNoDamage) {
    bool done = false;
    onFrame = [&](double) {
        if (done) return;
        done = true;
        ::WorldBossFrame* first = Boss();
        first->onGetDamage(BigNumber(130), DamageType::Near);
        ASSERT_DOUBLE_EQ(first->DamageSumUp().ToDouble(), 130);
        AssetsManager::Instance()->RecyleSoldier(first);
        auto* again = dynamic_cast<::WorldBossFrame*>(
            AssetsManager::Instance()->ApplyNewSoldier(SoldierAssetType::Enemy, "WorldBoss1"));
        // Also catches a failed cast, since a null result differs from `first`.
        ASSERT_EQ(again, first) << "the pool hands out the same boss";
        again->SetStepProperty(0);
        EXPECT_EQ(again->DamageSumUp(), BigNumber()) << "nothing of the last battle";
        EXPECT_EQ(again->stepDamage, BigNumber());
        EXPECT_EQ(again->curStepIndex, 0);
        EXPECT_TRUE(again->canGetDamage);
        // 40 lies between the sums 20 and 50, so one level is cleared and the attack is 2. Had the
        // earlier 130 stayed in the total, it would read 170.
        again->onGetDamage(BigNumber(40), DamageType::Near);
        EXPECT_DOUBLE_EQ(again->DamageSumUp().ToDouble(), 40);
        EXPECT_DOUBLE_EQ(again->soldierProperty->Attack.ToDouble(), 2) << "the stale step damage is gone";
    };
    BossFight({TargetAt({0, 0, -20})}, 0.1);
    EXPECT_TRUE(done);
}

TEST_F(WorldBossFrame, ARecordIsRefusedForEachFaultTheBossCannotPlay) {
    struct Case {
        const char* fault;
        // Breaks one thing in a copy of the good record, so that exactly one problem is expected.
        std::function<void(WorldBossConfig&)> spoil;
    };
    // Going in at the front with skillCount 1 places the summon skill within the first step's
    // count, which makes its summon record necessary.
    auto summonFirst = [](WorldBossConfig& c) {
        c.skills.insert(c.skills.begin(), Skill("SummonState_1", 10));
        c.worldBossProperties[0].skillCount = 1;
    };
    const std::vector<Case> cases = {
        {"skill SkillState1 is no skill state of the boss",
         [](WorldBossConfig& c) { c.skills[0].skillState = "SkillState1"; }},
        {"step 0: skillCount 3 is outside its 2 skills",
         [](WorldBossConfig& c) { c.worldBossProperties[0].skillCount = 3; }},
        {"step 1: the levels add up to", [](WorldBossConfig& c) { c.worldBossProperties[1].hp_bm = "300"; }},
        {"step 0: 2 attack entries for 3 levels",
         [](WorldBossConfig& c) { c.worldBossProperties[0].atk_bm_levels.pop_back(); }},
        {"step 0: no summon record Summon_A1", summonFirst},
        {"step 1: no number at custom data 1",
         [](WorldBossConfig& c) { c.worldBossProperties[1].customDatas.pop_back(); }},
    };
    WorldBossConfig good = worldboss_test::SmallRecord();
    good.skills = {Skill("DashState", 10), Skill("SummonBomb", 10)};
    std::vector<std::string> problems;
    ::WorldBossFrame::CheckRecord(good, Tigger::RecordNeeds(), problems);
    // The streamed message is evaluated only when the check fails, and then the list has a first
    // element; front() is not reached on an empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        WorldBossConfig bad = good;
        c.spoil(bad);
        // CheckRecord adds to the list it is given, so the list is emptied to count this case's
        // problems alone.
        problems.clear();
        ::WorldBossFrame::CheckRecord(bad, Tigger::RecordNeeds(), problems);
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_TRUE(problems[0].starts_with(c.fault)) << problems[0];
    }
    // A usable summon skill whose record names a template without points.
    WorldBossConfig pointless = good;
    summonFirst(pointless);
    SummonData summon;
    // The same ID that the case without a summon record asks for. The lookup now succeeds, and the
    // template itself remains as the one problem.
    summon.SummonID = "Summon_A1";
    summon.summonerData = "Prefabs/Soldiers/Enemy/A1";
    summon.hp_bm = "1";
    summon.atk_bm = "1";
    pointless.worldBossProperties[0].summonerDatas.push_back(summon);
    problems.clear();
    ::WorldBossFrame::CheckRecord(pointless, Tigger::RecordNeeds(), problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("holds no summon points"), std::string::npos) << problems[0];
}

// Shares its name with the component under test, so the component is written `::SummonerData`
// below.
class SummonerData : public worldboss_test::WorldBossBattle {};

// The offset is the reference direction turned by the point's angle from the holder's forward and
// scaled to its distance. A point at (3, 0, 0) lies 90° to the right at distance 3, so for a boss
// facing +x the result is (0, 0, -3).
TEST_F(SummonerData, APointKeepsItsBearingAndDistanceFromTheBossesForward) {
    struct Case {
        float holderYaw;        ///< degrees the summon object is turned about up
        engine::Vector3 point;  ///< the point under it, local
        engine::Vector3 refDir;
        engine::Vector3 offset;
    };
    const std::vector<Case> cases = {
        {0, {3, 0, 0}, {0, 0, 1}, {3, 0, 0}},    // 90° and 3: 3 to the right
        {0, {3, 0, 0}, {1, 0, 0}, {0, 0, -3}},   // right of a boss facing +x
        {0, {-2, 0, 0}, {0, 0, 1}, {-2, 0, 0}},  // the left
        {0, {0, 0, 2}, {0, 0, -1}, {0, 0, -2}},  // straight ahead of a boss facing −z
        {0, {-1, 0, -1}, {0, 0, 1}, {-1, 0, -1}},
        {90, {3, 0, 0}, {0, 0, 1}, {3, 0, 0}},  // measured from the object's own forward
        {0, {0, 0, 0}, {0, 0, 1}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.z << " yaw " << c.holderYaw);
        auto* holder = engine::GameObject::Create("Summon");
        holder->transform()->rotation(engine::Quaternion::AngleAxis(c.holderYaw, engine::Vector3::up()));
        auto* data = holder->AddComponent<::SummonerData>();
        auto* point = engine::GameObject::Create("P");
        point->transform()->SetParent(holder->transform());
        point->transform()->localPosition(c.point);
        // GetSummonerPosOffset finds points by this component; the soldier type has no part in the
        // expected offset.
        point->AddComponent<SummonUnit>()->soldierType = SoldierType::C21;
        const engine::Vector3 got = data->GetSummonerPosOffset(c.refDir, 0);
        EXPECT_TRUE(engine::Approximately(got, c.offset, 1e-4f)) << got.x << "," << got.y << "," << got.z;
        // An index past the last point gives the zero vector, the same result as a point lying on
        // the holder itself.
        EXPECT_EQ(data->GetSummonerPosOffset(c.refDir, 1), engine::Vector3()) << "no second point";
        engine::Object::Destroy(holder);
    }
}

TEST_F(SummonerData, ThePointsAreTheActiveOnesInHierarchyOrderReadAgainWhenTheChildrenChange) {
    auto* holder = engine::GameObject::Create("Summon");
    auto* data = holder->AddComponent<::SummonerData>();
    // Each point gets a soldier type of its own, so a list of types shows both which points were
    // found and in what order.
    auto add = [&](const char* name, SoldierType type, engine::Transform* under) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetParent(under);
        go->AddComponent<SummonUnit>()->soldierType = type;
        return go;
    };
    engine::GameObject* a = add("A", SoldierType::C21, holder->transform());
    add("A1", SoldierType::B3, a->transform());
    add("B", SoldierType::A1, holder->transform())->SetActive(false);
    std::vector<SoldierType> types;
    for (SummonUnit* u : data->GetSummoners()) types.push_back(u->soldierType);
    // A1 is found although it sits below A and not directly under the holder, and it follows its
    // parent. B is left out because it is inactive.
    EXPECT_EQ(types, (std::vector<SoldierType>{SoldierType::C21, SoldierType::B3}));
    // The holder now has three direct children, A, B and C, against two cached points, and that
    // difference brings the new read.
    add("C", SoldierType::A2, holder->transform());
    types.clear();
    for (SummonUnit* u : data->GetSummoners()) types.push_back(u->soldierType);
    EXPECT_EQ(types, (std::vector<SoldierType>{SoldierType::C21, SoldierType::B3, SoldierType::A2}));
    // As many points as children: the cache stands even though one child changed.
    a->SetActive(false);
    // The cached points are A, A1 and C, and the direct children are A, B and C: three of each, so
    // nothing is read again. A fresh read would have dropped the inactive A.
    EXPECT_EQ(data->GetSummoners().size(), 3u);
    engine::Object::Destroy(holder);
}

}  // namespace worldbossframe_test
