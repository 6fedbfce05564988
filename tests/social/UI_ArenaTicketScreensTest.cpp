// The two ticket pop-ups: the arena's diamond ticket (the device's gains first, then the server's
// grants, nothing charged once none is left, a failed grant paid back) and the weekly boss's video
// ticket counted from the boss screen's record. Pictures of both when SCREENSHOT_DIR is set.
#include <gtest/gtest.h>

#include "ArenaScreenFixture.h"
#include "cards/CardEffectManager.h"
#include "cards/CardManager.h"
#include "data/LocalizationHelper.h"
#include "engine/net/WebRequest.h"
#include "events/passes/UI_Boss.h"
#include "net/GlobalMgr.h"
#include "social/UI_ArenaTicket.h"
#include "social/UI_DiamondTicket.h"

namespace arenascreentest {

// The player's diamonds: credited on the server, then mirrored.
inline void GiveDiamonds(int n) {
    bool done = false;
    GlobalMgr::Instance()->GainDiamond(n, "测试", [&](bool) { done = true; });
    EXPECT_TRUE(testsupport::PumpUntil([&] { return done; }));
    GlobalMgr::Instance()->SyncUserInfo();
    EXPECT_TRUE(testsupport::Settle());
}

class UI_DiamondTicket : public ArenaScreenFixture {
protected:
    void SetUp() override {
        ArenaScreenFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        AdditionData extra;
        extra.type = EffectType::竞技场门票恢复次数增加x;
        extra.coe = {1};
        CardManager::Instance()->addition["25"] = {extra};
        CardEffectManager::Instance()->ResetAll();
    }
    ::UI_DiamondTicket* OpenTicket() {
        UIMgr::TryAsyncOpen<::UI_DiamondTicket>();
        EXPECT_TRUE(testsupport::Settle());
        Frames(2);
        return UIMgr::Instance()->FindUI<::UI_DiamondTicket>();
    }
    static std::string Count(const std::string& n) { return LocalizationHelper::GetWord("今日次数") + n; }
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
    ASSERT_EQ(arena->userBody->totalCount, 2);
    const int ticketsBefore = arena->ticketCount;
    ::UI_DiamondTicket* screen = OpenTicket();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->adCountText->text(), Count("3/3"));
    EXPECT_TRUE(screen->btnDiamond->interactable());
    Shot("UI_DiamondTicket");

    Buy(screen);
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
    EXPECT_EQ(Hits("arena/user/ticketAdd"), 2);
    EXPECT_EQ(arena->userBody->count, 2);
    EXPECT_EQ(arena->ticketCount, ticketsBefore + 3);
    EXPECT_EQ(root->PlayerData->diamond, 50);
    EXPECT_FALSE(screen->btnDiamond->interactable());
    auto* label = screen->btnDiamond->transform()->Find("Text")->gameObject()->GetComponent<engine::Text>();
    EXPECT_EQ(label->text(), LocalizationHelper::GetWord("竞技场门票获取次数次数不足"));

    // None left: a press charges nothing.
    screen->btnDiamond->interactable(true);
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
    const int sent = Hits(ApiService::UpdateUserInfo);
    ASSERT_NO_FATAL_FAILURE(Script(ApiService::UpdateUserInfo, ordered_json::array({{{"stallMs", 16000}}})));
    screen->btnDiamond->onClick().Invoke();
    ASSERT_TRUE(testsupport::PumpUntil([&] { return Hits(ApiService::UpdateUserInfo) == sent + 1; }));
    screen->btnDiamond->onClick().Invoke();
    ASSERT_EQ(::ChangeJournal::All().size(), 1u) << "the second press pays nothing";
    screen->Close(false);
    HoldReadBack();
    ASSERT_TRUE(AwaitSettledChange(Hits(ApiService::GetUserInfo)));

    Restart();
    EXPECT_EQ(root->ArenaData->ResetCDCount, 1);
    EXPECT_EQ(root->ArenaData->TicketGetCount, 1);
    EXPECT_EQ(Direct("GET", ApiService::GetUserInfo)["data"]["diamond"], 150);
    EXPECT_EQ(Hits(ApiService::UpdateUserInfo), sent + 2) << "the stalled try and its resend";
    EXPECT_EQ(Hits("arena/user/ticketAdd"), 0) << "the device's gain comes first";
}

TEST_F(UI_DiamondTicket, EnabledFromFiftyDiamonds) {
    ::UI_Arena* arena = OpenArena();
    ASSERT_NE(arena, nullptr);
    for (auto [diamonds, enabled] : std::vector<std::pair<int, bool>>{{49, false}, {50, true}}) {
        root->PlayerData->diamond = diamonds;
        ::UI_DiamondTicket* screen = OpenTicket();
        ASSERT_NE(screen, nullptr);
        screen->RefreshTicket();
        EXPECT_EQ(screen->btnDiamond->interactable(), enabled) << diamonds;
    }
}

TEST_F(UI_DiamondTicket, AFailedServerGrantPaysTheDiamondsBackAndGrantsNothing) {
    GiveDiamonds(100);
    ::UI_Arena* arena = OpenArena();
    ASSERT_NE(arena, nullptr);
    root->ArenaData->ResetCDCount = 1;  // the device's gain is used up
    const int ticketsBefore = arena->ticketCount;
    ::UI_DiamondTicket* screen = OpenTicket();
    ASSERT_NE(screen, nullptr);
    Script("arena/user/ticketAdd", ordered_json::array({{{"code", 403}, {"message", "no"}}}));
    Buy(screen);
    EXPECT_EQ(root->PlayerData->diamond, 100) << "paid back";
    EXPECT_EQ(arena->userBody->count, 0);
    EXPECT_EQ(arena->ticketCount, ticketsBefore);
    EXPECT_EQ(root->ArenaData->TicketGetCount, 0);
    EXPECT_TRUE(screen->btnDiamond->interactable());
}

TEST_F(UI_DiamondTicket, ALostReplyOfAGrantPaysNothingBackAndTheServerKeepsTheTicket) {
    GiveDiamonds(100);
    ::UI_Arena* arena = OpenArena();
    ASSERT_NE(arena, nullptr);
    root->ArenaData->ResetCDCount = 1;  // the device's gain is used up
    ::UI_DiamondTicket* screen = OpenTicket();
    ASSERT_NE(screen, nullptr);
    engine::WebRequest::SetTimeoutLimit(0.3);  // the game's 15 s, shortened
    Script("arena/user/ticketAdd", ordered_json::array({{{"stallMs", 1500}}}));
    Buy(screen);
    engine::WebRequest::SetTimeoutLimit(0);
    EXPECT_EQ(root->PlayerData->diamond, 50) << "a grant the server may have made is not paid back";
    EXPECT_EQ(Hits("arena/user/ticketAdd"), 1);
    EXPECT_TRUE(screen->btnDiamond->interactable());
    // The server made the grant: its record counts it, and the payment is used.
    ordered_json record =
        Direct("POST", "arena/user/register",
               {{"id", root->ArenaData->arenaUserId}, {"name", ""}, {"avatar", ""}, {"avatarFrame", ""}});
    EXPECT_EQ(record["data"].value("count", -1), 1) << record.dump();
    bool refunded = true;
    bool done = false;
    GlobalMgr::Instance()->GainDiamond(::UI_DiamondTicket::kPrice, ::UI_DiamondTicket::kRefundReason,
                                       [&](bool ok) {
                                           refunded = ok;
                                           done = true;
                                       });
    ASSERT_TRUE(testsupport::PumpUntil([&] { return done; }));
    EXPECT_FALSE(refunded) << "the payment bought the ticket, so no refund stands on it";
}

class UI_ArenaTicket : public ArenaScreenFixture {
protected:
    // The pop-up in world-boss mode over a boss screen holding that ticket record.
    ::UI_ArenaTicket* OpenOverBoss(int avliable, int freeCount, int freeTotal) {
        boss = UIMgr::Instance()->OpenUI<::UI_Boss>();
        EXPECT_NE(boss, nullptr);
        if (!boss) return nullptr;
        AcTicketInfo info;
        info.avliableCount = avliable;
        info.freeCount = freeCount;
        info.freeTotal = freeTotal;
        boss->Ticket = info;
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
    EXPECT_FALSE(popup->BtnAD->interactable());
    auto* label = popup->BtnAD->transform()->Find("Text")->gameObject()->GetComponent<engine::Text>();
    EXPECT_EQ(label->text(), LocalizationHelper::GetWord("竞技场门票获取次数次数不足"));
}

TEST_F(UI_ArenaTicket, AnUnrewardedVideoGrantsNothingAndARewardedOneAddsATicket) {
    ::UI_ArenaTicket* popup = OpenOverBoss(0, 1, 3);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->ArenaTicket->activeSelf());
    EXPECT_TRUE(popup->ActivityTicket->activeSelf());
    EXPECT_EQ(popup->adCountText->text(), LocalizationHelper::GetWord("今日次数") + "2/3");
    EXPECT_TRUE(popup->BtnAD->interactable());
    Shot("UI_ArenaTicket");

    popup->BtnAD->interactable(false);
    popup->Finish(false);
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_TRUE(popup->BtnAD->interactable());
    EXPECT_EQ(Hits("activity/getActivityTicket_v2"), 0);
    EXPECT_EQ(boss->Ticket->avliableCount, 0);

    Script("activity/getActivityTicket_v2", ordered_json::array({{{"code", 1}, {"data", nullptr}}}));
    popup->Finish(true);
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(boss->Ticket->avliableCount, 1);
    EXPECT_EQ(boss->Ticket->freeCount, 2);
    EXPECT_EQ(boss->tvTicket->text(), "1");
}

}  // namespace arenascreentest
