// The two ticket pop-ups: the arena's diamond ticket (the device's gains first, then the server's
// grants, nothing charged once none is left, a failed grant paid back) and the weekly boss's video
// ticket counted from the boss screen's record. Pictures of both when SCREENSHOT_DIR is set.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "ArenaScreenFixture.h"
#include "cards/CardEffectManager.h"
#include "cards/CardManager.h"
#include "data/LocalizationHelper.h"
#include "events/passes/UI_Boss.h"
#include "net/GlobalMgr.h"
#include "social/UI_ArenaTicket.h"
#include "social/UI_DiamondTicket.h"
#include "support/LedgerChange.h"

namespace arenascreentest {

// The player's diamonds: credited on the server, then mirrored.
inline void GiveDiamonds(int n) {
    // done marks the answer whatever its result. The server has to hold the diamonds for a
    // purchase to go through; a test that just looks at the button can set PlayerData's value
    // directly.
    bool done = false;
    testsupport::LedgerChange({{UserInfoType::Diamond, n, UpdateMode::Gain}}, "测试",
                              [&](bool) { done = true; });
    EXPECT_TRUE(testsupport::PumpUntil([&] { return done; }));
    GlobalMgr::Instance()->SyncUserInfo();
    EXPECT_TRUE(testsupport::Settle());
}

// The day's tickets come from two sources: the device's gain, counted in ResetCDCount, and the
// server's grants, counted in userBody->count. The tests choose the source by using up the
// device's gain or leaving it.
class UI_DiamondTicket : public ArenaScreenFixture {
protected:
    void SetUp() override {
        ArenaScreenFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // This effect with coefficient 1 gives the device its one gain a day. Together with the
        // server's totalCount of 2 it makes the "3/3" seen on opening.
        AdditionData extra;
        extra.type = EffectType::竞技场门票恢复次数增加x;
        extra.coe = {1};
        CardManager::Instance()->addition["25"] = {extra};
        // The effects are worked out again after the addition was put in, as otherwise the pop-up
        // would not count it.
        CardEffectManager::Instance()->ResetAll();
    }
    ::UI_DiamondTicket* OpenTicket() {
        UIMgr::TryAsyncOpen<::UI_DiamondTicket>();
        EXPECT_TRUE(testsupport::Settle());
        Frames(2);
        return UIMgr::Instance()->FindUI<::UI_DiamondTicket>();
    }
    // The label is a localized prefix followed by the numbers left and total, such as "2/3".
    static std::string Count(const std::string& n) { return LocalizationHelper::GetWord("今日次数") + n; }
    // The device's gain of the day is used up: the next ticket is the server's.
    void UseUpTheDevicesGain() {
        root->ArenaData->ResetCDCount = 1;
        // Marked dirty so that the used-up gain is saved and still holds after a Restart.
        root->ArenaData->SetDirty();
    }
    // Reads the server's own figure and not the device's mirror. The -1 for a missing field cannot
    // be mistaken for a real balance.
    int ServerDiamonds() { return Direct("GET", ApiService::GetUserInfo)["data"].value("diamond", -1); }
    // The tickets the server granted today, from its own record of the player.
    int ServerGrants() {
        // Registering with an id that already exists works as a login, so this reads the player's
        // record. A missing count gives -1, which keeps it apart from the 0 that the refund test
        // expects.
        ordered_json record =
            Direct("POST", ApiService::ArenaRegister,
                   {{"id", root->ArenaData->arenaUserId}, {"name", ""}, {"avatar", ""}, {"avatarFrame", ""}});
        return record["data"].value("count", -1);
    }
    // Whether the server would pay a ticket back: only while a payment is unused.
    bool RefundStands() {
        // This is a real request for the price with the refund's reason: if the server agreed, it
        // would pay. That is why the tests call it last, after the balance has been checked.
        std::optional<bool> refunded;
        testsupport::LedgerChange({{UserInfoType::Diamond, ::UI_DiamondTicket::kPrice, UpdateMode::Gain}},
                                  ::UI_DiamondTicket::kRefundReason, [&](bool ok) { refunded = ok; });
        EXPECT_TRUE(testsupport::PumpUntil([&] { return refunded.has_value(); }));
        // No answer counts as a standing refund, so a lost reply fails the tests that expect false
        // instead of passing them.
        return refunded.value_or(true);
    }
    // Mirrors the server's balance after the purchase, so the diamond checks that follow see what
    // the server booked and not just what the device assumed.
    static void Buy(::UI_DiamondTicket* screen) {
        screen->btnDiamond->onClick().Invoke();
        EXPECT_TRUE(testsupport::Settle());
        GlobalMgr::Instance()->SyncUserInfo();
        EXPECT_TRUE(testsupport::Settle());
    }
};

TEST_F(UI_DiamondTicket, DeviceGainFirstThenTheServersGrantsThenNothingLeftAndNothingCharged) {
    GiveDiamonds(200);
    ::UI_Arena* arena = OpenArena();
    ASSERT_NE(arena, nullptr);
    ASSERT_TRUE(arena->userBody.has_value());
    // The server's share of the three tickets; the numbers below depend on it.
    ASSERT_EQ(arena->userBody->totalCount, 2);
    const int ticketsBefore = arena->ticketCount;
    ::UI_DiamondTicket* screen = OpenTicket();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->adCountText->text(), Count("3/3"));
    EXPECT_TRUE(screen->btnDiamond->interactable());
    Shot("UI_DiamondTicket");

    Buy(screen);
    // The first purchase takes the device's gain: 200 - 50 = 150 diamonds, one ticket more, "2/3"
    // left, and no grant asked of the server.
    EXPECT_EQ(root->ArenaData->ResetCDCount, 1);
    EXPECT_EQ(root->ArenaData->TicketGetCount, 1);
    EXPECT_EQ(screen->adCountText->text(), Count("2/3"));
    EXPECT_EQ(Hits("arena/user/ticketAdd"), 0) << "the first one is the device's";
    EXPECT_EQ(arena->ticketCount, ticketsBefore + 1);
    EXPECT_EQ(root->PlayerData->diamond, 150);

    Buy(screen);
    EXPECT_EQ(screen->adCountText->text(), Count("1/3"));
    Buy(screen);
    EXPECT_EQ(screen->adCountText->text(), Count("0/3"));
    // The second and third purchases each need a server grant: 150, then 100, then 50 diamonds,
    // and "1/3", then "0/3" left.
    EXPECT_EQ(Hits("arena/user/ticketAdd"), 2);
    EXPECT_EQ(arena->userBody->count, 2);
    EXPECT_EQ(arena->ticketCount, ticketsBefore + 3);
    EXPECT_EQ(root->PlayerData->diamond, 50);
    // The 50 diamonds left would pay for one more, so the button is off because no ticket is left,
    // and its label says so.
    EXPECT_FALSE(screen->btnDiamond->interactable());
    auto* label = screen->btnDiamond->transform()->Find("Text")->gameObject()->GetComponent<engine::Text>();
    EXPECT_EQ(label->text(), LocalizationHelper::GetWord("竞技场门票获取次数次数不足"));

    // None left: a press charges nothing.
    screen->btnDiamond->interactable(true);
    // The button was forced on, so the press reaches the handler, which has to notice by itself
    // that none is left and switch the button off again.
    Buy(screen);
    EXPECT_EQ(root->PlayerData->diamond, 50);
    EXPECT_FALSE(screen->btnDiamond->interactable());
}

// The payment's reply stalls past the time-out, the pop-up is pressed again and closed before the
// answer; after a restart the diamonds are charged once and the device's ticket gained once.
TEST_F(UI_DiamondTicket, AStalledPaymentPressedAgainWithThePopUpClosedIsPaidOnceAcrossARestart) {
    UseStoredRecords();
    GiveDiamonds(200);
    ::UI_Arena* arena = OpenArena();
    ASSERT_NE(arena, nullptr);
    ::UI_DiamondTicket* screen = OpenTicket();
    ASSERT_NE(screen, nullptr);
    // Taken after GiveDiamonds, so the counts below are those of this payment alone.
    const int sent = Hits(ApiService::UpdateUserInfo);
    ASSERT_NO_FATAL_FAILURE(Script(ApiService::UpdateUserInfo, ordered_json::array({{{"stallMs", 16000}}})));
    screen->btnDiamond->onClick().Invoke();
    // The payment has reached the server and its reply is held back, which is the moment at which
    // a second press could pay twice.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return Hits(ApiService::UpdateUserInfo) == sent + 1; }));
    screen->btnDiamond->onClick().Invoke();
    ASSERT_EQ(::ChangeJournal::All().size(), 1u) << "the second press pays nothing";
    screen->Close(false);
    HoldReadBack();
    // The argument is evaluated here, after the pop-up has closed, so it is the number of
    // GetUserInfo hits so far.
    ASSERT_TRUE(AwaitSettledChange(Hits(ApiService::GetUserInfo)));

    Restart();
    EXPECT_EQ(root->ArenaData->ResetCDCount, 1);
    EXPECT_EQ(root->ArenaData->TicketGetCount, 1);
    // 200 - 50; a payment booked twice would leave 100.
    EXPECT_EQ(Direct("GET", ApiService::GetUserInfo)["data"]["diamond"], 150);
    EXPECT_EQ(Hits(ApiService::UpdateUserInfo), sent + 2) << "the stalled try and its resend";
    EXPECT_EQ(Hits("arena/user/ticketAdd"), 0) << "the device's gain comes first";
}

TEST_F(UI_DiamondTicket, EnabledFromFiftyDiamonds) {
    ::UI_Arena* arena = OpenArena();
    ASSERT_NE(arena, nullptr);
    // One diamond below the price of 50 and the price itself.
    for (auto [diamonds, enabled] : std::vector<std::pair<int, bool>>{{49, false}, {50, true}}) {
        root->PlayerData->diamond = diamonds;
        ::UI_DiamondTicket* screen = OpenTicket();
        ASSERT_NE(screen, nullptr);
        // On the second pass the pop-up is already open from the first, so it is told to look at
        // the new balance.
        screen->RefreshTicket();
        EXPECT_EQ(screen->btnDiamond->interactable(), enabled) << diamonds;
    }
}

TEST_F(UI_DiamondTicket, AFailedServerGrantPaysTheDiamondsBackAndGrantsNothing) {
    GiveDiamonds(100);
    ::UI_Arena* arena = OpenArena();
    ASSERT_NE(arena, nullptr);
    // With the device's gain gone, the purchase depends on the server's grant, which the script
    // below refuses.
    root->ArenaData->ResetCDCount = 1;  // the device's gain is used up
    const int ticketsBefore = arena->ticketCount;
    ::UI_DiamondTicket* screen = OpenTicket();
    ASSERT_NE(screen, nullptr);
    Script("arena/user/ticketAdd", ordered_json::array({{{"code", 403}, {"message", "no"}}}));
    Buy(screen);
    // The payment takes 100 to 50 and the refund brings it back. Neither the server's count, the
    // tickets nor the device's own gain may move, and the button is live for another try.
    EXPECT_EQ(root->PlayerData->diamond, 100) << "paid back";
    EXPECT_EQ(arena->userBody->count, 0);
    EXPECT_EQ(arena->ticketCount, ticketsBefore);
    EXPECT_EQ(root->ArenaData->TicketGetCount, 0);
    EXPECT_TRUE(screen->btnDiamond->interactable());
}

// A server ticket's reply stalls past the time-out, the pop-up is pressed again and closed: the
// grant is resent under its id, so one payment buys one ticket on the server and on the screen.
TEST_F(UI_DiamondTicket, AStalledServerTicketPressedAgainWithThePopUpClosedIsGrantedOnce) {
    UseStoredRecords();
    GiveDiamonds(100);
    ::UI_Arena* arena = OpenArena();
    ASSERT_NE(arena, nullptr);
    UseUpTheDevicesGain();
    const int ticketsBefore = arena->ticketCount;
    ::UI_DiamondTicket* screen = OpenTicket();
    ASSERT_NE(screen, nullptr);
    const int sent = Hits(ApiService::UpdateUserInfo);
    // Here the grant stalls and not the payment, which is answered as usual.
    ASSERT_NO_FATAL_FAILURE(Script(ApiService::ArenaTicketAdd, ordered_json::array({{{"stallMs", 16000}}})));
    screen->btnDiamond->onClick().Invoke();
    // The grant is sent once the payment has been settled, so its first hit means that the
    // diamonds are already charged.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return Hits(ApiService::ArenaTicketAdd) == 1; }));
    ASSERT_EQ(::ChangeJournal::All().size(), 1u) << "the grant, committed with the payment's settling";
    // The route tells that the one open entry is the grant, the payment's entry having left the
    // journal.
    EXPECT_EQ(::ChangeJournal::All()[0].route, ApiService::ArenaTicketAdd);
    // Forced on, so that the second press reaches the handler and the open grant has to turn it
    // away.
    screen->btnDiamond->interactable(true);
    screen->btnDiamond->onClick().Invoke();
    EXPECT_EQ(::ChangeJournal::All().size(), 1u) << "the second press pays nothing";
    screen->Close(false);
    // The wait covers the time-out of the stalled try and the answer to its resend, hence its own
    // limit of 40.
    ASSERT_TRUE(testsupport::PumpUntil([] { return ::ChangeJournal::All().empty(); }, 40));
    ASSERT_TRUE(testsupport::Settle());
    // Counted once on the arena screen although the pop-up that started the purchase is closed.
    EXPECT_EQ(arena->userBody->count, 1);
    EXPECT_EQ(arena->ticketCount, ticketsBefore + 1);

    Restart();
    EXPECT_EQ(Hits(ApiService::ArenaTicketAdd), 2) << "the stalled try and its resend";
    EXPECT_EQ(Hits(ApiService::UpdateUserInfo), sent + 1) << "one payment";
    EXPECT_EQ(ServerDiamonds(), 50);
    EXPECT_EQ(ServerGrants(), 1);
    // Still the 1 set by UseUpTheDevicesGain, and TicketGetCount stays 0, because this ticket was
    // the server's and not the device's.
    EXPECT_EQ(root->ArenaData->ResetCDCount, 1);
    EXPECT_EQ(root->ArenaData->TicketGetCount, 0);
    EXPECT_FALSE(RefundStands()) << "the payment bought the ticket";
}

// Killed after the server took the payment, then again after it granted the ticket: each next
// start settles what is open under its id, and one payment buys one ticket.
TEST_F(UI_DiamondTicket, AServerTicketKilledAfterThePaymentAndAfterTheGrantIsGrantedOnce) {
    UseStoredRecords();
    GiveDiamonds(100);
    ::UI_Arena* arena = OpenArena();
    ASSERT_NE(arena, nullptr);
    UseUpTheDevicesGain();
    ::UI_DiamondTicket* screen = OpenTicket();
    ASSERT_NE(screen, nullptr);
    const int sent = Hits(ApiService::UpdateUserInfo);
    // The stall holds back the reply and not the booking: the server's balance drops to 50 while
    // the device is still waiting.
    ASSERT_NO_FATAL_FAILURE(Script(ApiService::UpdateUserInfo, ordered_json::array({{{"stallMs", 8000}}})));
    screen->btnDiamond->onClick().Invoke();
    ASSERT_TRUE(testsupport::PumpUntil([&] { return ServerDiamonds() == 50; }));

    // Stands for the kill. The device has had no answer, so the payment has to be found open in
    // the journal.
    Restart();
    ASSERT_EQ(::ChangeJournal::Instance()->Open().size(), 1u) << "the payment, committed before it left";
    // Scripted before ResendOpen, because settling the resent payment sends the grant straight
    // after it.
    ASSERT_NO_FATAL_FAILURE(Script(ApiService::ArenaTicketAdd, ordered_json::array({{{"stallMs", 8000}}})));
    ::ChangeJournal::Instance()->ResendOpen();
    // The server has granted the ticket but its answer is still held back, which is the second
    // point at which the game is killed.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return ServerGrants() == 1; }));

    Restart();
    const std::vector<PendingChange> open = ::ChangeJournal::Instance()->Open();
    // One open entry again, but of the next stage: the payment is settled and the grant has taken
    // its place.
    ASSERT_EQ(open.size(), 1u) << "the grant, committed with the payment's settling";
    EXPECT_EQ(open[0].route, ApiService::ArenaTicketAdd);
    ::ChangeJournal::Instance()->ResendOpen();
    ASSERT_TRUE(testsupport::PumpUntil([] { return ::ChangeJournal::All().empty(); }));
    ASSERT_TRUE(testsupport::Settle());
    // Each stage was sent twice, yet the balance fell by 50 once and one ticket was granted, since
    // a resend goes out under the id of the first try.
    EXPECT_EQ(Hits(ApiService::UpdateUserInfo), sent + 2) << "the payment and its resend";
    EXPECT_EQ(Hits(ApiService::ArenaTicketAdd), 2) << "the grant and its resend";
    EXPECT_EQ(ServerDiamonds(), 50);
    EXPECT_EQ(ServerGrants(), 1);
    EXPECT_FALSE(RefundStands());
}

// A grant the server refuses pays the diamonds back through the journal: killed after the server
// booked the refund, the next start settles it under its id, so it is paid once.
TEST_F(UI_DiamondTicket, ARefusedServerTicketsRefundKilledAfterTheServerBookedItIsPaidOnce) {
    UseStoredRecords();
    GiveDiamonds(100);
    ::UI_Arena* arena = OpenArena();
    ASSERT_NE(arena, nullptr);
    UseUpTheDevicesGain();
    ::UI_DiamondTicket* screen = OpenTicket();
    ASSERT_NE(screen, nullptr);
    const int sent = Hits(ApiService::UpdateUserInfo);
    ASSERT_NO_FATAL_FAILURE(Script(ApiService::ArenaTicketAdd, ordered_json::array({{{"code", 403}}})));
    // The replies are used in order: the empty object lets the payment be answered normally, and
    // the second entry stalls the refund that follows the refused grant.
    ASSERT_NO_FATAL_FAILURE(Script(ApiService::UpdateUserInfo,
                                   ordered_json::array({ordered_json::object(), {{"stallMs", 8000}}})));
    screen->btnDiamond->onClick().Invoke();
    // The hits are awaited before the balance, because the balance is 100 before the payment too
    // and would pass at once.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return Hits(ApiService::UpdateUserInfo) == sent + 2; }));
    // Back from 50 to 100: the server has booked the refund, and the device does not know it yet.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return ServerDiamonds() == 100; }));

    Restart();
    const std::vector<PendingChange> open = ::ChangeJournal::Instance()->Open();
    ASSERT_EQ(open.size(), 1u) << "the refund, committed with the refusal's settling";
    // Payment and refund share a route, so the reason is what identifies this entry as the refund.
    EXPECT_EQ(open[0].body.value("getType", ""), ::UI_DiamondTicket::kRefundReason);
    ::ChangeJournal::Instance()->ResendOpen();
    ASSERT_TRUE(testsupport::PumpUntil([] { return ::ChangeJournal::All().empty(); }));
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(Hits(ApiService::UpdateUserInfo), sent + 3) << "the payment, the refund and its resend";
    // A refund paid again on its resend would make 150.
    EXPECT_EQ(ServerDiamonds(), 100);
    EXPECT_EQ(ServerGrants(), 0);
    EXPECT_FALSE(RefundStands()) << "the payment was paid back";
}

class UI_ArenaTicket : public ArenaScreenFixture {
protected:
    // The pop-up in world-boss mode over a boss screen holding that ticket record.
    ::UI_ArenaTicket* OpenOverBoss(int avliable, int freeCount, int freeTotal) {
        // The pop-up reads and changes the boss screen's ticket record, so that screen has to be
        // open first.
        boss = UIMgr::Instance()->OpenUI<::UI_Boss>();
        EXPECT_NE(boss, nullptr);
        if (!boss) return nullptr;
        AcTicketInfo info;
        info.avliableCount = avliable;
        info.freeCount = freeCount;
        info.freeTotal = freeTotal;
        // Set after the boss screen opened and before the pop-up shows, so the pop-up starts from
        // these numbers.
        boss->Ticket = info;
        // Show runs in the opening's callback, as it needs the pop-up to exist.
        UIMgr::TryAsyncOpen<::UI_ArenaTicket>("",
                                              [](::UI_ArenaTicket* p) { p->Show(BattleMode::WORLDBOSS); });
        EXPECT_TRUE(testsupport::Settle());
        Frames(2);
        return UIMgr::Instance()->FindUI<::UI_ArenaTicket>();
    }
    ::UI_Boss* boss = nullptr;
};

TEST_F(UI_ArenaTicket, AllFreeTicketsTakenDisablesTheVideoWithTheExhaustedLabel) {
    ::UI_ArenaTicket* popup = OpenOverBoss(1, 3, 3);
    ASSERT_NE(popup, nullptr);
    // All 3 of 3 free tickets are taken. The one ticket still available does not matter to the
    // button.
    EXPECT_FALSE(popup->BtnAD->interactable());
    auto* label = popup->BtnAD->transform()->Find("Text")->gameObject()->GetComponent<engine::Text>();
    EXPECT_EQ(label->text(), LocalizationHelper::GetWord("竞技场门票获取次数次数不足"));
}

TEST_F(UI_ArenaTicket, AnUnrewardedVideoGrantsNothingAndARewardedOneAddsATicket) {
    ::UI_ArenaTicket* popup = OpenOverBoss(0, 1, 3);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->ArenaTicket->activeSelf());
    EXPECT_TRUE(popup->ActivityTicket->activeSelf());
    // Shows what is left and not what was taken: 3 - 1 = 2 of 3.
    EXPECT_EQ(popup->adCountText->text(), LocalizationHelper::GetWord("今日次数") + "2/3");
    EXPECT_TRUE(popup->BtnAD->interactable());
    Shot("UI_ArenaTicket");

    // Switched off by hand, so that finding it on again shows that Finish(false) did it. Finish is
    // called directly and stands for the end of a video.
    popup->BtnAD->interactable(false);
    popup->Finish(false);
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_TRUE(popup->BtnAD->interactable());
    EXPECT_EQ(Hits("activity/getActivityTicket_v2"), 0);
    EXPECT_EQ(boss->Ticket->avliableCount, 0);

    // The answer carries no data, so the new numbers come from the device's own count: 0 + 1
    // available and 1 + 1 free ones taken.
    Script("activity/getActivityTicket_v2", ordered_json::array({{{"code", 1}, {"data", nullptr}}}));
    popup->Finish(true);
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(boss->Ticket->avliableCount, 1);
    EXPECT_EQ(boss->Ticket->freeCount, 2);
    // The label belongs to the boss screen, which has to follow the change made through the
    // pop-up.
    EXPECT_EQ(boss->tvTicket->text(), "1");
}

}  // namespace arenascreentest
