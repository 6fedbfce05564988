#include "warmap/UI_World.h"

#include <gtest/gtest.h>

#include "economy/UI_Miracle.h"
#include "engine/core/GameObject.h"
#include "events/passes/LinkageManager.h"
#include "support/GameServerFixture.h"
#include "ui/UIMgr.h"

namespace ui_world_test {

using nlohmann::ordered_json;

class UI_World : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        PrepareUi();
        SignIn("open-world");
    }
    void TearDown() override {
        LinkageManager::ResetForTests();
        UIMgr::ResetForTests();
        GameServerFixture::TearDown();
    }
    std::string DirectAuthorization() const override {
        return ::Http::token.empty() ? std::string() : "Game-" + ::Http::token;
    }
};

// The crossover tile follows the server's state each time the page shows, first when it shows.
TEST_F(UI_World, TheCrossoverTileShowsFirstOnlyWhileTheServerSaysTheEventRuns) {
    ASSERT_EQ(Direct("POST", "linkage/openPlayerVedOzIdorActivity", nlohmann::ordered_json::object())
                  .value("code", 0),
              1);
    auto* world = UIMgr::Instance()->OpenUI<::UI_World>();
    ASSERT_NE(world, nullptr);
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_TRUE(world->item_Linkage->activeSelf()) << "the devserver runs the event a week once opened";
    EXPECT_EQ(world->item_Linkage->transform()->GetSiblingIndex(), 0);

    const char* path = "linkage/getPlayerVedOzIdorActivityOpenState";
    for (const ordered_json& answer :
         {ordered_json{{"code", 1}, {"data", {{"open", true}, {"duringTime", 0}}}},
          ordered_json{{"code", 1}, {"data", {{"open", false}, {"duringTime", 60}}}},
          ordered_json{{"code", 500}}}) {
        SCOPED_TRACE(answer.dump());
        Script(path, ordered_json::array({answer}));
        UIMgr::Instance()->CloseUI<::UI_World>();
        UIMgr::Instance()->OpenUI<::UI_World>();
        ASSERT_TRUE(testsupport::Settle());
        EXPECT_FALSE(world->item_Linkage->activeSelf());
    }
}

// The miracle screen's door is on the world page.
TEST_F(UI_World, TheMiracleDoorOpensTheMiracleScreen) {
    auto* world = UIMgr::Instance()->OpenUI<::UI_World>();
    ASSERT_NE(world, nullptr);
    ASSERT_TRUE(world->btnMiracle);
    world->btnMiracle->onClick().Invoke();
    EXPECT_TRUE(testsupport::PumpUntil([] { return UIMgr::Instance()->FindUI<UI_Miracle>() != nullptr; }, 2));
}

}  // namespace ui_world_test
