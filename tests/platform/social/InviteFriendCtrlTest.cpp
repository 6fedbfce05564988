// Friend invitations on the WeChat host stand-in: the invitation share and a friend's launch
// from it, the inviter remembered by a new player only and only the first, the relation report
// past the first epoch, the invitee count, and the award screen's twelve rows.
#include "platform/InviteFriendCtrl.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "economy/MainMissionManager.h"
#include "engine/ui/Image.h"
#include "net/ApiService.h"
#include "net/ChangeJournal.h"
#include "platform/MiniGameHostFixture.h"
#include "platform/UI_InviteFriend.h"

namespace invite_friend_ctrl_test {

// Where the invited player's client reports its inviter; the tests count its hits to tell when a
// report was sent.
constexpr const char* kRelation = "side/game/share/relation";

// One client plays both sides. ShareFrom lends it a friend's openId while the card is made, the
// card stays in host().shares under its index, and LaunchFrom starts the game from that index as
// the player again. A test must save ownOpenId before it calls ShareFrom, which writes it back
// into the login.
class InviteFriendCtrl : public minigametest::MiniGameHostTest {
protected:
    std::string HostTag() const override { return "wexin"; }
    void SetUp() override {
        MiniGameHostTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        invite = Fennick::InviteFriendCtrl::Instance();
        root->PlayerData->objectLevel = {1, 0, 0};  // a new player
        // In epoch 1 the report is held back, so a test decides when it goes out by moving to the
        // next epoch.
        root->PlayerData->epoch = 1;
    }
    // Another player, who shares an invitation card; answers the share's index.
    size_t ShareFrom(const std::string& openId) {
        // The card carries the openId that is logged in at the moment of sharing, so the swap has
        // to surround the call.
        sdk->loginInfo->openId = openId;
        invite->InviteFriend();
        sdk->loginInfo->openId = ownOpenId;
        // Relies on the share being recorded by the time InviteFriend returns. The first card gets
        // index 0.
        return host().shares.size() - 1;
    }
    // The game launched from that card reaches the main scene.
    void LaunchFrom(size_t share) {
        // The launch supplies the query, the main-scene entry prepares the controller for it, and
        // the check then hands the query to the listeners. Were the check first, nobody would be
        // listening yet.
        host().LaunchFromShare(share);
        invite->OnEnterMain();
        Fennick::ShareCtrl::Instance()->CheckShareQuery();
    }
    // Gives an empty answer both for a missing key and for a key with no item. HasInviterKey tells
    // them apart: no key means no inviter so far, a key with an item means a report is due, and a
    // key without one means it was delivered.
    std::optional<Fennick::ShareQueryItem> Inviter() {
        auto& dict = root->PlayerData->shareQueryDict;
        auto it = dict.find("InviteFriend");
        return it == dict.end() ? std::nullopt : it->second;
    }
    bool HasInviterKey() { return root->PlayerData->shareQueryDict.contains("InviteFriend"); }
    // Test mode changes three things in the tests below: a returning player counts as new, an
    // entry forgets the old inviter, and the report does not wait for the second epoch.
    void DevTest(bool on) { sdk->remotePublishCfg->devTest = on; }
    // The next epoch, and the answer to the report it may send.
    void NextEpoch() {
        MainMissionManager::Instance()->EnterNewEpoch();
        ASSERT_TRUE(Settle());
    }

    Fennick::InviteFriendCtrl* invite = nullptr;
    std::string ownOpenId;
};

// Adds nothing but a suite name. It hides the controller of the same name in this namespace, so
// the controller is written Fennick::ShareCtrl.
class ShareCtrl : public InviteFriendCtrl {};

class UI_InviteFriend : public InviteFriendCtrl {
protected:
    void SetUp() override {
        InviteFriendCtrl::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        PrepareScreens();
        PullExtraRecord();
    }
    ::UI_InviteFriend* Open(int count) {
        // Sets the count on the controller before the screen opens, so the rows are built from it
        // without asking the server.
        invite->tempRelationUserTotal(count);
        ::UI_InviteFriend* ui = UIMgr::Instance()->OpenUI<::UI_InviteFriend>();
        Frames(1);
        return ui;
    }
    // Rows count from 0 and steps from 1, so row 4 is the step for five friends.
    static engine::GameObject* Row(::UI_InviteFriend* ui, int i) {
        return ui->sv->content()->GetChild(i)->gameObject();
    }
    static std::string Text(engine::GameObject* row, const char* path) {
        return row->transform()->Find(path)->gameObject()->GetComponent<engine::Text>()->text();
    }
    static engine::Button* Button(engine::GameObject* row) {
        return row->transform()->Find("BtnGetOrTo")->gameObject()->GetComponent<engine::Button>();
    }
    NetExtraData& Extra() { return *NetExtraDataMgr::Instance()->GetNetExtraData(); }
};

TEST_F(ShareCtrl, TheInvitationIsAQueryWhoseMemberHoldsTheItemAsText) {
    ownOpenId = sdk->loginInfo->openId;
    const size_t share = ShareFrom("friend_open_1");
    // The query is parsed once and its member is then compared as text, so the order of the item's
    // fields counts as well.
    nlohmann::ordered_json query = nlohmann::ordered_json::parse(host().shares[share]);
    ASSERT_TRUE(query["InviteFriend"].is_string()) << "JSON inside a JSON string";
    EXPECT_EQ(query["InviteFriend"].get<std::string>(),
              R"({"openId":"friend_open_1","type":"InviteFriend","data":null})");

    std::vector<std::string> seen;
    // Added before the check, because that is when the event is raised. The item also stays
    // available through GetShareQueryItem afterwards.
    Fennick::ShareCtrl::Instance()->onShareHandleEvent.AddListener(
        [&](Fennick::ShareQueryItem item) { seen.push_back(item.openId); });
    host().LaunchFromShare(share);
    Fennick::ShareCtrl::Instance()->CheckShareQuery();
    EXPECT_EQ(seen, std::vector<std::string>{"friend_open_1"});
    EXPECT_EQ(Fennick::ShareCtrl::Instance()->GetShareQueryItem("InviteFriend")->openId, "friend_open_1");
}

TEST_F(InviteFriendCtrl, OnlyANewPlayerRemembersAndOnlyTheFirstInviter) {
    ownOpenId = sdk->loginInfo->openId;
    // Both cards are made before any launch, and their different ids show which one was
    // remembered.
    const size_t first = ShareFrom("friend_open_1");
    const size_t second = ShareFrom("friend_open_2");

    // The same card is launched twice. As a returning player nothing is kept, not even the key;
    // with test mode on, the otherwise unchanged player keeps the inviter.
    root->PlayerData->objectLevel = {2, 1};  // a returning player
    LaunchFrom(first);
    EXPECT_FALSE(HasInviterKey());
    DevTest(true);  // counts as new
    LaunchFrom(first);
    EXPECT_EQ(Inviter()->openId, "friend_open_1");
    DevTest(false);

    // New again by level, but the key already exists, so the second card must not replace the
    // first.
    root->PlayerData->objectLevel = {1};
    LaunchFrom(second);
    LaunchFrom(second);  // each entry listens once more; the key test comes first
    EXPECT_EQ(Inviter()->openId, "friend_open_1");
    // Four entries have run by now, and one listener is left on the event. More would handle a
    // single launch several times.
    EXPECT_EQ(Fennick::ShareCtrl::Instance()->onShareHandleEvent.GetListenerCount(), 1u);
}

TEST_F(InviteFriendCtrl, TheRelationIsReportedPastTheFirstEpochAndOnlyATakenReportClearsIt) {
    // Makes the inviter a player the server knows. The token is kept for the end of the test,
    // where the count is asked in this player's name.
    testsupport::DevServerPlayer sharer = Login("sharer_open");
    ownOpenId = sdk->loginInfo->openId;
    LaunchFrom(ShareFrom("sharer_open"));
    ASSERT_TRUE(Inviter());

    invite->CheckReceiveShare();
    // Gives an unwanted request time to show before the zero is checked.
    Frames(2);
    EXPECT_EQ(Hits(kRelation), 0) << "still in the first epoch";

    // On this path code 1 is a refusal, although it is the success code of the user info request.
    // One answer is scripted, so the next epoch's report gets the server's real one.
    Script(kRelation, nlohmann::ordered_json::array({{{"code", 1}}}));
    NextEpoch();
    EXPECT_EQ(root->PlayerData->epoch, 2);
    EXPECT_EQ(Hits(kRelation), 1);
    EXPECT_TRUE(Inviter()) << "a refused report keeps the inviter";
    EXPECT_TRUE(engine::Debug::CaptureContains("插入关联用户失败! invitee_id: "));

    NextEpoch();
    EXPECT_EQ(Hits(kRelation), 2);
    EXPECT_TRUE(HasInviterKey());
    // The item goes once the report is taken, so it is not sent again. The key stays, because it
    // is what keeps a later card from naming another inviter.
    EXPECT_FALSE(Inviter()) << "reported: the key stays with no item";
    NextEpoch();
    EXPECT_EQ(Hits(kRelation), 2) << "never again";

    // The sharer's count.
    sdk->loginInfo->openId = "sharer_open";
    ::Http::token = sharer.token;
    // The client now has the sharer's openId and token. The expected 1 comes from the accepted
    // report; the refused one added nothing.
    std::optional<int> total;
    invite->GetRelationUserTotal([&](int n) { total = n; });
    ASSERT_TRUE(testsupport::PumpUntil([&] { return total.has_value(); }));
    EXPECT_EQ(total, 1);
}

TEST_F(InviteFriendCtrl, TestModeForgetsTheInviterAndSkipsTheEpochWait) {
    ownOpenId = sdk->loginInfo->openId;
    Login("sharer_open");
    // A key without an item is the state after a delivered report, and it would normally block any
    // new inviter.
    root->PlayerData->shareQueryDict["InviteFriend"] = std::nullopt;  // reported long ago
    DevTest(true);
    LaunchFrom(ShareFrom("sharer_open"));
    ASSERT_TRUE(Inviter()) << "the entry emptied the record first";
    // Still epoch 1, so the report that follows is due to test mode and not to an epoch change.
    invite->CheckReceiveShare();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Hits(kRelation), 1);
    EXPECT_FALSE(Inviter());
}

TEST_F(InviteFriendCtrl, TheCountAndItsEvent) {
    int changes = 0;
    invite->onRelationUserTotalChange.AddListener([&] { ++changes; });
    // Three low values are told apart: -2 before the first answer, -1 after a failed request, and
    // 0 for no invitees.
    EXPECT_EQ(invite->tempRelationUserTotal(), -2);
    std::optional<int> total;
    auto ask = [&] {
        // Emptied before each question, so an old total cannot pass for the new answer.
        total.reset();
        invite->GetRelationUserTotal([&](int n) { total = n; });
        testsupport::PumpUntil([&] { return total.has_value(); });
    };
    ask();
    EXPECT_EQ(total, 0);
    ask();
    // The first answer moves the count from -2 to 0 and raises the event; the second finds 0 again
    // and stays silent.
    EXPECT_EQ(changes, 1) << "only on a change";
    Script("side/game/share/amount", nlohmann::ordered_json::array({{{"code", 2}}}));
    ask();
    EXPECT_EQ(total, -1);
    EXPECT_EQ(invite->tempRelationUserTotal(), -1);
    EXPECT_TRUE(engine::Debug::CaptureContains("获取关联用户返回失败! user_id: "));
}

TEST_F(UI_InviteFriend, RowsReadTheCountAgainstEachStep) {
    // The list holds steps, not rows, so 2 marks row 1 as claimed.
    Extra().inviteFriendAwardList = {2};
    ::UI_InviteFriend* ui = Open(5);
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->sv->content()->childCount(), 12);
    const char* amounts[] = {"X100", "X100", "X100", "X100", "X200", "X200",
                             "X200", "X200", "X200", "X500", "X500", "X500"};
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        engine::GameObject* row = Row(ui, i);
        EXPECT_EQ(row->name(), std::to_string(i));
        EXPECT_EQ(Text(row, "TeInviteDesc"), "邀请" + std::to_string(i + 1) + "名好友并解锁石器时代");
        EXPECT_EQ(Text(row, "Prog/TeInviteNum"), "5/" + std::to_string(i + 1));
        EXPECT_EQ(Text(row, "TeAwardNum"), amounts[i]);
        // The claim is looked at before the count. Row 1 is reached as well but reads claimed; row
        // 4 needs 5 and is just reached; row 5 needs 6 and asks for another invitation.
        const char* label = i == 1 ? "已领取" : i < 5 ? "领取" : "去邀请";
        EXPECT_EQ(Text(row, "BtnGetOrTo/TeDesc"), label);
        // Rows not yet reached stay enabled, because pressing them shares an invitation. The
        // claimed row alone is off.
        EXPECT_EQ(Button(row)->interactable(), i != 1);
    }
    auto* bar = Row(ui, 5)->transform()->Find("Prog/Bar")->gameObject()->GetComponent<engine::Image>();
    EXPECT_FLOAT_EQ(bar->fillAmount(), 5.0f / 6.0f);
    Shot("UI_InviteFriend");

    // No Refresh is called here: the setter raises the count's event and the open screen follows
    // it. The bar found before is read again, so the rows must be updated in place.
    invite->tempRelationUserTotal(0);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0) << "refreshed by the count's event";
    invite->tempRelationUserTotal(-1);
    EXPECT_EQ(Text(Row(ui, 0), "Prog/TeInviteNum"), "-1/1") << "a failed count shows as it is";
    // Being below every step, -1 turns even the first row back into an invitation.
    EXPECT_EQ(Text(Row(ui, 0), "BtnGetOrTo/TeDesc"), "去邀请");
}

TEST_F(UI_InviteFriend, AReachedStepIsClaimedOnceAndAnUnreachedOneShares) {
    ::UI_InviteFriend* ui = Open(5);
    ASSERT_NE(ui, nullptr);
    // Row 7 needs eight friends and there are five, so the press shares a card and sends no grant.
    Button(Row(ui, 7))->onClick().Invoke();
    ASSERT_EQ(host().shares.size(), 1u) << "the invitation instead of a grant";
    EXPECT_EQ(Hits("user/updateUserInfoCountry"), 0);

    Button(Row(ui, 4))->onClick().Invoke();
    // Row 4 needs exactly the five that are there. The test waits for the record's list, which
    // fills when the claim settles, and finds step 5 in it.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return !Extra().inviteFriendAwardList.empty(); }));
    EXPECT_EQ(Extra().inviteFriendAwardList, std::vector<int>{5});
    EXPECT_EQ(Text(Row(ui, 4), "BtnGetOrTo/TeDesc"), "已领取");
    EXPECT_TRUE(testsupport::PumpUntil([&] { return Hits("savedata/extra/upload") == 1; }));

    // The handler is called directly because the row's button is off by now. The single request
    // counted below shows that the refusal sends nothing.
    ui->OnItemGerOrToBtnDown(Row(ui, 4));
    EXPECT_EQ(TipManager::Shown().back().message, "已经领取过该奖励!");
    EXPECT_EQ(Hits("user/updateUserInfoCountry"), 1);
}

// A step's claim with its reply stalled past the time-out, pressed again and the screen closed
// before the answer; then a kill after the server's commit: the server pays it once and the
// extra record read back from the store lists it once.
class InviteClaims : public UI_InviteFriend {
protected:
    // Lets the direct balance request ask about the same account as the game.
    std::string DirectAuthorization() const override { return "Game-" + player.token; }
    int Diamonds() {
        nlohmann::ordered_json reply = Direct("GET", ApiService::GetUserInfo);
        EXPECT_EQ(reply["code"], 1) << reply.dump();
        return reply["data"].value("diamond", -1);
    }
    void KillAndStart() {
        // Drops the memory, then the manager, and loads the record into the new instance. What
        // Extra() shows afterwards can therefore only have come from outside the dropped state.
        DropProcessMemory();
        NetExtraDataMgr::ResetForTests();
        NetExtraDataMgr::Instance()->OnNetRefresh();
    }
    void Close() {
        UIMgr::Instance()->DisposeUI("UI_InviteFriend");
        Frames(1);
    }
};

TEST_F(InviteClaims, AStalledStepPressedAgainAndClosedIsPaidOnceOnBothSides) {
    ::UI_InviteFriend* ui = Open(5);
    ASSERT_NE(ui, nullptr);
    const int diamonds = Diamonds();
    // Holds back the first reply for 16 seconds; the resend is not scripted and is answered
    // normally.
    Script(ApiService::UpdateUserInfo, nlohmann::ordered_json::array({{{"stallMs", 16000}}}));
    Button(Row(ui, 4))->onClick().Invoke();
    ASSERT_TRUE(testsupport::PumpUntil([&] { return Hits(ApiService::UpdateUserInfo) == 1; }, 20));
    // Goes past the button to the handler, which must itself notice the open claim. A second entry
    // in the journal would be a second payment in the making.
    ui->OnItemGerOrToBtnDown(Row(ui, 4));
    EXPECT_EQ(::ChangeJournal::All().size(), 1u) << "the second press made no claim";
    EXPECT_FALSE(Button(Row(ui, 4))->interactable());
    // The claim has to be settled by the journal from here on, with no row left to update.
    Close();
    HoldReadBack();
    const int readBacks = Hits(ApiService::GetUserInfo);
    ASSERT_TRUE(AwaitSettledChange(readBacks));

    KillAndStart();
    EXPECT_EQ(Extra().inviteFriendAwardList, std::vector<int>{5});
    // Step 5 pays 200, as its row says. Two requests were sent for it, so a rise of 400 would mean
    // the resend was paid as well.
    EXPECT_EQ(Diamonds(), diamonds + 200);
    EXPECT_EQ(Hits(ApiService::UpdateUserInfo), 2) << "the stalled try and its resend";
    ui = Open(5);
    EXPECT_EQ(Text(Row(ui, 4), "BtnGetOrTo/TeDesc"), "已领取");
}

TEST_F(InviteClaims, AStepKilledAfterTheServerPaidItIsSettledOnceAtTheNextStart) {
    ::UI_InviteFriend* ui = Open(5);
    ASSERT_NE(ui, nullptr);
    const int diamonds = Diamonds();
    Script(ApiService::UpdateUserInfo, nlohmann::ordered_json::array({{{"stallMs", 8000}}}));
    Button(Row(ui, 0))->onClick().Invoke();
    // Step 1 pays 100. The server's balance shows the payment while the reply is still held back,
    // and the game is killed in that gap.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return Diamonds() == diamonds + 100; }));
    Close();
    KillAndStart();
    ASSERT_EQ(::ChangeJournal::Instance()->Open().size(), 1u) << "committed before the request left";
    // Paid on the server but not yet listed here; the open journal entry is what links the two
    // after the restart.
    EXPECT_TRUE(Extra().inviteFriendAwardList.empty());

    HoldReadBack();
    const int readBacks = Hits(ApiService::GetUserInfo);
    ::ChangeJournal::Instance()->ResendOpen();
    ASSERT_TRUE(AwaitSettledChange(readBacks));
    // Restarts once more, so the list must have been stored by the settlement and not just changed
    // in memory.
    KillAndStart();
    EXPECT_EQ(Extra().inviteFriendAwardList, std::vector<int>{1});
    EXPECT_EQ(Diamonds(), diamonds + 100);
    EXPECT_EQ(Hits(ApiService::UpdateUserInfo), 2) << "the killed try and its resend";
}

}  // namespace invite_friend_ctrl_test
