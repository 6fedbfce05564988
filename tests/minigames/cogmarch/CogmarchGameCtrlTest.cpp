// The Cogmarch scene controller over the shipped tables: the pre-run view, a run's start with
// its shop, waves and the enemy queue, the stage gates, the depth sort and the end clean-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "CogmarchRunFixture.h"
#include "core/EventManager.h"
#include "engine/core/SpriteRenderer.h"
#include "minigames/cogmarch/CogmarchEvents.h"
#include "minigames/cogmarch/player/PlayerMgr.h"
#include "minigames/cogmarch/ui/CogmarchRunPanels.h"
#include "support/Screenshot.h"
#include "ui/UIMgr.h"

namespace cogmarch_game_ctrl_test {

namespace cm = MiniGame::Cogmarch;
using Camp = cm::CogmarchCampType;

// Looks at the scene through the controller's fields, the run data and the captured log. StartRun
// leaves the run suspended behind the open shop; Play is what sets it going, so tests that need
// waves or marching call both, in that order.
class CogmarchGameCtrl : public cogmarchtest::RunTest {
protected:
    // Counts log entries, not occurrences: an entry that holds the text twice counts once. This
    // lets a test show that something happened exactly once, which CaptureContains cannot.
    static int Lines(std::string_view needle) {
        int n = 0;
        for (const engine::LogEntry& e : engine::Debug::Captured())
            if (e.message.find(needle) != std::string::npos) ++n;
        return n;
    }
    std::string Top() const { return ctrl->labName->text(); }
    bool ShopOpen() const { return ctrl->gearShop->gameObject()->activeSelf(); }
    // Keeps the order of the queue, so a comparison checks the order of leaving as well as the
    // content.
    std::vector<int> WaveIds() const {
        std::vector<int> out;
        for (const cm::TroopWaveData& t : ctrl->outList) out.push_back(t.waveID);
        return out;
    }
};

TEST_F(CogmarchGameCtrl, ThePreRunViewShowsTheStartAndTheArrowsItMay) {
    EXPECT_TRUE(ctrl->UIMain->activeSelf());
    EXPECT_FALSE(ctrl->UITop->activeSelf());
    EXPECT_FALSE(ctrl->cogmarchGrid->gameObject()->activeSelf());
    EXPECT_FALSE(ShopOpen());
    EXPECT_FALSE(ctrl->btnLeft->gameObject()->activeSelf()) << "level 1";
    EXPECT_TRUE(ctrl->btnRight->gameObject()->activeSelf());
    // The log line gives the level limits behind the arrows: at level 1 of 10 there is nothing to
    // the left, and there are levels to the right.
    EXPECT_TRUE(engine::Debug::CaptureContains("MaxLevel:10,当前关卡:1,玩家通过关卡:10"));
    EXPECT_EQ(Top(), "波次1/10");
    testsupport::Shot(*runtime, "Cogmarch_prerun");
}

TEST_F(CogmarchGameCtrl, TheFirstWaveComesOnTheFirstRunningFrameAndLaterOnesOnTimeWithTheShop) {
    StartRun();
    EXPECT_EQ(data->GameStage(), Stage::Suspend) << "the shop holds the run";
    EXPECT_TRUE(ShopOpen());
    EXPECT_FALSE(ctrl->UIMain->activeSelf());
    ASSERT_EQ(data->troopList.size(), 3u);
    // Frames pass but the stage is Suspend, so the wave clock must not bring anything out.
    Seconds(6);
    EXPECT_TRUE(ctrl->outList.empty()) << "no wave while the shop is open";
    EXPECT_EQ(Top(), "波次1/10");

    Play();
    EXPECT_FALSE(ShopOpen());
    // A single running frame is enough: the first wave does not wait for a time to pass.
    Frames(1);
    EXPECT_EQ(WaveIds(), (std::vector<int>{1, 2, 3})) << "level 1's first wave: troop 1 × 3";
    EXPECT_EQ(level()->GetCurrentWave(), 1);
    EXPECT_EQ(Top(), "波次1/10");
    EXPECT_FALSE(ShopOpen()) << "the first wave opens no shop";

    // Bases that outlast the first wave's fight, so the run is still on when the second comes.
    for (auto* base : {ctrl->ndOurSideBase.get(), ctrl->ndEnemyBase.get()}) {
        // The maximum goes up first, so the new hit points never exceed it.
        base->hpMax = 1e6f;
        base->SetHp(1e6f);
    }
    // Stops a little short of the second wave, so that the loop below can approach it frame by
    // frame.
    Seconds(19.5);
    EXPECT_EQ(level()->GetCurrentWave(), 1);
    // The fight's drops so far, read on the frame before the second wave comes: drops keep falling
    // until then.
    int meat = level()->muscle;
    // Reads the meat before each frame and ends once the wave number changes, which leaves the
    // value from just before the wave. With 40 on that frame, 50 is expected afterwards. The limit
    // of 60 frames keeps a wave that never comes from hanging the test.
    for (int frame = 0; frame < 60 && level()->GetCurrentWave() == 1; ++frame) {
        meat = level()->muscle;
        Frames(1);
    }
    EXPECT_EQ(level()->GetCurrentWave(), 2);
    EXPECT_EQ(Top(), "波次2/10");
    EXPECT_TRUE(ShopOpen());
    EXPECT_EQ(data->GameStage(), Stage::Suspend);
    EXPECT_EQ(level()->muscle, meat + 10) << "parameter 6 before each later wave";
}

TEST_F(CogmarchGameCtrl, AnEntryOfThreeQueuesThreeEnemiesThatComeOutASecondApart) {
    StartRun();
    // One entry of soldier 7, three times. It has to be set before Play, as the first running
    // frame already turns the front wave into queue entries.
    data->troopList.front().soldiers = {{7, 3}};
    Play();
    Frames(1);
    ASSERT_EQ(WaveIds(), (std::vector<int>{1, 2, 3}));
    for (const cm::TroopWaveData& t : ctrl->outList) EXPECT_EQ(t.troopID, 7);
    // Puts the checks at 0.9, 1.9, 2.9 and 3.9 seconds, clear of the moments when an enemy leaves.
    // The queue then reads 3, 2, 1 and 0.
    Seconds(0.9);
    EXPECT_EQ(ctrl->outList.size(), 3u);
    for (size_t out = 1; out <= 3; ++out) {
        Seconds(1);
        EXPECT_EQ(ctrl->outList.size(), 3 - out);
    }
    Frames(2);  // the last template arrives
    ASSERT_EQ(data->enemyList.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        cm::ItemTroop* enemy = data->enemyList[static_cast<size_t>(i)].get();
        ASSERT_NE(enemy, nullptr);
        // The enemies are listed in the order they left the queue, so the wave ids run 1, 2, 3.
        EXPECT_EQ(enemy->waveTroopData.waveID, i + 1);
        EXPECT_EQ(enemy->cfg->id, 7);
        EXPECT_EQ(enemy->transform()->localScale().x, -1);
        EXPECT_NEAR(enemy->transform()->position().y, ctrl->ndEnemyBase->GetOutWorldPos().y, 1e-5f)
            << "out of the enemy base's door, on the lane";
    }
    EXPECT_TRUE(engine::Debug::CaptureContains("添加敌人部队ID="));
    // Enemies march toward lower x, so the one that left first has the smallest x.
    EXPECT_LT(data->enemyList[0]->transform()->position().x, data->enemyList[2]->transform()->position().x)
        << "the first one has marched longest";
}

TEST_F(CogmarchGameCtrl, BossModeDrainsTheQueueOnePerSecondWithoutTroops) {
    StartRun();
    Play();
    Frames(1);
    // Switched after the wave is queued, so the same three entries are now drained by the boss
    // rule.
    data->gameModle = cm::CogmarchGameData::CogmarchGameModel::Boss;
    ASSERT_EQ(ctrl->outList.size(), 3u);
    Seconds(1.05);
    EXPECT_EQ(ctrl->outList.size(), 2u);
    Seconds(2);
    EXPECT_TRUE(ctrl->outList.empty());
    // Troops appear a few frames after they leave the queue. Without this wait the list could be
    // empty merely because it was read too early.
    Frames(3);
    EXPECT_TRUE(data->enemyList.empty());
    EXPECT_TRUE(engine::Debug::CaptureContains("添加Boss"));
}

TEST_F(CogmarchGameCtrl, SuspendFreezesWavesTroopsAndSkillsAndASecondEndIsIgnored) {
    StartRun();
    Play();
    Frames(1);
    cm::ItemTroop* ours = Troop(Camp::OurSide, -2, -2);
    data->AddTroop(ours);
    // A timed entry: two seconds left and no number of charges.
    data->gameSkill = {{cm::GameSkillType::Freeze, 2.0f, std::nullopt}};
    std::vector<bool> paused;
    // Registered after Play, so only the pauses made by this test are recorded.
    Fennick::EventManager::Instance()->RegisterEvent(cm::CogmarchEventName::pausedGame,
                                                     [&](bool p) { paused.push_back(p); });
    Fennick::EventManager::Instance()->DispatchEvent(cm::CogmarchEvent::GameStateToggle, Stage::Suspend);
    EXPECT_EQ(paused, std::vector<bool>{true});
    const float x = ours->transform()->position().x;
    // Ten seconds would be enough to empty a queue of three and to end the two-second skill, so
    // finding both untouched shows that their clocks stood still.
    Seconds(10);
    EXPECT_EQ(ctrl->outList.size(), 3u);
    EXPECT_EQ(ours->transform()->position().x, x);
    EXPECT_EQ(data->gameSkill.size(), 1u);
    EXPECT_EQ(level()->GetCurrentWave(), 1);

    Fennick::EventManager::Instance()->DispatchEvent(cm::CogmarchEvent::GameStateToggle, Stage::Start);
    EXPECT_EQ(paused, (std::vector<bool>{true, false}));
    Seconds(0.5);
    EXPECT_GT(ours->transform()->position().x, x);
    // With the half second above this makes 2.5 running seconds, past the skill's 2.
    Seconds(2);
    EXPECT_TRUE(data->gameSkill.empty()) << "the timed skill ran out";

    ctrl->OnEndGame();
    EXPECT_EQ(data->GameStage(), Stage::Preparation);
    EXPECT_FALSE(ctrl->cogmarchGrid->gameObject()->activeSelf());
    EXPECT_FALSE(ctrl->UITop->activeSelf());
    // The run has already ended through OnEndGame. The log line is written once per end, so a
    // count of 1 shows that this event was ignored.
    Fennick::EventManager::Instance()->DispatchEvent(cm::CogmarchEventName::GameEnd);
    EXPECT_EQ(Lines("恢复基地动画物体"), 1) << "the second end did nothing";
    // The troop layer is emptied some time after the end, not within the call.
    Seconds(0.5);
    EXPECT_TRUE(data->ourSideList.empty());
    EXPECT_EQ(ctrl->ndTroop->childCount(), 0) << "the delayed clean-up emptied the troop layer";
    EXPECT_TRUE(ctrl->ndTroop->gameObject()->activeSelf());
}

TEST_F(CogmarchGameCtrl, TheDepthSortRunsOnEverySixthRunningFrame) {
    StartRun();
    Play();
    cm::ItemTroop* high = Troop(Camp::OurSide, -3, 1);
    cm::ItemTroop* low = Troop(Camp::Enemy, 3, -1);
    data->AddTroop(high);
    data->AddTroop(low);
    auto z = [](cm::ItemTroop* t) { return t->transform()->position().z; };
    // A depth of 7 is one the sort would not give, so it stays visible until the sort has run.
    high->transform()->position({-3, 1, 7});
    low->transform()->position({3, -1, 7});
    // Counted in running frames: five leave the marker alone and the sixth sorts. An extra running
    // frame before this point would shift the result.
    Frames(5);
    EXPECT_EQ(z(high), 7);
    Frames(1);
    // The depth follows the height on screen, with the lowest troop at 0 and the next one 0.01
    // behind it.
    EXPECT_FLOAT_EQ(z(low), 0);
    EXPECT_FLOAT_EQ(z(high), 0.01f);
    // The second round shows that the sort repeats with the same period and is not a single event
    // at the start.
    high->transform()->position({-3, 1, 7});
    Frames(5);
    EXPECT_EQ(z(high), 7);
    Frames(1);
    EXPECT_FLOAT_EQ(z(high), 0.01f);
}

TEST_F(CogmarchGameCtrl, TheTapeMatchesTheBeltSprite) {
    StartRun();
    auto* belt = ctrl->ndConveyorBelt->GetComponent<engine::SpriteRenderer>();
    const engine::Bounds b = belt->bounds();
    // The tape is kept in the troop layer's local space, so the belt's world position has to be
    // converted before comparing.
    const engine::Vector3 pos =
        ctrl->ndTroop->InverseTransformPoint(ctrl->ndConveyorBelt->transform()->position());
    EXPECT_FLOAT_EQ(ctrl->tape.size.x, b.size().x);
    EXPECT_FLOAT_EQ(ctrl->tape.size.y, b.size().y);
    EXPECT_FLOAT_EQ(ctrl->tape.left, pos.x - b.size().x / 2);
    // The top lies one and a half belt heights above the belt's position. For a height of 0.4 at y
    // = -1 that gives -1 + 0.6 = -0.4.
    EXPECT_FLOAT_EQ(ctrl->tape.top, pos.y + 1.5f * b.size().y);
    EXPECT_TRUE(ctrl->ndConveyorBelt->activeSelf());
}

TEST_F(CogmarchGameCtrl, ASoldierFromTheBoardRidesTheTapeIntoOurLane) {
    StartRun();
    Play();
    auto soldier = std::make_shared<cm::CogmarchSoldierData>(1, 1, 1);
    // The row is looked up in the shipped tables; without it the event would have no soldier to
    // send.
    ASSERT_NE(soldier->soldierCfg, nullptr);
    Fennick::EventManager::Instance()->DispatchEvent(cm::CogmarchEventName::SendSoldierOut, soldier,
                                                     engine::Vector2{1, 2});
    Frames(2);
    ASSERT_FALSE(data->transmitList.empty());
    cm::ItemTroop* troop = data->transmitList.back().get();
    EXPECT_EQ(troop->campType, Camp::OurSide);
    EXPECT_LE(troop->transform()->localPosition().y, 1.9f) << "dropped 0.1 below the point, then falling";
    // Compares addresses only and never reads through the pointer, so it can be asked about either
    // list at any time.
    auto listed = [troop](const std::vector<engine::Ref<cm::ItemTroop>>& list) {
        return std::any_of(list.begin(), list.end(), [troop](const auto& t) { return t.get() == troop; });
    };
    // Long enough for the whole ride; the troop must then have moved from one list to the other,
    // not stand in both.
    Seconds(8);
    EXPECT_FALSE(listed(data->transmitList));
    EXPECT_TRUE(listed(data->ourSideList)) << "off the tape into our lane";
    testsupport::Shot(*runtime, "Cogmarch_run");
}

TEST_F(CogmarchGameCtrl, ASaleAddsItsPriceToTheMeat) {
    StartRun();
    const int meat = level()->muscle;
    // The meat is the field called muscle, and it changes within the dispatch, so no frame is run.
    Fennick::EventManager::Instance()->DispatchEvent(cm::CogmarchEvent::SellGear, 4);
    EXPECT_EQ(level()->muscle, meat + 4);
}

TEST_F(CogmarchGameCtrl, AMissingSoldierRowMakesNoTroop) {
    StartRun();
    ctrl->AddTroop(999, Camp::Enemy, false, std::nullopt, std::nullopt);
    // Leaves time for a troop that arrives late, so the empty list means that none was made.
    Frames(2);
    EXPECT_TRUE(data->enemyList.empty());
    EXPECT_TRUE(engine::Debug::CaptureContains("999"));
}

TEST_F(CogmarchGameCtrl, OurFallenBaseOffersAReviveOnlyWhileOneIsLeft) {
    StartRun();
    Play();
    ASSERT_EQ(data->reliveNum, 1);
    std::vector<bool> answers;
    ctrl->GameOver([&](bool revived) { answers.push_back(revived); });
    EXPECT_EQ(data->GameStage(), Stage::End);
    EXPECT_TRUE(engine::Debug::CaptureContains("打开复活UI"));
    cm::UI_CogmarchRevive* offer = nullptr;
    // The screen opens over several frames and FindUI gives null until then. The loop asks once
    // per frame and gives up after 30.
    for (int i = 0; i < 30 && !offer; ++i) {
        Frames(1);
        offer = UIMgr::Instance()->FindUI<cm::UI_CogmarchRevive>();
    }
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(answers.empty()) << "the screen answers";
    offer->OnBtnPlayClick();
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(data->reliveNum, 0);

    // Drops the log line of the first offer, which would otherwise break the check that no second
    // offer opens.
    engine::Debug::ClearCapture();
    ctrl->GameOver([&](bool revived) { answers.push_back(revived); });
    EXPECT_EQ(answers, (std::vector<bool>{false, false})) << "no revive left: at once";
    EXPECT_FALSE(engine::Debug::CaptureContains("打开复活UI"));
}

TEST_F(CogmarchGameCtrl, AnAgeChangeShowsTheBasesWithTheirHitPoints) {
    // Sent without StartRun: the bases must refresh in the pre-run view too.
    Fennick::EventManager::Instance()->DispatchEvent(cm::CogmarchEventName::UpAge);
    EXPECT_EQ(ctrl->ndOurSideBase->hp, 500) << "age 1, base level 1";
    EXPECT_TRUE(ctrl->ndOurSideBase->hpHolder->activeSelf());
    EXPECT_TRUE(ctrl->ndEnemyBase->hpHolder->activeSelf());
}

TEST_F(CogmarchGameCtrl, PauseSuspendsTheRunAndSaysSoUntilItsScreenIsCancelled) {
    StartRun();
    Play();
    std::vector<bool> paused;
    Fennick::EventManager::Instance()->RegisterEvent(cm::CogmarchEventName::pausedGame,
                                                     [&](bool p) { paused.push_back(p); });
    std::vector<Stage> stages;
    Fennick::EventManager::Instance()->RegisterEvent(cm::CogmarchEvent::GameStateChange,
                                                     [&](Stage s) { stages.push_back(s); });
    // Goes through the button's own event, so the wiring of the button is tested along with the
    // pause.
    ctrl->btnPased->onClick().Invoke();
    cm::UI_CogmarchPause* screen = nullptr;
    for (int i = 0; i < 30 && !screen; ++i) {
        Frames(1);
        screen = UIMgr::Instance()->FindUI<cm::UI_CogmarchPause>();
    }
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(stages, std::vector<Stage>{Stage::Suspend});
    screen->OnBtnCancelClick();
    // The whole list is compared, so an additional stage change in between would fail as well.
    EXPECT_EQ(stages, (std::vector<Stage>{Stage::Suspend, Stage::Start}));
    EXPECT_EQ(paused, (std::vector<bool>{true, false}));
}

TEST_F(CogmarchGameCtrl, TagsAreASetAndADelayedRemovalWaitsItsTime) {
    EXPECT_TRUE(ctrl->AddTag("a"));
    EXPECT_FALSE(ctrl->AddTag("a"));
    EXPECT_TRUE(ctrl->HasTag("a"));
    ctrl->RemoveTagAfterDelay("a", 1);
    // Checks at 0.9 and at 1.1 seconds, on either side of the one-second delay.
    Seconds(0.9);
    EXPECT_TRUE(ctrl->HasTag("a"));
    Seconds(0.2);
    EXPECT_FALSE(ctrl->HasTag("a"));
    ctrl->RemoveTag("a");  // absent: nothing
}

TEST_F(CogmarchGameCtrl, ASkillGearsOutputIsOnlyLogged) {
    StartRun();
    cm::GearConfig skill;
    skill.ID = 5;
    // Type 3 marks the gear as a skill; unlike a soldier, it puts nothing on the tape.
    skill.Type = 3;
    Fennick::EventManager::Instance()->DispatchEvent(cm::CogmarchEvent::SendSkillOut, skill,
                                                     engine::Vector2{});
    EXPECT_TRUE(engine::Debug::CaptureContains("使用技能"));
    EXPECT_TRUE(data->transmitList.empty());
}

}  // namespace cogmarch_game_ctrl_test
