// The arena guide over the real main screen, World page, arena and arena store against a
// devserver arena: the nickname step only without an arena account, the empty-name toast, the
// failed login that the arena ends, the ranking that starts no challenge, the store's goods step
// that moves on once, and the quit step that ends at the first press anywhere.
#include "tutorial/UI_Guide10.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "data/LocalizationHelper.h"
#include "economy/research/ResearchFixture.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "hub/UI_Name.h"
#include "social/UI_Arena.h"
#include "social/UI_ArenaStore.h"
#include "support/AnalyticsLines.h"
#include "support/RequestLog.h"
#include "tutorial/GuideData.h"
#include "tutorial/GuideManager.h"
#include "ui/TipManager.h"
#include "warmap/UI_World.h"

namespace ui_guide10_test {

using Steps = std::vector<int>;

class UI_Guide10 : public researchtest::ResearchFixture {
protected:
    void SetUp() override {
        ResearchFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        GuideManager::ResetForTests();
        TipManager::ResetForTests();
        official = settings().useOfficialServer;
        settings().useOfficialServer = true;  // the step reports go out only then
        root->GuideData = std::make_shared<::GuideData>();
        root->GuideData->guideIndex = static_cast<int>(GuideType::Guide10);
        root->GuideData->conditionList.push_back("ReachRevolutionCondition");
        root->PlayerData->userName = "阿明";
        root->PlayerData->epoch = 3;
        root->WarData->curWarLevel = 8;  // where the campaign starts the arena guide
    }
    void TearDown() override {
        settings().useOfficialServer = official;
        GuideManager::ResetForTests();
        TipManager::ResetForTests();
        ResearchFixture::TearDown();
    }
    ::UI_Guide10* OpenGuide() {
        GuideManager::Instance()->CurGuideType = GuideType::Guide10;
        GuideManager::Instance()->InGuide = true;
        auto* g = UIMgr::Instance()->OpenUI<::UI_Guide10>("Guide/UI_Guide10", true);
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
    // From the World copy to the press on the arena copy; the arena's answers settled.
    void ToTheArena(::UI_Guide10* g) {
        ASSERT_NE(g->world_btn, nullptr);
        Press(g->world_btn.get());
        Seconds(0.3);
        ASSERT_NE(g->arena_btn, nullptr);
        Press(g->arena_btn.get());
        Frames(2);
    }
    ::UI_Arena* arena() { return UIMgr::Instance()->FindUI<::UI_Arena>(); }
    ::UI_ArenaStore* store() { return UIMgr::Instance()->FindUI<::UI_ArenaStore>(); }
    static Steps Reported() {
        Steps out;
        for (const auto& line : testsupport::AnalyticsLines()) {
            if (line.eventId != "guideDetails") continue;
            auto j = nlohmann::json::parse(line.data);
            if (j["id"] == static_cast<int>(GuideType::Guide10) + 1) out.push_back(j["steps"].get<int>());
        }
        return out;
    }
    static int Count(const Steps& steps, int step) {
        return static_cast<int>(std::count(steps.begin(), steps.end(), step));
    }
    bool Open() const { return UIMgr::Instance()->FindUI<::UI_Guide10>(::UI_Guide10::kGuideName) != nullptr; }
    // Waits for the ranking step: the arena logged in and its rows drawn, then 0.5 s.
    void ToTheRanking(::UI_Guide10* g) {
        ASSERT_TRUE(Until([&] { return g->challenge_btn != nullptr; }));
    }

    bool official = false;
};

TEST_F(UI_Guide10, WithoutTheDialogTheGuideLogsInAndLeadsThroughTheStoreToTheQuit) {
    ::UI_Guide10* g = OpenGuide();
    ASSERT_NE(g, nullptr);
    Seconds(1);  // the hint has dropped in
    Shot("UI_Guide10");
    ToTheArena(g);
    ToTheRanking(g);
    ASSERT_NE(arena(), nullptr);
    EXPECT_EQ(g->confirm_btn, nullptr) << "no nickname step";
    EXPECT_TRUE(g->screen_btn->gameObject()->activeSelf());
    const int tickets = arena()->ticketCount;
    const size_t posts = testsupport::PostedBodies("arena/user/register").size();
    Press(g->challenge_btn.get());
    Frames(2);
    EXPECT_EQ(arena()->ticketCount, tickets) << "the challenge copy starts no fight";
    EXPECT_TRUE(arena()->gameObject()->activeSelf());
    EXPECT_EQ(testsupport::PostedBodies("arena/user/register").size(), posts);
    EXPECT_FALSE(g->screen_btn->gameObject()->activeSelf());
    ASSERT_NE(g->shop_btn, nullptr);
    Press(g->shop_btn.get());
    ASSERT_TRUE(Until([&] { return g->awardItem_go != nullptr; }));
    Seconds(6.1);
    ASSERT_NE(g->shopBack_btn, nullptr) << "the goods countdown moved on";
    EXPECT_EQ(g->awardItem_go, nullptr);
    TapAnywhere();
    EXPECT_EQ(Count(Reported(), 7), 1) << "a later tap does not run the goods step again";
    Press(g->shopBack_btn.get());
    Frames(1);
    ASSERT_EQ(g->quit_btn, nullptr);
    Seconds(0.6);
    ASSERT_NE(g->quit_btn, nullptr);
    ASSERT_NE(store(), nullptr);
    EXPECT_FALSE(store()->gameObject()->activeSelf()) << "closed, not destroyed";
    // The press on the quit copy is also a press anywhere: the guide ends once.
    Click(g->quit_btn.get());
    Frames(2);
    EXPECT_FALSE(Open());
    EXPECT_TRUE(root->GuideData->isArenaGuideShown);
    EXPECT_EQ(Reported(), (Steps{0, 1, 2, 4, 5, 6, 7, 8, 9}));
}

TEST_F(UI_Guide10, TheNicknameStepAsksForANameAndAnExistingAccountSkipsIt) {
    ::UI_Guide10* g = OpenGuide();
    auto* dialog = UIMgr::Instance()->OpenUI<::UI_Name>();
    ASSERT_NE(dialog, nullptr);
    root->ArenaData->arenaUserId.clear();
    // The arena logs in with the stored name at once, and its answer disposes of the dialog: the
    // answer is held back until the step has been looked at, and the dialog is held weakly.
    Script("arena/user/register", nlohmann::ordered_json::array({{{"stallMs", 2000}}}));
    engine::Ref<::UI_Name> held(dialog);
    ToTheArena(g);
    bool closable = true;
    ASSERT_TRUE(Until([&] {
        if (!arena() || !g->confirm_btn) return false;
        closable = !held || !held->btnClose || held->btnClose->interactable();
        return true;
    }));
    EXPECT_FALSE(closable) << "the dialog cannot be closed";
    if (held && held->tvName) held->tvName->text("");
    Press(g->confirm_btn.get());
    Frames(1);
    ASSERT_FALSE(TipManager::Shown().empty());
    EXPECT_EQ(TipManager::Shown().back().message, LocalizationHelper::GetWord("请输入昵称"));
    EXPECT_NE(g->confirm_btn, nullptr) << "stays on the confirm step";
    EXPECT_EQ(Count(Reported(), 3), 1);

    // A second visit with the account the arena made: no nickname step, straight to the ranking.
    ASSERT_TRUE(Until([&] { return !root->ArenaData->arenaUserId.empty(); }));
    UIMgr::Instance()->CloseGuideUI(::UI_Guide10::kTypeName, true);
    UIMgr::Instance()->DisposeUI<::UI_Arena>();
    Frames(2);
    const Steps before = Reported();
    ::UI_Guide10* again = OpenGuide();
    dialog = UIMgr::Instance()->OpenUI<::UI_Name>();
    ToTheArena(again);
    ToTheRanking(again);
    EXPECT_EQ(again->confirm_btn, nullptr);
    EXPECT_EQ(Count(Reported(), 3), Count(before, 3)) << "no second nickname step";
    EXPECT_EQ(Count(Reported(), 4), Count(before, 4) + 1);
}

TEST_F(UI_Guide10, AFailedLoginEndsTheGuideThroughTheArenaForGood) {
    Script("arena/user/register", nlohmann::ordered_json::array({{{"code", 500}}, {{"code", 500}}}));
    ::UI_Guide10* g = OpenGuide();
    ToTheArena(g);
    ASSERT_TRUE(Until([&] { return !Open(); }));
    EXPECT_TRUE(root->GuideData->isArenaGuideShown);
    EXPECT_NE(GuideManager::Instance()->CurGuideType, GuideType::Guide10);
    EXPECT_EQ(Count(Reported(), 4), 0) << "no ranking step";
}

}  // namespace ui_guide10_test
