/*
 * Checks a G52 that blows itself up: the window and victims of its bomb, the start of its run
 * clip, the rate of its skill move, and what Reset restores. The battles sample the unit each
 * frame through onFrame and compare with the recorder afterwards, while the Reset check works on a
 * bare prefab without a battle. One case shortens a configuration row that the ConfigManager hands
 * out, and has to put it back before it ends.
 */
#include "units/special/Subommer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SeaBattle.h"
#include "battle/SkillConfig.h"
#include "data/ConfigManager.h"
#include "engine/ui/PrefabLoader.h"

namespace subommer_test {

using sea_test::kFrame;
using testsupport::Placement;

class Subommer : public sea_test::SeaBattle {};

// Two targets close together in front of it: the bomb's window, the one victim of a bomb of hit
// count 1, and the death by its own full Health; a target killed as the bomb starts leaves it
// nothing to hit, and it dies all the same.
TEST_F(Subommer, ItsBombIsOnFrom14To19FramesHurtsTheFirstOnlyAndKillsItHitOrNot) {
    for (bool targetKilled : {false, true}) {
        SCOPED_TRACE(targetKilled);
        Window window;
        onFrame = [&](double) {
            window.Sample(First());
            // Kills both near targets as soon as the bomb state is seen, each once because of the
            // check for death. The third target, at z 60, is left alone.
            if (targetKilled && First()->curStateName.ends_with("+BombState"))
                for (int i : {0, 1})
                    if (BaseSoldier* s = Side(BattleCamp::AI)[i]; !s->isDead())
                        s->onGetDamage(BigNumber(1, 12), DamageType::Real);
        };
        Fly({Mine("G52", {0, 0, -10})},
            {TargetAt({0, 0, -9}), TargetAt({0.6f, 0, -8.9f}), TargetAt({0, 0, 60})}, 3);
        BaseSoldier* b = First();
        ExpectSelfBomb(b, window);
        // A fatal failure inside ExpectSelfBomb returns from that helper only, so the test has to
        // stop here itself.
        if (HasFatalFailure()) return;
        double self = 0;
        // The unit's own death is booked as damage of type Invaild, which keeps it apart from the
        // blast's Explosion damage on others.
        for (const auto& d : recorder->damage)
            if (d.victim.get() == b && d.type == DamageType::Invaild) self += d.amount;
        EXPECT_DOUBLE_EQ(self, 1000) << "its full Health";
        int blasted = 0;
        // The hook's kills use the type Real, so they do not count as blast hits: one hit is
        // expected with living targets, none with killed ones.
        for (const auto& d : recorder->damage)
            blasted += d.victim && d.victim->soldierCamp == BattleCamp::AI && d.type == DamageType::Explosion;
        EXPECT_EQ(blasted, targetKilled ? 0 : 1);
        Again();
    }
}

// An enemy one sails unrevealed past a still player submarine: it plays no run clip in its
// chase until it is first drawn, and then at the next tick.
TEST_F(Subommer, TheRunClipStartsOnlyOnceTheModelIsDrawn) {
    double drawnAt = -1, chasing = -1;
    // The player's submarine must stay where it is, so that the enemy's approach alone decides
    // when it is drawn.
    onPlaced = [&] { Inert(First()); };
    onFrame = [&](double t) {
        BaseSoldier* b = Side(BattleCamp::AI)[0];
        // Both moments are taken from the engine's clock because they are compared with the
        // recorder's trigger times below.
        if (chasing < 0 && b->curStateName.ends_with("+ChaseState")) chasing = engine::Time::time();
        if (drawnAt < 0 && t > 0 && Drawn(b)) drawnAt = engine::Time::time();
    };
    Fly({Mine("G62", {3, 0, -6})}, {EnemyAt("G52", {0, 0, 10}, 10, 1000)}, 5);
    BaseSoldier* b = Side(BattleCamp::AI)[0];
    ASSERT_GT(chasing, 0);
    ASSERT_GT(drawnAt, chasing) << "drawn only once near the submarine";
    double run = -1;
    // Takes the first run trigger after the chase began; an earlier one would belong to another
    // state.
    for (const auto& t : recorder->triggers)
        if (t.soldier.get() == b && t.name == "any2run" && t.time > chasing && run < 0) run = t.time;
    // The tolerance is far below one frame, so the clip must start exactly one frame after the
    // model was first seen drawn.
    EXPECT_NEAR(run, drawnAt + kFrame, 1e-6);
}

// The skill move runs at Speed × the row's 2 and the rate is 1 again however the move ends.
TEST_F(Subommer, TheSkillMoveRunsAtTheRowsRateAndEndsAtRateOne) {
    enum class End { Arrival, Death, Reset };
    for (End end : {End::Arrival, End::Death, End::Reset}) {
        SCOPED_TRACE(static_cast<int>(end));
        const engine::Vector3 point(0, 0, 8);
        std::vector<flier_test::FlierBattle::At> track;
        float during = 0;
        double sent = -1;
        onPlaced = [&] { Side(BattleCamp::AI)[0]->inAir = true; };  // nothing it may take
        onFrame = [&](double t) {
            BaseSoldier* b = First();
            if (sent < 0 && t > 0.2) {
                b->onUseSkill(point);
                sent = t;
            }
            // Sampled before the death or the reset below, so the value is the rate while the move
            // was still going on.
            if (b->curStateName.ends_with("+MoveToState")) during = b->soldierProperty->MoveSpeedRate();
            // More than a second into the move, the Death and Reset cases cut it short; the
            // Arrival case lets it run to the point.
            if (sent > 0 && t > sent + 1 && b->curStateName.ends_with("+MoveToState")) {
                if (end == End::Death) b->onGetDamage(BigNumber(1, 12), DamageType::Real);
                if (end == End::Reset) b->Reset();
            }
        };
        TrackFirst(track);
        Fly({Mine("G52", {0, 0, -10})}, {TargetAt({0, 0, 60})}, 4);
        BaseSoldier* b = First();
        EXPECT_FLOAT_EQ(during, 2);
        EXPECT_FLOAT_EQ(b->soldierProperty->MoveSpeedRate(), 1);
        if (end == End::Arrival) {
            const double moved = recorder->FirstSwitch(b, "+MoveToState");
            const flier_test::FlierBattle::At* a = AtTime(track, moved + 0.5);
            const flier_test::FlierBattle::At* z = AtTime(track, moved + 1);
            ASSERT_TRUE(a && z);
            // Over the half second between the samples, a speed of 3 at rate 2 covers 3 units,
            // which gives 6 a second. The 18 units from z -10 to 8 take about 3 s, so the arrival
            // fits into the battle's 4 s.
            EXPECT_NEAR((z->root - a->root).magnitude() / 0.5, 3 * 2, 0.1);
            EXPECT_GT(recorder->FirstSwitch(b, "+TargetState", moved), 0);
        }
        Again();
    }
}

// A row without the rate: the move keeps rate 1 and says so once, however often it is sent.
TEST_F(Subommer, WithoutTheRowsRateTheSkillMoveKeepsRateOneAndLogsOnce) {
    float most = 0;
    int sends = 0;
    SoldierSkillConfig* row = nullptr;
    std::vector<SkillCustomParams> kept;
    onPlaced = [&] {
        Side(BattleCamp::AI)[0]->inAir = true;
        row = const_cast<SoldierSkillConfig*>(
            ConfigManager::Instance()->skillConfig->GetSkillConfig(SoldierType::G52));
        // The row belongs to the loaded configuration, hence the const_cast and this copy. Left
        // shortened, it would affect whatever reads the row later in the same process.
        kept = row->skillCustomParams;
        // Keeps parameter 0 and drops the rest, so parameter 1, which the log message names, is
        // missing.
        row->skillCustomParams.resize(1);
    };
    onFrame = [&](double t) {
        BaseSoldier* b = First();
        // Two orders to different points, (0, 0, 8) and then (1, 0, 8), so the second is a real
        // new move and could log again.
        if ((sends == 0 && t > 0.2) || (sends == 1 && t > 1)) {
            b->onUseSkill({static_cast<float>(sends), 0, 8});
            ++sends;
        }
        if (b->curStateName.ends_with("+MoveToState"))
            most = std::max(most, b->soldierProperty->MoveSpeedRate());
    };
    // Empties the capture first, so the count below covers this battle's messages only.
    engine::Debug::ClearCapture();
    Fly({Mine("G52", {0, 0, -10})}, {TargetAt({0, 0, 60})}, 2);
    EXPECT_EQ(sends, 2);
    EXPECT_FLOAT_EQ(most, 1);
    size_t logged = 0;
    for (const engine::LogEntry& e : engine::Debug::Captured())
        logged += e.message.find("has no number at parameter 1") != std::string::npos;
    EXPECT_EQ(logged, 1u);
    // Row is still null if onPlaced never ran, and then there is nothing to put back.
    if (row) row->skillCustomParams = kept;
}

TEST_F(Subommer, AResetShowsTheModelOfItsAssetSetAndPutsBackTheRootBone) {
    for (const char* side : {"Player", "Enemy"}) {
        SCOPED_TRACE(side);
        engine::GameObject* unit =
            engine::PrefabLoader::Instantiate(std::string("Prefabs/Soldiers/") + side + "/G52");
        ASSERT_NE(unit, nullptr);
        auto* b = unit->GetComponent<::Subommer>();
        // Everything Reset should restore is first set to something else: both models shown, the
        // root bone shifted, the rate doubled. Without this the checks could pass on a prefab's
        // initial state.
        b->ZYB_PC_MODLE->SetActive(true);
        b->ZYB_AI_MODLE->SetActive(true);
        b->rootBone->localPosition({1, 2, 3});
        b->soldierProperty->MoveSpeedRate(2);
        b->Reset();
        // Of the two models just one may remain, chosen by the folder the prefab came from, since
        // no battle has assigned a camp here.
        const bool player = std::string(side) == "Player";
        EXPECT_EQ(b->ZYB_PC_MODLE->activeSelf(), player);
        EXPECT_EQ(b->ZYB_AI_MODLE->activeSelf(), !player);
        EXPECT_EQ(b->rootBone->localPosition(), engine::Vector3(0, 0, 0));
        EXPECT_FLOAT_EQ(b->soldierProperty->MoveSpeedRate(), 1);
        EXPECT_FALSE(b->weapon->gameObject()->activeSelf());
        engine::Object::Destroy(unit);
    }
}

}  // namespace subommer_test
