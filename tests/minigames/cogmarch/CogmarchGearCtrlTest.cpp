// Board gears on the manual clock: the step animation, pointer quarter turns, energy and output,
// boosts, pushes while stepping, merges and the label of the gain per step.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CogmarchFixture.h"
#include "core/EventManager.h"
#include "engine/core/GameObject.h"
#include "minigames/cogmarch/CogmarchEvents.h"
#include "minigames/cogmarch/board/CogmarchGridMgr.h"
#include "minigames/cogmarch/gears/AngleMoveTween.h"
#include "minigames/cogmarch/gears/CogmarchGearCtrl.h"
#include "minigames/cogmarch/gears/CogmarchGearRole.h"
#include "minigames/cogmarch/gears/CogmarchGearViews.h"

namespace cogmarch_gear_ctrl_test {

namespace cm = MiniGame::Cogmarch;

// Steps gears by hand with fixed time slices and checks angles, energy and outputs after a known
// number of frames. The tween and the value text are tested alone first; the gear tests then share
// a fixture that writes small config tables, fills a 24-cell board and listens on the event bus. A
// push starts a turn, the following UpdateDeltaTime calls finish it, and a gear linked to a
// pointer gains energy from it until an output event goes out. Those events end up in the
// fixture's counters and lists, which the tests compare.
TEST(AngleMoveTween, ShortestTurnAndCompletion) {
    EXPECT_FLOAT_EQ(cm::AngleMoveTween::GetDisAngle(10, 350), -20);
    EXPECT_FLOAT_EQ(cm::AngleMoveTween::GetDisAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(cm::AngleMoveTween::GetDisAngle(-370, 20), 30);  // -10 to 20, sign kept

    cm::AngleMoveTween t;
    t.InitWithSpeed(0, 90, 90);
    EXPECT_FLOAT_EQ(t.durationTime, 1);
    // UpdateInternal returns the turn made since the previous call, not the angle reached. At 90
    // degrees per second, 0.5 s gives 45, and the next 0.75 s gives just the 45 that remain.
    EXPECT_FLOAT_EQ(t.UpdateInternal(0.5f), 45);
    EXPECT_FLOAT_EQ(t._lastAngle, 45);
    EXPECT_FLOAT_EQ(t.UpdateInternal(0.75f), 45);  // clamped at the end
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_FLOAT_EQ(t._lastAngle, 0);
    EXPECT_FLOAT_EQ(t.UpdateInternal(0.1f), 0);

    // A speed of 0 gives a duration of 0 instead of a division by zero: the tween is complete at
    // once and stands at its end angle. The negative time below ends at its target in the same
    // way.
    t.InitWithSpeed(-30, 60, 0);
    EXPECT_FLOAT_EQ(t.durationTime, 0);
    EXPECT_FLOAT_EQ(t._lastAngle, 60);
    EXPECT_TRUE(t.IsCompleted());
    t.InitWithTime(0, 10, -1);
    EXPECT_FLOAT_EQ(t._lastAngle, 10);
    t.InitWithTime(0, 10, 2, [](float x) { return x * x; });
    // One of 2 seconds is x = 0.5, the easing squares it to 0.25, and 0.25 of the 10 degrees is
    // 2.5.
    EXPECT_FLOAT_EQ(t.UpdateAngle(1), 2.5f);
}

TEST(CogmarchGearRole, RepeatingFractionsRoundToTwoPlaces) {
    // This is the float nearest to one third. 0.5 and 0.25 have short decimal forms and must keep
    // their digits.
    EXPECT_TRUE(cm::CogmarchGearRole::MightBeRepeating(0.333333343f, 7));
    EXPECT_FALSE(cm::CogmarchGearRole::MightBeRepeating(0.5f, 7));
    EXPECT_FALSE(cm::CogmarchGearRole::MightBeRepeating(0.25f, 7));
    EXPECT_EQ(cm::CogmarchGearRole::ValueText(0.5f), "0.5");
}

class CogmarchGearCtrl : public cogmarchtest::CogmarchTest {
protected:
    void SetUp() override {
        CogmarchTest::SetUp();
        WriteChain();
        // Row 6 needs four steps of 0.25 for one output and merges into row 7 through CRB. Row 7
        // has no CRB, which ends the chain, and row 9 is the one with a cool-down.
        WriteTable("GearCfg.json", R"([
            {"ID":1,"Type":0,"GearImg":"pointer"},
            {"ID":2,"Type":1,"GearLevel":3,"EffectValue":0.5,"GearImg":"boost"},
            {"ID":6,"Type":2,"Energy":0.25,"CRB":7,"GearImg":"troop"},
            {"ID":7,"Type":2,"Energy":0.5,"GearImg":"troop2"},
            {"ID":8,"Type":3,"Energy":1,"GearImg":"skill"},
            {"ID":9,"Type":2,"Energy":1,"CD":2,"GearImg":"cd"}])");
        WriteTable("PointerCfg.json", R"([
            {"ID":1,"Value":90,"enumValue":1},{"ID":2,"Value":30,"enumValue":2},
            {"ID":3,"Value":0,"enumValue":3},{"ID":4,"Value":45,"enumValue":4},
            {"ID":5,"Value":450,"enumValue":5}])");
        ASSERT_TRUE(Load());
        auto* mgr = cm::CogmarchGridMgr::Instance();
        mgr->Init();
        for (int i = 0; i < 24; ++i) {
            auto cell = std::make_shared<cm::CogmarchGridData>();
            // The number stored in a cell counts from 1, while the map's slots count from 0.
            cell->index = i + 1;
            cell->position = mgr->gridMap->GetPosByIndex(i);
            mgr->gridMap->SetGridDataByIndex(cell, i);
        }
        root = engine::GameObject::Create("root");
        auto* bus = Fennick::EventManager::Instance();
        bus->RegisterEvent(
            cm::CogmarchEvent::SendSoldierOut,
            [this](const std::shared_ptr<cm::CogmarchSoldierData>&, const engine::Vector2&) { ++soldiers; });
        bus->RegisterEvent(
            cm::CogmarchEvent::SendSkillOut,
            [this](const cm::GearConfig& row, const engine::Vector2&) { skills.push_back(row.ID); });
        bus->RegisterEvent(
            cm::CogmarchEvent::PointerRotationFinished,
            [this](cm::CogmarchGearCtrl* const&, const cm::GridDirection& dir) { dirs.push_back(dir); });
    }

    cm::CogmarchGearCtrl* Place(int id, int index) {
        engine::GameObject* go = cm::CogmarchGearViews::BuildGearTemplate(root->transform());
        go->SetActive(true);
        auto* gear = go->AddComponent<cm::CogmarchGearCtrl>();
        // An EXPECT is used because the ASSERT macros return without a value and do not compile in
        // a function that returns a pointer.
        EXPECT_TRUE(gear->Init(id, 0, cm::GearSkewState::None));
        gear->ctrlData->gridIndex = index;
        gear->SetBornState(cm::GridBornState::Normal);
        auto* mgr = cm::CogmarchGridMgr::Instance();
        // Links are looked up through the map, so a gear that is not entered in its cell would
        // have no neighbours.
        mgr->gridMap->GetGridDataByIndex(index)->ndGear.reset(go);
        // Pointer gears are also kept in a list of their own from which links start; a pointer
        // missing there would link nothing.
        if (id == 1) mgr->pointerGearIndexs.push_back(index);
        return gear;
    }
    // One push and the frames (0.05 s each) that finish the 0.1 s step.
    static void Step(cm::CogmarchGearCtrl* gear) {
        gear->ActuateRotation(cm::RotationDir::AntiClockwise);
        // Three frames make 0.15 s, which leaves a frame to spare beyond the 0.1 s step.
        for (int i = 0; i < 3; ++i) gear->UpdateDeltaTime(0.05f);
    }

    engine::GameObject* root = nullptr;
    int soldiers = 0;
    std::vector<int> skills;
    std::vector<cm::GridDirection> dirs;
};

TEST_F(CogmarchGearCtrl, TroopOutputsEveryFourthLinkedStepAndBoostersDoubleTheGain) {
    Place(1, 0);
    cm::CogmarchGearCtrl* troop = Place(6, 1);
    ASSERT_TRUE(troop->roleCtrl);
    EXPECT_EQ(troop->roleCtrl->soldierData->soldierId, 1);
    for (int step = 1; step <= 8; ++step) {
        Step(troop);
        // Integer division gives the expected count: 0 for steps 1 to 3, 1 from step 4, and 2 at
        // step 8.
        EXPECT_EQ(soldiers, step / 4) << step;
    }
    EXPECT_FLOAT_EQ(troop->ctrlData->energyValue, 0);

    // Cells 7 and 2 lie below and to the right of the troop gear on cell 1. Their 0.5 each add up
    // to a boost of 1, so the gain per step goes from 0.25 to 0.25 * (1 + 1) = 0.5, and two steps
    // are enough for the third output.
    Place(2, 7);
    Place(2, 2);
    troop->CalculateStrongValue();
    EXPECT_FLOAT_EQ(troop->ctrlData->strongValue, 1);
    EXPECT_FLOAT_EQ(troop->ctrlData->GetEnergyAdditionStep(), 0.5f);
    Step(troop);
    Step(troop);
    EXPECT_EQ(soldiers, 3);
    troop->ResetStrongState();
    EXPECT_FLOAT_EQ(troop->ctrlData->strongValue, 0);
}

TEST_F(CogmarchGearCtrl, UnlinkedPausedOrFullGearsEarnNothing) {
    cm::CogmarchGearCtrl* troop = Place(6, 1);
    Step(troop);
    EXPECT_FLOAT_EQ(troop->ctrlData->energyValue, 0);  // no pointer
    // The pointer now links cell 1, so from here on first the pause and then the full flag alone
    // keep the energy at 0.
    Place(1, 0);
    cm::CogmarchLevelDataManager::Instance()->SetState(cm::GearState::Pause);
    Step(troop);
    EXPECT_FLOAT_EQ(troop->ctrlData->energyValue, 0);
    cm::CogmarchLevelDataManager::Instance()->SetState(cm::GearState::Playing);
    troop->ctrlData->isOutSoldierFull = true;
    Step(troop);
    EXPECT_FLOAT_EQ(troop->ctrlData->energyValue, 0);
    troop->ctrlData->isOutSoldierFull = false;
    Step(troop);
    EXPECT_FLOAT_EQ(troop->ctrlData->energyValue, 0.25f);
}

TEST_F(CogmarchGearCtrl, SkillGearSendsItsRowOnItsOwnName) {
    Place(1, 0);
    cm::CogmarchGearCtrl* skill = Place(8, 6);
    // Row 8 gains 1 per step, so both steps give an output. It goes out as the skill event with
    // the row's ID, and the soldier count stays 0.
    Step(skill);
    Step(skill);
    EXPECT_EQ(skills, (std::vector<int>{8, 8}));
    EXPECT_EQ(soldiers, 0);
}

TEST_F(CogmarchGearCtrl, CoolDownKeepsEnergyAndOutputsAgainAfterIt) {
    Place(1, 0);
    cm::CogmarchGearCtrl* gear = Place(9, 1);
    gear->ctrlData->coolTime = 0;  // a new gear starts cooling down
    Step(gear);
    EXPECT_EQ(soldiers, 1);
    // With a CD the energy still reads 1 after the output, whereas the troop gear without one ends
    // at 0.
    EXPECT_FLOAT_EQ(gear->ctrlData->energyValue, 1);
    Step(gear);
    EXPECT_EQ(soldiers, 1);  // cooling down
    // 40 frames of 0.05 s make the 2 s of the row's CD.
    for (int i = 0; i < 40; ++i) gear->UpdateDeltaTime(0.05f);
    Step(gear);
    EXPECT_EQ(soldiers, 2);
}

TEST_F(CogmarchGearCtrl, PushedTwiceWhileSteppingEndsTwoStepsAway) {
    cm::CogmarchGearCtrl* gear = Place(7, 3);
    gear->ActuateRotation(cm::RotationDir::Clockwise);
    gear->UpdateDeltaTime(0.05f);
    // A step is 45 degrees in 0.1 s, so half the time gives 22.5. The second push arrives in
    // mid-step and must add a whole step to the first target, ending at 90, not at 22.5 + 45.
    EXPECT_FLOAT_EQ(gear->ctrlData->angle, 22.5f);
    gear->ActuateRotation(cm::RotationDir::Clockwise);
    for (int i = 0; i < 6; ++i) gear->UpdateDeltaTime(0.05f);
    EXPECT_FLOAT_EQ(gear->ctrlData->angle, 90);
    EXPECT_EQ(gear->ctrlData->rotationDir, cm::RotationDir::Clockwise);
}

TEST_F(CogmarchGearCtrl, PointerTurnsRightUpLeftDown) {
    cm::CogmarchGearCtrl* pointer = Place(1, 0);
    EXPECT_EQ(cm::CogmarchGearCtrl::GetPointDir(pointer->ctrlData->angle), cm::GridDirection::Right);
    for (int turn = 0; turn < 4; ++turn) {
        // The limit of 30 frames ends the loop even if the pointer never reaches its quarter turn.
        for (int i = 0; i < 30 && pointer->ctrlData->rotationAngle < 90; ++i) pointer->UpdateDeltaTime(0.1f);
        pointer->ctrlData->SetPointerColliderGear(false);  // the board's reset after a quarter turn
    }
    EXPECT_EQ(dirs, (std::vector<cm::GridDirection>{cm::GridDirection::Up, cm::GridDirection::Left,
                                                    cm::GridDirection::Down, cm::GridDirection::Right}));
    // The angle keeps adding up over turns and is not wrapped back to 0.
    EXPECT_FLOAT_EQ(pointer->ctrlData->angle, 360);
    // Directions go by the nearest quarter turn, with halves to the even one: 45 / 90 = 0.5 gives
    // 0, Right, and 135 / 90 = 1.5 gives 2, Left. Negative angles count backwards, so -90 is Down.
    EXPECT_EQ(cm::CogmarchGearCtrl::GetPointDir(45), cm::GridDirection::Right);
    EXPECT_EQ(cm::CogmarchGearCtrl::GetPointDir(135), cm::GridDirection::Left);
    EXPECT_EQ(cm::CogmarchGearCtrl::GetPointDir(-90), cm::GridDirection::Down);
}

TEST_F(CogmarchGearCtrl, MergeKeepsEnergyAndKindAndLabelsShowTheGain) {
    cm::CogmarchGearCtrl* troop = Place(6, 4);
    troop->ctrlData->energyValue = 0.75f;
    troop->ctrlData->gearType = 2;
    // The merge replaces the config row with the one named by CRB, here 6 by 7, and must leave the
    // energy and the gear type set above alone.
    troop->MergeUpgrade();
    EXPECT_EQ(troop->ctrlData->cfg.ID, 7);
    EXPECT_FLOAT_EQ(troop->ctrlData->energyValue, 0.75f);
    EXPECT_EQ(troop->ctrlData->gearType, 2);
    troop->MergeUpgrade();  // 7 merges into nothing
    EXPECT_EQ(troop->ctrlData->cfg.ID, 7);

    troop->roleCtrl->UpdateValue(0.333333343f);
    EXPECT_EQ(troop->roleCtrl->lblSpeed->text(), "0.33");
    troop->roleCtrl->UpdateValue(0.5f);
    EXPECT_EQ(troop->roleCtrl->lblSpeed->text(), "0.5");
    EXPECT_EQ(troop->roleCtrl->lblSpeed->color().g, 1);  // larger than before: green
    troop->roleCtrl->SetBarValue(0.25f);
    // The mask covers the part of the bar that is still empty, so a value of 0.25 leaves a fill of
    // 1 - 0.25.
    EXPECT_FLOAT_EQ(troop->roleCtrl->mask->fillAmount, 0.75f);
}

}  // namespace cogmarch_gear_ctrl_test
