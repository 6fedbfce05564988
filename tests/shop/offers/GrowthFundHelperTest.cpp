// The growth fund against a devserver: its unlock level by rule, the tab and dot before and after
// the first fetch, the pop-up once per display window, the page's tiers (sorted, current, go and
// claim states) and claims that the server pays once, with nothing granted here.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/LocalizationHelper.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PrefabLoader.h"
#include "engine/ui/UiRoot.h"
#include "shop/UI_GrowthFund.h"
#include "shop/UI_GrowthFund_Item.h"
#include "shop/UI_GrowthFund_Pop.h"
#include "shop/offers/OfferFixture.h"
#include "support/Screenshot.h"

namespace offertest {
namespace {

constexpr const char* kFund = "growth_fund";

// The fixture has the same name as the helper, so the helper needs the leading :: in here. Tests
// that must see the state before any fetch take Instance() directly and avoid Fetched().
class GrowthFundHelper : public OfferTest {
protected:
    ::GrowthFundHelper* Fetched() {
        ::GrowthFundHelper* h = ::GrowthFundHelper::Instance();
        // Asks for the fund itself instead of waiting for the helper's tick, and returns once the
        // answer is in, so info can be read by the caller.
        h->QueryGrowthFundInfo();
        EXPECT_TRUE(testsupport::Settle());
        EXPECT_TRUE(h->querriedInfo());
        return h;
    }
    ::UI_GrowthFund_Pop* Pop() {
        ::UI_GrowthFund_Pop* pop = UIMgr::Instance()->FindUI<::UI_GrowthFund_Pop>();
        // A closed pop-up can still be found by the manager, so one that is inactive counts as
        // none. Tests can then compare with nullptr for "not showing".
        return pop && pop->gameObject()->activeSelf() ? pop : nullptr;
    }
    ::UI_GrowthFund* Page() {
        // The page is built straight from its prefab under the test canvas, without UIMgr, and a
        // test can fill it by calling UpdateUI with data of its own.
        engine::GameObject* go =
            engine::PrefabLoader::Instantiate("Prefabs/UI/UI_GrowthFund", ui.canvas->transform());
        return go ? go->GetComponent<::UI_GrowthFund>() : nullptr;
    }
    // The condition is a war level held as text, as in the server's reply, while the index is a
    // number. The sorting goes by the index.
    static GrowthFundConfigBody Tier(int idx, const std::string& condition, int amount) {
        GrowthFundConfigBody c;
        c.gainIdx = idx;
        c.gainCondition = condition;
        c.rewards.push_back({"Diamond", amount, ""});
        return c;
    }
};

TEST_F(GrowthFundHelper, TheUnlockLevelIsStrictlyPassed) {
    // The level must exceed the threshold, not just reach it. The newer rule has 6, so 6 stays
    // locked and 7 opens; the older rule has 1, so 2 is the first level that opens. isLower1410
    // picks the rule.
    const struct {
        bool older;
        int level;
        bool unlocked;
    } cases[] = {
        {false, 6, false}, {false, 7, true}, {true, 1, false}, {true, 2, true}};  // older: unlockParam "1"
    for (const auto& c : cases) {
        record().isLower1410 = c.older;
        root->WarData->curWarLevel = c.level;
        EXPECT_EQ(::GrowthFundHelper::getFitUnlock(), c.unlocked) << c.older << " " << c.level;
    }
}

TEST_F(GrowthFundHelper, BeforeTheFirstFetchThereIsNoTabAndNoDot) {
    // Level and flag are both set in favour of the tab and the dot, so only the fetch that has not
    // happened can explain why they are off.
    root->WarData->curWarLevel = 9;
    root->WarData->showGrowRed = true;
    ::GrowthFundHelper* h = ::GrowthFundHelper::Instance();
    EXPECT_FALSE(h->getEnteranceOpen());
    EXPECT_FALSE(h->ShowRedPoint());
    EXPECT_FLOAT_EQ(h->GetAllFund(), 0);
    EXPECT_TRUE(h->needsQuery());
    Frames(1);  // the tick sends the fetch
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_TRUE(h->querriedInfo());
    EXPECT_FLOAT_EQ(h->GetAllFund(), 2800);
}

TEST_F(GrowthFundHelper, ThePopUpOpensOncePerWindowAndItsGoButtonWaits) {
    root->WarData->curWarLevel = 7;
    ::GrowthFundHelper* h = Fetched();
    // Passing true runs the check now, without waiting for the helper's own periodic one.
    h->CheckPopGrowthFund(true);
    ::UI_GrowthFund_Pop* pop = Pop();
    ASSERT_NE(pop, nullptr);
    EXPECT_GE(root->PurchaseData->getGiftResetDisplayTime(h->config()->name), 0) << "the window started";
    Frames(1);
    EXPECT_FALSE(pop->go_btn->gameObject()->activeSelf());
    pop->close_btn->onClick().Invoke();
    Frames(1);
    EXPECT_NE(Pop(), nullptr) << "close is ignored before the go button";
    // The go button has to appear between these two waits: still hidden after about 1.0 second,
    // shown by about 1.6. Until then the close button does nothing, as the press above showed.
    Seconds(1.0);
    EXPECT_FALSE(pop->go_btn->gameObject()->activeSelf());
    Seconds(0.6);
    EXPECT_TRUE(pop->go_btn->gameObject()->activeSelf());
    EXPECT_TRUE(pop->enable_btn);
    EXPECT_EQ(pop->title_text->text(), LocalizationHelper::GetWord("基金收益提示", 2800.0f));
    h->CheckPopGrowthFund(true);  // restShowTime follows the record now
    Frames(1);
    EXPECT_NE(pop->resttime_text->text(), "");
    testsupport::Shot(*runtime, "UI_GrowthFund_Pop");
    pop->close_btn->onClick().Invoke();
    Frames(1);
    EXPECT_EQ(Pop(), nullptr);

    h->CheckPopGrowthFund(true);
    // Six seconds let the helper's own checks run as well, so neither a forced nor an unforced one
    // may bring the pop-up back. The tab stays open, because the window is still running.
    Seconds(6);  // unforced checks too
    EXPECT_EQ(Pop(), nullptr) << "a started window never reopens it";
    EXPECT_TRUE(h->getEnteranceOpen());
}

TEST_F(GrowthFundHelper, TheTabFollowsTheWindowWhileUnbought) {
    root->WarData->curWarLevel = 6;
    ::GrowthFundHelper* h = Fetched();
    h->CheckPopGrowthFund(true);
    EXPECT_EQ(Pop(), nullptr) << "locked at the threshold";
    EXPECT_FALSE(h->getEnteranceOpen());
    root->WarData->curWarLevel = 7;
    root->WarData->showGrowRed = true;
    // This check starts the display window, and an unbought fund has its tab only while that
    // window runs. Raising the level alone is not what the test relies on.
    h->CheckPopGrowthFund(true);
    EXPECT_TRUE(h->getEnteranceOpen());
    EXPECT_TRUE(h->ShowRedPoint()) << "unbought: the campaign's flag";
    root->WarData->showGrowRed = false;
    EXPECT_FALSE(h->ShowRedPoint());
}

TEST_F(GrowthFundHelper, TheRowsAreSortedAndShowClaimGoAndClaimedStates) {
    root->WarData->curWarLevel = 6;
    ::UI_GrowthFund* page = Page();
    ASSERT_NE(page, nullptr);
    Frames(1);
    EXPECT_FALSE(page->buy_btn->gameObject()->activeSelf()) << "hidden until the first fill";
    // The tiers are out of order on purpose, with tier 3 already claimed and the fund unbought, so
    // a single fill covers sorting, the claimed mask and the disabled claim button.
    GrowthFundInfoBody info;
    info.configs = {Tier(8, "8", 400), Tier(5, "5", 300), Tier(6, "6", 500), Tier(3, "3", 200)};
    info.gainState = {3};
    info.buyState = 0;
    page->UpdateUI(info);
    std::vector<int> order;
    for (int i = 0; i < page->content->childCount(); ++i) {
        auto* row = page->content->GetChild(i)->gameObject()->GetComponent<UI_GrowthFund_Item>();
        // Children without the row component, and inactive ones, are skipped, so the order holds
        // just the rows a player would see, from first to last.
        if (row && row->gameObject()->activeSelf()) order.push_back(row->gainIdx);
    }
    EXPECT_EQ(order, (std::vector<int>{3, 5, 6, 8})) << "by gainIdx, whatever the server's order";
    EXPECT_TRUE(page->buy_btn->gameObject()->activeSelf());
    EXPECT_FALSE(page->bought);

    UI_GrowthFund_Item* claimed = page->GetItem(3);
    UI_GrowthFund_Item* five = page->GetItem(5);
    UI_GrowthFund_Item* current = page->GetItem(6);
    // Fatal, because all three rows are dereferenced from here on.
    ASSERT_TRUE(claimed && five && current);
    EXPECT_TRUE(claimed->gain_mask->activeSelf());
    EXPECT_FALSE(claimed->gain_btn->gameObject()->activeSelf());
    EXPECT_EQ(five->count_text->text(), "300");
    EXPECT_EQ(five->condition_text->text(), LocalizationHelper::GetWord("成长基金领取条件", "5"));
    EXPECT_TRUE(five->gain_btn->gameObject()->activeSelf());
    EXPECT_FALSE(five->gain_btn->interactable()) << "unbought";
    // The current tier is the one whose condition equals the war level: 6 here, and 5 once the
    // level is lowered further down.
    EXPECT_TRUE(current->current_mark->activeSelf());
    EXPECT_TRUE(current->gain_btn->gameObject()->activeSelf()) << "unbought: the claim button, disabled";
    EXPECT_FALSE(current->goto_btn->gameObject()->activeSelf());

    info.buyState = 1;
    page->UpdateUI(info);
    EXPECT_TRUE(page->bought);
    EXPECT_FALSE(page->buy_btn->gameObject()->activeSelf());
    EXPECT_FALSE(page->resttime_tip->gameObject()->activeSelf());
    // Without the buy button the background is 100 taller. It is compared with the height the page
    // stored itself, so the prefab may change without breaking this.
    EXPECT_FLOAT_EQ(page->bg->sizeDelta().y, page->sizeDelta_y + 100);
    EXPECT_EQ(page->GetItem(5), five) << "rows are reused";
    EXPECT_TRUE(five->gain_btn->interactable()) << "condition 5 at war level 6";
    EXPECT_TRUE(five->gainRedPoint->activeSelf());
    EXPECT_FALSE(current->gain_btn->gameObject()->activeSelf());
    EXPECT_TRUE(current->goto_btn->gameObject()->activeSelf()) << "the current tier, bought: go";

    // A tier's condition must be passed, just like the unlock level. At war level 6 tier 5 could
    // be claimed; at 5 it turns into the current tier and offers the go button instead.
    root->WarData->curWarLevel = 5;
    page->UpdateUI(info);
    EXPECT_FALSE(five->gain_btn->interactable()) << "condition 5 at war level 5";
    EXPECT_TRUE(five->current_mark->activeSelf());
    EXPECT_TRUE(five->goto_btn->gameObject()->activeSelf());
    testsupport::Shot(*runtime, "UI_GrowthFund");
}

TEST_F(GrowthFundHelper, ClaimsAreRefusedUntilBoughtAndThenPaidOnceByTheServer) {
    root->WarData->curWarLevel = 7;
    ::GrowthFundHelper* h = Fetched();
    EXPECT_EQ(h->info->buyState, 0);
    // Sent past the page, whose button would be disabled, so that the refusal and its message are
    // tested on the claim itself.
    h->GainReward(3);
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_TRUE(Toasted(LocalizationHelper::GetWord("成长基金领取失败1")));
    EXPECT_EQ(LedgerDiamonds(), 0);

    Buy(kFund);
    // buyState comes from the last fetch, so the helper has to ask again before it knows about the
    // purchase.
    h->QueryGrowthFundInfo();
    ASSERT_TRUE(testsupport::Settle());
    ASSERT_EQ(h->info->buyState, 1);
    EXPECT_TRUE(h->getEnteranceOpen());
    EXPECT_TRUE(h->ShowRedPoint()) << "tiers 3 and 5 are claimable at war level 7";
    // Read after the purchase, so that whatever the order itself booked stays out of the sums for
    // the claim.
    const long long before = LedgerDiamonds();
    h->GainReward(3);
    ASSERT_TRUE(testsupport::Settle());
    Frames(1);  // the fetch that follows
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(LedgerDiamonds(), before + 200);
    EXPECT_EQ(record().diamond, before + 200) << "read back from the server, never granted here";
    EXPECT_EQ(h->info->gainState, std::vector<int>{3});
    // The same tier again: this refusal has a message of its own, different from the unbought one,
    // and neither the ledger nor the local count may move.
    h->GainReward(3);
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_TRUE(Toasted(LocalizationHelper::GetWord("成长基金领取失败2")));
    EXPECT_EQ(LedgerDiamonds(), before + 200);
    EXPECT_EQ(record().diamond, before + 200);
}

}  // namespace
}  // namespace offertest
