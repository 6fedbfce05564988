// The formation screen in "Scene_grass_plain" with the test unit standing in for every soldier:
// lines drawn with touches through Input, the army's and the classes' caps, spacing, two fingers,
// undo, heroes, variants, the last-formation hint, the start and the camp upload's button states.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BattleSceneFixture.h"
#include "battle/LastFormationSave.h"
#include "battle/UI_Battle.h"
#include "battle/UI_BattleFormation_New.h"
#include "battle/UI_BattleFormation_SelectSoldierPanel.h"
#include "battle/UI_BattleFormation_SoldierItem_New.h"
#include "cards/CardEffectManager.h"
#include "core/TimerManager_New.h"
#include "core/Utils.h"
#include "engine/core/Input.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Text.h"
#include "military/MilitaryData.h"

namespace ui_battle_formation_test {

// Shares its name with the screen class and hides it, so the tests write ::UI_BattleFormation_New
// for the screen itself.
class UI_BattleFormation_New : public battletest::BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        // The list of toasts is static and would carry messages over from an earlier test. The log
        // is emptied too, because Open treats an error found in it as a failure.
        Utils::popupsList.clear();
        engine::Debug::ClearCapture();
    }
    // The singletons are reset before the base fixture takes the scene down.
    void TearDown() override {
        CardEffectManager::ResetForTests();
        TimerManager_New::ResetForTests();
        Utils::popupsList.clear();
        BattleSceneTest::TearDown();
    }

    // Opens the screen as the battle manager does, for the player's epoch with every soldier type
    // at it; ids get test units.
    ::UI_BattleFormation_New* Open(int epoch, const std::vector<std::string>& ids) {
        root->PlayerData->epoch = epoch;
        // The four classes are set to the player's epoch, so the screen offers each class at that
        // level.
        for (int type = 1; type <= 4; ++type)
            root->MilitaryData->soldierTypeEpochDict[std::to_string(type)] = epoch;
        // The templates have to exist before the screen opens, because the screen and the manager
        // look soldiers up by id.
        for (const std::string& id : ids) Template(id);
        ::UI_BattleFormation_New* screen = nullptr;
        UIMgr::Instance()->TryAsyncOpenUI<::UI_BattleFormation_New>(
            "", true, [&](::UI_BattleFormation_New* ui) { screen = ui; });
        // Opening is asynchronous: the callback fills the pointer during one of these frames.
        // After five frames without it the result is null, which the tests catch with an
        // assertion.
        for (int i = 0; i < 5 && !screen; ++i) Frames(1);
        if (!screen) return nullptr;
        screen->SetBattleFormationUI(false);
        Frames(1);
        // Goes through what was logged since SetUp, so an error during opening fails the test even
        // when the screen looks right.
        for (const engine::LogEntry& e : engine::Debug::Captured())
            EXPECT_NE(e.type, engine::LogType::Error) << e.message;
        return screen;
    }
    // Texts of the toasts now on screen, oldest first.
    static std::vector<std::string> Toasts() {
        std::vector<std::string> out;
        // A toast that has gone leaves an entry whose get() is null, and this is skipped. Texts on
        // inactive children are included.
        for (const auto& p : Utils::popupsList)
            if (engine::GameObject* go = p.get())
                if (auto* text = go->GetComponentInChildren<engine::Text>(true)) out.push_back(text->text());
        return out;
    }
    // Compares the whole text, not a part of it.
    static bool Toasted(const std::string& text) {
        const std::vector<std::string> all = Toasts();
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    // A point on the strip, `x` and `y` its shares of the strip's width and height.
    engine::Vector2 Strip(::UI_BattleFormation_New* screen, float x, float y) {
        engine::RectTransform* rect = screen->ui_drawline->rect.get();
        const engine::Rect r = rect->rect();
        // The shares are added to the anchored position, which is taken as the strip's lower left
        // corner: on a strip 1000 wide, x = 0.05 lies 50 to the right of it. The result is turned
        // into screen coordinates because touches are given in those.
        const engine::Vector2 at = rect->anchoredPosition() + engine::Vector2{r.width * x, r.height * y};
        const engine::Vector3 screenPoint = Utils::Canvas2ScreenPosition(at);
        return {screenPoint.x, screenPoint.y};
    }
    // A one-finger stroke from `from` to `to` in `steps` frames; answers the placed count after
    // each frame of the stroke.
    std::vector<int> Stroke(engine::Vector2 from, engine::Vector2 to, int steps) {
        // Each event gets its own frame, so the screen sees a press, evenly spaced moves and a
        // release. The frame of the release is not in the returned counts, and a caller that wants
        // the final number asks Placed().
        std::vector<int> counts;
        engine::Input::QueueTouch(0, engine::TouchPhase::Began, from);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            // The cast keeps the share from being an integer division, which would be 0 until the
            // last step.
            engine::Input::QueueTouch(0, engine::TouchPhase::Moved, from + (to - from) * (float(i) / steps));
            Frames(1);
            counts.push_back(Placed());
        }
        engine::Input::QueueTouch(0, engine::TouchPhase::Ended, to);
        Frames(1);
        return counts;
    }
    int Placed() { return static_cast<int>(Group(BattleCamp::PC)->soldiers.size()); }
    // Soldiers of the id placed by code, as if earlier lines had drawn them.
    void PlaceByCode(const std::string& id, int count) {
        // Placed 0.5 apart from x = -8, closer than the spacing a drawn line keeps, so a class can
        // be filled in little room. Eighteen soldiers reach x = 0.5.
        for (int i = 0; i < count; ++i) mgr->GenerateSoldier_PC(id, {-8.0f + i * 0.5f, 0, -14}, -1, true);
    }
    // A last formation of one A1, saved in epoch 1.
    void StoreLastFormation() {
        // A reference to the manager's own record, so the screen opened later finds what is
        // written here. The epoch matches the one that the tests using this helper open the screen
        // with.
        LastFromationData& last = mgr->lastFromationData();
        GroupSerializeData army;
        army.soldierDatas.push_back({});
        army.soldierDatas.back().soliderID = "A1";
        last.saveEcoph = 1;
        last.groupSerializeData = army.ToJson();
    }
    static void Select(const std::string& id) { FormationManager::Instance()->CurSelectSoldier(id); }
};

TEST_F(UI_BattleFormation_New, SetUpOffersTheEpochsClassesAndSelectsTheFirst) {
    ::UI_BattleFormation_New* screen = Open(1, {"A1", "A2"});
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->GetSoldierItemList().size(), 2u);
    EXPECT_EQ(screen->GetSoldierItemList()[0]->CurId, "A1");
    EXPECT_EQ(screen->GetSoldierItemList()[1]->CurId, "A2");
    EXPECT_EQ(FormationManager::Instance()->CurSelectSoldier(), "A1");
    EXPECT_TRUE(screen->GetSoldierItemList()[0]->selected_img->activeSelf());
    EXPECT_FALSE(screen->GetSoldierItemList()[1]->selected_img->activeSelf());
    // With nothing placed these are the full amounts: 12 for the A1 class and 20 for the whole
    // army in epoch 1.
    EXPECT_EQ(screen->GetSoldierItemList()[0]->remainPopulation_txt->text(), "12");
    EXPECT_EQ(screen->population_txt->text(), "部队上限0/20");
    EXPECT_TRUE(mgr->GameSceneRoot()->PlaceArea->gameObject()->activeSelf())
        << "the area between the strip's corners";
    EXPECT_FALSE(screen->uploadBattleArray_btn->gameObject()->activeSelf());
    EXPECT_FALSE(screen->guideFinger_go->activeSelf());
    // The guide finger was hidden just before, so 5.1 s without a touch is what brings it out.
    Seconds(5.1);
    EXPECT_TRUE(screen->guideFinger_go->activeSelf()) << "the idle finger after 5 s";
}

TEST_F(UI_BattleFormation_New, ALineKeepsTheSpacingAndPlacesAtMostOneAFrame) {
    ::UI_BattleFormation_New* screen = Open(1, {"A1", "A2"});
    ASSERT_NE(screen, nullptr);
    // Twelve moves over 90 % of the width make 7.5 % a frame. A fast stroke like this could skip
    // ahead by more than one soldier, which the limit below rules out.
    const std::vector<int> counts = Stroke(Strip(screen, 0.05f, 0.3f), Strip(screen, 0.95f, 0.3f), 12);
    ASSERT_GE(Placed(), 3) << "a fast stroke across the strip";
    // Starting from 0 also covers the press: its frame and the first move together may place one
    // soldier at most.
    int previous = 0;
    for (int c : counts) {
        EXPECT_LE(c - previous, 1) << "one soldier a frame at most";
        previous = c;
    }
    const auto& soldiers = Group(BattleCamp::PC)->soldiers;
    // Compares neighbours in placing order. The small allowance is for float rounding of the 1.5
    // spacing.
    for (size_t i = 1; i < soldiers.size(); ++i)
        EXPECT_GE(engine::Vector3::Distance(soldiers[i]->transform()->position(),
                                            soldiers[i - 1]->transform()->position()),
                  1.5f - 1e-3f);
    // An A1 costs one population, so the count of soldiers can be compared with the population
    // here and in the two texts below. Five placed, for example, would leave 7 of 12 and show
    // 5/20.
    EXPECT_EQ(FormationManager::Instance()->CurPopulation, Placed());
    EXPECT_EQ(screen->drawLineRecordCache.size(), 1u) << "one undo step for the line";
    EXPECT_EQ(screen->GetSoldierItemList()[0]->remainPopulation_txt->text(), std::to_string(12 - Placed()));
    EXPECT_EQ(screen->population_txt->text(), "部队上限" + std::to_string(Placed()) + "/20");
    EXPECT_FALSE(screen->IsDrawing());
}

TEST_F(UI_BattleFormation_New, TwoFingersStopPlacement) {
    ::UI_BattleFormation_New* screen = Open(1, {"A1", "A2"});
    ASSERT_NE(screen, nullptr);
    const engine::Vector2 a = Strip(screen, 0.05f, 0.5f), b = Strip(screen, 0.95f, 0.5f);
    engine::Input::QueueTouch(0, engine::TouchPhase::Began, a);
    Frames(1);
    // A quarter of the line is drawn normally first, so the later stop can be put down to the
    // second finger.
    for (int i = 1; i <= 3; ++i) {
        engine::Input::QueueTouch(0, engine::TouchPhase::Moved, a + (b - a) * (i / 12.0f));
        Frames(1);
    }
    const int before = Placed();
    // Queued together with the next move, so both reach the screen in the same frame and that
    // frame must not place a soldier either.
    engine::Input::QueueTouch(1, engine::TouchPhase::Began, Strip(screen, 0.5f, 0.9f));
    for (int i = 4; i <= 12; ++i) {
        engine::Input::QueueTouch(0, engine::TouchPhase::Moved, a + (b - a) * (i / 12.0f));
        Frames(1);
    }
    EXPECT_EQ(Placed(), before) << "no soldier while two fingers touch";
    // The first finger is released at the far end, beyond the point where placing stopped; this
    // must not add the part of the line that was missed.
    engine::Input::QueueTouch(0, engine::TouchPhase::Ended, b);
    engine::Input::QueueTouch(1, engine::TouchPhase::Ended, Strip(screen, 0.5f, 0.9f));
    Frames(2);
    EXPECT_EQ(Placed(), before);
}

TEST_F(UI_BattleFormation_New, TheCapsAnswerTheLinesEndsAndBegins) {
    // Epoch 2: cap 30; B2 costs 1 (pool 18), B3 costs 2 (pool 15).
    ::UI_BattleFormation_New* screen = Open(2, {"B1", "B2", "B3", "B4"});
    ASSERT_NE(screen, nullptr);
    // Fills B1's pool of 18 completely and leaves B2 with 9 of its own. Together they make 27 of
    // 30, so the army's cap stops B2 before its class limit does.
    PlaceByCode("B1", 18);
    PlaceByCode("B2", 9);
    ASSERT_EQ(FormationManager::Instance()->CurPopulation, 27);

    // B2 drawn past the cap: three fit, then the strip stops at the cap exactly.
    Select("B2");
    Stroke(Strip(screen, 0.05f, 0.4f), Strip(screen, 0.95f, 0.4f), 14);
    EXPECT_EQ(FormationManager::Instance()->CurPopulation, 30);
    EXPECT_TRUE(Toasted("部队数量已达上限"));
    EXPECT_FALSE(Toasted("人口不足"));

    // Undo it, then B3 (2 each) from 27: one fits, and one population left is not enough.
    screen->RevertLineSoldier();
    ASSERT_EQ(FormationManager::Instance()->CurPopulation, 27);
    Utils::ClearAllPopups();
    // The list is emptied so that the message from the B2 line cannot be mistaken for an answer to
    // the next one.
    Utils::popupsList.clear();
    Select("B3");
    // 27 + 2 = 29 fits, 29 + 2 = 31 does not. The cap is not reached exactly, so the message is
    // the one about too little population, not the one about a full army.
    Stroke(Strip(screen, 0.05f, 0.6f), Strip(screen, 0.95f, 0.6f), 14);
    EXPECT_EQ(FormationManager::Instance()->CurPopulation, 29);
    EXPECT_TRUE(Toasted("人口不足"));
    EXPECT_FALSE(Toasted("部队数量已达上限"));

    // A class at its own limit ends the line with its message.
    Utils::popupsList.clear();
    // B1 stands at 18 of 18 while the army has one place left, and B1 costs 1. Only the class
    // limit can be the reason for stopping.
    Select("B1");
    Stroke(Strip(screen, 0.05f, 0.8f), Strip(screen, 0.95f, 0.8f), 6);
    EXPECT_TRUE(Toasted("该兵种数量已达上限"));
    EXPECT_EQ(FormationManager::Instance()->CurPopulation, 29);
}

TEST_F(UI_BattleFormation_New, UndoingAHeroOnAnEmptyFieldReenablesTheLastFormation) {
    // Stored before the screen opens, so the toggle for the last formation starts out usable and
    // the hero's effect on it can be seen.
    StoreLastFormation();
    ::UI_BattleFormation_New* screen = Open(1, {"A1", "A2", "_VizoreRod"});
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->unlockUseLast);
    EXPECT_TRUE(screen->UseLast->interactable());

    screen->PlaceHero(SoldierType::_VizoreRod);
    // Toggle and hint take turns: while the toggle is disabled the hint button takes the click and
    // gives the reason.
    EXPECT_FALSE(screen->UseLast->interactable());
    EXPECT_TRUE(screen->UseLastHint->interactable());
    screen->UseLastHint->onClick().Invoke();
    EXPECT_TRUE(Toasted("清空阵地后可以使用上次布阵功能")) << "a hero stands on the field";

    // The hero panel's close restores what the rules said, not a usable toggle.
    screen->ShowHeroPanel();
    // Closing the panel must not switch the toggle on by itself, because the hero placed above is
    // still there.
    screen->HideHeroPanel();
    EXPECT_FALSE(screen->UseLast->interactable());

    // Placing a hero is an undo step like a line. Removing it leaves the field empty, and the
    // toggle becomes usable again.
    screen->RevertLineSoldier();
    EXPECT_EQ(mgr->GetHeroSoldierInScene(BattleCamp::PC), nullptr);
    EXPECT_TRUE(screen->UseLast->interactable());
    EXPECT_FALSE(screen->UseLastHint->interactable());

    // The hint over a disabled toggle on an empty field says nothing.
    screen->DisableUseLast();
    Utils::popupsList.clear();
    screen->UseLastHint->onClick().Invoke();
    EXPECT_TRUE(Toasts().empty());
}

TEST_F(UI_BattleFormation_New, AVariantSwitchConvertsPlacedLinesAndUndoReturnsTheNewPopulation) {
    // Epoch 3: each class has two variants; C11 and C12 share a group type.
    ::UI_BattleFormation_New* screen = Open(3, {"C11", "C12", "C21", "C22", "C31", "C32", "C41", "C42"});
    ASSERT_NE(screen, nullptr);
    // Two lines at different heights make two undo steps, which shows that the switch converts
    // earlier lines too and not just the latest.
    Stroke(Strip(screen, 0.05f, 0.3f), Strip(screen, 0.5f, 0.3f), 6);
    Stroke(Strip(screen, 0.05f, 0.7f), Strip(screen, 0.5f, 0.7f), 6);
    ASSERT_EQ(screen->drawLineRecordCache.size(), 2u);
    const int placed = Placed();
    ASSERT_GE(placed, 2);

    // The item opens the variant panel; its second choice switches the class.
    UI_BattleFormation_SoldierItem_New* item = screen->GetSoldierItemList()[0].get();
    item->soldierItem_btn->onClick().Invoke();
    ASSERT_TRUE(screen->selectSoldierPanel->gameObject()->activeSelf());
    // The panel's buttons are children in variant order, so index 1 is C12.
    screen->selectSoldierPanel->transform()->GetChild(1)->GetComponent<engine::Button>()->onClick().Invoke();
    EXPECT_FALSE(screen->selectSoldierPanel->gameObject()->activeSelf());
    EXPECT_EQ(item->CurId, "C12");
    EXPECT_EQ(FormationManager::Instance()->CurSelectSoldier(), "C12");
    for (const auto& record : screen->drawLineRecordCache) {
        EXPECT_EQ(record.soldier_id, "C12");
        // The undo records have to point at the converted soldiers; if they kept the old ones, a
        // later undo would remove the wrong objects.
        for (const auto& s : record.add_soldiers) EXPECT_EQ(s->soldierType, SoldierType::C12);
    }
    EXPECT_EQ(Placed(), placed);
    // Both variants cost the same, so the conversion leaves the population as it was.
    EXPECT_EQ(FormationManager::Instance()->CurPopulation, placed);

    // Read before the undo, which removes this record from the list.
    const int last = static_cast<int>(screen->drawLineRecordCache.back().add_soldiers.size());
    screen->RevertLineSoldier();
    EXPECT_EQ(FormationManager::Instance()->CurPopulation, placed - last);
    // The freed population goes to the new variant's pool of 24. With 8 placed and 4 in the last
    // line, undo leaves 4 on the field and 20 in the pool.
    EXPECT_EQ(FormationManager::Instance()->GetRemainPopulation("C12"), 24 - (placed - last));
    EXPECT_EQ(Placed(), placed - last);
}

TEST_F(UI_BattleFormation_New, AHeroAloneStartsTheBattle) {
    ::UI_BattleFormation_New* screen = Open(1, {"A1", "A2", "_VizoreRod"});
    ASSERT_NE(screen, nullptr);
    // On an empty field the start is refused with a message and no battle begins.
    screen->beginBattle_btn->onClick().Invoke();
    EXPECT_TRUE(Toasted("没有参加战斗的士兵"));
    EXPECT_FALSE(mgr->InBattle());

    screen->PlaceHero(SoldierType::_VizoreRod);
    // A hero takes no population, so a start rule that looked only at this number would turn the
    // battle down.
    ASSERT_EQ(FormationManager::Instance()->CurPopulation, 0);
    screen->beginBattle_btn->onClick().Invoke();
    // The battle begins some frames after the click, so up to five are given before the check.
    for (int i = 0; i < 5 && !mgr->InBattle(); ++i) Frames(1);
    EXPECT_TRUE(mgr->InBattle());
    EXPECT_EQ(UIMgr::Instance()->FindUI<::UI_BattleFormation_New>(), nullptr) << "closed and destroyed";
    EXPECT_FALSE(mgr->GameSceneRoot()->PlaceArea->gameObject()->activeSelf());
    EXPECT_NE(mgr->battleUI.get(), nullptr);
}

TEST_F(UI_BattleFormation_New, PlacingTheCampHidesStartAndQuit) {
    // Set before the screen opens, because the buttons it shows are checked right after the
    // set-up.
    mgr->CurBattleMode = BattleMode::PLACRSOLDIER;
    ::UI_BattleFormation_New* screen = Open(1, {"A1", "A2"});
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->beginBattle_btn->gameObject()->activeSelf());
    EXPECT_FALSE(screen->quit_btn->gameObject()->activeSelf());
    EXPECT_TRUE(screen->uploadBattleArray_btn->gameObject()->activeSelf());
    EXPECT_FALSE(screen->UseLast->gameObject()->activeSelf());
    // Nothing is placed, so the upload is refused. The button must stay usable for another
    // attempt.
    screen->uploadBattleArray_btn->onClick().Invoke();
    EXPECT_TRUE(Toasted("没有参加战斗的士兵"));
    EXPECT_TRUE(screen->uploadBattleArray_btn->interactable());
}

TEST_F(UI_BattleFormation_New, DebugKeysNeedTheCheatSwitch) {
    StoreLastFormation();
    ::UI_BattleFormation_New* screen = Open(1, {"A1", "A2"});
    ASSERT_NE(screen, nullptr);
    std::shared_ptr<Config> config = ConfigManager::GetConfig();
    ASSERT_NE(config, nullptr);
    // With the switch off, the key press must load nothing even though a last formation is stored.
    config->openCheatButton = false;
    engine::Input::QueueKey(engine::KeyCode::L, true);
    Frames(1);
    engine::Input::QueueKey(engine::KeyCode::L, false);
    Frames(1);
    EXPECT_EQ(Placed(), 0) << "no last formation loaded past the toggle";
    // The same press with the switch on places the one stored A1, which shows that the empty
    // result above came from the switch and not from a key that did not arrive.
    config->openCheatButton = true;
    engine::Input::QueueKey(engine::KeyCode::L, true);
    Frames(1);
    engine::Input::QueueKey(engine::KeyCode::L, false);
    Frames(1);
    EXPECT_EQ(Placed(), 1);
    // The config is reached through a static call, so the switch is not left on when the test
    // ends.
    config->openCheatButton = false;
}

// The last formation stands where the army stood when it was kept, within the camera's view.
TEST_F(UI_BattleFormation_New, TheLastFormationStandsWhereItWasKept) {
    ::UI_BattleFormation_New* screen = Open(1, {"A1", "A2"});
    ASSERT_NE(screen, nullptr);
    Stroke(Strip(screen, 0.2f, 0.5f), Strip(screen, 0.8f, 0.5f), 12);
    const int placed = Placed();
    ASSERT_GT(placed, 1);
    // Positions are copied by value, because the soldiers they belong to are removed before the
    // comparison.
    std::vector<engine::Vector3> stood;
    for (const auto& s : Group(BattleCamp::PC)->soldiers) stood.push_back(s->transform()->position());
    LastFromationData& last = mgr->lastFromationData();
    last.saveEcoph = 1;
    // Written out while the army still stands; the clearing on the next line empties the field.
    last.groupSerializeData = mgr->GetPC_GSData_InGame().ToJson();
    mgr->CleanLastFormationData();
    ASSERT_EQ(Placed(), 0);

    // Turning the toggle on is what loads the stored army, the same way the player would do it.
    screen->UseLast->isOn(true);
    Frames(1);
    ASSERT_EQ(Placed(), placed);
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    for (size_t i = 0; i < stood.size(); ++i) {
        // Pairs soldiers by index, so the stored order has to survive as well as the places.
        // Height is not compared.
        const engine::Vector3 at = Group(BattleCamp::PC)->soldiers[i]->transform()->position();
        EXPECT_NEAR(at.x, stood[i].x, 1e-3f) << i;
        EXPECT_NEAR(at.z, stood[i].z, 1e-3f) << i;
        // In viewport coordinates the picture spans 0 to 1 in both directions, and a positive z
        // means in front of the camera.
        const engine::Vector3 view = camera->WorldToViewportPoint(at);
        EXPECT_TRUE(view.x > 0 && view.x < 1 && view.y > 0 && view.y < 1 && view.z > 0) << "on screen " << i;
    }
    Shot("UI_BattleFormation_New_last");
}

TEST_F(UI_BattleFormation_New, PictureMidLine) {
    ::UI_BattleFormation_New* screen = Open(2, {"B1", "B2", "B3", "B4"});
    ASSERT_NE(screen, nullptr);
    const engine::Vector2 a = Strip(screen, 0.05f, 0.5f), b = Strip(screen, 0.95f, 0.5f);
    engine::Input::QueueTouch(0, engine::TouchPhase::Began, a);
    Frames(1);
    // Stops at step 6 of 12, half way with the finger still down, so the drawing state and the
    // mask can be checked and pictured in mid-stroke.
    for (int i = 1; i <= 6; ++i) {
        engine::Input::QueueTouch(0, engine::TouchPhase::Moved, a + (b - a) * (i / 12.0f));
        Frames(1);
    }
    EXPECT_TRUE(screen->IsDrawing());
    EXPECT_TRUE(screen->DrawlineMask->activeSelf());
    Shot("UI_BattleFormation_New_midline");
    // The finger is lifted after the picture, so the test does not end with a line still being
    // drawn.
    engine::Input::QueueTouch(0, engine::TouchPhase::Ended, b);
    Frames(1);
}

}  // namespace ui_battle_formation_test
