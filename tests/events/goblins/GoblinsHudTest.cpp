// The Goblins HUD over the field: the buy button and army count, the end of the event, the play
// minutes, the marks and the offline panel.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GoblinsManagerFixture.h"
#include "core/SaveDataMgr.h"
#include "economy/RewardH.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/UiRoot.h"
#include "events/goblins/GLevelSave.h"
#include "events/passes/ActivityManager.h"
#include "events/passes/GameActivityEntity.h"
#include "support/Screenshot.h"
#include "support/StoredRecord.h"
#include "ui/UIMgr.h"
#include "ui/UI_Message.h"

namespace goblins_hud_test {

using goblins_test::GoblinsFixture;

// Common start for the HUD suites: a loaded 8 by 3 field named "field" and an army limit of two,
// which the count and button checks rely on.
class HudFixture : public GoblinsFixture {
protected:
    void SetUp() override {
        // Must come first: the base creates the set, the HUD and the manager that the next two
        // calls use.
        GoblinsFixture::SetUp();
        Field(8, 3, {0, 4});
        hud->SetArmyLimit(2);
    }
    // The activity list and the caller share one entity, so a test can change expireTime later and
    // the running event sees the new value.
    std::shared_ptr<GameActivityEntity> Activity(float expireTime) {
        auto entity = std::make_shared<GameActivityEntity>();
        entity->id = "4";
        entity->expireTime = expireTime;
        ::ActivityManager::Instance()->ActivityDatas.push_back(entity);
        return entity;
    }
    // Gives null both when no box exists and when one exists but is inactive, so a closed box that
    // is still around does not count as open.
    static UI_Message* OpenMessage() {
        UI_Message* box = UIMgr::Instance()->FindUI<UI_Message>();
        return box && box->gameObject()->activeInHierarchy() ? box : nullptr;
    }
};

// Inside this namespace the suite's name hides the HUD class of the same name, so tests that need
// the class write it with a leading "::".
class UI_Goblins_Game : public HudFixture {};

TEST_F(UI_Goblins_Game, TheBuyButtonAndTheCountFollowTheArmyLimit) {
    manager->totalBenifits = BigNumber(1000);
    manager->curArmyCount = 1;
    Frames(1);
    EXPECT_EQ(hud->but_cost_text->text(), "100");
    EXPECT_TRUE(hud->buy_btn->interactable());
    EXPECT_EQ(hud->but_limit_text->text(), "<color=#7CFC7A>1</color>/2");
    EXPECT_EQ(hud->buy_lv_text->text(), "等级: 1");

    // The money stays at 1000 against a cost of 100, so only the full count, 2 of 2, can disable
    // the button here.
    manager->curArmyCount = 2;
    Frames(1);
    EXPECT_EQ(hud->but_cost_text->text(), "人口已满");
    EXPECT_FALSE(hud->buy_btn->interactable());
    EXPECT_EQ(hud->but_limit_text->text(), "<color=#FF5A4E>2</color>/2");

    // Back under the limit and one short of the cost, 99 against 100, so this time only the money
    // can disable the button.
    manager->curArmyCount = 1;
    manager->totalBenifits = BigNumber(99);
    Frames(1);
    EXPECT_FALSE(hud->buy_btn->interactable()) << "not enough money";
}

TEST_F(UI_Goblins_Game, TheEndMessageShowsOnceTheTimeIsUpAndLeaves) {
    Activity(0.7f);
    Frames(1);  // the first check runs on the first frame
    Seconds(0.5);
    UI_Message* box = OpenMessage();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->tvMessage->text(), "本次活动已结束");
    // The text serves as a marker: opening the message again during the next three seconds would
    // write the event's text over "seen".
    box->tvMessage->text("seen");
    Seconds(3);
    EXPECT_EQ(box->tvMessage->text(), "seen") << "shown once";
    // Calls the box's answer directly instead of pressing a button; the positive answer is what
    // unloads the level.
    box->callback()(true);
    EXPECT_FALSE(manager->loadedLevel) << "left the event";
}

TEST_F(UI_Goblins_Game, ACountdownThatStepsPastZeroStillEndsTheVisit) {
    std::shared_ptr<GameActivityEntity> activity = Activity(1.01f);
    Frames(1);
    Seconds(0.5);
    EXPECT_EQ(OpenMessage(), nullptr) << "over a second left";
    // Jumps from 1.01 to just below zero without stopping in between, so an end check that
    // accepted only values from zero to one would miss it and leave the player in the event.
    activity->expireTime = -0.007f;
    Seconds(1);
    EXPECT_NE(OpenMessage(), nullptr);
}

TEST_F(UI_Goblins_Game, PlayMinutesCountWholeMinutesAndLeavingSendsThem) {
    Frames(1);
    Seconds(59);
    EXPECT_EQ(goblins().playTime, 0) << "under a minute";
    // 59 and 2 seconds make 61, which is one whole minute; the remainder does not count as a
    // second one.
    Seconds(2);
    EXPECT_EQ(goblins().playTime, 1);
    Click(hud->back_btn.get());
    // Stored() writes pending changes, destroys the save manager and reads the record afresh, so
    // the zero is the saved value and not just the one in memory. It replaces the manager, so it
    // belongs at the end of a test.
    EXPECT_EQ(Stored()->playTime, 0);
}

TEST_F(UI_Goblins_Game, AnOwnerKeepsOneMarkOfItsType) {
    engine::GameObject* owner = engine::GameObject::Create("owner");
    UI_gArmy_Mark* mark = hud->GetGoblinsMark<UI_gArmy_Mark>(owner->transform());
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(hud->GetGoblinsMark<UI_gArmy_Mark>(owner->transform()), mark);
    // The owner already has an army mark, so asking for another type gives null instead of a
    // second mark or the existing one under the wrong type.
    EXPECT_EQ(hud->GetGoblinsMark<UI_gBuildng_Mark>(owner->transform()), nullptr);
    EXPECT_EQ(mark->transform()->parent(), hud->markPanel.get());
    EXPECT_NE(mark->counterFill, nullptr) << "cloned from the template";
}

// The screens as the player sees them: the event entered through the screen manager.
TEST_F(UI_Goblins_Game, TheHudOverARunningFieldItsOfflinePanelAndTheEndMessage) {
    ASSERT_EQ(UIMgr::HeldInstance(), nullptr) << "the screen manager takes the canvas made next";
    engine::UiRoot::Create();
    manager->EnterGLevel("level_1", 12);
    Seconds(1);
    ::UI_Goblins_Game* shown = UIMgr::Instance()->FindUI<::UI_Goblins_Game>(::GoblinsManager::kHudName);
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(manager->loadedLevel);
    manager->totalBenifits = BigNumber(12345);
    manager->curArmyCount = 2;
    Mine(1, 0, 3);
    Mine(2, 4, 5);
    // Two days in seconds keeps the end message away while the first two pictures are taken;
    // lowering the same entity to 0.7 further down brings it up.
    std::shared_ptr<GameActivityEntity> activity = Activity(86400 * 2);
    Seconds(1.5);
    ASSERT_NE(manager->buildings[0]->mark, nullptr);
    EXPECT_EQ(shown->totalProductText->text(), "12.3K");
    EXPECT_EQ(shown->tvRank->text(), "12");
    testsupport::Shot(*runtime, "UI_Goblins_Game_Field");

    shown->offline_ui->ShowOffline(BigNumber(2400), 3725, shown);
    Frames(1);
    testsupport::Shot(*runtime, "UI_Goblins_Offline");
    shown->offline_ui->HideOffline();

    activity->expireTime = 0.7f;
    Seconds(1.5);
    ASSERT_NE(OpenMessage(), nullptr);
    testsupport::Shot(*runtime, "UI_Goblins_Game_End");
}

class UI_Goblins_Offline : public HudFixture {};

// Two rounds on one panel, 100 to 340 and then 340 to 400, show that a new offer makes the button
// usable again after the first was taken.
TEST_F(UI_Goblins_Offline, EachReturnShowsThePanelAndTheAmountIsAddedOnceAfterTheFlight) {
    Frames(1);
    ::UI_Goblins_Offline* panel = hud->offline_ui.get();
    manager->totalBenifits = BigNumber(100);
    for (double amount : {240.0, 60.0}) {
        SCOPED_TRACE(amount);
        const BigNumber before = manager->totalBenifits;
        panel->ShowOffline(BigNumber(amount), 90, hud);
        EXPECT_TRUE(hud->showOfflineUI());
        EXPECT_TRUE(manager->gamePause);
        ASSERT_TRUE(panel->gain_btn->interactable());
        // The press hides the panel and resumes the game at once, while the money waits for the
        // flight to land.
        panel->gain_btn->onClick().Invoke();
        EXPECT_FALSE(hud->showOfflineUI());
        EXPECT_FALSE(manager->gamePause);
        EXPECT_FALSE(panel->gain_btn->interactable());
        EXPECT_EQ(manager->totalBenifits, before) << "the coins are still flying";
        // Invoke skips the interactable check that Click makes, so the panel itself has to refuse
        // the repeat.
        panel->gain_btn->onClick().Invoke();  // a second press while hidden adds nothing
        Seconds(3);
        EXPECT_EQ(manager->totalBenifits, before + BigNumber(amount));
    }
}

// The income's flight loses its target (the HUD's total text goes) before it lands: the income
// is added once, at the landing or, when the flight never lands, at the next start.
TEST_F(UI_Goblins_Offline, ATargetGoneDuringTheFlightStillAddsTheIncomeOnce) {
    Frames(1);
    ::UI_Goblins_Offline* panel = hud->offline_ui.get();
    manager->totalBenifits = BigNumber(100);
    panel->ShowOffline(BigNumber(240), 90, hud);
    panel->gain_btn->onClick().Invoke();
    // Destroyed right after the press, before any frame runs, so the flight has no target from its
    // first step.
    engine::Object::DestroyImmediate(hud->totalProductText->gameObject());
    Seconds(3);
    std::shared_ptr<GoblinsSaveData> stored = testsupport::StoredRecord<GoblinsSaveData>();
    ASSERT_NE(stored->FindLevelSave("field"), nullptr);
    EXPECT_EQ(stored->FindLevelSave("field")->lastestOnline, gametest::kNow.Ticks()) << "the away time taken";

    // The next start, twice over.
    ::RewardH::PayUnlanded();
    ::RewardH::PayUnlanded();
    // 100 plus 240, whether the income landed or the first call paid it; a repeated payment would
    // give 580. The stored level must agree, with 340 written as "3.4e2".
    EXPECT_EQ(manager->totalBenifits, BigNumber(340));
    EXPECT_EQ(testsupport::StoredRecord<GoblinsSaveData>()->FindLevelSave("field")->totalBenifits, "3.4e2");
}

// A kill while the coins fly: the field and memory go; the next start finds the away time taken
// and the income pending, and adds it to the level's save once.
TEST_F(UI_Goblins_Offline, AKillDuringTheFlightAddsTheIncomeAtTheNextStartOnce) {
    Frames(1);
    ::UI_Goblins_Offline* panel = hud->offline_ui.get();
    manager->totalBenifits = BigNumber(100);
    // Puts the 100 into the level's save before the kill, so the total expected after the restart
    // has a known base.
    manager->SaveData(Op_SaveMode::SyncBenefit, true);
    manager->UpdateSave();
    panel->ShowOffline(BigNumber(240), 90, hud);
    panel->gain_btn->onClick().Invoke();
    Seconds(0.2);
    ASSERT_EQ(manager->totalBenifits, BigNumber(100)) << "the coins are still flying";

    // False stops the tweens where they are; completing them would run the landing and leave
    // nothing pending for the next start.
    engine::DOTween::KillAll(false);
    manager->loadedLevel = false;  // the field is not up at the next start
    // Unlike Stored(), this does not call for a write first, so the test leans on what the press
    // itself has saved. The old manager has to go before the reset, so that the next Instance()
    // loads from the store.
    engine::Object::DestroyImmediate(SaveDataMgr::Instance()->gameObject());
    SaveDataMgr::ResetForTests();
    // The root still holds the record from before the kill, and goblins() reads through the root,
    // so it must be pointed at the reloaded one.
    root->GoblinsSaveData = SaveDataMgr::Instance()->LoadPlayerData<GoblinsSaveData>();
    ASSERT_NE(goblins().FindLevelSave("field"), nullptr);
    EXPECT_EQ(goblins().FindLevelSave("field")->lastestOnline, gametest::kNow.Ticks()) << "no second offer";
    ::RewardH::PayUnlanded();
    ::RewardH::PayUnlanded();
    // With no field loaded the income goes straight into the level's save: 100 plus 240, once,
    // despite two calls.
    EXPECT_EQ(testsupport::StoredRecord<GoblinsSaveData>()->FindLevelSave("field")->totalBenifits, "3.4e2");
}

// From here on the plain name means this suite. The earlier test that asks for a building mark
// without "::" works only because it stands above this line.
class UI_gBuildng_Mark : public HudFixture {};

TEST_F(UI_gBuildng_Mark, OccupationProgressIgnoresItsEndsAndANegativeCounterHides) {
    engine::GameObject* owner = engine::GameObject::Create("owner");
    ::UI_gBuildng_Mark* mark = hud->GetGoblinsMark<::UI_gBuildng_Mark>(owner->transform());
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(mark->oc_progress_bg->activeSelf()) << "hidden on creation";
    EXPECT_FALSE(mark->occupiedMark->gameObject()->activeSelf());
    // Both values lie at the ends of the range, and neither may bring up the hidden bar.
    for (float ignored : {1.0f, 0.0005f}) {
        mark->SetOccupyProgress(ignored);
        EXPECT_FALSE(mark->oc_progress_bg->activeSelf()) << ignored;
    }
    mark->SetOccupyProgress(0.25f);
    EXPECT_TRUE(mark->oc_progress_bg->activeSelf());
    EXPECT_FLOAT_EQ(mark->oc_progress_fill->fillAmount(), 0.25f);
    // A full value is skipped, not drawn: the fill stays at the 0.25 set before.
    mark->SetOccupyProgress(1.0f);
    EXPECT_FLOAT_EQ(mark->oc_progress_fill->fillAmount(), 0.25f);

    mark->SetOccupyCounter(30);
    EXPECT_TRUE(mark->oc_counter->gameObject()->activeSelf());
    mark->SetOccupyCounter(-0.5f);
    EXPECT_FALSE(mark->oc_counter->gameObject()->activeSelf());
}

TEST_F(UI_gBuildng_Mark, AButtonSetterDropsTheEarlierAction) {
    engine::GameObject* owner = engine::GameObject::Create("owner");
    ::UI_gBuildng_Mark* mark = hud->GetGoblinsMark<::UI_gBuildng_Mark>(owner->transform());
    int first = 0, second = 0;
    mark->SetGain([&] { ++first; });
    // Setting an action replaces the one before it; if they added up, a single press would raise
    // both counters.
    mark->SetGain([&] { ++second; });
    mark->gainBtn->onClick().Invoke();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1) << "called at once, without waiting for the coins";
    mark->SetLvUp([&] { ++first; });
    mark->SetLvUp([&] { ++second; });
    // Click waits 0.4 seconds after the press, which this button needs because its action runs
    // only when the effect ends. The gain button above acted with no time passing.
    Click(mark->lvUpBtn.get());
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 2) << "after the press effect";
}

}  // namespace goblins_hud_test
