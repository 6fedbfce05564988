// The crossover screens against a devserver of their own: the tile's checks before the screen
// opens, the daily challenge buttons, the point bar and stage claims, the mission rows' order
// and texts, the rules time and the comic. Pictures of each screen when SCREENSHOT_DIR is set.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/TimeUtils.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "economy/MissionData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRoot.h"
#include "events/passes/Item_Linkage.h"
#include "events/passes/LinkageConfig.h"
#include "events/passes/LinkageManager.h"
#include "events/passes/LinkageMissionItem.h"
#include "events/passes/UI_GainRewardHint.h"
#include "events/passes/UI_Linkage.h"
#include "events/passes/UI_LinkageComic.h"
#include "events/passes/UI_LinkagePrebattle.h"
#include "net/ApiService.h"
#include "net/ChangeJournal.h"
#include "support/GameServerFixture.h"
#include "support/Screenshot.h"
#include "support/StoredRecord.h"
#include "ui/UIMgr.h"
#include "ui/UI_RewardTips2.h"
#include "warmap/UI_World.h"
#include "warmap/WarData.h"

namespace linkage_screens_test {

using nlohmann::ordered_json;

// Drives the crossover screens and their tile as a signed-in player, then compares what a screen
// shows, what the local record holds and what the server answers. SetUp signs in, loads the
// tables, gives the GameManager fresh data and opens the activity on the server. Tests put points
// or missions in place before they open a screen, so that it builds from them. Button presses run
// the client's own code, while Direct asks the server without it. Settle and PumpUntil let replies
// arrive before a check reads their effect.
class LinkageScreens : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        // A skip or fatal failure in the base returns only from the base's SetUp, so it is tested
        // again here before anything uses the server.
        if (IsSkipped() || HasFatalFailure()) return;
        ::LinkageManager::ResetForTests();
        engine::Screen::SetResolution(1080, 1920);
        ui = engine::UiRoot::Create();
        const testsupport::DevServerPlayer me = SignIn("linkage-screens");
        ASSERT_FALSE(me.token.empty());
        auto* tables = engine::GameObject::Create("ConfigManager")->AddComponent<::ConfigManager>();
        tables->LoadData();
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->PlayerData = std::static_pointer_cast<PlayerData>(PlayerData().GetDefault());
        root->PlayerData->playerId = me.id;
        root->MissionData = std::make_shared<::MissionData>();
        root->WarData = std::make_shared<::WarData>();
        ::LinkageManager::Instance()->Init();
        // The activity is opened for this player before any test asks for points or stages. A
        // reply without a code reads as 0 and fails here, since success is 1.
        ASSERT_EQ(
            Direct("POST", "linkage/openPlayerVedOzIdorActivity", ordered_json::object()).value("code", 0),
            1);
    }
    // The manager is reached statically and outlives a test, so it is reset at both ends, here
    // before the base takes its own parts down.
    void TearDown() override {
        ::LinkageManager::ResetForTests();
        GameServerFixture::TearDown();
    }
    // Before sign-in the token is empty, and the whole value stays empty instead of being a bare
    // prefix.
    std::string DirectAuthorization() const override {
        return Http::token.empty() ? std::string() : "Game-" + Http::token;
    }
    // Asks the manager on each call, so no test keeps a reference from before a reset.
    LinkageData& Record() { return *::LinkageManager::Instance()->GetLinkageData(); }
    // Sets the server's points and the local record's together, so that screen and server agree. A
    // failed ASSERT leaves only this helper: the record stays unchanged and the calling test runs
    // on.
    void ServerPoints(int points) {
        ASSERT_EQ(Direct("POST", "linkage/getLinkagePoint", {{"linkagePoint", points}}).value("code", 0), 1);
        Record().linkagePoint = points;
    }
    // The screen opened as the tile opens it, with a running state.
    ::UI_Linkage* OpenScreen(double during = 5 * 86400, double last = 5 * 86400) {
        ::UI_Linkage* screen = UIMgr::Instance()->OpenUI<::UI_Linkage>();
        // EXPECT with a plain return, because gtest's ASSERT macros need a function that returns
        // void. Callers must check for null.
        EXPECT_NE(screen, nullptr);
        if (!screen) return nullptr;
        // The state is handed over directly, as no tile has run its checks here. Refresh has to
        // follow, so that the screen is drawn from this state.
        screen->openState = {true, during, last};
        screen->Refresh();
        EXPECT_TRUE(testsupport::Settle());
        Frames(4);
        return screen;
    }
    // Reads the object's own active flag, so a hidden parent does not count. Null counts as not
    // shown.
    static bool Shown(engine::Component* c) { return c && c->gameObject()->activeSelf(); }
    // An unknown stage makes at() throw std::out_of_range instead of adding an empty entry to the
    // map.
    static engine::Button* Slot(::UI_Linkage* screen, const std::string& stage) {
        engine::GameObject* slot = screen->rewardItemMap.at(stage).get();
        return slot->transform()->Find("Button")->gameObject()->GetComponent<engine::Button>();
    }
    // Reads the balance from the server, not from the client's copy. A missing field gives -1, so
    // a check for 100 more fails instead of passing.
    long long Diamonds() { return Direct("GET", "user/getUserInfoCountry")["data"].value("diamond", -1LL); }
    void Frames(int n) { engine::Runtime::Current().RunFrames(n, 1.0 / 60.0); }
    void Shot(const std::string& name) { testsupport::Shot(engine::Runtime::Current(), name); }

    engine::UiRoot ui;
    GameManager* root = nullptr;
};

// These empty classes only give the suites their names. They hide the global classes of the same
// name inside this namespace, which is why the screens are written with a leading :: below.
class UI_Linkage : public LinkageScreens {};
class Item_Linkage : public LinkageScreens {};
class UI_LinkageComic : public LinkageScreens {};

TEST_F(UI_Linkage, ThreeFreeAndTwoExtraBattlesFollowTheButtonTable) {
    ::UI_Linkage* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    // Read c as fewer than three wins and x as fewer than two extra battles. With 2 and 1 both
    // hold and the free button wins; with 3 and 1 only x holds, so the ad button replaces it; with
    // 3 and 2 neither holds, and the free button returns greyed out.
    const struct {
        int wins, extra;
        bool freeShown, freeUsable, adShown;
    } cases[] = {
        {0, 0, true, true, false},                               // c and x
        {2, 1, true, true, false},                               // c and x
        {3, 0, false, false, true},                              // not c, x: the ad one
        {3, 1, false, false, true}, {3, 2, true, false, false},  // neither: the free one again, not usable
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.wins) + "/" + std::to_string(c.extra));
        // Both counts are written on every row, so no row depends on the one before it.
        // RefreshButtons then works from the local record.
        Record().todayChallengeCount = c.wins;
        Record().dailyAddBattleCount = c.extra;
        screen->RefreshButtons();
        EXPECT_EQ(Shown(screen->dailyChallenge_btn_noAd.get()), c.freeShown);
        EXPECT_EQ(screen->dailyChallenge_btn_noAd->interactable(), c.freeUsable);
        EXPECT_EQ(Shown(screen->dailyChallenge_btn_ad.get()), c.adShown);
    }
}

TEST_F(UI_Linkage, At450PointsTheBarIsAt045StagesOneAndTwoClaimAndThreePreviews) {
    ServerPoints(450);
    ::UI_Linkage* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    // 450 points of 1000 fill the bar to 0.45; the tolerance allows for float rounding.
    EXPECT_NEAR(screen->progressImg->fillAmount(), 0.45f, 1e-5);
    Shot("UI_Linkage");

    // Stage 3 is out of reach at 450 points, though the stalled-claim test can claim it at 600.
    // The press must therefore open the preview.
    Slot(screen, "3")->onClick().Invoke();
    EXPECT_TRUE(
        testsupport::PumpUntil([] { return UIMgr::Instance()->FindUI<UI_RewardTips2>() != nullptr; }, 2))
        << "below its need, stage 3 shows its rewards";
    // Checked before stage 1 is claimed, because that claim raises the same counter.
    EXPECT_EQ(Hits("linkage/claimStageReward"), 0);

    const long long before = Diamonds();
    Slot(screen, "1")->onClick().Invoke();
    ASSERT_TRUE(
        testsupport::PumpUntil([] { return UIMgr::Instance()->FindUI<UI_GainRewardHint>() != nullptr; }, 5));
    // The hint can appear while requests are still running, so they finish before the balance is
    // read from the server.
    ASSERT_TRUE(testsupport::Settle());
    Frames(2);
    EXPECT_EQ(Diamonds(), before + 100);
    EXPECT_FALSE(Slot(screen, "1")->interactable()) << "claimed";
    Shot("UI_GainRewardHint");

    // A failed claim enables the button again and grants nothing.
    Script("linkage/claimStageReward", ordered_json::array({{{"code", 500}}}));
    Slot(screen, "2")->onClick().Invoke();
    ASSERT_TRUE(testsupport::Settle());
    Frames(2);
    EXPECT_TRUE(Slot(screen, "2")->interactable());
    // The list must have gained no entry 2, although the button was pressed.
    EXPECT_EQ(std::count(Record().skillList.begin(), Record().skillList.end(), 2), 0);
}

// A claim pressed on the screen whose reply stalls past the time-out: the screen is closed and
// opened again meanwhile (a mission row still open is pressed again and sends the open change
// under its id; a stage the server marked shows claimed and offers nothing), then closed before the
// answer, then a restart. The server and the record, as stored and as reloaded, hold it once.
TEST_F(UI_Linkage, AClaimWhoseReplyStallsIsPaidOnceWithTheScreenClosedAndAfterARestart) {
    struct Case {
        const char* name;
        const char* route;
        int readBacks;  ///< the ledger read-backs its settle starts, held
        std::function<void()> setUp;
        // Looked up anew at each use, because the screen is disposed and rebuilt within a case and
        // an earlier button pointer would no longer be valid.
        std::function<engine::Button*(::UI_Linkage*)> button;
        // Whether the reopened screen lets the button be pressed while the first reply is still
        // stalled.
        bool offeredAgain;
        // Runs twice per case, first on the stored record and then on the one loaded after the
        // restart.
        std::function<void(const LinkageData&)> expectPaidOnce;
    };
    auto userInfo = [this](const char* key) {
        return Direct("GET", ApiService::GetUserInfo)["data"].value(key, -1LL);
    };
    auto serverPoints = [this] {
        return Direct("GET", "linkage/getGameData")["data"].value("linkagePoint", -1);
    };
    // Children without a row component or a config are passed over. Null means the row is not
    // there yet, which the wait after reopening relies on.
    auto missionRow = [](::UI_Linkage* screen) -> engine::Button* {
        for (int i = 0; i < screen->missionContent->childCount(); ++i)
            if (auto* row =
                    screen->missionContent->GetChild(i)->gameObject()->GetComponent<LinkageMissionItem>();
                row && row->linkageMissionConfig && row->linkageMissionConfig->id == "1001")
                return row->claim_btn.get();
        return nullptr;
    };
    const long long expedition = userInfo("expeditionPoint"), arena = userInfo("arenaPoint");
    // The order matters: the first case leaves 600 points on the server, and the second adds its
    // mission's 20 to them without setting points itself.
    const std::vector<Case> cases = {
        {"stage 3: a skill and two ledger kinds", ApiService::ClaimStageReward, 3,
         [this] { ServerPoints(600); }, [](::UI_Linkage* screen) { return Slot(screen, "3"); }, false,
         [&](const LinkageData& record) {
             // An exact count, since a grant applied twice would still pass a test for presence.
             EXPECT_EQ(std::count(record.skillList.begin(), record.skillList.end(), 3), 1);
             EXPECT_EQ(userInfo("expeditionPoint"), expedition + 100);
             EXPECT_EQ(userInfo("arenaPoint"), arena + 100);
             const ordered_json stages =
                 Direct("POST", ApiService::GetStageRewardMap, ordered_json::object());
             // The size is checked before indexing; index 2 is stage 3. Comparing ordered_json
             // also compares key order, so stage has to come before isClaim.
             ASSERT_EQ(stages["data"].size(), 4u);
             EXPECT_EQ(stages["data"][2], (ordered_json{{"stage", "3"}, {"isClaim", true}}));
         }},
        {"mission 1001: its points and its mark", ApiService::GainLinkagePoint, 1,
         [this] {
             Record().todayMissionMap.clear();
             Record().todayMissionMap.insert_or_assign("1001", false);
             // Brings the mission far enough for its claim button to be usable, which the loop
             // asserts before pressing it.
             root->MissionData->dailyHarvestCarrotCounter = 3;
         },
         missionRow, true,
         [&](const LinkageData& record) {
             // 600 from the first case plus 20 for the mission; a double payment would give 640.
             EXPECT_EQ(serverPoints(), 620);
             EXPECT_EQ(record.linkagePoint, 620);
             ASSERT_TRUE(record.todayMissionMap.contains("1001"));
             EXPECT_TRUE(record.todayMissionMap.find("1001")->second);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.setUp();
        ::UI_Linkage* screen = OpenScreen();
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(c.button(screen), nullptr);
        ASSERT_TRUE(c.button(screen)->interactable());
        // Hits are compared with this starting count, so earlier requests to the route do not
        // matter.
        const int sent = Hits(c.route);
        // One scripted entry stalls only the first try; the resend gets the server's ordinary
        // answer. The wrapper stops the test if the helper itself fails fatally.
        ASSERT_NO_FATAL_FAILURE(Script(c.route, ordered_json::array({{{"stallMs", 16000}}})));
        c.button(screen)->onClick().Invoke();
        // The request must have reached the server before the screen goes, or the case would not
        // cover a claim already under way.
        ASSERT_TRUE(testsupport::PumpUntil([&] { return Hits(c.route) == sent + 1; }));
        ASSERT_EQ(::ChangeJournal::All().size(), 1u);

        // Closed and opened again while the reply stalls.
        UIMgr::Instance()->DisposeUI("UI_Linkage");
        screen = UIMgr::Instance()->OpenUI<::UI_Linkage>();
        ASSERT_NE(screen, nullptr);
        screen->openState = {true, 5 * 86400, 5 * 86400};
        screen->Refresh();
        // Waits for the rebuilt button as well as its state: the stage's must be disabled, the
        // mission row's enabled.
        ASSERT_TRUE(testsupport::PumpUntil(
            [&] { return c.button(screen) && c.button(screen)->interactable() == c.offeredAgain; }, 5));
        if (c.offeredAgain) c.button(screen)->onClick().Invoke();
        ASSERT_EQ(::ChangeJournal::All().size(), 1u) << "the second press adds no change";
        const int readBacks = Hits(ApiService::GetUserInfo);
        HoldReadBack(c.readBacks);
        UIMgr::Instance()->DisposeUI("UI_Linkage");
        // An empty journal means the change is settled. The long limit has to cover the stalled
        // try and the resend after it.
        ASSERT_TRUE(testsupport::PumpUntil([] { return ::ChangeJournal::All().empty(); }, 40));
        EXPECT_EQ(Hits(c.route), sent + 2) << "the stalled try and its resend under one id";
        ASSERT_TRUE(testsupport::PumpUntil(
            [&] { return Hits(ApiService::GetUserInfo) >= readBacks + c.readBacks; }, 10));
        Frames(2);  // the save manager's fixed steps
        // Read back from storage, so a payment held only in memory would not pass.
        c.expectPaidOnce(*testsupport::StoredRecord<LinkageData>());

        // Stands in for a restart: memory is dropped, the manager loads its record again, and the
        // journal is asked to resend what is open. With nothing open, the route's count stays at
        // two above the start.
        DropProcessMemory();
        ::LinkageManager::ResetForTests();
        ::LinkageManager::Instance()->Init();
        ::ChangeJournal::Instance()->ResendOpen();
        // Gives a stray resend time to show up before the hits are compared.
        ASSERT_TRUE(testsupport::Settle(40));
        EXPECT_EQ(Hits(c.route), sent + 2) << "nothing left to send";
        c.expectPaidOnce(*::LinkageManager::Instance()->GetLinkageData());
    }
}

TEST_F(UI_Linkage, UnclaimedRowsComeFirstInReverseAndTheProgressTextIsHeld) {
    // 1001 is claimed and goes last although it was inserted first. The unclaimed 1002 and 1003
    // come before it in reverse, giving 1003, 1002, 1001.
    Record().todayMissionMap.clear();
    Record().todayMissionMap.insert_or_assign("1001", true);
    Record().todayMissionMap.insert_or_assign("1002", false);
    Record().todayMissionMap.insert_or_assign("1003", false);
    ::UI_Linkage* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    std::vector<std::string> order;
    for (int i = 0; i < screen->missionContent->childCount(); ++i)
        if (auto* row = screen->missionContent->GetChild(i)->gameObject()->GetComponent<LinkageMissionItem>())
            order.push_back(row->linkageMissionConfig->id);
    EXPECT_EQ(order, (std::vector<std::string>{"1003", "1002", "1001"}));
    // Shown takes a component and missionPanel is a game object, so its transform is passed.
    EXPECT_TRUE(Shown(screen->missionPanel->GetComponent<engine::Transform>()));

    // The count is held between 0 and the need: 9 of 3 reads 3, and -2 reads 0. The last argument
    // picks the colour.
    EXPECT_EQ(LinkageMissionItem::ProgressText(9, 3, true), "<color=#0A9600>3</color>/3");
    EXPECT_EQ(LinkageMissionItem::ProgressText(-2, 3, false), "<color=#B84241>0</color>/3");
}

TEST_F(UI_Linkage, TheRulesTimeIsDaysPlusOneFromADayOnAndTheTimeTextBelow) {
    // 2.5 days hold two whole days, plus one makes 3. Twenty hours are less than a day and use the
    // ordinary time text.
    EXPECT_EQ(::UI_Linkage::RuleTimeText(2.5 * 86400), "3" + LocalizationHelper::GetWord("天"));
    EXPECT_EQ(::UI_Linkage::RuleTimeText(20 * 3600), TimeUtils::GetTimeStr(20 * 3600));
}

TEST_F(Item_Linkage, AllFourStagesClaimedKeepTheScreenClosed) {
    ::UI_World* world = UIMgr::Instance()->OpenUI<::UI_World>();
    ASSERT_NE(world, nullptr);
    ASSERT_TRUE(testsupport::Settle());
    Frames(4);
    ::Item_Linkage* tile = world->item_Linkage.get();
    ASSERT_NE(tile, nullptr);
    ASSERT_TRUE(tile->gameObject()->activeSelf());
    // The expected text comes from the tile's own state, so time passing during the test does not
    // upset it.
    EXPECT_EQ(tile->leaveTime->text(), ::Item_Linkage::LeaveTimeText(tile->state.duringTime));
    EXPECT_TRUE(tile->redPoint->activeSelf()) << "three free battles today";
    Shot("Item_Linkage");

    ServerPoints(1000);
    // Claimed straight on the server, so the tile has to learn of it from its own check when it is
    // opened.
    for (int stage = 1; stage <= 4; ++stage)
        ASSERT_EQ(Direct("POST", "linkage/claimStageReward", {{"stage", stage}}).value("code", 0), 1);
    tile->OnOpen();
    // Without this wait the next check would prove little, as the screen is also absent while the
    // tile's check is still running.
    ASSERT_TRUE(testsupport::Settle());
    Frames(4);
    EXPECT_EQ(UIMgr::Instance()->FindUI<::UI_Linkage>(), nullptr);
    EXPECT_EQ(tile->leaveTime->text(), LocalizationHelper::GetWord("已获取所有奖励"));
}

TEST_F(UI_LinkageComic, EachOpeningStartsAtTheFirstPageAndTheLastPageCloses) {
    ::UI_LinkageComic* comic = UIMgr::Instance()->OpenUI<::UI_LinkageComic>();
    ASSERT_NE(comic, nullptr);
    Frames(2);
    ASSERT_TRUE(comic->curPage);
    EXPECT_EQ(comic->curPageIndex, 1);
    EXPECT_EQ(comic->curPage->transform()->GetSiblingIndex(), 1);
    Shot("UI_LinkageComic");
    // The first press moves from page 1 to page 2; the second, on the last page, closes the
    // screen.
    comic->nextPage_btn->onClick().Invoke();
    EXPECT_EQ(comic->curPageIndex, 2);
    comic->nextPage_btn->onClick().Invoke();
    Frames(2);
    EXPECT_EQ(UIMgr::Instance()->FindUI<::UI_LinkageComic>(), nullptr);

    // Opened for its picture; beyond that the test only asks that it opens.
    auto* prebattle = UIMgr::Instance()->OpenUI<UI_LinkagePrebattle>();
    ASSERT_NE(prebattle, nullptr);
    Frames(2);
    Shot("UI_LinkagePrebattle");
}

}  // namespace linkage_screens_test
