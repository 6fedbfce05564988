// The camp upload of the formation screen against a devserver whose "friend/uploadFlightCamp"
// answers are scripted: the body as sent, and the button and the exit after each answer.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "BattleSceneFixture.h"
#include "battle/UI_BattleFormation_New.h"
#include "engine/ui/UiRoot.h"
#include "platform/AppCfg.h"
#include "support/GameServerFixture.h"

namespace ui_battle_formation_upload_test {

using nlohmann::ordered_json;

constexpr const char* kUploadPath = "friend/uploadFlightCamp";

// Each test starts from the same open screen with two placed player soldiers, so a test only
// scripts an answer, presses the upload button and looks at the outcome. The battle is in
// PLACRSOLDIER mode, which a refused upload must keep and an accepted one must leave.
class UI_BattleFormationUpload : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it is
        // tested here before the scene is built.
        if (IsSkipped() || HasFatalFailure()) return;
        engine::Screen::SetResolution(750, 1334);
        engine::UiRoot::Create();
        SignIn("open-camp");
        battletest::LoadBattleScene(
            BattleMode::PLACRSOLDIER, [this] { Frames(1); }, configs, root, mgr);
        root->PlayerData->ttUserId = "tt-camp";
        Fennick::AppCfg::isHttpLog = true;
        unit = testsupport::TestUnitTemplate();
        ASSERT_NE(unit, nullptr);
        for (const char* id : {"A1", "A2"}) battletest::MakeTemplate(unit, id, SoldierAssetType::Player);
        UIMgr::Instance()->TryAsyncOpenUI<::UI_BattleFormation_New>(
            "", true, [this](::UI_BattleFormation_New* ui) { screen = ui; });
        // The screen arrives through the callback, so up to five frames run until the pointer is
        // set; the assertion after the loop stops the test if it never came.
        for (int i = 0; i < 5 && !screen; ++i) Frames(1);
        ASSERT_NE(screen, nullptr);
        screen->SetBattleFormationUI(false);
        Frames(1);
        // These two soldiers are the army that the upload carries, and the failure test counts
        // them in the decoded campData. Their A1 and A2 templates have to exist by now.
        mgr->GenerateSoldier_PC("A1", {1, 0, -12}, -1, true);
        mgr->GenerateSoldier_PC("A2", {2, 0, -12}, -1, true);
        engine::Debug::ClearCapture();
    }
    void TearDown() override {
        AssetsManager::ResetForTests();
        MilitaryManager::ResetForTests();
        FormationManager::ResetForTests();
        GameServerFixture::TearDown();
    }
    ConfigManager* configs = nullptr;
    GameManager* root = nullptr;
    BattleManager* mgr = nullptr;
    engine::GameObject* unit = nullptr;
    ::UI_BattleFormation_New* screen = nullptr;
};

TEST_F(UI_BattleFormationUpload, TheBodyAndAFailedAnswerKeepTheScreen) {
    // Code 0 is the refusal. The button is checked once before Settle, while the request is still
    // open, and again after it.
    Script(kUploadPath, ordered_json::array({{{"code", 0}, {"message", "refused"}}}));
    screen->uploadBattleArray_btn->onClick().Invoke();
    EXPECT_FALSE(screen->uploadBattleArray_btn->interactable()) << "one upload at a time";
    ASSERT_TRUE(testsupport::Settle());
    Frames(2);
    const std::vector<std::string> bodies = SentBodies(kUploadPath);
    ASSERT_EQ(bodies.size(), 1u);
    const ordered_json body = ordered_json::parse(bodies[0]);
    ASSERT_EQ(body.size(), 2u);
    EXPECT_EQ(body.value("userId", ""), "tt-camp");
    // campData is a string inside the JSON body, not a nested object, so it is decoded in a second
    // step.
    GroupSerializeData army;
    ASSERT_TRUE(GroupSerializeData::FromJson(body.value("campData", ""), army)) << "the army as JSON text";
    EXPECT_EQ(army.soldierDatas.size(), 2u);
    EXPECT_TRUE(screen->uploadBattleArray_btn->interactable()) << "a failed upload can be tried again";
    EXPECT_NE(UIMgr::Instance()->FindUI<::UI_BattleFormation_New>(), nullptr);
    EXPECT_EQ(mgr->CurBattleMode, BattleMode::PLACRSOLDIER);
}

TEST_F(UI_BattleFormationUpload, ASuccessfulAnswerLeavesTheBattle) {
    // Code 1 closes the screen along with the battle, so the checks ask UIMgr for it and no longer
    // go through the screen pointer.
    Script(kUploadPath, ordered_json::array({{{"code", 1}, {"message", "ok"}}}));
    screen->uploadBattleArray_btn->onClick().Invoke();
    ASSERT_TRUE(testsupport::Settle());
    Frames(2);
    EXPECT_EQ(UIMgr::Instance()->FindUI<::UI_BattleFormation_New>(), nullptr);
    EXPECT_EQ(mgr->CurBattleMode, BattleMode::NOT_IN_BATTLE) << "ExitBattleScene tore the battle down";
}

}  // namespace ui_battle_formation_upload_test
