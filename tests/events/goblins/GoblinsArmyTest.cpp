// Goblins armies: the target search, aiming and the enemy's turn, digging on real time (not
// while paused or before the offline check), the kill with its reward, score and save, the
// attack multiplier, and the bullets.
#include <gtest/gtest.h>

#include "GoblinsManagerFixture.h"
#include "data/GEnemyArmy.h"
#include "engine/base/Debug.h"
#include "engine/core/Transform.h"
#include "events/goblins/GLevelSave.h"
#include "events/goblins/GoblinsBullet.h"

namespace goblins_army_test {

using goblins_test::GoblinsFixture;

// Puts single armies on a small field and reads back their health, direction, attackers and
// digging speed. Where a fight is tested, Mine and Enemy place the two sides, Aim gives the order,
// and Frames or Seconds let the digging happen. Coordinates are (row, column), and Up means the
// next higher row. The fixture has the same name as the game's class, so the tests must write
// ::GoblinsArmy to reach the army itself.
class GoblinsArmy : public GoblinsFixture {
protected:
    void SetUp() override {
        GoblinsFixture::SetUp();
        // Six rows by four columns, so (5, 3) is the last cell. A test that turns a coordinate
        // into a save index has to pass the same width of 4.
        Field(6, 4);
    }
};

TEST_F(GoblinsArmy, TheSearchTakesTheFirstLivingTargetUpDownLeftRight) {
    CellDirection dir = CellDirection::None;
    // Row 0 has no Down neighbour: the side still answers.
    Mine(0, 1);
    // Up (1, 1) and Left (0, 0) are empty here, so the search has to get past the missing Down
    // neighbour to reach this enemy on the last side it tries.
    Enemy(0, 2);
    EXPECT_EQ(manager->Find_Target_Army(Cell(0, 1), dir), Cell(0, 2));
    EXPECT_EQ(dir, CellDirection::Right);

    // Up holds a dead enemy, Down a living one.
    Mine(3, 1);
    ::GoblinsArmy* dead = Enemy(4, 1);
    // Zero health makes the army dead while it still stands on its cell. The search must test for
    // life, not just for an army, or it would stop at Up and miss the living enemy below.
    dead->SetCurHp(0);
    Enemy(2, 1);
    EXPECT_EQ(manager->Find_Target_Army(Cell(3, 1), dir), Cell(2, 1));
    EXPECT_EQ(dir, CellDirection::Down);

    // An enemy looks for a player army only; an empty cell finds nothing.
    EXPECT_EQ(manager->Find_Target_Army(Cell(2, 1), dir), Cell(3, 1));
    EXPECT_EQ(dir, CellDirection::Up);
    // The call before left dir at Up. An unsuccessful search has to write None as well, or the
    // caller would read a stale direction beside a null target.
    EXPECT_EQ(manager->Find_Target_Army(Cell(5, 3), dir), nullptr);
    EXPECT_EQ(dir, CellDirection::None);
}

TEST_F(GoblinsArmy, TheFirstAttackerTurnsTheEnemyAndTheSecondDoesNot) {
    ::GoblinsArmy* enemy = Enemy(2, 1);
    ::GoblinsArmy* first = Mine(3, 1);
    ::GoblinsArmy* second = Mine(2, 0);
    EXPECT_EQ(enemy->cur_direction, CellDirection::Down) << "an enemy faces Down on creation";
    EXPECT_EQ(first->cur_direction, CellDirection::Up);

    // Aim takes the attacker's cell first and the target's second. (3, 1) lies one row higher than
    // (2, 1), so the enemy has to turn from Down to Up to face it.
    Aim(3, 1, 2, 1);
    EXPECT_EQ(first->target.get(), Cell(2, 1));
    EXPECT_EQ(enemy->cur_direction, CellDirection::Up) << "toward its first attacker above";
    EXPECT_EQ(enemy->target.get(), Cell(3, 1));
    Aim(2, 0, 2, 1);
    EXPECT_EQ(second->cur_direction, CellDirection::Right);
    EXPECT_EQ(enemy->cur_direction, CellDirection::Up) << "the second does not turn it";
    EXPECT_EQ(enemy->attackers.size(), 2u);
    EXPECT_DOUBLE_EQ(enemy->diggingSpeed, 20) << "two level-1 armies of attack 10";
    // Repeating an order must not add the attacker again: a double entry would count its attack of
    // 10 twice in the digging speed.
    Aim(2, 0, 2, 1);
    EXPECT_EQ(enemy->attackers.size(), 2u) << "an attacker is listed once";

    // Leaving lowers the speed; the last to leave idles the enemy.
    manager->ResetArmyTarget(Cell(2, 0));
    // The speed is the sum over the attackers still listed: 20 with both armies, 10 once (2, 0)
    // has left.
    EXPECT_DOUBLE_EQ(enemy->diggingSpeed, 10);
    EXPECT_EQ(second->target.get(), nullptr);
}

TEST_F(GoblinsArmy, DiggingRunsOnRealTimeAndStopsWhilePausedOrBeforeTheOfflineCheck) {
    ::GoblinsArmy* enemy = Enemy(2, 1, 2);  // 2000 health
    Mine(3, 1, 3);                          // attack 40
    Aim(3, 1, 2, 1);
    Frames(1);  // the HUD starts: hiding its offline panel resumes the field
    // Read only now because the frame before may already have dug a little. Comparing with the
    // full 2000 would blame the pause for that loss.
    const double start = enemy->curHp;
    manager->PauseG();
    Seconds(1);
    EXPECT_DOUBLE_EQ(enemy->curHp, start) << "paused";
    manager->ResumeG();
    manager->SyncOnlineTime();  // just stamped: no offline panel
    manager->checkOffBft = true;
    // Calls the tick directly with the flag still raised, since a normal frame would clear it
    // first. At an attack of 40, a tick that ignored the flag would show up as lost health.
    enemy->Tick(1.0, 1.0f / 60);
    EXPECT_DOUBLE_EQ(enemy->curHp, start) << "offline check pending";
    Frames(1);
    EXPECT_FALSE(manager->checkOffBft);
    // Health is read again because the frame that cleared the flag may also have dug. From here
    // one second at 40 must cost 40 health.
    const double before = enemy->curHp;
    Seconds(1);
    EXPECT_NEAR(enemy->curHp, before - 40, 1e-6);
    ASSERT_NE(enemy->mark, nullptr);
    ASSERT_NE(enemy->mark->counterFill, nullptr);
    // The ring shows remaining health over full health: about 1960 / 2000 = 0.98 after one second
    // of digging.
    EXPECT_NEAR(enemy->mark->counterFill->fillAmount(), enemy->curHp / 2000, 1e-6);
    EXPECT_FALSE(enemy->mark->counterText->text().empty()) << "the time left";
}

// Covers the way a saved fight is resumed: offline digging may wear an enemy down to a tiny rest,
// but the death itself has to happen in a live frame, where the kill is recorded.
TEST_F(GoblinsArmy, AnEnemyRestoredAtTheFloorDiesInTheFirstDiggingFrame) {
    GLevelSave& entry = goblins().gLevels.emplace_back();
    entry.levelName = "level_1";
    entry.lastestOnline = gametest::kNow.Ticks() - Ticks(100);
    // The index counts cells row by row. With five columns in this level, 4 × 5 + 0 = 20 is cell
    // (4, 0), and 3 × 5 + 0 = 15 below is cell (3, 0).
    GEnemyStatus& hurt = entry.Get_enemyStatus(20);  // (4, 0), level 1
    hurt.hp = 100;
    hurt.digging = 10;
    GSelfStatus& mine = entry.selfStatus.emplace_back();
    mine.xy = 15;  // (3, 0) below it
    mine.lv = 1;
    // The target is saved as "row,column" text. Loading has to turn it back into a real order,
    // which the single entry in the enemy's attackers confirms.
    mine.target = "4,0";
    ASSERT_TRUE(manager->LoadLevel("level_1"));
    ::GoblinsArmy* enemy = Cell(4, 0)->gArmy.get();
    // The time away was enough to use up the saved 100 health, so the result is held at the floor
    // of 0.001 instead of reaching zero.
    EXPECT_DOUBLE_EQ(enemy->curHp, 0.001);
    EXPECT_FALSE(enemy->isDead()) << "offline time never kills";
    EXPECT_EQ(enemy->attackers.size(), 1u);
    // At a speed of 10, even 1/60 s digs about 0.17, far more than the 0.001 that is left.
    Frames(2);
    EXPECT_TRUE(enemy->isDead());
    EXPECT_TRUE(manager->SafelyGetLvData().isEnemyDead(20));
    // A dead enemy leaves the manager's list at once, while its object stays on the cell until the
    // 1.5 s have passed.
    EXPECT_EQ(manager->enemyArmys.size(), 2u);
    Seconds(1.6);
    EXPECT_FALSE(Cell(4, 0)->gArmy) << "gone 1.5 s after death";
}

TEST_F(GoblinsArmy, AKillWithABrokenRewardTextStillCountsAndSaves) {
    // Replaces the reward of level 1 with text that lacks the comma-separated form used for a
    // valid entry, so reading it fails in the middle of the kill.
    manager->enemyArmyCfg->reward[0] = "coins_10";
    Seconds(6);  // past the first throttle window
    ::GoblinsArmy* enemy = Enemy(2, 1);
    manager->curStepTargetArmyCounter = 2;
    Mine(3, 1, 16);
    Aim(3, 1, 2, 1);
    // Empties the captured log so that the message found below can only come from this kill.
    engine::Debug::ClearCapture();
    Frames(2);
    EXPECT_TRUE(enemy->isDead());
    EXPECT_EQ(manager->curStepTargetArmyCounter, 1);
    EXPECT_TRUE(engine::Debug::CaptureContains("broken reward entry \"coins_10\""));
    EXPECT_TRUE(EventCounters().empty()) << "the rest of the reward step is skipped";
    std::shared_ptr<GoblinsSaveData> stored = Stored();
    ASSERT_NE(stored->FindLevelSave("field"), nullptr);
    // Read from the stored record, not the live one, so the death must have been written although
    // the reward step broke off.
    EXPECT_TRUE(stored->FindLevelSave("field")->isEnemyDead(CellUtils::Coord2XY({2, 1}, 4)));
}

TEST_F(GoblinsArmy, AKillGrantsItsRewardAndReportsTheScore) {
    // Index 1 serves level 2, the level of the enemy placed below. The 5 in the entry is the
    // number of points granted, as expPointCount shows.
    manager->enemyArmyCfg->reward[1] = "ExpPoint,5,10";
    ::GoblinsArmy* enemy = Enemy(2, 1, 2);
    manager->curStepTargetArmyCounter = 2;
    Mine(3, 1, 16);
    Aim(3, 1, 2, 1);
    Frames(2);
    ASSERT_TRUE(enemy->isDead());
    EXPECT_EQ(goblins().expPointCount, 5);
    const std::vector<nlohmann::ordered_json> counters = EventCounters();
    // One kill sends exactly one counter event. A second one would report the same score twice.
    ASSERT_EQ(counters.size(), 1u);
    EXPECT_EQ(counters[0]["beType"], "击败敌人");
    EXPECT_EQ(counters[0]["bePro"], "2");
}

// The multiplier acts in two places: on aims that are already running, which must be recomputed,
// and on each new aim as it is added. Leaving out either one would make the speed depend on the
// order of events.
TEST_F(GoblinsArmy, TheAttackMultiplierDoublesNewAimsAndRecomputesRunningOnes) {
    ::GoblinsArmy* enemy = Enemy(1, 0);
    GoblinsBuilding* building = Building(4, 2);  // block rows 3–5, columns 1–3
    ASSERT_NE(building, nullptr);
    Mine(0, 0);
    Aim(0, 0, 1, 0);
    Mine(2, 2);
    // (3, 2) belongs to the building's block, so aiming at it from (2, 2) just below adds to the
    // building's occupySpeed, not to an army's digging.
    Aim(2, 2, 3, 2);
    EXPECT_DOUBLE_EQ(enemy->diggingSpeed, 10);
    EXPECT_DOUBLE_EQ(building->occupySpeed, 10);
    manager->ChangeArmyAddition(2);
    EXPECT_EQ(goblins().armyAddition, 2);
    EXPECT_TRUE(goblins().IsDitty());
    EXPECT_DOUBLE_EQ(enemy->diggingSpeed, 20) << "recomputed";
    EXPECT_DOUBLE_EQ(building->occupySpeed, 20);
    Mine(2, 0);
    Aim(2, 0, 1, 0);
    // The first attacker counts 10 × 2 = 20 and the new one another 20. If the change to 2 had
    // been applied again to the running aim, the sum would be higher.
    EXPECT_DOUBLE_EQ(enemy->diggingSpeed, 40) << "a new aim at twice its base";
}

TEST_F(GoblinsArmy, TheStateMachineAttacksRestsAndIdlesWhenTheTargetDies) {
    ::GoblinsArmy* enemy = Enemy(2, 1, 12);
    auto* mine = dynamic_cast<GoblinsNearArmy*>(Mine(3, 1, 1));
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->fsm->CurState(), nullptr) << "no state before the first order";
    Aim(3, 1, 2, 1);
    // Either sign will do, because the order may still be waiting as an animator trigger or may
    // already have moved the machine into a state.
    EXPECT_TRUE(mine->animator->IsTriggerSet("any2attack") || mine->fsm->CurState() != nullptr);
    Seconds(0.7);  // one attack of 0.6 s, then the rest
    enemy->SetCurHp(0);
    Seconds(0.1);
    EXPECT_EQ(mine->target.get(), nullptr) << "a dead target is dropped in the rest";
}

TEST_F(GoblinsArmy, AnEnemyShowsOnlyWithAnOpenNeighbourAndADeadOneOpensTheWay) {
    ::GoblinsArmy* corner = Enemy(0, 0);
    ::GoblinsArmy* above = Enemy(1, 0);
    ::GoblinsArmy* side = Enemy(0, 1);
    // (1, 1) touches both the side enemy and the one above. Locking it takes it out as an open
    // neighbour, so (0, 2) alone keeps the side enemy visible.
    Cell(1, 1)->Locked(true);
    manager->CheckAllEnemyVisable();
    EXPECT_FALSE(corner->animator->gameObject()->activeSelf()) << "boxed in by living enemies";
    EXPECT_TRUE(side->animator->gameObject()->activeSelf()) << "(0, 2) is free";
    above->SetCurHp(0);
    manager->CheckAllEnemyVisable();
    EXPECT_TRUE(corner->animator->gameObject()->activeSelf());
}

TEST_F(GoblinsArmy, TicketRewardsGoToTheTurntable) {
    // Both ways of granting tickets add to the same counter: 3 from the reward and 20 from
    // AddTicket make 23. The record must also be marked as changed so that it gets saved.
    GoblinsExtManager::Instance()->GainReward(GoblinRewardType::TurntableTicket, 3, "enemyDead");
    GoblinsExtManager::Instance()->AddTicket(20, "转盘券x20");
    EXPECT_EQ(goblins().turntableCount, 23);
    EXPECT_TRUE(goblins().IsDitty());
}

TEST_F(GoblinsArmy, BulletsFlyOnTheFixedStepAndLeaveAtTheEnd) {
    // Level 2 gives the shooting kind of army, where level 1 gives the near one. The cast fails if
    // that mapping changes.
    auto* archer = dynamic_cast<GoblinsRemoteArmy*>(Mine(3, 1, 2));
    ASSERT_NE(archer, nullptr);
    ASSERT_NE(archer->bullet, nullptr);
    Enemy(2, 1);
    Aim(3, 1, 2, 1);
    archer->Shoot();
    // Held as a Ref because the arrow is destroyed during the test. The Ref then tests false,
    // which a plain pointer would not do.
    engine::Ref<GParabolaBullet> arrow(engine::FindObjectOfType<GParabolaBullet>());
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(arrow->isFly);
    EXPECT_GT(arrow->flyTime, 0);
    const engine::Vector3 aim = Cell(2, 1)->gArmy->heightPosition();
    const engine::Vector3 start = archer->shootAncher->position();
    // The sideways speed is constant, the x distance divided by the flight time, so that the arrow
    // arrives exactly when the flight ends.
    EXPECT_NEAR(arrow->speed.x, (aim.x - start.x) / arrow->flyTime, 1e-3);
    Seconds(arrow->flyTime + 0.1);
    EXPECT_FALSE(arrow) << "destroyed at the end of the flight";

    auto* stone = engine::GameObject::Create("stone")->AddComponent<GStraightBullet>();
    stone->Fire({0, 1, 0}, {4, 5, 8}, 1);
    EXPECT_EQ(stone->end, engine::Vector3(4, 1, 8)) << "level at the start's height";
    Seconds(0.5);
    // Half of the one-second flight covers half of the 8 units in z. The tolerance of 0.2 equals
    // 25 ms at that speed and leaves room for movement in fixed steps.
    EXPECT_NEAR(stone->transform()->position().z, 4, 0.2);
}

}  // namespace goblins_army_test
