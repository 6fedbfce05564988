// The page bar on the campaign map while level 1 is played to its end with clicks: every battle
// won and left, every village visited, and the level-clear pop-up confirmed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleGameScene.h"
#include "battle/BattleManager.h"
#include "boot/LoadSceneManager.h"
#include "economy/StartScene.h"
#include "economy/research/ResearchFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"
#include "hub/UI_Main.h"
#include "military/MilitaryData.h"
#include "military/MilitaryManager.h"
#include "shop/PurchaseData.h"
#include "support/BattleHolders.h"
#include "support/CampaignSetup.h"
#include "tutorial/GuideData.h"
#include "tutorial/GuideManager.h"
#include "tutorial/GuideType.h"
#include "warmap/UI_FoodDoublePopups.h"
#include "warmap/UI_FoodTimePopups.h"
#include "warmap/UI_PassLevelPopups.h"
#include "warmap/UI_War.h"
#include "warmap/WarData.h"
#include "warmap/WarManager.h"

namespace ui_main_campaign_test {

class UI_Main_Campaign : public researchtest::ResearchFixture {
protected:
    void SetUp() override {
        ResearchFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        GuideManager::ResetForTests();
        StartScene::Register();  // "Main" builds as the game's does
        testsupport::PrepareCampaign(*root);
        // The guides are behind this player: the bar alone is under test.
        root->GuideData = std::make_shared<GuideData>();
        root->GuideData->guideIndex = static_cast<int>(GuideType::Max);
        root->GuideData->unlockCount = 10;  // every industry, so no guide comes out of turn
        Frames(3);
    }
    void TearDown() override {
        WarManager::exitFromBattle = false;
        GuideManager::ResetForTests();
        battletest::ResetBattleHolders();
        ResearchFixture::TearDown();
    }
    static std::string Scene() { return engine::SceneManager::GetActiveScene().name; }
    // The bar is drawn on the map and its buttons are the front-most hits.
    void ExpectBarOnTheMap(const std::string& when) {
        UI_Main* m = UIMgr::Instance()->FindUI<UI_Main>();
        ASSERT_NE(m, nullptr) << when;
        ASSERT_TRUE(m->bottomBar) << when;
        EXPECT_TRUE(m->bottomBar->activeInHierarchy()) << when;
        for (engine::Button* button : {m->Bar_Develop.get(), m->Bar_Military.get(), m->Bar_War.get()}) {
            engine::PointerEventData data(engine::EventSystem::current());
            data.position = Center(button->gameObject());
            std::vector<engine::RaycastResult> hits;
            engine::EventSystem::current()->RaycastAll(data, hits);
            ASSERT_FALSE(hits.empty()) << when;
            engine::Transform* hit = hits.front().gameObject->transform();
            bool onButton = false;
            for (engine::Transform* t = hit; t && !onButton; t = t->parent())
                onButton = t == button->transform();
            EXPECT_TRUE(onButton) << when << ": " << button->gameObject()->name() << " is covered by "
                                  << hit->gameObject()->name();
        }
    }
    void Tap(int row, int column) {
        engine::GameObject* tile = WarManager::Instance()->GetArea(row, column);
        ASSERT_NE(tile, nullptr) << row << "-" << column;
        Click(tile->transform()->Find("ClickArea")->gameObject());
    }
    void Walk(int row, int column) {
        Tap(row, column);
        Seconds(WarManager::Instance()->warConfig().move_time * 3 + 1);
    }
    // The walk onto the enemy's tile, the battle scene, and its win left as the claim leaves it.
    void BeatEnemyAt(int row, int column) {
        const std::string key = std::to_string(row) + "-" + std::to_string(column);
        Tap(row, column);
        BattleManager* mgr = BattleManager::Instance();
        ASSERT_TRUE(Until([&] {
            return root->WarData->curBattleArea == key && Scene().starts_with("Scene_") &&
                   !LoadSceneManager::Instance()->curloadTask;
        })) << key
            << " " << Scene();
        Frames(2);
        mgr->ExitBattleScene(true, false);
        ASSERT_TRUE(Until([&] { return Scene() == "Main" && !mgr->underExiting; }));
        Frames(5);
        Seconds(1);
    }
};

TEST_F(UI_Main_Campaign, TheBarStaysOnTheMapUntilTheLevelIsClearedAndAfter) {
    main->OnWarButtonDown();
    Frames(3);
    Seconds(1);
    ExpectBarOnTheMap("on the map of level 1");
    Shot("UI_Main_Campaign_level1");
    Walk(1, 3);
    BeatEnemyAt(2, 3);
    ExpectBarOnTheMap("after the first enemy");
    Shot("UI_Main_Campaign_first_enemy");
    BeatEnemyAt(3, 3);
    ExpectBarOnTheMap("after the last enemy");
    Shot("UI_Main_Campaign_last_enemy");

    // The villages: each pop-up's button pays, and the map is free again.
    Walk(2, 2);
    auto* time = UIMgr::Instance()->FindUI<UI_FoodTimePopups>();
    ASSERT_TRUE(time && time->gameObject()->activeInHierarchy());
    Click(time->claim_btn->gameObject());
    Seconds(3);
    ExpectBarOnTheMap("after the first village");
    Walk(3, 2);
    auto* doubling = UIMgr::Instance()->FindUI<UI_FoodDoublePopups>();
    ASSERT_TRUE(doubling && doubling->gameObject()->activeInHierarchy());
    Click(doubling->confirm_btn->gameObject());
    Seconds(3);

    // The level is clear: its pop-up leads to level 2, still under the bar.
    auto* pass = UIMgr::Instance()->FindUI<UI_PassLevelPopups>();
    ASSERT_TRUE(pass && pass->gameObject()->activeInHierarchy());
    Shot("UI_Main_Campaign_level_clear");
    Click(pass->confirm_btn->gameObject());
    Seconds(2);
    EXPECT_EQ(root->WarData->curWarLevel, 2);
    ExpectBarOnTheMap("on the map of level 2");
    Shot("UI_Main_Campaign_level2");
}

}  // namespace ui_main_campaign_test
