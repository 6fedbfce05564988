// The giant-card guide over the real main screen, giant hub and draw page, against a devserver:
// the free five-card draw turned card by card through the mask, the finish with its result, the
// detail's tap-or-countdown step, and the end that unlocks the piggy bank without moving the
// guide index when it ran out of turn.
#include "tutorial/UI_Guide8_1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "cards/UI_CardPreview.h"
#include "cards/UI_GiantDetail.h"
#include "cards/draws/DrawPageFixture.h"
#include "data/ConfigManager.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "hub/DailyMissionData.h"
#include "hub/DailyMissionManager.h"
#include "hub/UI_Main.h"
#include "net/ApiService.h"
#include "social/ArenaData.h"
#include "support/AnalyticsLines.h"
#include "tutorial/GuideData.h"
#include "warmap/WarData.h"

namespace ui_guide8_1_test {

using Steps = std::vector<int>;

class UI_Guide8_1 : public drawpage::DrawPageTest {
protected:
    void SetUp() override {
        DrawPageTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        DailyMissionManager::ResetForTests();
        engine::GameObject::Create("ConfigManager")->AddComponent<::ConfigManager>()->LoadData();
        Config& config = *ConfigManager::GetConfig();
        official = config.useOfficialServer;
        config.useOfficialServer = true;  // the step reports go out only then
        root->GuideData = std::make_shared<::GuideData>();
        root->MissionData = std::make_shared<::MissionData>();
        root->DailyMissionData = std::make_shared<::DailyMissionData>();
        root->ArenaData = std::make_shared<::ArenaData>();
        // Level 1 passed, which starts this guide and opens the giant page.
        if (!root->WarData) root->WarData = std::make_shared<::WarData>();
        root->WarData->curWarLevel = 2;
        root->ReadPowerFromRecord();
        root->RebuildEconomy();
        root->ReCalculatePower();
        config.useGuide = false;  // each test opens its own guide
        main = UIMgr::Instance()->OpenUI<::UI_Main>();
        ASSERT_NE(main, nullptr);
        Frames(1);
        config.useGuide = true;
        // Reached out of turn: the record still points at the sixth guide.
        root->GuideData->guideIndex = static_cast<int>(GuideType::Guide6);
    }
    void TearDown() override {
        if (ConfigManager::GetConfig()) ConfigManager::GetConfig()->useOfficialServer = official;
        DailyMissionManager::ResetForTests();
        DrawPageTest::TearDown();
    }
    ::UI_Guide8_1* OpenGuide() {
        GuideManager::Instance()->CurGuideType = GuideType::Guide8_1;
        GuideManager::Instance()->InGuide = true;
        auto* g = UIMgr::Instance()->OpenUI<::UI_Guide8_1>(::UI_Guide8_1::kPrefabKey, true);
        EXPECT_NE(g, nullptr);
        Seconds(0.3);
        return g;
    }
    static void Press(engine::GameObject* copy) {
        ASSERT_NE(copy, nullptr);
        auto* button = copy->GetComponentInChildren<engine::Button>();
        ASSERT_NE(button, nullptr);
        button->onClick().Invoke();
    }
    void TapAnywhere() {
        engine::Input::QueueMouseButton(0, true);
        Frames(1);
        engine::Input::QueueMouseButton(0, false);
        Frames(1);
    }
    // Opens the hub from the step-1 copy and waits for the draw page's activity.
    ::UI_Card* ToTheDrawPage(::UI_Guide8_1* g) {
        Press(g->giant_btn.get());
        Frames(1);
        hub = ::UI_Giant::Find();
        if (!hub || !hub->card) return nullptr;
        ::UI_Card* page = hub->card.get();
        EXPECT_TRUE(testsupport::PumpUntil([&] { return page->drawActivityInfo != nullptr; }));
        Frames(3);
        return page;
    }
    // Draws through the copy and turns all five cards over through the hole.
    void DrawAndTurn(::UI_Guide8_1* g, ::UI_Card* page) {
        ASSERT_NE(g->multDraw_go, nullptr)
            << "page group " << (page->multDraw_go ? page->multDraw_go->activeInHierarchy() : -1) << " owned "
            << root->CardData->giants().size() << " state " << page->drawState << " steps "
            << Reported().size() << " guide active " << g->gameObject()->activeInHierarchy() << " enabled "
            << g->enabled();
        Feature(page, "1");
        Press(g->multDraw_go.get());
        Seconds(1.1);
        ASSERT_EQ(page->curShowCardCache.size(), 5u);
        for (size_t i = 0; i < 5; ++i) {
            ::UI_DrawCard* card = page->curShowCardCache[i].get();
            EXPECT_EQ(g->hollowout->target(), card->cardBack->transform()) << "card " << i + 1;
            EXPECT_TRUE(g->finger_go->gameObject()->activeSelf());
            EXPECT_EQ(g->turnoverCardIndex, static_cast<int>(i));
            if (i == 1) cardscreens::Shot("UI_Guide8_1_turnover");
            Tap(card);
            UIMgr::Instance()->CloseUI<UI_CardPreview>();
        }
    }
    static Steps Reported() {
        Steps out;
        for (const auto& line : testsupport::AnalyticsLines()) {
            if (line.eventId != "guideDetails") continue;
            auto j = nlohmann::json::parse(line.data);
            if (j["id"] == static_cast<int>(GuideType::Guide8_1) + 1) out.push_back(j["steps"].get<int>());
        }
        return out;
    }
    UI_GiantDetail* detail() { return UIMgr::Instance()->FindUI<UI_GiantDetail>(); }

    ::UI_Main* main = nullptr;
    bool official = false;
};

TEST_F(UI_Guide8_1, TheFreeDrawLeadsThroughTheListTheDetailAndTheGroupsAndUnlocksThePiggyBank) {
    ::UI_Guide8_1* g = OpenGuide();
    ASSERT_NE(g->giant_btn, nullptr);
    Seconds(1);  // the hint has dropped in
    cardscreens::Shot("UI_Guide8_1");
    ::UI_Card* page = ToTheDrawPage(g);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->multDrawNeedDiamond_txt->text(), LocalizationHelper::GetWord("免费"));
    EXPECT_EQ(g->giant_btn, nullptr);
    DrawAndTurn(g, page);
    ASSERT_NE(g->finishDraw_btn, nullptr);
    EXPECT_FALSE(g->hollowout->gameObject()->activeSelf());
    EXPECT_FALSE(g->finger_go->gameObject()->activeSelf());
    EXPECT_TRUE(g->background->enabled());
    Press(g->finishDraw_btn.get());
    ASSERT_TRUE(testsupport::PumpUntil([&] { return g->giantList_btn != nullptr; }));
    EXPECT_TRUE(testsupport::PumpUntil([&] { return page->drawState == 0; })) << "the draw was finished";
    Press(g->giantList_btn.get());
    Seconds(0.3);
    ASSERT_NE(g->giantItem_btn, nullptr);
    Press(g->giantItem_btn.get());
    Seconds(0.3);
    ASSERT_NE(detail(), nullptr);
    ASSERT_NE(g->upgrade_btn, nullptr);
    EXPECT_FALSE(g->upgrade_btn->GetComponent<engine::Button>()->enabled()) << "never pressed";
    Seconds(5.5);
    EXPECT_EQ(g->close_btn, nullptr);
    Seconds(0.6);
    ASSERT_NE(g->close_btn, nullptr) << "the countdown moved on as a tap would";
    EXPECT_EQ(g->upgrade_btn, nullptr);
    Press(g->close_btn.get());
    Frames(1);
    EXPECT_EQ(detail(), nullptr);
    ASSERT_NE(g->giantGroup_btn, nullptr);
    Press(g->giantGroup_btn.get());
    Seconds(1.2);
    ASSERT_TRUE(g->canSkip2);
    TapAnywhere();
    Frames(1);
    EXPECT_EQ(::UI_Guide8_1::Find(), nullptr);
    EXPECT_EQ(root->GuideData->guideIndex, static_cast<int>(GuideType::Guide6)) << "out of turn: index kept";
    EXPECT_TRUE(root->GuideData->isGiantGuideShown);
    const auto& unlocked = root->PlayerData->FuncUnlocked;
    EXPECT_NE(std::find(unlocked.begin(), unlocked.end(), "Piggy"), unlocked.end());
    EXPECT_EQ(Reported(), (Steps{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
}

TEST_F(UI_Guide8_1, AnOwnerOfGiantsGoesFromTheButtonStraightToTheList) {
    cardscreens::Own(root, "1", 1);
    ::UI_Guide8_1* g = OpenGuide();
    ::UI_Card* page = ToTheDrawPage(g);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(g->multDraw_go, nullptr);
    Seconds(0.3);
    ASSERT_NE(g->giantItem_btn, nullptr);
    EXPECT_EQ(Reported(), (Steps{0, 1, 10}));
    Press(g->giantItem_btn.get());
    Seconds(1.5);
    ASSERT_TRUE(g->canSkip1);
    TapAnywhere();
    ASSERT_NE(g->close_btn, nullptr) << "a tap at step 11 moves on";
    Seconds(6);
    const Steps steps = Reported();
    EXPECT_EQ(std::count(steps.begin(), steps.end(), 12), 1) << "the cleared countdown does not run again";
}

TEST_F(UI_Guide8_1, AFailedFinishKeepsTheFinishCopyForAnotherPress) {
    ::UI_Guide8_1* g = OpenGuide();
    ::UI_Card* page = ToTheDrawPage(g);
    ASSERT_NE(page, nullptr);
    DrawAndTurn(g, page);
    ASSERT_NE(g->finishDraw_btn, nullptr);
    Script(ApiService::UpdateUserInfo, nlohmann::ordered_json::array({{{"code", 500}}}));
    Press(g->finishDraw_btn.get());
    auto* copy = g->finishDraw_btn->GetComponent<engine::Button>();
    ASSERT_TRUE(testsupport::PumpUntil([&] { return copy->interactable(); }));
    EXPECT_NE(page->drawState, 0);
    EXPECT_EQ(g->giantList_btn, nullptr);
}

}  // namespace ui_guide8_1_test
