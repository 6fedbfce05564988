// The war guide on the real formation screen and battle HUD, and on the real campaign map: the
// badge step's tap and countdown paths, the begin-battle step acting once, the paused skills
// with their 2 s gap, the completion from the aimed skill, the battle left before it, the
// map's area step skipped when the area is already taken, and the whole guide played through.
#include "tutorial/UI_Guide3.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "battle/BattleSceneFixture.h"
#include "battle/UI_BattleFormation_New.h"
#include "battle/UI_WinPanel.h"
#include "core/Utils.h"
#include "data/MD5Utils.h"
#include "economy/research/ResearchFixture.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Screen.h"
#include "hub/DailyMissionData.h"
#include "hub/UI_Main.h"
#include "shop/PiggyManager.h"
#include "shop/PurchaseData.h"
#include "support/AnalyticsLines.h"
#include "support/CampaignSetup.h"
#include "tutorial/GuideData.h"
#include "tutorial/GuideManager.h"
#include "ui/UI_PressBtn.h"
#include "warmap/UI_War.h"
#include "warmap/WarData.h"
#include "warmap/WarLevelFile.h"
#include "warmap/WarManager.h"

namespace ui_guide3_test {

using Steps = std::vector<int>;

// Reads the steps back from the recorded analytics lines. The id in a report is the guide's enum
// value plus one, hence the + 1, and other guides' reports are skipped. Order and repeats are
// kept, so callers can check both.
Steps Reported() {
    Steps out;
    for (const auto& line : testsupport::AnalyticsLines()) {
        if (line.eventId != "guideDetails") continue;
        auto j = nlohmann::json::parse(line.data);
        if (j["id"] == static_cast<int>(GuideType::Guide3) + 1) out.push_back(j["steps"].get<int>());
    }
    return out;
}
int Count(const Steps& steps, int step) {
    return static_cast<int>(std::count(steps.begin(), steps.end(), step));
}
// Runs the copy's handlers directly, without a pointer or hit test. Copies come in two kinds: a
// UI_PressBtn is tried first, then a Button on the copy or below it. A failed assertion leaves
// only this function, so the tests check the copy themselves before they call.
void PressCopy(engine::GameObject* copy) {
    ASSERT_NE(copy, nullptr);
    if (auto* press = copy->GetComponent<UI_PressBtn>()) {
        // Iterates over a copy of the list, because a handler may destroy the pressed object and
        // with it the list being walked.
        const std::vector<UI_PressBtn::Action> actions = press->onClick;
        for (const auto& a : actions) (*a)();
        return;
    }
    auto* button = copy->GetComponentInChildren<engine::Button>();
    ASSERT_NE(button, nullptr);
    button->onClick().Invoke();
}
bool GuideOpen() {
    return UIMgr::Instance()->FindUI<::UI_Guide3>(::UI_Guide3::kGuideName) != nullptr;
}

// Covers the formation and battle part without the main screen or the map. OpenOnFormation takes
// the place of the campaign's scene load, and the tests call the ConinueBattleFormationGuide
// methods themselves instead of drawing soldiers until the guide moves on.
class UI_Guide3 : public battletest::BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        if (HasFatalFailure()) return;
        // The guide manager outlives a single test, so its state is cleared both here and in
        // TearDown.
        GuideManager::ResetForTests();
        // An empty scene under this name, so leaving the battle has something to load without
        // building the real main screen.
        engine::SceneManager::RegisterScene("Main", [] {});
        official = ConfigManager::GetConfig()->useOfficialServer;
        ConfigManager::GetConfig()->useOfficialServer = true;  // the step reports go out only then
        root->GuideData = std::make_shared<GuideData>();
        root->GuideData->guideIndex = static_cast<int>(GuideType::Guide3);
        root->WarData = std::make_shared<WarData>();
        root->DailyMissionData = std::make_shared<DailyMissionData>();
        // The dictionary is keyed by the soldier type as text, "1" to "4".
        for (int type = 1; type <= 4; ++type)
            root->MilitaryData->soldierTypeEpochDict[std::to_string(type)] = 1;
        Template("A1");
        Template("A2");
    }
    void TearDown() override {
        // A test that fails during a paused step leaves the scale at 0, which would stop game time
        // for the tests after it.
        engine::Time::timeScale(1);
        ConfigManager::GetConfig()->useOfficialServer = official;
        WarManager::exitFromBattle = false;
        GuideManager::ResetForTests();
        BattleSceneTest::TearDown();
    }
    // The guide screen, then the formation screen as the campaign's scene load opens it.
    ::UI_Guide3* OpenOnFormation() {
        // The manager has to name the running guide before its screen opens, as it would when it
        // starts the guide itself.
        GuideManager::Instance()->CurGuideType = GuideType::Guide3;
        GuideManager::Instance()->InGuide = true;
        auto* g = UIMgr::Instance()->OpenUI<::UI_Guide3>("Guide/UI_Guide3", true);
        EXPECT_NE(g, nullptr);
        // Cleared first because a test may open the screen twice, and the pointer from the earlier
        // round refers to a disposed screen.
        formation = nullptr;
        UIMgr::Instance()->TryAsyncOpenUI<::UI_BattleFormation_New>(
            "", true, [&](::UI_BattleFormation_New* ui) { formation = ui; });
        // The open is asynchronous and hands the screen over in the callback; the loop gives it up
        // to five frames.
        for (int i = 0; i < 5 && !formation; ++i) Frames(1);
        EXPECT_NE(formation, nullptr);
        if (formation) formation->SetBattleFormationUI(false);
        Frames(1);
        // The formation screen was opened after the guide and would be drawn over it; as last
        // sibling the guide is on top again.
        g->transform()->SetAsLastSibling();
        g->InitBattleFormationGuide();
        return g;
    }
    // Press and release go into separate frames, so the screen sees the button go down and then
    // up.
    void TapAnywhere() {
        engine::Input::QueueMouseButton(0, true);
        Frames(1);
        engine::Input::QueueMouseButton(0, false);
        Frames(1);
    }
    // Puts the soldiers in a row half a unit apart: a count of 3 gives x = -8, -7.5 and -7, all at
    // z = -14.
    void PlaceA1(int count) {
        for (int i = 0; i < count; ++i) mgr->GenerateSoldier_PC("A1", {-8.0f + i * 0.5f, 0, -14}, -1, true);
    }
    // Walks the whole tree below the formation screen by name, whatever the depth, and takes in
    // inactive objects too, since the tests also ask about the mask while it is off. Answers null
    // when there is no such object.
    engine::GameObject* Mask1() {
        std::vector<engine::Transform*> todo{formation->transform()};
        while (!todo.empty()) {
            engine::Transform* t = todo.back();
            todo.pop_back();
            if (t->gameObject()->name() == "Mask1") return t->gameObject();
            for (int i = 0; i < t->childCount(); ++i) todo.push_back(t->GetChild(i));
        }
        return nullptr;
    }

    ::UI_BattleFormation_New* formation = nullptr;
    bool official = false;
};

TEST_F(UI_Guide3, TheBadgeStepReportsStepFiveOnlyWhenItsCountdownEndsIt) {
    // Both ends are played in one test, each on newly opened screens.
    for (bool byTap : {true, false}) {
        ::UI_Guide3* g = OpenOnFormation();
        ASSERT_NE(g, nullptr);
        EXPECT_TRUE(Mask1()->activeSelf());
        EXPECT_FALSE(g->background->enabled()) << "the player drags on the real screen";
        EXPECT_FALSE(formation->quit_btn->interactable());
        EXPECT_FALSE(formation->UseLast->gameObject()->activeSelf());
        // Reports pile up over both rounds, so the count is taken as a difference: the tap round
        // must add 0, the countdown round 1.
        const int before = Count(Reported(), 5);
        g->ConinueBattleFormationGuide1();
        ASSERT_NE(g->remainPopulation_go, nullptr);
        // rfind with position 0 can match only at the start, so this checks that the name begins
        // with "Remain".
        EXPECT_EQ(g->remainPopulation_go->name().rfind("Remain", 0), 0u) << g->remainPopulation_go->name();
        EXPECT_TRUE(g->background->enabled());
        EXPECT_FALSE(Mask1()->activeSelf());
        if (byTap) {
            Seconds(1);
            ASSERT_TRUE(g->canSkip);
            TapAnywhere();
        } else {
            Seconds(6.1);
        }
        ASSERT_NE(g->soldierItem_go, nullptr) << (byTap ? "tap" : "countdown");
        EXPECT_EQ(g->remainPopulation_go, nullptr);
        Seconds(1.5);
        EXPECT_EQ(Count(Reported(), 5) - before, byTap ? 0 : 1) << (byTap ? "tap" : "countdown");
        PressCopy(g->soldierItem_go.get());
        EXPECT_EQ(FormationManager::Instance()->CurSelectSoldier(), "A2");
        EXPECT_TRUE(Mask1()->activeSelf());
        // Both screens go before the next round, and the frames after it let the destruction take
        // effect, so the second round does not find the old ones.
        UIMgr::Instance()->CloseGuideUI(::UI_Guide3::kTypeName, true);
        UIMgr::Instance()->DisposeUI<::UI_BattleFormation_New>();
        Frames(2);
    }
}

TEST_F(UI_Guide3, TheSkillsRunOnAPausedBattleAndTheAimedSkillCompletesTheGuide) {
    ::UI_Guide3* g = OpenOnFormation();
    ASSERT_NE(g, nullptr);
    PlaceA1(3);
    g->ConinueBattleFormationGuide2();
    engine::GameObject* begin = g->beginBattle_btn.get();
    // Kept as a plain pointer to compare identity: the second call must leave the same object in
    // place, not build a new one.
    ASSERT_NE(begin, nullptr);
    g->ConinueBattleFormationGuide2();
    EXPECT_EQ(g->beginBattle_btn.get(), begin) << "a second call changes nothing";
    PressCopy(begin);
    // The battle starts over several frames. The limit lets a start that never comes fail at the
    // assertion below instead of hanging the test.
    for (int i = 0; i < 10 && !mgr->InBattle(); ++i) Frames(1);
    ASSERT_TRUE(mgr->InBattle());
    ASSERT_NE(mgr->battleUI, nullptr);
    EXPECT_EQ(g->beginBattle_btn, nullptr);
    Seconds(5.3);
    ASSERT_EQ(engine::Time::timeScale(), 0) << "paused for the first skill";
    ASSERT_NE(g->skill1_btn, nullptr);
    // Time::time is the scaled clock, so it stands still at scale 0 while Seconds goes on running
    // frames. The same value serves as the zero point for the gap measured further down.
    const double pausedAt = engine::Time::time();
    Seconds(2);
    EXPECT_EQ(engine::Time::time(), pausedAt) << "battle time stands still while the guide waits";
    PressCopy(g->skill1_btn.get());
    EXPECT_EQ(engine::Time::timeScale(), 1);
    // Slightly longer than the gap: the battle runs for about 2.2 s until the guide pauses it
    // again, and the rest of the wait no longer adds to the scaled clock.
    Seconds(2.3);
    ASSERT_EQ(engine::Time::timeScale(), 0) << "paused again for the second skill";
    EXPECT_NEAR(engine::Time::time() - pausedAt, 2.2, 0.1) << "only the gap let the battle run";
    ASSERT_NE(g->skill2_btn, nullptr);
    // The second skill is an aimed one. Its press just brings up the mask for choosing a target,
    // so the guide is still open here.
    PressCopy(g->skill2_btn.get());
    EXPECT_TRUE(mgr->battleUI->hollowOutMask->activeSelf());
    EXPECT_FALSE(mgr->battleUI->useSkillMask->activeSelf());
    Seconds(1);
    testsupport::Shot(engine::Runtime::Current(), "UI_Guide3_battle");
    // Takes the place of the press on the target area; the use of the skill, not the button,
    // completes the guide and reports step 11.
    mgr->RealUseSkill();
    Frames(2);
    EXPECT_FALSE(GuideOpen());
    EXPECT_EQ(Count(Reported(), 11), 1);
    mgr->ExitBattleScene(true, false);
    // Leaving also takes several frames. The cap of 60 turns an exit that never finishes into a
    // failed check instead of an endless loop.
    for (int i = 0; i < 60 && mgr->underExiting; ++i) Frames(1);
    EXPECT_EQ(root->GuideData->guideIndex, static_cast<int>(GuideType::Guide4));
    const auto& reached = root->GuideData->conditionList;
    EXPECT_NE(std::find(reached.begin(), reached.end(), "FirstFinishBattle"), reached.end());
}

TEST_F(UI_Guide3, ABattleLeftBeforeTheLastStepLeavesNoGuideScreen) {
    ::UI_Guide3* g = OpenOnFormation();
    ASSERT_NE(g, nullptr);
    // The battle is left from the formation step, before any skill. The index still has to move on
    // to Guide4, and the guide's screen must not stay behind over the next scene.
    mgr->ExitBattleScene(false, false);
    for (int i = 0; i < 60 && mgr->underExiting; ++i) Frames(1);
    Frames(2);
    EXPECT_FALSE(GuideOpen());
    EXPECT_EQ(root->GuideData->guideIndex, static_cast<int>(GuideType::Guide4));
}

}  // namespace ui_guide3_test

namespace ui_guide3_map_test {

using ui_guide3_test::PressCopy;

// Covers the map part on the real main screen, with the managers and player data built by hand.
// The guide is opened by ToTheMap and not by the main screen, so a test can first shape the war
// record it starts from.
class UI_Guide3_Map : public uitest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Fixed before a screen opens, so the layouts are computed for one known portrait size.
        engine::Screen::SetResolution(750, 1334);
        UIMgr::Instance();
        GuideManager::ResetForTests();
        // The configurations come before the GameManager and are initialised here by hand;
        // DontDestroyOnLoad keeps them through scene loads.
        auto* configs = engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();
        engine::Object::DontDestroyOnLoad(configs->gameObject());
        configs->battleConfig->Init();
        configs->skillConfig->Init();
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->PlayerData = std::make_shared<PlayerData>();
        root->PlayerData->epoch = 1;
        root->WarData = std::make_shared<WarData>();
        root->GuideData = std::make_shared<GuideData>();
        root->GuideData->guideIndex = static_cast<int>(GuideType::Guide3);
        root->GuideData->unlockCount = 4;  // the war page opens with its guide
        root->DailyMissionData = std::make_shared<DailyMissionData>();
        // Has to come before the main screen opens, because that screen would otherwise start the
        // due guide as well.
        ConfigManager::GetConfig()->useGuide = false;  // the test opens the guide itself
        main = UIMgr::Instance()->OpenUI<UI_Main>();
        ASSERT_NE(main, nullptr);
        Frames(1);
        GuideManager::Instance()->CurGuideType = GuideType::Guide3;
        GuideManager::Instance()->InGuide = true;
    }
    void TearDown() override {
        // The configuration is shared, so the switch is put back for later tests.
        ConfigManager::GetConfig()->useGuide = true;
        GuideManager::ResetForTests();
        battletest::ResetBattleHolders();
        ScreenTest::TearDown();
    }
    // Opens the guide and presses its War copy; answers once the map is built.
    ::UI_Guide3* ToTheMap() {
        auto* g = UIMgr::Instance()->OpenUI<::UI_Guide3>("Guide/UI_Guide3", true);
        EXPECT_NE(g, nullptr);
        Seconds(0.2);
        EXPECT_NE(g->war_btn, nullptr);
        // The expectation above does not stop the function, so this return keeps a missing copy
        // from being pressed.
        if (!g->war_btn) return g;
        Seconds(1);  // the hint has dropped in
        Shot("UI_Guide3");
        // The wait after this press ends with either copy: the area's, or the enemy's when the
        // area is already taken. It gives up after 30 frames, so the tests must check which one
        // they got.
        PressCopy(g->war_btn.get());
        // The map builds over frames; the guide copies a tile once it stands.
        for (int i = 0; i < 30 && !g->area_btn && !g->enemy_btn; ++i) Frames(1);
        Frames(2);
        return g;
    }
    // Answers null while the war screen is not open or its map content does not exist yet.
    engine::Transform* Content() {
        UI_War* war = UIMgr::Instance()->FindUI<UI_War>();
        return war && war->map_content ? war->map_content->transform() : nullptr;
    }

    GameManager* root = nullptr;
    UI_Main* main = nullptr;
};

TEST_F(UI_Guide3_Map, TheFirstAreaIsCopiedAsAPressableTileWithTheAvatarAboveTheDimmer) {
    ::UI_Guide3* g = ToTheMap();
    ASSERT_NE(g->area_btn, nullptr);
    EXPECT_EQ(g->area_btn->name(), "1-3");
    EXPECT_NE(g->area_btn->GetComponent<engine::Button>(), nullptr);
    EXPECT_EQ(g->enemy_btn, nullptr);
    // Find is asked on the guide's own transform: the avatar must have been moved there from the
    // map, which puts it above the dimmer. "(Clone)" is the suffix that instantiated objects
    // carry.
    engine::Transform* avatar = g->transform()->Find("UI_Player(Clone)");
    ASSERT_NE(avatar, nullptr) << "lifted under the guide";
    Shot("UI_Guide3_map");
}

TEST_F(UI_Guide3_Map, AnAreaAlreadyTakenGoesOnToTheEnemyAtOnceAndTheAvatarGoesBackUnderTheMap) {
    // A level already begun (its file known to the record), its first area taken.
    const std::optional<std::string> level = WarLevelFile::LoadText(root->WarData->curWarLevel);
    ASSERT_TRUE(level.has_value());
    // The hash is taken from the text of the current level, so the record matches that level and
    // the area marked below counts as progress in it.
    root->WarData->warConfigMD5 = MD5Utils::GetMD5(*level, MD5Type::FromContent);
    root->WarData->areaOccupyDict["1-3"] = true;
    ::UI_Guide3* g = ToTheMap();
    ASSERT_NE(g->enemy_btn, nullptr) << "no press on the area";
    EXPECT_EQ(g->enemy_btn->name(), "2-3");
    EXPECT_EQ(g->area_btn, nullptr);
    PressCopy(g->enemy_btn.get());
    // The walk's length comes from the configuration; the extra 0.2 s covers the step that follows
    // it.
    Seconds(WarManager::Instance()->warConfig().move_time + 0.2);
    EXPECT_EQ(g->enemy_btn, nullptr);
    ASSERT_NE(Content(), nullptr);
    // Checked from both sides: present under the map and gone from the guide, so the avatar was
    // moved back and not duplicated.
    EXPECT_NE(Content()->Find("UI_Player(Clone)"), nullptr) << "back under the map's content";
    EXPECT_EQ(g->transform()->Find("UI_Player(Clone)"), nullptr);
}

}  // namespace ui_guide3_map_test

namespace ui_guide3_play_test {

using ui_guide3_test::Count;
using ui_guide3_test::Reported;
using ui_guide3_test::Steps;

// The war guide the whole way as a player meets it, against a devserver of its own: the main
// screen opens the due guide, every copy is pressed where it is drawn, the soldiers are drawn
// on the formation strip with touches, the aimed skill is pressed on the battle screen, and the
// win panel's claim leaves the battle.
class UI_Guide3_Play : public researchtest::ResearchFixture {
protected:
    void SetUp() override {
        ResearchFixture::SetUp();
        // The base may skip or fail before its objects exist, so nothing below may run then.
        if (IsSkipped() || HasFatalFailure()) return;
        GuideManager::ResetForTests();
        official = settings().useOfficialServer;
        settings().useOfficialServer = true;  // the step reports go out only then
        engine::SceneManager::RegisterScene("Main", [] {});
        testsupport::PrepareCampaign(*root);
        // A fresh record describing a player for whom Guide3 is due. Unlike in the other two
        // fixtures, no test opens the guide; the main screen does it from this data.
        root->GuideData = std::make_shared<GuideData>();
        root->GuideData->guideIndex = static_cast<int>(GuideType::Guide3);
        root->GuideData->unlockCount = 4;
        root->GuideData->conditionList.push_back("UnlcokFour");
        // Test units stand in for both sides' soldiers (the first enemy group is an A1 and an A2).
        engine::GameObject* unit = testsupport::TestUnitTemplate();
        ASSERT_NE(unit, nullptr);
        // Four templates, two types for two sides. They are made before the battle scene is
        // loaded, so they must survive that load.
        for (const char* id : {"A1", "A2"})
            for (SoldierAssetType side : {SoldierAssetType::Player, SoldierAssetType::Enemy})
                engine::Object::DontDestroyOnLoad(battletest::MakeTemplate(unit, id, side)->gameObject());
    }
    void TearDown() override {
        engine::Time::timeScale(1);
        settings().useOfficialServer = official;
        WarManager::exitFromBattle = false;
        GuideManager::ResetForTests();
        PiggyManager::ResetForTests();
        battletest::ResetBattleHolders();
        ResearchFixture::TearDown();
    }
    ::UI_Guide3* Guide() { return UIMgr::Instance()->FindUI<::UI_Guide3>(::UI_Guide3::kGuideName); }
    static std::string Scene() { return engine::SceneManager::GetActiveScene().name; }
    // Waits until the battle is no longer being left and no scene load is pending, then two frames
    // for the new scene to start. The result of the wait is dropped, so a timeout shows up in the
    // caller's next check.
    void SettleScene() {
        BattleManager* mgr = BattleManager::Instance();
        Until([mgr] { return !mgr->underExiting && !LoadSceneManager::Instance()->curloadTask; });
        Frames(2);
    }
    // A point on the formation strip, `x` and `y` its shares of the strip's width and height.
    engine::Vector2 Strip(UI_BattleFormation_New* screen, float x, float y) {
        // Corners 0 and 2 lie opposite each other, so the shares interpolate between them. With
        // corners (100, 200) and (700, 400), the shares 0.05 and 0.15 give (130, 230).
        engine::Vector2 q[4];
        engine::RectTransformUtility::ScreenCorners(screen->ui_drawline->rect.get(), ui.camera, q);
        return {q[0].x + (q[2].x - q[0].x) * x, q[0].y + (q[2].y - q[0].y) * y};
    }
    // One-finger strokes across the strip, one row after the other, until `done` holds.
    bool DrawUntil(UI_BattleFormation_New* screen, const std::function<bool()>& done) {
        // Eight rows from 0.15 to 0.85 of the height. The condition is tested before each row and
        // each move, so drawing stops soon after the guide has reacted and places few soldiers
        // beyond that.
        for (int row = 0; row < 8 && !done(); ++row) {
            const float y = 0.15f + 0.1f * static_cast<float>(row);
            const engine::Vector2 from = Strip(screen, 0.05f, y), to = Strip(screen, 0.95f, y);
            engine::Input::QueueTouch(0, engine::TouchPhase::Began, from);
            Frames(1);
            // Sixteen moves per stroke, each about 5.6 % of the strip's width, with a frame after
            // each so the screen follows the path instead of a single jump.
            for (int i = 1; i <= 16 && !done(); ++i) {
                engine::Input::QueueTouch(0, engine::TouchPhase::Moved, from + (to - from) * (i / 16.0f));
                Frames(1);
            }
            // Sent even when the stroke was cut short, since a finger left down would carry over
            // into the next stroke or click.
            engine::Input::QueueTouch(0, engine::TouchPhase::Ended, to);
            Frames(1);
        }
        return done();
    }
    void TapAnywhere() {
        engine::Input::QueueMouseButton(0, true);
        Frames(1);
        engine::Input::QueueMouseButton(0, false);
        Frames(1);
    }

    bool official = false;
};

TEST_F(UI_Guide3_Play, FromTheMainScreenOverTheMapAndTheFormationIntoThePausedBattleAndOut) {
    // The main screen opens the due guide; its War copy opens the map.
    ASSERT_TRUE(Until([&] { return Guide() && Guide()->war_btn; }));
    ::UI_Guide3* g = Guide();
    EXPECT_FALSE(g->war_btn->transform()->Find("Unlock_img")->gameObject()->activeSelf())
        << "the war bar opens with its guide";
    Seconds(1);
    Shot("UI_Guide3_play_main");
    Click(g->war_btn.get());
    ASSERT_TRUE(Until([&] { return g->area_btn != nullptr; }));
    WarManager* map = WarManager::Instance();
    ASSERT_NE(UIMgr::Instance()->FindUI<UI_War>(), nullptr);
    EXPECT_EQ(g->area_btn->name(), "1-3");
    // The state before the press, so that the checks after it show a change: the marker stands on
    // 1-2 and the enemy's tile is still covered.
    EXPECT_EQ(root->WarData->curArea, "1-2");
    EXPECT_FALSE(map->UnlockMask(2, 3)) << "the first enemy is still under its cloud";
    Seconds(1);
    Shot("UI_Guide3_play_map_area");

    // The area: the marker walks there and the enemy's cloud lifts.
    Click(g->area_btn.get());
    Seconds(map->warConfig().move_time + 0.1);
    EXPECT_EQ(root->WarData->curArea, "1-3");
    EXPECT_TRUE(root->WarData->areaOccupyDict["1-3"]);
    ASSERT_NE(g->enemy_btn, nullptr);
    EXPECT_EQ(g->enemy_btn->name(), "2-3");
    EXPECT_EQ(g->area_btn, nullptr);
    // The cloud lifts after the marker has arrived, so the mask is checked a second later.
    Seconds(1);
    EXPECT_TRUE(map->UnlockMask(2, 3));
    Shot("UI_Guide3_play_map_enemy");

    // The enemy: the walk onto it starts the battle; the formation screen comes up guided.
    Click(g->enemy_btn.get());
    Seconds(map->warConfig().move_time + 0.1);
    // The walk ends in a scene load of unknown length, so a fixed wait covers the walk and this
    // one the load.
    SettleScene();
    ASSERT_EQ(Scene(), "Scene_grass_narrow");
    EXPECT_EQ(root->WarData->curBattleArea, "2-3");
    // Compares the pointer, so a guide closed and opened again during the load would fail.
    ASSERT_EQ(Guide(), g) << "the guide stays open across the scene change";
    UI_War* war = UIMgr::Instance()->FindUI<UI_War>();
    ASSERT_NE(war, nullptr);
    EXPECT_NE(war->map_content->transform()->Find("UI_Player(Clone)"), nullptr) << "the avatar is back";
    auto* formation = UIMgr::Instance()->FindUI<UI_BattleFormation_New>();
    ASSERT_NE(formation, nullptr);
    EXPECT_FALSE(formation->quit_btn->interactable());
    EXPECT_FALSE(g->background->enabled()) << "the player draws on the real screen";
    Seconds(1);
    Shot("UI_Guide3_play_formation");

    // The first type drawn until its population is used up: the badge, ended by a tap.
    ASSERT_TRUE(DrawUntil(formation, [&] { return g->remainPopulation_go != nullptr; }));
    // Arms canSkip but stays well within the badge's 6 s countdown. That makes it the tap's end,
    // which is why step 5 is missing from the reports checked later.
    Seconds(1);
    Shot("UI_Guide3_play_formation_badge");
    ASSERT_TRUE(g->canSkip);
    TapAnywhere();
    ASSERT_NE(g->soldierItem_go, nullptr);
    Seconds(1.5);
    Click(g->soldierItem_go.get());
    EXPECT_EQ(FormationManager::Instance()->CurSelectSoldier(), "A2");
    EXPECT_EQ(g->soldierItem_go, nullptr);

    // The second type until the army is full: the begin-battle copy.
    ASSERT_TRUE(DrawUntil(formation, [&] { return g->beginBattle_btn != nullptr; }));
    // Counts the second type among the player's placed soldiers, skipping empty references. The
    // army holds 20 and the first type took 12, which leaves 8.
    int placedA2 = 0;
    for (const engine::Ref<BaseSoldier>& s : BattleManager::Instance()
                                                 ->GameSceneRoot()
                                                 ->PCGroup->GetComponentInChildren<SoldierGroup>(true)
                                                 ->soldiers)
        placedA2 += s && s->soldierType == SoldierType::A2 ? 1 : 0;
    EXPECT_EQ(placedA2, 8) << "the army's 20 after 12 of the first type";
    Seconds(1);
    Shot("UI_Guide3_play_formation_begin");
    Click(g->beginBattle_btn.get());
    BattleManager* mgr = BattleManager::Instance();
    ASSERT_TRUE(Until([mgr] { return mgr->InBattle() && mgr->battleUI; }));

    // The skills on a paused battle.
    Seconds(5.3);
    ASSERT_EQ(engine::Time::timeScale(), 0) << "paused for the first skill";
    ASSERT_NE(g->skill1_btn, nullptr);
    Seconds(1);
    Shot("UI_Guide3_play_battle_skill1");
    // Read during the pause, when the scaled clock stands still, so the second waited above does
    // not count towards the gap.
    const double pausedAt = engine::Time::time();
    Click(g->skill1_btn.get());
    EXPECT_EQ(g->skill1_btn, nullptr);
    Seconds(2.3);
    ASSERT_EQ(engine::Time::timeScale(), 0) << "paused again for the second skill";
    EXPECT_NEAR(engine::Time::time() - pausedAt, 2.2, 0.1) << "only the gap let the battle run";
    ASSERT_NE(g->skill2_btn, nullptr);
    Seconds(1);
    Click(g->skill2_btn.get());
    ASSERT_TRUE(mgr->battleUI->hollowOutMask->activeSelf());
    Seconds(1);
    Shot("UI_Guide3_play_battle_mask");
    // The target area pressed on the battle screen uses the skill, which ends the guide.
    Click(mgr->battleUI->hollowOutMask.get());
    Frames(2);
    EXPECT_EQ(Guide(), nullptr);
    EXPECT_GT(engine::Time::timeScale(), 0) << "the battle runs on";
    const Steps steps = Reported();
    // Each step is counted by itself, so this checks that it was reported once, not the order in
    // which the reports came.
    for (int step : {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11}) EXPECT_EQ(Count(steps, step), 1) << step;
    EXPECT_EQ(Count(steps, 5), 0) << "the badge step ended by a tap";

    // The battle won, the win panel's claim leaves it and the guide moves on.
    std::vector<BaseSoldier*> enemies;
    // The living enemies are collected first and hurt afterwards, because a death may change the
    // very list being walked.
    mgr->aiTotalSoldiers.ForEach([&](BaseSoldier* s) {
        if (!s->isDead()) enemies.push_back(s);
    });
    // Without a living enemy the loop below would do nothing, and the test would wait in vain for
    // the win panel.
    ASSERT_FALSE(enemies.empty());
    for (BaseSoldier* enemy : enemies) enemy->soldierProperty->Damage(DamageType::Near, BigNumber(1, 10));
    ASSERT_TRUE(Until([&] { return mgr->battleUI && mgr->battleUI->winPanel->activeSelf(); }));
    Frames(2);
    Shot("UI_Guide3_play_win");
    Click(mgr->battleUI->WinPanel()->claim_btn1->gameObject());
    // The name alone is not enough: the exit may still be finishing when the scene is already
    // Main, and the guide's progress is read right after.
    ASSERT_TRUE(Until([&] { return Scene() == "Main" && !mgr->underExiting; }));
    SettleScene();
    EXPECT_EQ(root->GuideData->guideIndex, static_cast<int>(GuideType::Guide4));
    const auto& reached = root->GuideData->conditionList;
    EXPECT_NE(std::find(reached.begin(), reached.end(), "FirstFinishBattle"), reached.end());
    // The win is written into the campaign record: the enemy's tile becomes the current area,
    // counts as taken, and its entry leaves enemyTransDict.
    EXPECT_EQ(root->WarData->curArea, "2-3");
    EXPECT_TRUE(root->WarData->areaOccupyDict["2-3"]);
    EXPECT_EQ(root->WarData->enemyTransDict.count("2-3"), 0u);
    EXPECT_EQ(Guide(), nullptr);
    // The next guide is opened by the main screen after a delay, so its presence in the cache is
    // checked only now.
    Seconds(2);
    EXPECT_TRUE(UIMgr::Instance()->UICaches.count("Guide/UI_Guide4")) << "the military guide comes next";
    Shot("UI_Guide3_play_back_on_the_map");
}

}  // namespace ui_guide3_play_test
