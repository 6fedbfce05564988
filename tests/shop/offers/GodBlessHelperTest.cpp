// The blessing pack on the manual clock against a devserver: the reward table's two halves, the
// offer's trigger and display window, the purchase through the order flow, claims paid once by
// the server with only the local kinds granted here, and the screen's rows.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/LocalizationHelper.h"
#include "engine/base/DateTime.h"
#include "net/ChangeJournal.h"
#include "net/NetTime.h"
#include "shop/UI_GodBless.h"
#include "shop/offers/OfferFixture.h"
#include "support/Screenshot.h"

namespace offertest {
namespace {

using nlohmann::ordered_json;
using E = E_GodBlessState;
using Show = ::GodBlessHelper::ShowState;

constexpr const char* kPack = "tindels.godbless";

class GodBlessHelper : public OfferTest {
protected:
    // A skip or a fatal failure in the base SetUp only returns from that function, so it has to be
    // checked here before root is touched.
    void SetUp() override {
        OfferTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        NetTime::SetNowForTests(start);
        root->WarData->curWarLevel = 6;  // past 5: unlocked under the newer rule
    }
    void TearDown() override {
        // The pinned time is static state that outlives the fixture object, so it is cleared here
        // for the tests that follow.
        NetTime::SetNowForTests(std::nullopt);
        OfferTest::TearDown();
    }
    ::GodBlessHelper* Helper() {
        ::GodBlessHelper* h = ::GodBlessHelper::Instance();
        // Settling before the return means the caller finds the reward load that comes with the
        // helper already answered; the first test reads the table straight away.
        EXPECT_TRUE(testsupport::Settle());
        return h;
    }
    // Offsets count from start, not from the previous call: At(60) followed by At(100) stands at
    // 100 seconds. Seconds() runs frames but leaves this clock where it is, which is why the
    // remaining times below can be compared exactly.
    void At(double seconds) { NetTime::SetNowForTests(start.AddSeconds(seconds)); }
    Show ShowStateNow() { return static_cast<Show>(record().godBlessShowState); }
    // Opens the screen and waits for its rows.
    ::UI_GodBless* Open() {
        Helper()->OpenGodBless();
        // The screen need not exist when OpenGodBless returns, so this pumps until it can be
        // found, then settles and runs a frame so that its rows are filled before a test reads
        // them.
        EXPECT_TRUE(
            testsupport::PumpUntil([] { return UIMgr::Instance()->FindUI<::UI_GodBless>() != nullptr; }));
        EXPECT_TRUE(testsupport::Settle());
        Frames(1);
        return UIMgr::Instance()->FindUI<::UI_GodBless>();
    }
    // Counts direct children by their own active flag, so the result does not depend on whether
    // the row itself is visible.
    static int ActiveCells(Item_EmailReward* row) {
        int n = 0;
        for (int i = 0; i < row->transform()->childCount(); ++i)
            if (row->transform()->GetChild(i)->gameObject()->activeSelf()) ++n;
        return n;
    }

    engine::DateTime start = engine::DateTime(2026, 3, 2, 12, 0, 0);
};

TEST_F(GodBlessHelper, TheTableHalvesGiveTheDayCountAndTheFinalReward) {
    // Builds a reward reply with one diamond row per index, worth ten times the index. An index
    // may be repeated to give two rows for the same day.
    auto rows = [](std::initializer_list<int> indices) {
        ordered_json list = ordered_json::array();
        for (int idx : indices)
            list.push_back({{"idx", idx}, {"rewardType", "Diamond"}, {"amount", idx * 10}, {"param", ""}});
        return ordered_json{{"rewards", list}};
    };
    ::GodBlessHelper* h = Helper();
    EXPECT_TRUE(h->queriedRewards());
    EXPECT_EQ(h->GetDayRewardsCount(), 3) << "the server's table: days 1-3 and the final 4";
    EXPECT_EQ(h->max_reward_idx, 4);
    ASSERT_EQ(h->GetBuyRewards().size(), 1u) << "the pack's own 300 diamonds, from the pack list";
    EXPECT_EQ(h->GetBuyRewards()[0].type, GameRewardType::Diamond);
    EXPECT_EQ(h->GetBuyRewards()[0].amount, 300);

    // The highest index is the final reward and the distinct lower ones are the days. The map
    // holds one entry more than there are distinct indices: {1,2,3,4} gives 3 days, final 4 and 5
    // entries, while {2,1,2} gives 1 day, final 2 and 3 entries.
    const struct {
        ordered_json table;
        int dayCount, finalIdx;
        size_t entries;
    } cases[] = {
        {rows({1, 2, 3, 4}), 3, 4, 5},
        {rows({7}), 0, 7, 2},
        {rows({2, 1, 2}), 1, 2, 3},  // two rows at 2 land in one list
    };
    for (const auto& c : cases) {
        // Each round replaces the server's table and loads again on the same helper, so rows left
        // over from the previous round would show up in the counts.
        Script("godbless/getRewardConfig", ordered_json::array({{{"code", 1}, {"data", c.table}}}));
        h->QueryBlessRweards(nullptr);
        ASSERT_TRUE(testsupport::Settle());
        EXPECT_TRUE(h->queriedRewards()) << c.table.dump();
        EXPECT_EQ(h->GetDayRewardsCount(), c.dayCount) << c.table.dump();
        EXPECT_EQ(h->max_reward_idx, c.finalIdx) << c.table.dump();
        EXPECT_EQ(h->rewards_map.size(), c.entries) << c.table.dump();
        EXPECT_EQ(h->GetLastRewards(), h->GetRewards(c.finalIdx));
    }
    // Still the last case's table, {2,1,2}: both rows for index 2 are kept. An index without rows
    // gives an empty list.
    EXPECT_EQ(h->GetRewards(2).size(), 2u);
    EXPECT_TRUE(h->GetRewards(99).empty());

    // Only the day table is made to fail. The two halves have their own flags, so the pack's half
    // still arrives while queriedRewards(), which needs both, cannot become true.
    Script("godbless/getRewardConfig", ordered_json::array({{{"code", 500}, {"message", "down"}}}));
    h->QueryBlessRweards(nullptr);
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_TRUE(h->queridBuyReward);
    EXPECT_FALSE(h->queriedDayRewards) << "a failed half stays missing";
    EXPECT_GE(Logged("神的祝福:拉取奖励数据失败,code = 500"), 1);
    EXPECT_TRUE(Toasted("神的祝福:拉取奖励数据失败,code = 500) "));
}

TEST_F(GodBlessHelper, AnOpenWhileTheTableLoadsWaitsAndASecondOpenReplacesTheCallback) {
    ::GodBlessHelper* h = Helper();
    int first = 0, second = 0;
    h->QueryBlessRweards([&] { ++first; });
    h->QueryBlessRweards([&] { ++second; });
    // The helper had already loaded once, so a false here shows that starting a new load clears
    // the earlier result at once.
    EXPECT_FALSE(h->queriedRewards());
    ASSERT_TRUE(testsupport::Settle());
    Frames(3);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(h->GetDayRewardsCount(), 3) << "answers of the replaced load are not counted twice";
    // Day 1 has two rewards in the server's table. If the answers of both loads were appended,
    // there would be four.
    EXPECT_EQ(h->GetRewards(1).size(), 2u);
}

TEST_F(GodBlessHelper, WithoutAMatchingGiftBagTheBuyRowIsEmptyButShown) {
    // The pack's rewards are looked up by bagId, so a list holding only another product leaves
    // nothing to draw in the buy row.
    GiftBag other;
    other.bagId = "tindels.card.month";
    ::Purchaser::SetGiftBagsForTests({other});  // a cached pack list without the blessing pack
    ::UI_GodBless* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->buyRow->activeSelf());
    EXPECT_EQ(ActiveCells(screen->buyRewards.get()), 0);
}

TEST_F(GodBlessHelper, TheOfferTriggersRunsItsWindowAndComesBackAfterItsPause) {
    // Row must be taken by reference, since the edits have to reach the configuration the helper
    // reads. With these values the offer shows from 0 to 100 seconds, pauses for 50, and returns
    // after 150.
    ProductConfig& row = Row(::GodBlessHelper::kProductName);
    row.displayTime = 100;
    row.attachPTime = 50;
    // Undoes the fixture's level of 6 before the helper exists; otherwise the offer would be
    // unlocked from its first tick.
    root->WarData->curWarLevel = 5;
    ::GodBlessHelper* h = Helper();
    Seconds(1.1);
    EXPECT_EQ(ShowStateNow(), Show::Unshow) << "war level 5 is not far enough";
    EXPECT_FALSE(h->needShowEntrance());
    root->WarData->curWarLevel = 6;
    Seconds(1.1);
    EXPECT_EQ(ShowStateNow(), Show::Showing);
    EXPECT_FLOAT_EQ(h->getRestShowTime(), 100);
    EXPECT_TRUE(h->needShowEntrance());
    EXPECT_TRUE(h->GetEntranceRedPointState()) << "never opened, unbought";
    // The clock jumps first and frames run afterwards, because the state only changes when the
    // helper ticks. Reading it right after At() would give the old state.
    At(60);
    Seconds(1.1);
    EXPECT_FLOAT_EQ(h->getRestShowTime(), 40);
    At(100);
    Seconds(1.1);
    EXPECT_EQ(ShowStateNow(), Show::UnderCD);
    EXPECT_FALSE(h->needShowEntrance()) << "the window ran out while unbought";
    // The record keeps the moment the pause began, not the one when it ends. The return is worked
    // out from it: 100 plus 50, so 149 is still paused and 151 is showing again.
    EXPECT_EQ(engine::DateTime::FromBinary(record().godBlessCDTime), start.AddSeconds(100));
    At(149);
    Seconds(1.1);
    EXPECT_EQ(ShowStateNow(), Show::UnderCD);
    At(151);
    Seconds(1.1);
    EXPECT_EQ(ShowStateNow(), Show::Showing) << "back after attachPTime";
    EXPECT_TRUE(h->needShowEntrance());
}

TEST_F(GodBlessHelper, ANegativePauseNeverBringsItBackAndNoCountdownEndsAtOnce) {
    ProductConfig& row = Row(::GodBlessHelper::kProductName);
    row.attachPTime = -1;
    row.displayTime = -1;
    ::GodBlessHelper* h = Helper();
    Seconds(1.1);
    EXPECT_EQ(ShowStateNow(), Show::UnderCD) << "a window of -1 ends on its first tick";
    EXPECT_FLOAT_EQ(h->getRestShowTime(), -1);
    EXPECT_FALSE(h->needShowEntrance());
    // Ten days is far beyond a normal pause, so an offer still in UnderCD here is held by the
    // negative attachPTime and not by a long wait.
    At(10 * 86400);
    Seconds(3);
    EXPECT_EQ(ShowStateNow(), Show::UnderCD);
    EXPECT_FALSE(h->needShowEntrance());
}

TEST_F(GodBlessHelper, BuyingThroughTheOrderFlowStartsTheRunAndADayClaimPaysOnce) {
    ::GodBlessHelper* h = Helper();
    Seconds(1.1);
    ASSERT_EQ(h->GetGodBlessState(), E::Unbought);
    Buy(kPack);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return h->GetGodBlessState() == E::Activiting; }));
    // The 300 diamonds come with the purchase itself. They are the base for the later sums: one
    // day's claim adds 50 and makes 350.
    EXPECT_EQ(LedgerDiamonds(), 300);
    EXPECT_TRUE(h->GetGainRedPointState());
    At(2 * 86400);
    Seconds(1.1);
    EXPECT_TRUE(h->needShowEntrance()) << "bought: the window no longer matters";

    ::UI_GodBless* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(PlayerDataEx::GetRedPointMaskValue(record(), RP_MASK::GOD_BLESS));
    EXPECT_FALSE(screen->buyRow->activeSelf());
    EXPECT_TRUE(screen->dayRow->activeSelf());
    // Two days have passed and the count is still 0 of 3: it follows the claims made, not the days
    // gone by.
    EXPECT_EQ(screen->dayCount_txt->text(), "0/3");
    EXPECT_EQ(screen->lastCount_txt->text(), "0/3");
    EXPECT_TRUE(screen->gain_btn->gameObject()->activeSelf());
    // One button serves both kinds of claim, and finalGain tells which one a press sends. Here it
    // is the day's.
    EXPECT_FALSE(screen->finalGain);

    // Iron is checked as a difference from this value, which therefore has to be read before the
    // claim is sent.
    const int iron = record().budget;
    screen->gain_btn->onClick().Invoke();
    ASSERT_TRUE(testsupport::PumpUntil([&] { return screen->rewardPanel->activeSelf(); }));
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(LedgerDiamonds(), 350) << "the server booked the day's diamonds";
    EXPECT_EQ(record().budget, iron + 200) << "paid in the reply, not at the panel's close";
    screen->confirm_btn->onClick().Invoke();
    // Settled twice on purpose: the frames in between can send further requests, and their answers
    // must be in before the record and the ledger are compared.
    ASSERT_TRUE(testsupport::Settle());
    Frames(2);
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(record().budget, iron + 200);
    EXPECT_EQ(record().diamond, 350) << "the server's count, read back, never added twice";
    EXPECT_EQ(LedgerDiamonds(), 350);
    EXPECT_FALSE(screen->rewardPanel->activeSelf());
    EXPECT_EQ(h->blessState.signInIdx, 1);
    EXPECT_EQ(screen->dayCount_txt->text(), "1/3");
    EXPECT_FALSE(screen->gain_btn->gameObject()->activeSelf()) << "nothing more today";

    // Called on the helper directly because the button is hidden by now. The refusal has to come
    // from the claim itself, not from the screen.
    h->GainGodBlessReward(false);  // a second claim the same day
    ASSERT_TRUE(testsupport::Settle());
    Frames(2);
    EXPECT_FALSE(screen->rewardPanel->activeSelf()) << "an empty answer shows nothing";
    EXPECT_EQ(record().budget, iron + 200);
    EXPECT_EQ(LedgerDiamonds(), 350);
}

TEST_F(GodBlessHelper, ClosingOverAClaimedRewardStillGrantsItsLocalHalf) {
    ::GodBlessHelper* h = Helper();
    Buy(kPack);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return h->GetGodBlessState() == E::Activiting; }));
    ::UI_GodBless* screen = Open();
    ASSERT_NE(screen, nullptr);
    const int iron = record().budget;
    screen->gain_btn->onClick().Invoke();
    ASSERT_TRUE(testsupport::PumpUntil([&] { return screen->rewardPanel->activeSelf(); }));
    // Closes the screen with the reward panel still up, so confirm is never pressed. The 200 iron
    // must arrive all the same.
    screen->close_btn->onClick().Invoke();
    ASSERT_TRUE(testsupport::Settle());
    Frames(2);
    EXPECT_EQ(record().budget, iron + 200);
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    EXPECT_EQ(LedgerDiamonds(), 350);
}

// The claim's reply stalls past the time-out while the screen closes; the resend under the
// claim's id is answered with the kept reply: the day is paid once on both sides.
TEST_F(GodBlessHelper, ADayClaimWhoseReplyStallsIsPaidOnceWithoutItsScreen) {
    ::GodBlessHelper* h = Helper();
    Buy(kPack);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return h->GetGodBlessState() == E::Activiting; }));
    ::UI_GodBless* screen = Open();
    ASSERT_NE(screen, nullptr);
    const int iron = record().budget;
    // Only one answer is scripted, a stall of 16 seconds, so the resend gets the server's ordinary
    // reply.
    Script("godbless/getreward", ordered_json::array({{{"stallMs", 16000}}}));
    screen->gain_btn->onClick().Invoke();
    // Waits until the claim has reached the server before closing; otherwise the test might close
    // the screen before there is a stalled reply to recover from.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return Hits("godbless/getreward") == 1; }));
    screen->close_btn->onClick().Invoke();
    // The claim stays in the journal until it is answered, so an empty journal marks the end of
    // the resend. The limit of 40 leaves room for the stall and the second try.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return ::ChangeJournal::All().empty(); }, 40));
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(record().budget, iron + 200);
    EXPECT_EQ(LedgerDiamonds(), 350);
    EXPECT_EQ(Hits("godbless/getreward"), 2) << "the stalled try and its resend";
}

TEST_F(GodBlessHelper, TheFinalRowHidesOnceTakenAndTheFrameFollowsTheRows) {
    StoreReady();
    Helper();
    Seconds(1.1);  // the offer's window starts
    ::UI_GodBless* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->buyRow->activeSelf());
    EXPECT_TRUE(screen->buy_btn->gameObject()->activeSelf());
    EXPECT_EQ(screen->price_txt->text(), "¥30.00");
    EXPECT_EQ(screen->addition_txt->text(), LocalizationHelper::GetWord("ShopAddition", "10"));
    EXPECT_TRUE(screen->timeLimit_txt->gameObject()->activeSelf());
    // rfind with position 0 tests for a prefix: the label must open the text, while the remaining
    // time after it is not compared.
    EXPECT_EQ(screen->timeLimit_txt->text().rfind(LocalizationHelper::GetWord("祝福购买时间限制") + ": ", 0),
              0u);
    EXPECT_FALSE(screen->gain_btn->gameObject()->activeSelf()) << "unbought: nothing to claim";
    testsupport::Shot(*runtime, "UI_GodBless");
    // From here the rows are fed by hand instead of by the server, so claim states can be combined
    // without waiting for days to pass.
    const std::vector<RewardConfig> list = {RewardConfig(GameRewardType::Diamond, 10)};
    screen->SetDayReward(list, true, 1);
    // With 255 in both counts the final row hides and is not claimable, so the button stays with
    // the day's claim even though the day was just set claimable.
    screen->SetLastReward(list, 255, 255);
    EXPECT_FALSE(screen->lastRow->activeSelf());
    EXPECT_FALSE(screen->canGianLast);
    EXPECT_FALSE(screen->finalGain);
    screen->SetLastReward(list, 3, 3);
    EXPECT_TRUE(screen->canGianLast);
    EXPECT_TRUE(screen->finalGain) << "both claimable: the final wins";

    // The height follows the number of visible rows and not which rows they are: two give 770 with
    // a spacing of 40, and either single row gives 470 with none.
    const struct {
        bool buy, day, last;
        float spacing, height;
    } cases[] = {{false, true, true, 40, 770}, {false, false, true, 0, 470}, {true, false, false, 0, 470}};
    for (const auto& c : cases) {
        screen->buyRow->SetActive(c.buy);
        screen->dayRow->SetActive(c.day);
        screen->lastRow->SetActive(c.last);
        // The frame is moved to 55 first, so that the 0 expected below proves UpdateFrame puts it
        // back.
        screen->frame->anchoredPosition({0, 55});
        screen->UpdateFrame();
        EXPECT_FLOAT_EQ(screen->frameLayout->spacing(), c.spacing);
        EXPECT_FLOAT_EQ(screen->frame->sizeDelta().y, c.height);
        EXPECT_FLOAT_EQ(screen->frame->anchoredPosition().y, 0);
    }
    EXPECT_GE(Logged("UpdateFrame => 2"), 1);
    EXPECT_GE(Logged("UpdateFrame => 1"), 1);
}

}  // namespace
}  // namespace offertest
