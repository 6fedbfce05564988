// The expedition's placement screen over "Scene_grass_plain" with test units: the run's groups,
// strokes drawn with touches, the group pools and the cap, undo, the soldier switch through the
// choice panel at the run's level with its buffs, the start refusal and the way out.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "battle/BattleSceneFixture.h"
#include "battle/SoldierProperty.h"
#include "core/TimerManager_New.h"
#include "core/Utils.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Text.h"
#include "military/CrusadeManager.h"
#include "military/ExpeditionSoldierItem.h"
#include "military/MilitaryManager.h"
#include "military/SelectSoldierPanel.h"
#include "military/UI_ExpeditionFormation.h"
#include "support/Screenshot.h"

namespace expedition_formation_test {

// Base of the three suites below. Tests call Open first, then draw with Stroke at points from
// Strip and read the field back through Placed and PlacedOf, so they go through the same touch
// input as a player.
class ExpeditionFormation : public battletest::BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        // An empty scene under this name, so loading it builds nothing.
        engine::SceneManager::RegisterScene("Main", [] {});
        mgr->SetBattleMode(BattleMode::CRUSADE);
        ::CrusadeManager::ResetForTests();
        // Toasted searches this shared list, so a toast left by an earlier test could satisfy a
        // later check.
        Utils::popupsList.clear();
    }
    // The run, the timers and the popups are dropped before the base fixture takes the battle
    // scene down.
    void TearDown() override {
        ::CrusadeManager::ResetForTests();
        TimerManager_New::ResetForTests();
        Utils::popupsList.clear();
        BattleSceneTest::TearDown();
    }
    // A bound run of the epoch with that army, the player at the epoch, and the screen as the
    // battle opens it.
    ::UI_ExpeditionFormation* Open(int epoch, std::vector<CrusadeUseSoldiers> army, int aveLevel = 10) {
        // The player and the record get the same epoch. The record is complete before the manager
        // takes it and loads from it.
        root->PlayerData->epoch = epoch;
        auto record = std::make_shared<CrusadeSaveData>();
        record->binded = true;
        record->ecoph = epoch;
        record->aveSoldierLv = aveLevel;
        record->useSoldiers = army;
        ::CrusadeManager::Instance()->crusadeSave = record;
        ::CrusadeManager::Instance()->LoadCrusade();
        for (const CrusadeUseSoldiers& group : army)
            for (const std::string& id : group.soldierIDs) Template(id);
        ::UI_ExpeditionFormation* screen = nullptr;
        // The screen arrives through the callback, so Open waits up to five frames for it and
        // returns null if it hasn't come. Callers assert on that before using it.
        UIMgr::Instance()->TryAsyncOpenUI<::UI_ExpeditionFormation>(
            "", true, [&](::UI_ExpeditionFormation* ui) { screen = ui; });
        for (int i = 0; i < 5 && !screen; ++i) Frames(1);
        if (!screen) return nullptr;
        screen->Refresh(false);
        Frames(1);
        return screen;
    }
    // Valid only after Open has put a record into the manager; the pointer is dereferenced
    // unchecked.
    CrusadeSaveData& run() { return *::CrusadeManager::Instance()->crusadeSave; }
    // Matches the whole text, not a part of it, and looks at only the first Text under each popup,
    // inactive ones included. Entries whose object is gone are skipped.
    static bool Toasted(const std::string& text) {
        for (const auto& p : Utils::popupsList)
            if (engine::GameObject* go = p.get())
                if (auto* t = go->GetComponentInChildren<engine::Text>(true); t && t->text() == text)
                    return true;
        return false;
    }
    // Turns fractions of the drawing strip into a screen point. The strip's anchored position is
    // fraction (0, 0), and (1, 1) lies one full width and height further.
    engine::Vector2 Strip(::UI_ExpeditionFormation* screen, float x, float y) {
        engine::RectTransform* rect = screen->ui_drawline->rect.get();
        const engine::Rect r = rect->rect();
        // Touches are queued in screen coordinates, so the canvas point has to be converted first.
        const engine::Vector3 p = Utils::Canvas2ScreenPosition(rect->anchoredPosition() +
                                                               engine::Vector2{r.width * x, r.height * y});
        return {p.x, p.y};
    }
    // One drag of finger 0, with a frame after each event so that the screen handles them one at a
    // time. With 3 steps the moves land at 1/3, 2/3 and 3/3 of the way, so the Ended event adds no
    // distance.
    void Stroke(engine::Vector2 from, engine::Vector2 to, int steps) {
        engine::Input::QueueTouch(0, engine::TouchPhase::Began, from);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            engine::Input::QueueTouch(0, engine::TouchPhase::Moved, from + (to - from) * (float(i) / steps));
            Frames(1);
        }
        engine::Input::QueueTouch(0, engine::TouchPhase::Ended, to);
        Frames(1);
    }
    // The pointers are borrowed from the group. Take a new list after an undo or a soldier switch.
    std::vector<BaseSoldier*> Placed() {
        std::vector<BaseSoldier*> out;
        for (const engine::Ref<BaseSoldier>& s : Group(BattleCamp::PC)->soldiers)
            if (s) out.push_back(s.get());
        return out;
    }
    int PlacedOf(const std::string& id) {
        int n = 0;
        // The comparison adds 1 or 0; ids are matched against the enumerator's name.
        for (BaseSoldier* s : Placed()) n += EnumExtension::GetName(s->soldierType) == id;
        return n;
    }
    // Selects directly in the manager, without the item's button. With an argument the call sets
    // the choice; without one it reads it.
    static void Choose(const std::string& id) { FormationManager::Instance()->CurSelectSoldier(id); }
};

// These empty classes only name the test suites. They hide the game classes of the same names,
// which is why the code in this namespace writes those with a leading ::.
class UI_ExpeditionFormation : public ExpeditionFormation {};
class ExpeditionSoldierItem : public ExpeditionFormation {};
class SelectSoldierPanel : public ExpeditionFormation {};

TEST_F(UI_ExpeditionFormation, TheArmysGroupsWithTheirSoldiersLeftAndTheFirstChosen) {
    // Differs from the run's level of 10 that Open sets by default, so the label and the placed
    // soldier show which level each uses.
    root->MilitaryData->soldierLevelDict["A1"] = 7;
    ::UI_ExpeditionFormation* screen = Open(1, {{1, {"A1"}, 10, 3}, {2, {"A2"}, 11, 4}});
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->tempList.size(), 2u);
    EXPECT_EQ(screen->soldierItem_content->GetComponent<engine::GridLayoutGroup>()->spacing(),
              (engine::Vector2{200, 100}))
        << "two groups stand apart";
    EXPECT_EQ(FormationManager::Instance()->CurSelectSoldier(), "A1");
    EXPECT_TRUE(screen->tempList[0]->selected_img->activeSelf());
    EXPECT_FALSE(screen->tempList[1]->selected_img->activeSelf());
    EXPECT_EQ(screen->tempList[0]->remainPopulation_txt->text(), "3");
    EXPECT_EQ(screen->tempList[1]->remainPopulation_txt->text(), "4");
    EXPECT_EQ(screen->population_txt->text(), "部队上限0/20");
    EXPECT_EQ(screen->tempList[0]->lv_txt->text(), "LV.7") << "the player's own level";

    // A short drag places one soldier, at the run's level.
    Stroke(Strip(screen, 0.3f, 0.5f), Strip(screen, 0.34f, 0.5f), 3);
    ASSERT_EQ(Placed().size(), 1u);
    EXPECT_EQ(Placed()[0]->soldierLevel(), 10);
    // The group began with 3 soldiers and one was placed, which leaves 2.
    EXPECT_EQ(screen->tempList[0]->remainPopulation_txt->text(), "2");
    EXPECT_EQ(screen->population_txt->text(), "部队上限1/20");
    // The record counts strokes, not soldiers.
    EXPECT_EQ(screen->drawLineRecordCache.size(), 1u);
    testsupport::Shot(engine::Runtime::Current(), "UI_ExpeditionFormation_Stroke");

    // A second finger stops placing.
    const engine::Vector2 a = Strip(screen, 0.05f, 0.3f), b = Strip(screen, 0.95f, 0.3f);
    engine::Input::QueueTouch(0, engine::TouchPhase::Began, a);
    // Queued in the same frame as the first finger, so there is no frame in which one finger alone
    // could place a soldier.
    engine::Input::QueueTouch(1, engine::TouchPhase::Began, Strip(screen, 0.5f, 0.9f));
    Frames(1);
    // This drag covers 90 percent of the strip, where 4 percent was enough for one soldier, and
    // the group still has 2 left. Only the second finger can explain an unchanged count.
    for (int i = 1; i <= 8; ++i) {
        engine::Input::QueueTouch(0, engine::TouchPhase::Moved, a + (b - a) * (i / 8.0f));
        Frames(1);
    }
    engine::Input::QueueTouch(0, engine::TouchPhase::Ended, b);
    engine::Input::QueueTouch(1, engine::TouchPhase::Ended, Strip(screen, 0.5f, 0.9f));
    Frames(2);
    EXPECT_EQ(Placed().size(), 1u) << "two touches place nothing";
}

TEST_F(UI_ExpeditionFormation, AGroupsPoolEndsTheLineAndUndoGivesTheLastStrokeBack) {
    // Epoch 2: B3 costs 2 population, 3 soldiers make a pool of 6.
    ::UI_ExpeditionFormation* screen =
        Open(2, {{1, {"B1"}, 10, 9}, {2, {"B2"}, 10, 9}, {3, {"B3"}, 10, 3}, {4, {"B4"}, 10, 2}});
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->soldierItem_content->GetComponent<engine::GridLayoutGroup>()->spacing(),
              (engine::Vector2{80, 100}));
    // The label counts soldiers, not population: a pool of 6 at 2 each shows 3.
    EXPECT_EQ(screen->tempList[2]->remainPopulation_txt->text(), "3");

    Stroke(Strip(screen, 0.05f, 0.2f), Strip(screen, 0.4f, 0.2f), 6);  // B1
    Choose("B2");
    Stroke(Strip(screen, 0.05f, 0.5f), Strip(screen, 0.4f, 0.5f), 6);
    Choose("B3");
    // Long enough to ask for more than three B3, so the pool ends the line and not the finger.
    Stroke(Strip(screen, 0.05f, 0.8f), Strip(screen, 0.95f, 0.8f), 16);
    EXPECT_EQ(PlacedOf("B3"), 3);
    EXPECT_TRUE(Toasted("该兵种数量已达上限"));
    EXPECT_EQ(screen->tempList[2]->remainPopulation_txt->text(), "0");
    ASSERT_EQ(screen->drawLineRecordCache.size(), 3u);

    // How many soldiers a stroke places depends on their spacing, so the counts are read here
    // instead of being written as numbers.
    const int b1 = PlacedOf("B1"), b2 = PlacedOf("B2");
    const int population = FormationManager::Instance()->CurPopulation;
    screen->RevertLineSoldier();
    EXPECT_EQ(PlacedOf("B3"), 0) << "the third stroke's soldiers are gone";
    EXPECT_EQ(PlacedOf("B1"), b1);
    EXPECT_EQ(PlacedOf("B2"), b2);
    // Three B3 at 2 population each give back 6.
    EXPECT_EQ(FormationManager::Instance()->CurPopulation, population - 6);
    EXPECT_EQ(screen->tempList[2]->remainPopulation_txt->text(), "3");
    EXPECT_EQ(screen->drawLineRecordCache.size(), 2u);
}

TEST_F(SelectSoldierPanel, SwitchingTheSoldierReplacesOnlyThatGroupsStrokesAtTheRunsLevelWithBuffs) {
    ::UI_ExpeditionFormation* screen = Open(2, {{1, {"B1", "A1"}, 10, 9}, {2, {"B2"}, 10, 9}}, 12);
    ASSERT_NE(screen, nullptr);
    run().GainReward("5", false, 0);  // the first group's health
    Stroke(Strip(screen, 0.05f, 0.2f), Strip(screen, 0.4f, 0.2f), 6);
    Choose("B2");
    Stroke(Strip(screen, 0.05f, 0.6f), Strip(screen, 0.4f, 0.6f), 6);
    const int b1 = PlacedOf("B1"), b2 = PlacedOf("B2");
    // Without soldiers in both groups the equal counts after the switch would prove nothing.
    ASSERT_GT(b1, 0);
    ASSERT_GT(b2, 0);

    ::ExpeditionSoldierItem* first = screen->tempList[0].get();
    first->soldierItem_btn->onClick().Invoke();
    ASSERT_TRUE(screen->selectSoldierPanel->gameObject()->activeSelf()) << "a group of two soldiers";
    // B2 was the last choice, so pressing the first item has moved the selection back to its
    // group.
    EXPECT_EQ(FormationManager::Instance()->CurSelectSoldier(), "B1");
    // Button 1 stands for the group's second id, A1.
    screen->selectSoldierPanel->soldier_btn[1]->onClick().Invoke();
    EXPECT_FALSE(screen->selectSoldierPanel->gameObject()->activeSelf());
    EXPECT_EQ(first->CurSelectId, "A1");
    EXPECT_EQ(PlacedOf("B1"), 0);
    // The switch replaces one for one: as many A1 as there were B1.
    EXPECT_EQ(PlacedOf("A1"), b1);
    EXPECT_EQ(PlacedOf("B2"), b2) << "the other group keeps its soldiers";
    for (BaseSoldier* s : Placed()) {
        if (EnumExtension::GetName(s->soldierType) != "A1") continue;
        EXPECT_EQ(s->soldierLevel(), 12) << "the run's level, not the bare table's";
        const double bare = BigNumber(MilitaryManager::Instance()->GetSoldierHpByLevel("A1", 12)).ToDouble();
        // The reward adds 5 percent: a bare 1000 must read 1050, give or take 1. The tolerance is
        // 0.1 percent of the bare value, so a soldier without the buff fails.
        EXPECT_NEAR(s->soldierProperty->BaseHealth.ToDouble(), bare * 1.05, 1e-3 * bare)
            << "with the group's kept buff";
    }
}

TEST_F(ExpeditionSoldierItem, TheStartNeedsASoldierAndTheWayOutLeavesTheRunAsItWas) {
    ::UI_ExpeditionFormation* screen = Open(1, {{1, {"A1"}, 10, 3}, {2, {"A2"}, 11, 4}});
    ASSERT_NE(screen, nullptr);
    // Nothing has been drawn yet, so the start must be refused with a toast and no battle.
    screen->beginBattle_btn->onClick().Invoke();
    EXPECT_TRUE(Toasted("没有参加战斗的士兵"));
    EXPECT_FALSE(mgr->InBattle());

    screen->tempList[1]->soldierItem_btn->onClick().Invoke();
    EXPECT_EQ(FormationManager::Instance()->CurSelectSoldier(), "A2");
    EXPECT_TRUE(screen->tempList[1]->selected_img->activeSelf());
    EXPECT_FALSE(screen->tempList[0]->selected_img->activeSelf());
    EXPECT_FALSE(screen->selectSoldierPanel->gameObject()->activeSelf()) << "one soldier: no choice";
    Stroke(Strip(screen, 0.05f, 0.5f), Strip(screen, 0.5f, 0.5f), 6);
    ASSERT_GT(Placed().size(), 0u);
    // The army, its level and enemy as they were; the map shown on the way out only seeds its
    // treasures.
    auto state = [&] {
        // The run as JSON text. Each call reads the manager's current record, so the comparison is
        // by content even if the record object is replaced.
        nlohmann::ordered_json j = nlohmann::ordered_json::parse([&] {
            std::string text;
            run().ToJsonText(text);
            return text;
        }());
        j.erase("treasureState");
        return j.dump();
    };
    // Taken after the stroke, so the comparison covers the way out and not the placing.
    const std::string before = state();
    screen->quit_btn->onClick().Invoke();
    // Leaving takes several frames; the run is compared only after sixty of them.
    for (int i = 0; i < 60; ++i) Frames(1);
    EXPECT_EQ(state(), before);
}

}  // namespace expedition_formation_test
