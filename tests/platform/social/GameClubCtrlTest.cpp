// The game club on the host stand-in: the host record read out by the club service, its
// failures, the award screen's two rows with the host buttons over them, and the two claims.
#include "platform/GameClubCtrl.h"

#include <gtest/gtest.h>

#include "data/NetExtraDataMgr.h"
#include "engine/ui/Image.h"
#include "net/ApiService.h"
#include "net/ChangeJournal.h"
#include "platform/MiniGameHostFixture.h"
#include "platform/UI_GameClub.h"

namespace game_club_ctrl_test {

// Used both to script the service's next answer and to count the requests that reached it.
constexpr const char* kReadOut = "side/rank/api/encryptedData";

// Tests put type and value pairs into host().clubValues, call Fetch and read the result from the
// controller. No screen is prepared here; the screen fixture below adds that.
class GameClubCtrl : public minigametest::MiniGameHostTest {
protected:
    void SetUp() override {
        MiniGameHostTest::SetUp();
        // Needed in every derived SetUp: a fatal failure inside the base call returns from the
        // base function and not from this one.
        if (IsSkipped() || HasFatalFailure()) return;
        club = Fennick::GameClubCtrl::Instance();
    }
    // Fetches the club data and answers whether it was read out.
    std::optional<bool> Fetch() {
        // Shared with the callback, so an answer that comes after the wait has given up still
        // writes to live memory. An empty result means no answer at all, which matches neither
        // true nor false in the tests.
        auto result = std::make_shared<std::optional<bool>>();
        club->GetGameClubData([result](bool ok) { *result = ok; });
        testsupport::PumpUntil([result] { return result->has_value(); });
        return *result;
    }

    Fennick::GameClubCtrl* club = nullptr;
};

// Builds on the controller fixture, so club and Fetch work here as well. A test opens the screen,
// fetches, and reads the rows back through Label and Look; Claim then takes the path from button
// to ledger.
class UI_GameClub : public GameClubCtrl {
protected:
    void SetUp() override {
        GameClubCtrl::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        PrepareScreens();
        PullExtraRecord();
    }
    ::UI_GameClub* Open() {
        ::UI_GameClub* ui = UIMgr::Instance()->OpenUI<::UI_GameClub>();
        Frames(1);
        return ui;
    }
    static std::string Label(const engine::Ref<engine::Button>& button) {
        return button->transform()->Find("TeDesc")->gameObject()->GetComponent<engine::Text>()->text();
    }
    // The sprite's name tells the claim look from the go look.
    static std::string Look(const engine::Ref<engine::Button>& button) {
        return button->GetComponent<engine::Image>()->sprite()->name();
    }
    // Looked up anew at each call, so after a simulated restart it reaches the new manager's
    // record and not the one thrown away.
    NetExtraData& Extra() { return *NetExtraDataMgr::Instance()->GetNetExtraData(); }
    // Claims through the button and waits for the ledger's answer.
    void Claim(const engine::Ref<engine::Button>& button) {
        // Invoke runs the listeners even when the button is not interactable. The tests use this
        // to reach the handler's own checks behind a disabled button.
        button->onClick().Invoke();
        ASSERT_TRUE(Settle());
    }
};

// Type 6 has the value 9 on the host, but the request names types 1, 4 and 5, so the 9 must not
// turn up: CurDayPublish reads 0. The 2 set for type 4 comes back as CurDayLike.
TEST_F(GameClubCtrl, TheServiceReadsTheHostRecordOut) {
    host().clubValues = {{1, 1700000000}, {4, 2}, {5, 0}, {6, 9}};
    int changes = 0;
    club->onGameClubDataChange.AddListener([&] { ++changes; });
    EXPECT_EQ(Fetch(), true);
    EXPECT_TRUE(club->isFirstDataGetOver);
    EXPECT_EQ(changes, 1);
    // Checks the arguments of each such call; that one took place is already shown by the values
    // read out.
    for (const auto& call : host().calls) {
        if (call.op == "getGameClubData") {
            EXPECT_EQ(call.args, "[1,4,5]") << "types 1, 4 and 5 only";
        }
    }
    EXPECT_EQ(club->GetDataValue<int>(Fennick::GameClubDataType::JoinTime), 1700000000);
    EXPECT_EQ(club->GetDataValue<int>(Fennick::GameClubDataType::CurDayLike), 2);
    EXPECT_EQ(club->GetDataValue<int>(Fennick::GameClubDataType::CurDayPublish), 0) << "never asked";
    // coe is text and is the award's amount: "80" becomes the label X80 and a grant of 80 diamonds
    // in the tests further down.
    EXPECT_EQ(club->GetConfigById(1)->coe, "80");
    EXPECT_EQ(club->GetConfigById(2)->coe, "20");
    // An unknown id answers null, so a caller has to test the result.
    EXPECT_EQ(club->GetConfigById(3), nullptr);
}

TEST_F(GameClubCtrl, FailuresLeaveNoValues) {
    host().clubValues = {{1, 5}};
    // A good fetch comes first, so that JoinTime holds 5. The 0 expected after a failure then
    // means that the old value was dropped, not that none ever arrived.
    ASSERT_EQ(Fetch(), true);
    // Counted from after that good fetch, so its own event is left out.
    int changes = 0;
    club->onGameClubDataChange.AddListener([&] { ++changes; });
    struct Case {
        const char* name;
        nlohmann::ordered_json answer;
        int logins;  ///< login renewals it causes
        const char* line;
    } cases[] = {
        {"a service error", {{"code", 7}}, 1, "GameClubDataCrypt失败 11111"},
        {"no service", {{"status", 502}, {"raw", "down"}}, 0, "GameClubDataCrypt 失败 0000"},
        {"a repeated type",
         {{"raw", R"({"code":0,"data":{"dataList":[{"dataType":{"type":1},"value":3},)"
                  R"({"dataType":{"type":1},"value":4}]}})"}},
         0,
         "came twice"},
    };
    // Each case scripts one reply, and only the service error renews the login. An unreachable
    // service or a malformed list would not be cured by a new session, and the test expects none.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The host's count runs on through the cases, so each is judged by its difference.
        const int logins = host().Count("login");
        // Without this, a line logged by an earlier case could satisfy the check below.
        engine::Debug::ClearCapture();
        Script(kReadOut, nlohmann::ordered_json::array({c.answer}));
        EXPECT_EQ(Fetch(), false);
        EXPECT_EQ(host().Count("login") - logins, c.logins);
        EXPECT_TRUE(engine::Debug::CaptureContains(c.line));
        EXPECT_EQ(club->GetDataValue<int>(Fennick::GameClubDataType::JoinTime), 0);
    }
    // A failed fetch raises the event too, once for each of the three cases, so listeners learn
    // that the values are gone.
    EXPECT_EQ(changes, 3) << "each attempt that reached the service";

    // A host without a club record: no request, no event.
    host().clubSupported = false;
    // The three cases and the good fetch have already been counted, hence the comparison with a
    // fresh reading. The callback must still answer false, or a caller would wait for ever.
    const int asked = Hits(kReadOut);
    EXPECT_EQ(Fetch(), false);
    EXPECT_EQ(Hits(kReadOut), asked);
    EXPECT_EQ(changes, 3);
}

// Only type 1 has a value, so the join row becomes a claim while the daily row keeps leading to
// the club.
TEST_F(UI_GameClub, AJoinedPlayerClaimsTheJoinAwardAndGoesToTheClubForTheDaily) {
    host().clubValues = {{1, 1700000000}};
    ::UI_GameClub* ui = Open();
    ASSERT_NE(ui, nullptr);
    // Laid over the daily button, the join button and the entry, in that order.
    ASSERT_EQ(host().buttons.size(), 3u);
    EXPECT_EQ(Label(ui->btnJoinGetOrTo), "前往") << "nothing read out yet";
    ASSERT_EQ(Fetch(), true);

    EXPECT_EQ(ui->teJoinAwardNum->text(), "X80");
    EXPECT_EQ(ui->teOneDayAwardNum->text(), "X20");
    EXPECT_EQ(Label(ui->btnJoinGetOrTo), "领取");
    EXPECT_EQ(Look(ui->btnJoinGetOrTo), "btn_yellow") << "the claim look";
    // A visible host button would take the press meant for the claim, so it has to go as soon as
    // the row can be claimed. Index 1 is the join button and index 0 the daily one.
    EXPECT_FALSE(host().buttons[1].visible) << "no host button over a claim";
    EXPECT_EQ(Label(ui->btnOneDayGetOrTo), "前往");
    EXPECT_EQ(Look(ui->btnOneDayGetOrTo), "btn_green") << "the go look";
    EXPECT_TRUE(host().buttons[0].visible) << "the host button leads to the club";
    Shot("UI_GameClub");

    // Presses the game's own button beneath the host's, which must explain what is lacking and
    // grant nothing.
    ui->btnOneDayGetOrTo->onClick().Invoke();
    EXPECT_EQ(TipManager::Shown().back().message, "当前未点赞或评论1个帖子");
    Claim(ui->btnJoinGetOrTo);
    // The list holds award ids, here the id 1 whose amount is "80".
    EXPECT_EQ(Extra().gameClubAwardList, std::vector<int>{1});
    EXPECT_EQ(Label(ui->btnJoinGetOrTo), "已领取");
    EXPECT_FALSE(ui->btnJoinGetOrTo->interactable());
    EXPECT_TRUE(engine::Debug::CaptureContains("ShowDiamondEffect"));
    // The upload is waited for separately from the ledger's answer that Claim waits for.
    EXPECT_TRUE(testsupport::PumpUntil([&] { return Hits("savedata/extra/upload") == 1; }))
        << "saved quietly";

    // The button is disabled by now, so this reaches the handler's check for a claimed award.
    ui->btnJoinGetOrTo->onClick().Invoke();
    EXPECT_EQ(TipManager::Shown().back().message, "已经领取过该奖励");

    UIMgr::Instance()->DisposeUI("UI_GameClub");
    Frames(1);
    EXPECT_TRUE(host().buttons[0].destroyed && host().buttons[1].destroyed && host().buttons[2].destroyed);
}

// Award 1 is listed as claimed, but no join value is set. The label looks at the claim first and
// reads claimed, whereas the press looks at joining first and gives the not-joined message.
TEST_F(UI_GameClub, TheJoinTestComesBeforeTheClaimedTest) {
    Extra().gameClubAwardList = {1};
    ::UI_GameClub* ui = Open();
    ASSERT_EQ(Fetch(), true);
    EXPECT_EQ(Label(ui->btnJoinGetOrTo), "已领取");
    ui->btnJoinGetOrTo->onClick().Invoke();
    EXPECT_EQ(TipManager::Shown().back().message, "当前未加入游戏圈");
}

// A 1 for type 5 is enough to open the daily award, with no value for type 4. Its id 2 goes into a
// list of its own, so the daily reset can empty that one and leave the join award claimed.
TEST_F(UI_GameClub, AfterTheDailyResetOnlyTheDailyRowIsOpenAgain) {
    host().clubValues = {{1, 1700000000}, {5, 1}};
    ::UI_GameClub* ui = Open();
    ASSERT_EQ(Fetch(), true);
    Claim(ui->btnJoinGetOrTo);
    Claim(ui->btnOneDayGetOrTo);
    EXPECT_EQ(Extra().gameClubOneDayAwardList, std::vector<int>{2});
    EXPECT_EQ(Label(ui->btnOneDayGetOrTo), "已领取");

    NetExtraDataMgr::Instance()->ResetDaily();
    // The screen is refreshed by hand after the reset. The club values are still there, so the row
    // goes back to a claim and not to the way to the club.
    ui->Refresh();
    EXPECT_EQ(Label(ui->btnOneDayGetOrTo), "领取");
    EXPECT_TRUE(ui->btnOneDayGetOrTo->interactable());
    EXPECT_EQ(Label(ui->btnJoinGetOrTo), "已领取");
}

TEST_F(UI_GameClub, AFailedGrantLeavesTheClaimsAsTheyWere) {
    host().clubValues = {{1, 1700000000}};
    ::UI_GameClub* ui = Open();
    ASSERT_EQ(Fetch(), true);
    // One scripted refusal, which the next claim request uses up.
    Script("user/updateUserInfoCountry", nlohmann::ordered_json::array({{{"code", 403}}}));
    Claim(ui->btnJoinGetOrTo);
    EXPECT_TRUE(Extra().gameClubAwardList.empty());
    EXPECT_FALSE(ui->btnJoinGetOrTo->interactable()) << "until the next refresh";
    // Refresh works the button out again from the record. The award was never listed, so it can be
    // claimed once more.
    ui->Refresh();
    EXPECT_TRUE(ui->btnJoinGetOrTo->interactable());
}

// Each award's claim with its reply stalled past the time-out, pressed again, the screen closed
// before the answer, then a kill after the settle and a kill after the server's commit: the server
// pays it once and the extra record read back from the store lists it once.
class GameClubClaims : public UI_GameClub {
protected:
    // Direct requests go out with this player's token, so they ask about the same account as the
    // game does.
    std::string DirectAuthorization() const override { return "Game-" + player.token; }
    // Reads the balance from the server's reply and not from the client's copy, which could be
    // ahead or behind. A missing field gives -1, so it cannot pass for an empty purse.
    int Diamonds() {
        nlohmann::ordered_json reply = Direct("GET", ApiService::GetUserInfo);
        EXPECT_EQ(reply["code"], 1) << reply.dump();
        return reply["data"].value("diamond", -1);
    }
    // What a kill takes, and the next start's extra record, read from the store.
    void KillAndStart() {
        // The order matters: process memory goes first, then the manager, and the fresh instance
        // then loads its record. Reloading through the old manager could show claims that were
        // never stored.
        DropProcessMemory();
        NetExtraDataMgr::ResetForTests();
        NetExtraDataMgr::Instance()->OnNetRefresh();
    }
    ::UI_GameClub* OpenRead() {
        ::UI_GameClub* ui = Open();
        EXPECT_EQ(Fetch(), true);
        return ui;
    }
    void Close() {
        UIMgr::Instance()->DisposeUI("UI_GameClub");
        Frames(1);
    }
    using Screen = ::UI_GameClub;
    // Members are held as pointers to members, so the same steps run for both awards on whichever
    // screen and record exist at that moment.
    struct Award {
        const char* name;
        engine::Ref<engine::Button> Screen::*button;
        std::vector<int> NetExtraData::*claims;
        std::vector<int> listed;
        int diamonds;
    };
    static std::vector<Award> Awards() {
        return {{"the join award", &::UI_GameClub::btnJoinGetOrTo, &NetExtraData::gameClubAwardList, {1}, 80},
                {"the day's award",
                 &::UI_GameClub::btnOneDayGetOrTo,
                 &NetExtraData::gameClubOneDayAwardList,
                 {2},
                 20}};
    }
};

TEST_F(GameClubClaims, AStalledClaimPressedAgainAndClosedIsPaidOnceOnBothSides) {
    // Joined, and with one daily action, so both awards can be claimed from the start.
    host().clubValues = {{1, 1700000000}, {5, 1}};
    for (const Award& award : Awards()) {
        SCOPED_TRACE(award.name);
        ::UI_GameClub* ui = OpenRead();
        ASSERT_NE(ui, nullptr);
        // Measured again in each round, as the second award starts from what the first left
        // behind: with the join award paid, the balance is already 80 higher and two requests have
        // been sent.
        const int diamonds = Diamonds();
        const int sent = Hits(ApiService::UpdateUserInfo);
        // Stalls a single reply for 16 seconds. The script holds one entry, so the resend gets the
        // server's ordinary answer.
        Script(ApiService::UpdateUserInfo, nlohmann::ordered_json::array({{{"stallMs", 16000}}}));
        (ui->*award.button)->onClick().Invoke();
        // The second press must come while the first request is on its way, so its arrival at the
        // server is awaited first.
        ASSERT_TRUE(testsupport::PumpUntil([&] { return Hits(ApiService::UpdateUserInfo) == sent + 1; }, 20));
        (ui->*award.button)->onClick().Invoke();
        EXPECT_EQ(::ChangeJournal::All().size(), 1u) << "the second press made no claim";
        EXPECT_FALSE((ui->*award.button)->interactable());
        // From here on the claim must settle without the screen that started it.
        Close();
        HoldReadBack();
        // Read just before the wait, so that earlier read-backs are not taken for the one that
        // follows the settled claim.
        const int readBacks = Hits(ApiService::GetUserInfo);
        ASSERT_TRUE(AwaitSettledChange(readBacks));

        KillAndStart();
        // Read after the restart, so the list comes from the store and not from memory.
        EXPECT_EQ(Extra().*award.claims, award.listed);
        EXPECT_EQ(Diamonds(), diamonds + award.diamonds);
        // Two requests but one payment: the balance above rose by the award once, so the server
        // took the resend as the same claim.
        EXPECT_EQ(Hits(ApiService::UpdateUserInfo), sent + 2) << "the stalled try and its resend";
        ui = OpenRead();
        EXPECT_EQ(Label(ui->*award.button), "已领取");
        (ui->*award.button)->onClick().Invoke();
        ASSERT_TRUE(Settle());
        EXPECT_EQ(Hits(ApiService::UpdateUserInfo), sent + 2) << "claimed: nothing sent again";
        Close();
    }
}

// Covers the gap in which the server has paid and the client does not know it yet. The journal
// must carry the claim over the kill, and the resend must add the list entry without a second
// payment.
TEST_F(GameClubClaims, AClaimKilledAfterTheServerPaidItIsSettledOnceAtTheNextStart) {
    host().clubValues = {{1, 1700000000}, {5, 1}};
    for (const Award& award : Awards()) {
        SCOPED_TRACE(award.name);
        ::UI_GameClub* ui = OpenRead();
        ASSERT_NE(ui, nullptr);
        const int diamonds = Diamonds();
        const int sent = Hits(ApiService::UpdateUserInfo);
        Script(ApiService::UpdateUserInfo, nlohmann::ordered_json::array({{{"stallMs", 8000}}}));
        (ui->*award.button)->onClick().Invoke();
        // Polls the server's own balance. It rises while the reply is still stalled, which marks
        // the moment to kill the game.
        ASSERT_TRUE(testsupport::PumpUntil([&] { return Diamonds() == diamonds + award.diamonds; }));
        Close();
        KillAndStart();
        ASSERT_EQ(::ChangeJournal::Instance()->Open().size(), 1u) << "committed before the request left";
        EXPECT_TRUE((Extra().*award.claims).empty()) << "not listed before the server's answer";

        HoldReadBack();
        const int readBacks = Hits(ApiService::GetUserInfo);
        ::ChangeJournal::Instance()->ResendOpen();
        ASSERT_TRUE(AwaitSettledChange(readBacks));
        // A second restart, so the checks see what the settlement stored and not what it left in
        // memory.
        KillAndStart();
        EXPECT_EQ(Extra().*award.claims, award.listed);
        EXPECT_EQ(Diamonds(), diamonds + award.diamonds);
        EXPECT_EQ(Hits(ApiService::UpdateUserInfo), sent + 2) << "the killed try and its resend";
    }
}

// A day's claim settled after the daily reset was the day before's: the new day's award stays open.
TEST_F(GameClubClaims, ADaysClaimSettledAfterTheDailyResetLeavesTheNewDayOpen) {
    host().clubValues = {{1, 1700000000}, {5, 1}};
    ::UI_GameClub* ui = OpenRead();
    ASSERT_NE(ui, nullptr);
    Script(ApiService::UpdateUserInfo, nlohmann::ordered_json::array({{{"stallMs", 8000}}}));
    ui->btnOneDayGetOrTo->onClick().Invoke();
    ASSERT_TRUE(testsupport::PumpUntil([&] { return Hits(ApiService::UpdateUserInfo) == 1; }, 20));
    Close();
    KillAndStart();
    // Both resets come between the restart and the resend, so yesterday's claim settles into a new
    // day. With the resend first, the entry would be listed and then wiped, and the test would
    // show nothing.
    root->PlayerData->DailyReset();
    NetExtraDataMgr::Instance()->ResetDaily();
    ::ChangeJournal::Instance()->ResendOpen();
    // An empty journal means the claim is settled, so the empty list below is a result and not
    // merely an early look.
    ASSERT_TRUE(testsupport::PumpUntil([] { return ::ChangeJournal::All().empty(); }, 20));
    EXPECT_TRUE(Extra().gameClubOneDayAwardList.empty());
    ui = OpenRead();
    // The host still reports the daily action, so the row offers a claim as soon as the old one is
    // kept out.
    EXPECT_EQ(Label(ui->btnOneDayGetOrTo), "领取");
    EXPECT_TRUE(ui->btnOneDayGetOrTo->interactable());
}

TEST_F(UI_GameClub, AResumeFetchesAgain) {
    Open();
    // Counted after Open, so a request made by the opening itself is left out. The event's false
    // stands for the end of a pause, and the request must go out within the dispatch.
    const int asked = host().Count("getGameClubData");
    Fennick::EventManager::Instance()->DispatchEvent("Custom_OnApplicationPauseEvent", false);
    EXPECT_EQ(host().Count("getGameClubData"), asked + 1);
}

}  // namespace game_club_ctrl_test
