// The giant-card guide over the real main screen, giant hub and draw page, against a devserver:
// the free five-card draw turned card by card through the mask, the finish with its result, the
// detail's tap-or-countdown step, and the end that unlocks the piggy bank without moving the
// guide index when it ran out of turn.
#include "tutorial/UI_Guide8_1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "cards/UI_CardPreview.h"
#include "cards/UI_GiantDetail.h"
#include "cards/draws/DrawPageFixture.h"
#include "data/ConfigManager.h"
#include "engine/base/Debug.h"
#include "engine/core/Input.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "hub/DailyMissionData.h"
#include "hub/DailyMissionManager.h"
#include "hub/UI_Main.h"
#include "net/ApiService.h"
#include "net/ChangeJournal.h"
#include "net/GlobalMgr.h"
#include "net/MonoExtension.h"
#include "social/ArenaData.h"
#include "support/AnalyticsLines.h"
#include "support/PlayerMouse.h"
#include "support/StoredRecord.h"
#include "tutorial/GuideData.h"
#include "ui/UI_2DEffect.h"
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
    // The guide opened and its first copy pressed where it is drawn, up to the free draw's page;
    // null (the test failed) when the draw does not come.
    ::UI_Guide8_1* OpenToTheFreeDraw() {
        ::UI_Guide8_1* g = OpenGuide();
        if (!g) return nullptr;
        Seconds(1);
        engine::Button* hub = g->giant_btn ? g->giant_btn->GetComponentInChildren<engine::Button>() : nullptr;
        EXPECT_TRUE(hub && testsupport::PressWhereDrawn(hub->gameObject()));
        if (!testsupport::PumpUntil([&] { return g->multDraw_go != nullptr; })) {
            ADD_FAILURE() << "the free draw's page did not come";
            return nullptr;
        }
        Seconds(0.5);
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
        EXPECT_EQ(DrawnByTheDrawEffect(), std::vector<std::string>{})
            << "nothing of the effect over the cards";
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
    // The graphics of the main screen's draw effect that still draw something (on, not clear).
    std::vector<std::string> DrawnByTheDrawEffect() const {
        std::vector<std::string> drawn;
        if (!main || !main->drawcardEffect || !main->drawcardEffect->gameObject()->activeInHierarchy())
            return drawn;
        for (engine::Graphic* graphic : main->drawcardEffect->GetComponentsInChildren<engine::Graphic>())
            if (graphic->isActiveAndEnabled() && graphic->color().a > 0)
                drawn.push_back(graphic->gameObject()->name());
        return drawn;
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
    static UI_CardPreview* ShownPreview() {
        auto* preview = UIMgr::Instance()->FindUI<UI_CardPreview>();
        return preview && preview->gameObject()->activeInHierarchy() ? preview : nullptr;
    }
    // One press a player can make while the guide is up, where the thing is drawn: the preview's
    // close first, else what the guide points at (a copy's button, the card under the hole), else
    // a tap for a continue step. False when nothing on the screen can be pressed.
    bool PlayerPress(::UI_Guide8_1* g) {
        if (UI_CardPreview* preview = ShownPreview()) {
            ++previews;
            return testsupport::PressWhereDrawn(preview->close_btn->gameObject());
        }
        for (engine::GameObject* copy :
             {g->giant_btn.get(), g->multDraw_go.get(), g->finishDraw_btn.get(), g->giantList_btn.get(),
              g->giantItem_btn.get(), g->close_btn.get(), g->giantGroup_btn.get()}) {
            if (!copy || !copy->activeInHierarchy()) continue;
            for (engine::Button* b : copy->GetComponentsInChildren<engine::Button>())
                if (b->isActiveAndEnabled() && b->interactable() &&
                    testsupport::PressWhereDrawn(b->gameObject()))
                    return true;
        }
        if (g->hollowout && g->hollowout->gameObject()->activeInHierarchy() && g->hollowout->target())
            return testsupport::PressWhereDrawn(g->hollowout->target()->gameObject());
        if (g->canSkip1 || g->canSkip2) {
            testsupport::PressAt({8, 8});
            return true;
        }
        return false;
    }
    // Plays the guide by presses alone until it ends; false when the screen stays locked.
    bool PlayByClicks(double seconds = 60) {
        engine::Ref<::UI_Guide8_1> g(::UI_Guide8_1::Find());
        int idle = 0;
        for (double t = 0; t < seconds && g; t += 0.25) {
            if (PlayerPress(g.get())) {
                idle = 0;
                Seconds(0.4);
                continue;
            }
            // Between steps (a card turning, a countdown) nothing is pressable for a moment.
            Seconds(0.25);
            if (++idle > 60) break;
        }
        return !g;
    }
    int previews = 0;  ///< presses on a card preview's close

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

TEST_F(UI_Guide8_1, TheFreeDrawIsPlayedToTheEndByClicksWhileEachNewCardShowsItsPreview) {
    // The hub opens by the copy; the draw's five cards are new, so each turn opens a preview.
    ::UI_Guide8_1* g = OpenToTheFreeDraw();
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(PlayByClicks()) << "locked at steps " << testing::PrintToString(Reported()) << " preview "
                                << (ShownPreview() != nullptr);
    EXPECT_GE(previews, 1) << "the new cards' previews came up and were closed by their own buttons";
    EXPECT_EQ(ShownPreview(), nullptr);
    EXPECT_EQ(Reported(), (Steps{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_FALSE(root->CardData->giants().empty()) << "the draw was granted";
    const auto& unlocked = root->PlayerData->FuncUnlocked;
    EXPECT_NE(std::find(unlocked.begin(), unlocked.end(), "Piggy"), unlocked.end());
}

// The skip rule ends the guide when its first target cannot be pressed: what its finish gives
// comes all the same.
TEST_F(UI_Guide8_1, TheGuideEndedByTheSkipRuleUnlocksThePiggyBankAsItsFinishDoes) {
    main->giant_btn->gameObject()->SetActive(false);  // hidden: its copy cannot be pressed
    OpenGuide();                                      // its first step finds the button hidden and gives up
    Frames(1);
    bool gaveUp = false;
    for (const auto& line : engine::Debug::Captured())
        gaveUp |= line.message.find("cannot be pressed") != std::string::npos;
    EXPECT_TRUE(gaveUp);
    EXPECT_EQ(::UI_Guide8_1::Find(), nullptr);
    EXPECT_FALSE(GuideManager::IsInGuide());
    EXPECT_TRUE(root->GuideData->isGiantGuideShown);
    const auto& unlocked = root->PlayerData->FuncUnlocked;
    EXPECT_NE(std::find(unlocked.begin(), unlocked.end(), "Piggy"), unlocked.end());
}

// A kill while the guided draw's cards are being turned: the next start opens the guide again
// from its first step (it ran out of turn, so the level's end that opened it has passed), the
// broken-off draw is the same five cards, free, and granted once.
TEST_F(UI_Guide8_1, AKillDuringTheFreeDrawRestartsTheGuideAndTheDrawStaysFreeAndIsGrantedOnce) {
    Give(1, 1000);
    player().diamond = 1000;
    SaveDataMgr::Instance()->RestorePlayerData(typeid(CardData), root->CardData);
    SaveDataMgr::Instance()->RestorePlayerData(typeid(::GuideData), root->GuideData);
    root->GuideData->conditionList.push_back("PassLevel1");  // as the map reports the level's end
    root->GuideData->SetDirty();
    ::UI_Guide8_1* g = OpenToTheFreeDraw();
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(PlayerPress(g));  // the draw
    Seconds(1.1);
    ASSERT_TRUE(PlayerPress(g));  // the first card
    Seconds(1.1);
    hub = ::UI_Giant::Find();
    ASSERT_NE(hub, nullptr);
    ::UI_Card* page = hub->card.get();
    ASSERT_EQ(page->curShowCardCache.size(), 5u);
    std::vector<std::string> drawn;
    for (const auto& card : page->curShowCardCache) drawn.push_back(card->CurGiantId);
    Frames(2);  // the save manager's fixed steps

    // The kill: the screens, the guide and the requests die with the process; the records are
    // read back from the store.
    UIMgr::Instance()->ClearAllUI();
    hub = nullptr;
    main = nullptr;
    Frames(1);
    DropRequests();
    DrawFinish::ResetForTests();
    if (GuideManager* guides = GuideManager::HeldInstance())
        engine::Object::DestroyImmediate(guides->gameObject());
    GuideManager::ResetForTests();
    root->CardData = testsupport::StoredRecord<CardData>();
    SaveDataMgr::Instance()->RestorePlayerData(typeid(CardData), root->CardData);
    root->GuideData = testsupport::StoredRecord<::GuideData>();
    SaveDataMgr::Instance()->RestorePlayerData(typeid(::GuideData), root->GuideData);
    EXPECT_EQ(root->GuideData->guideIndex, static_cast<int>(GuideType::Guide6));
    EXPECT_FALSE(root->GuideData->isGiantGuideShown);
    EXPECT_TRUE(root->CardData->giants().empty()) << "nothing granted before the finish";

    // The next start: the main screen asks for the due guide as it starts.
    main = UIMgr::Instance()->OpenUI<::UI_Main>();
    ASSERT_NE(main, nullptr);
    Seconds(0.5);
    g = ::UI_Guide8_1::Find();
    ASSERT_NE(g, nullptr) << "the giant guide comes back";
    ASSERT_TRUE(testsupport::PumpUntil([&] { return g->giant_btn != nullptr; }));
    Seconds(1);
    ASSERT_TRUE(
        testsupport::PressWhereDrawn(g->giant_btn->GetComponentInChildren<engine::Button>()->gameObject()));
    ASSERT_TRUE(testsupport::PumpUntil([&] { return g->multDraw_go != nullptr; }));
    hub = ::UI_Giant::Find();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->card->multDrawNeedDiamond_txt->text(), LocalizationHelper::GetWord("免费"));
    Seconds(0.5);
    ASSERT_TRUE(PlayByClicks()) << "locked at steps " << testing::PrintToString(Reported());
    std::vector<std::string> again;
    for (const auto& card : hub->card->curShowCardCache)
        if (card) again.push_back(card->CurGiantId);
    EXPECT_TRUE(again.empty() || again == drawn) << "the broken-off draw, not a new one";
    ASSERT_TRUE(testsupport::PumpUntil(
        [] { return ::ChangeJournal::Instance()->Open().empty() && engine::WebRequest::InFlight() == 0; }));
    Frames(2);

    // Free, and granted once: the ledger and the record as the next start reads them.
    EXPECT_EQ(Balance("diamond"), 1000);
    EXPECT_EQ(player().diamond, 1000);
    EXPECT_EQ(Hits(ApiService::UpdateDrawActivity), 0) << "no paid draw was settled";
    // The points of the draw's repeated cards: one change (a resend under load keeps its id), paid once.
    const std::set<std::string> distinct(drawn.begin(), drawn.end());
    const std::vector<std::string> points = SentBodies(ApiService::UpdateUserInfo);
    ASSERT_EQ(points.size(), drawn.size() > distinct.size() ? 1u : 0u) << testing::PrintToString(points);
    const int paid = points.empty() ? 0 : nlohmann::json::parse(points[0])["modifyMap"][0]["num"].get<int>();
    EXPECT_EQ(Balance("greatPoint"), paid);
    std::shared_ptr<CardData> stored = testsupport::StoredRecord<CardData>();
    EXPECT_EQ(stored->giants().size(), distinct.size());
    EXPECT_TRUE(stored->multiDrawCache_new.empty());
    std::shared_ptr<::GuideData> guide = testsupport::StoredRecord<::GuideData>();
    EXPECT_TRUE(guide->isGiantGuideShown);
    EXPECT_EQ(guide->guideIndex, static_cast<int>(GuideType::Guide6));
    const auto& unlocked = root->PlayerData->FuncUnlocked;
    EXPECT_NE(std::find(unlocked.begin(), unlocked.end(), "Piggy"), unlocked.end());
}

}  // namespace ui_guide8_1_test
