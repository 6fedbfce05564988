// The run data of a Cogmarch run: the wave list a level row gives, skill charges, targets, base
// hits and the boss ending, in the scene over the shipped tables.
#include <gtest/gtest.h>

#include <vector>

#include "CogmarchRunFixture.h"
#include "core/EventManager.h"
#include "engine/base/Random.h"
#include "minigames/cogmarch/CogmarchEvents.h"
#include "minigames/cogmarch/CogmarchTables.h"

namespace cogmarch_game_data_test {

namespace cm = MiniGame::Cogmarch;
using Camp = cm::CogmarchCampType;
using Skill = cm::GameSkillType;

// Adds nothing to the run fixture except the suite name. That name hides the game's
// CogmarchGameData, so its enums are written with the cm prefix.
class CogmarchGameData : public cogmarchtest::RunTest {};

TEST_F(CogmarchGameData, WavesSkipUnsetSlotsAndSlotsBeyondTheTenth) {
    cm::LevelCfg row;
    // A battle cell is a soldier id and a number: soldier 7, two of them.
    row.time1 = 5, row.battle1 = "7,2";
    row.time2 = 0, row.battle2 = "1,4";  // no time: not a wave, not counted
    row.time3 = 8, row.battle3 = "9,3";
    row.time12 = 4, row.battle12 = "1,1";  // beyond the ten slots read
    data->InitTroopList(&row);
    ASSERT_EQ(data->troopList.size(), 2u);
    EXPECT_EQ(data->troopList[0].time, 5);
    EXPECT_EQ(data->troopList[1].time, 8);
    // Adds up the soldiers of the accepted waves, 2 + 3 = 5. The four from the slot without a time
    // and the one from slot 12 are left out.
    EXPECT_EQ(data->troopMax, 5);
    EXPECT_EQ(level()->maxWaveNum, 2);
}

TEST_F(CogmarchGameData, NoLevelRowLogsAndLeavesNoWaves) {
    // Puts old values in place first, so the test shows that a null row clears them and does not
    // just leave a fresh object empty.
    data->troopList.resize(3);
    data->troopMax = 9;
    data->InitTroopList(nullptr);
    EXPECT_TRUE(engine::Debug::CaptureContains("InitTroopList config 配置错误"));
    EXPECT_TRUE(data->troopList.empty());
    EXPECT_EQ(data->troopMax, 0);
}

TEST_F(CogmarchGameData, SubBuffUsesChargesAndRemovesTheLastOne) {
    struct Case {
        std::optional<int> charges;
        bool removed;
        std::optional<int> left;
    };
    // One charge is used up and the entry goes; three become two; an entry without charges lives
    // by its time, so SubBuff leaves it in place.
    for (const Case& c : {Case{1, true, {}}, Case{3, false, 2}, Case{{}, false, {}}}) {
        data->gameSkill = {{Skill::Trick, c.charges ? std::nullopt : std::optional<float>(5.0f), c.charges}};
        EXPECT_TRUE(data->HasBuff(Skill::Trick));
        EXPECT_EQ(data->SubBuff(Skill::Trick, 1), c.removed);
        if (c.removed) {
            EXPECT_TRUE(data->gameSkill.empty());
            EXPECT_FALSE(data->HasBuff(Skill::Trick));
        } else {
            ASSERT_EQ(data->gameSkill.size(), 1u);
            EXPECT_EQ(data->gameSkill[0].num, c.left);
        }
    }
    // The timed Trick entry of the last case is still listed, so the search must go by kind.
    EXPECT_FALSE(data->SubBuff(Skill::Freeze, 1)) << "no entry of that kind";
}

TEST_F(CogmarchGameData, CleanDataFillsTheSixBuffsAndTheRevives) {
    data->CleanData();
    ASSERT_EQ(data->buffList.size(), 6u);
    EXPECT_EQ(data->GetBuffValue(cm::CogmarchGameData::AttributeDrugType::buffType01), 1);
    EXPECT_EQ(data->GetBuffValue(cm::CogmarchGameData::AttributeDrugType::BuffType03), 0);
    EXPECT_EQ(data->reliveNum, 1);
}

TEST_F(CogmarchGameData, NextTroopIsTheNearestLivingOneAndTheFirstOnTies) {
    cm::ItemTroop* ours = Troop(Camp::OurSide, 0);
    cm::ItemTroop* right = Troop(Camp::Enemy, 2);
    cm::ItemTroop* left = Troop(Camp::Enemy, -2);
    cm::ItemTroop* far = Troop(Camp::Enemy, 5);
    // The order matters: right and left are both 2 away from ours, and the one added first wins
    // the tie.
    for (cm::ItemTroop* t : {ours, right, left, far}) data->AddTroop(t);
    EXPECT_EQ(data->GetNextTroop(ours), right);
    // Sets the hit points directly instead of calling Die, so the troop remains listed and the
    // search itself has to pass over it.
    right->hp = 0;
    EXPECT_EQ(data->GetNextTroop(ours), left) << "the dead one is skipped";
    EXPECT_EQ(data->GetNextTroop(far), ours);
    EXPECT_EQ(data->GetBase(ours), ctrl->ndEnemyBase.get());
    EXPECT_EQ(data->GetBase(far), ctrl->ndOurSideBase.get());
}

TEST_F(CogmarchGameData, EachEnemyBaseHitDropsTwoOrThreeGoldAboutHalfEach) {
    data->InitData();
    // A fixed seed makes the draws, and with them the count below, the same on every run.
    engine::Random::InitState(1234);
    cm::ItemBase* base = ctrl->ndEnemyBase.get();
    const int hits = 1000;
    for (int i = 0; i < hits; ++i) data->AttBase(base, 0.7f);
    // Dropped gold flies before it is credited, so both amounts are needed for the total.
    const int gold = data->goldNum + ctrl->EffectCtrl->goldInFlight;
    // Every hit gives at least 2, so whatever exceeds 2000 is the number of threes: a total of
    // 2500 means 500 of them. For even odds the limits below lie more than four standard
    // deviations from 500.
    const int threes = gold - 2 * hits;
    EXPECT_GT(threes, 430);
    EXPECT_LT(threes, 570);
    EXPECT_GE(data->enemyBaseDropGold, 0);
    EXPECT_LT(data->enemyBaseDropGold, 1) << "only the fraction is carried";

    data->AttBase(ctrl->ndOurSideBase.get(), 1);
    EXPECT_EQ(data->goldNum + ctrl->EffectCtrl->goldInFlight, gold) << "a hit on our base drops nothing";
}

TEST_F(CogmarchGameData, ABossRunsLastKillEndsItAtOnceAndWinsASecondLater) {
    data->InitData();
    data->gameModle = cm::CogmarchGameData::CogmarchGameModel::Boss;
    int ends = 0;
    Fennick::EventManager::Instance()->RegisterEvent(cm::CogmarchEventName::GameEnd, [&] { ++ends; });
    cm::ItemTroop* a = Troop(Camp::Enemy, 2);
    cm::ItemTroop* b = Troop(Camp::Enemy, 3);
    data->AddTroop(a);
    data->AddTroop(b);
    // This troop was never added, so removing it must neither count as a kill nor end the run.
    data->DelTroop(Troop(Camp::Enemy, 4));
    EXPECT_EQ(data->killNum, 0) << "a troop that is not listed is no kill";
    // One enemy is still listed, so the run goes on; only the death that empties the list raises
    // GameEnd, and it does so within the call.
    a->Die();
    EXPECT_EQ(ends, 0);
    b->Die();
    EXPECT_EQ(data->killNum, 2);
    EXPECT_EQ(ends, 1);
    // The result comes on a delay of its own: not yet at 0.9 seconds, there at 1.1.
    Seconds(0.9);
    EXPECT_FALSE(engine::Debug::CaptureContains("打开UIGameResult win"));
    Seconds(0.2);
    EXPECT_TRUE(engine::Debug::CaptureContains("打开UIGameResult win"));
    EXPECT_TRUE(ctrl->UIMain->activeSelf()) << "the pre-run view is back";
    EXPECT_EQ(data->GameStage(), Stage::Preparation);
}

TEST_F(CogmarchGameData, SettingTheStageRaisesItsChange) {
    std::vector<cm::CogmarchGameStage> seen;
    Fennick::EventManager::Instance()->RegisterEvent(cm::CogmarchEvent::GameStateChange,
                                                     [&](cm::CogmarchGameStage s) { seen.push_back(s); });
    // The same name with an argument sets the stage. Listeners have been told by the time it
    // returns, and the log gives the old stage before the new one.
    data->GameStage(Stage::Suspend);
    EXPECT_EQ(data->GameStage(), Stage::Suspend);
    EXPECT_EQ(seen, std::vector<cm::CogmarchGameStage>{Stage::Suspend});
    EXPECT_TRUE(engine::Debug::CaptureContains("Stage= Preparation------>Suspend"));
}

}  // namespace cogmarch_game_data_test
