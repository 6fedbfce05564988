// The prop find panel on the draw page against a devserver: the free first find, the ticket and
// diamond spends, badges, dealing and turning, the cached finds across a restart and a refused
// spend; the prop choice's kinds and confirm, and the reward list.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "cards/GiantPropConfig.h"
#include "cards/GiantPropData.h"
#include "cards/GiantPropManager.h"
#include "cards/UI_ChoiceProp.h"
#include "cards/UI_ChoiceProp_Confirm.h"
#include "cards/UI_PropCard.h"
#include "cards/UI_PropCardItem.h"
#include "cards/UI_PropDetail.h"
#include "cards/UI_PropListReward.h"
#include "cards/draws/DrawPageFixture.h"
#include "events/passes/UI_ActivityTips.h"
#include "net/ApiService.h"
#include "shop/UI_DiamondPop.h"

namespace prop_card_test {

// Shared by every test below. It works on the real draw page, so a find goes through the panel's
// own buttons and a paid one through the devserver; the helpers read the panel, the record and the
// server's balance separately.
class PropFind : public drawpage::DrawPageTest {
protected:
    void SetUp() override {
        DrawPageTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        player().epoch = 3;  // props unlock in the third epoch
    }
    GiantPropData& record() { return *root->GiantPropData; }
    ::GiantPropManager& props() { return *::GiantPropManager::Instance(); }
    ::UI_PropCard* OpenPanel() {
        ::UI_Card* page = OpenPage();
        if (!page || !page->limitPropRoot) return nullptr;
        return page->limitPropRoot.get();
    }
    // Only this prop is drawn.
    void DrawOnly(const std::string& id) {
        // The change is made on a copy, which leaves the loaded table as it was. With one row at
        // weight 1 and the rest at 0, all five cards of an ordinary find are that prop.
        auto only = std::make_shared<GiantPropConfig>(*props().giantPropConfig);
        for (GiantPropItem& row : only->itemList) row.weight = row.id == id ? 1 : 0;
        props().giantPropConfig = only;
    }
    // Tickets and diamonds on the server and in the local mirror.
    void Fund(int tickets, int diamonds) {
        // An amount of 0 leaves the server's value alone while the mirror is still set to 0, so
        // Fund(0, n) matches the server only when its tickets are already spent.
        if (tickets > 0) Give(20, tickets);
        if (diamonds > 0) Give(1, diamonds);
        player().propTicket = tickets;
        player().diamond = diamonds;
    }
    // Returns a copy of the row's references, and an empty row when the panel has no row at that
    // index, so a size check fails before a card is touched.
    static std::vector<engine::Ref<::UI_PropCardItem>> Row(::UI_PropCard* panel, size_t r = 0) {
        return r < panel->itemUIList.size() ? panel->itemUIList[r]
                                            : std::vector<engine::Ref<::UI_PropCardItem>>{};
    }
    // Counts the cards whose face is up; an empty reference counts as not turned.
    static int FaceUp(::UI_PropCard* panel, size_t r = 0) {
        int n = 0;
        for (auto& card : Row(panel, r)) n += card && card->IsFront();
        return n;
    }
    // Deals, lands, turns all and lets the turns end.
    void FindAndTurn(::UI_PropCard* panel) {
        // A paid find deals its cards only after the server's reply, so the wait is on the
        // turn-all button and not on a fixed time. The first second then lets the last card land,
        // since turn all does nothing while one flies, and the other covers both steps of the
        // turn.
        panel->findBtn->onClick().Invoke();
        ASSERT_TRUE(testsupport::PumpUntil([&] { return panel->openAllBtn->gameObject()->activeSelf(); }));
        Seconds(1);
        panel->openAllBtn->onClick().Invoke();
        Seconds(1);
    }
    // Adds up the counts of all props held. A finished find of five known props raises it by 5,
    // whichever ones were drawn.
    int HeldTotal() {
        int n = 0;
        for (const auto& [id, count] : record().propDict) n += count;
        return n;
    }
    // Looks at the object's own flag, not at its parents, so a child of a hidden panel can still
    // count as shown. A null component counts as not shown.
    static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeSelf(); }
};

// These empty fixtures group the tests under the screen they cover. Their names hide the real
// screens in this namespace, which is why the tests write ::UI_PropCard and the like.
class UI_PropCard : public PropFind {};
class UI_PropCardItem : public PropFind {};
class UI_Card : public PropFind {};
class UI_ChoiceProp_Confirm : public PropFind {};
class UI_PropListReward : public PropFind {};

TEST_F(UI_PropCard, TheIdlePanelShowsBesideTheNormalDrawWithTheFreeMarker) {
    // Tickets and diamonds are both at hand, so the free marker below has to win over the ticket
    // and the price.
    Fund(2, 500);
    ::UI_PropCard* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->gameObject()->activeInHierarchy());
    EXPECT_FALSE(panel->IsShowing());
    EXPECT_TRUE(Active(hub->card->singleDraw_go.get())) << "the giant draw stays beside it";
    EXPECT_TRUE(Shown(panel->freeTex.get()));
    EXPECT_FALSE(Shown(panel->findBtnTex.get()));
    EXPECT_FALSE(Shown(panel->ticketTex.get()));
    EXPECT_EQ(panel->ticketCountTex->text(), "2");
    EXPECT_TRUE(Shown(panel->ticketCountTex.get()));
    // The text promises a high-grade prop within 10 finds, the full window of a record with no
    // finished find.
    EXPECT_EQ(panel->remainCountTex->text(), "10次内必得高级道具");
    cardscreens::Shot("UI_PropCard_idle");

    // The hub's refresh follows the new ticket count; the rules open from the panel.
    player().propTicket = 5;
    // The new count is set in the mirror alone; the refresh carries it to the panel without a
    // request to the server.
    hub->Refresh();
    EXPECT_EQ(panel->ticketCountTex->text(), "5");
    panel->tipBtn->onClick().Invoke();
    Frames(4);
    ASSERT_NE(UIMgr::Instance()->FindUI<::UI_ActivityTips>(), nullptr);

    // Before the third epoch the panel stays hidden.
    ClosePage();
    player().epoch = 2;
    ::UI_Card* page = OpenPage();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->limitPropRoot->gameObject()->activeSelf());
    // Checked apart from the panel because Shown ignores parents: the ticket count has to be
    // switched off itself.
    EXPECT_FALSE(Shown(page->limitPropRoot->ticketCountTex.get()));
}

// Follows the order of payment over three finds: the first is free, the second takes the one
// ticket and leaves the diamonds alone, the third takes the diamonds down from the cost to 0. The
// record's find count picks the free one, and it rises when a find is finished, not when it is
// dealt.
TEST_F(UI_PropCard, TheFirstFindIsFreeThenATicketThenExactlyBaseCostDiamonds) {
    const int cost = props().GetDrawCost();
    Fund(1, cost);
    ::UI_PropCard* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    const int spends = Hits(ApiService::UpdateUserInfo);
    FindAndTurn(panel);
    EXPECT_EQ(Hits(ApiService::UpdateUserInfo), spends) << "the first find sends nothing";
    EXPECT_EQ(FaceUp(panel), 5);
    panel->finishBtn->onClick().Invoke();
    EXPECT_EQ(record().findPropCount, 1);
    EXPECT_TRUE(Shown(panel->ticketTex.get())) << "the next find spends the ticket";

    FindAndTurn(panel);
    // The cards may be on the table before the spend has fully settled, so the balances are read
    // after this.
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(Balance("propTicket"), 0);
    EXPECT_EQ(Balance("diamond"), cost) << "a ticket, not diamonds";
    panel->finishBtn->onClick().Invoke();
    Frames(2);
    EXPECT_EQ(player().propTicket, 0) << "the sync reached the mirror";
    EXPECT_TRUE(Shown(panel->findBtnTex.get()));
    EXPECT_EQ(panel->findBtnTex->text(), std::to_string(cost));

    FindAndTurn(panel);
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(Balance("diamond"), 0) << "exactly the cost is enough";
    panel->finishBtn->onClick().Invoke();
    Frames(2);

    // One diamond short: only the pop-up.
    Fund(0, cost - 1);
    // Counted again here, because the two paid finds above have already sent requests.
    const int before = Hits(ApiService::UpdateUserInfo);
    panel->findBtn->onClick().Invoke();
    Frames(6);
    EXPECT_NE(UIMgr::Instance()->FindUI<::UI_DiamondPop>(), nullptr);
    EXPECT_EQ(Hits(ApiService::UpdateUserInfo), before);
    EXPECT_TRUE(panel->itemUIList.empty());
    EXPECT_TRUE(Shown(panel->findBtnRoot->transform()));
    EXPECT_EQ(record().findPropCount, 3);
    // Three finished finds of five cards make 15; the refused fourth adds none.
    EXPECT_EQ(HeldTotal(), 15);
}

TEST_F(UI_PropCard, ARefusedSpendBringsTheFindGroupBackAndChangesNothing) {
    // One finished find means the free one is gone, so the press has to go to the server.
    record().findPropCount = 1;
    player().propTicket = 1;  // the mirror believes in a ticket the server does not hold
    ::UI_PropCard* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    panel->findBtn->onClick().Invoke();
    // Read straight after the press, with no frame in between: the group hides before any reply
    // can come, which leaves no button for a second press.
    EXPECT_FALSE(panel->findBtnRoot->activeSelf());
    EXPECT_FALSE(Active(hub->card->normalRoot.get())) << "the normal draw hides while the spend runs";
    ASSERT_TRUE(testsupport::Settle());
    Frames(2);
    EXPECT_TRUE(panel->findBtnRoot->activeSelf());
    EXPECT_TRUE(Active(hub->card->normalRoot.get()));
    EXPECT_TRUE(panel->itemUIList.empty());
    // A refused spend leaves nothing in the cache, so no unpaid find can come back when the page
    // is opened again.
    EXPECT_TRUE(record().findPropCache.empty());
    EXPECT_FALSE(panel->IsShowing());
    EXPECT_EQ(record().findPropCount, 1);
}

TEST_F(UI_PropCard, APropDrawnTwiceShowsTheBadgeOnceAndOneHeldAtZeroShowsNone) {
    // All five cards are prop "3", which the player does not hold yet, so only the first card may
    // carry the badge for a new prop.
    DrawOnly("3");
    ::UI_PropCard* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    panel->findBtn->onClick().Invoke();
    // The free find needs no reply, so its row is there as soon as the press returns.
    auto row = Row(panel);
    ASSERT_EQ(row.size(), 5u);
    EXPECT_TRUE(row[0]->newObj->activeSelf());
    for (size_t i = 1; i < row.size(); ++i) EXPECT_FALSE(row[i]->newObj->activeSelf()) << i;
    Seconds(1);
    panel->openAllBtn->onClick().Invoke();
    Seconds(1);
    panel->finishBtn->onClick().Invoke();

    // Adding one and spending it leaves an entry at 0. The badge depends on whether the prop was
    // ever held, not on the present count, so none may show.
    props().AddProp("4", 1, false);
    ASSERT_TRUE(props().CostProp("4", 1));
    DrawOnly("4");
    // The free find is used up, and this ticket pays for the next one. Its cards wait for the
    // server, hence the pump below.
    Fund(1, 0);
    panel->findBtn->onClick().Invoke();
    ASSERT_TRUE(testsupport::PumpUntil([&] { return !panel->itemUIList.empty(); }));
    for (auto& card : Row(panel)) EXPECT_FALSE(card->newObj->activeSelf()) << "held before, now at 0";
}

TEST_F(UI_PropCard, TurnAllWaitsForTheFlightsAndAFaceUpCardOpensTheDetail) {
    ::UI_PropCard* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    panel->findBtn->onClick().Invoke();
    EXPECT_TRUE(panel->IsShowing());
    EXPECT_FALSE(Active(hub->card->normalRoot.get()));
    EXPECT_FALSE(hub->giantList_btn->interactable()) << "the hub's tabs wait for the finish";
    // At 0.35 s the first card has landed and the last, which starts at 0.4 s, has not left yet.
    Seconds(0.35);
    auto row = Row(panel);
    ASSERT_EQ(row.size(), 5u);
    EXPECT_TRUE(row[0]->ArriveAtPosition());
    EXPECT_FALSE(row[4]->ArriveAtPosition()) << "the last starts 0.4 s after the first";
    panel->openAllBtn->onClick().Invoke();
    Seconds(1);
    // The early press is dropped, not kept for later: a second afterwards all cards have landed
    // and none has turned, so the button has to be pressed again.
    EXPECT_EQ(FaceUp(panel), 0) << "turn all does nothing while a card flies";
    EXPECT_NEAR(row[4]->transform()->position().x, panel->cardPositionList[4].x, 0.01);
    panel->openAllBtn->onClick().Invoke();
    Seconds(1);
    EXPECT_EQ(FaceUp(panel), 5);
    EXPECT_TRUE(Shown(panel->finishBtn.get()));
    EXPECT_FALSE(Shown(panel->openAllBtn.get()));
    EXPECT_FALSE(Shown(panel->refindBtn.get()));
    for (auto& button : panel->resultBtnList) EXPECT_FALSE(Shown(button.get())) << "one row, no choice";
    cardscreens::Shot("UI_PropCard_turned");

    // A click on a card that is already face up opens its detail instead of turning it.
    row[2]->clickArea->onClick().Invoke();
    Frames(4);
    ::UI_PropDetail* detail = UIMgr::Instance()->FindUI<::UI_PropDetail>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->shownPropId, row[2]->CurProp().id);
    EXPECT_TRUE(row[2]->canClick) << "it stays clickable";

    // Finish destroys the cards at once and brings the normal draw back.
    panel->finishBtn->onClick().Invoke();
    // Checked without running a frame, so the cards have to be gone by the time the press returns.
    EXPECT_EQ(panel->propCardRoot->childCount(), 0);
    EXPECT_TRUE(Active(hub->card->normalRoot.get()));
    EXPECT_TRUE(hub->giantList_btn->interactable());
    EXPECT_FALSE(panel->IsShowing());
}

TEST_F(UI_PropCard, HidingMidTurnShowsFinishAtOnceAndFinishKeepsAllFive) {
    ::UI_PropCard* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    panel->findBtn->onClick().Invoke();
    Seconds(1);
    auto row = Row(panel);
    row[0]->clickArea->onClick().Invoke();
    row[1]->clickArea->onClick().Invoke();
    Seconds(1);
    // Two of five cards are turned, and finish stays hidden while the others are face down.
    EXPECT_FALSE(Shown(panel->finishBtn.get()));
    panel->Hide();
    Frames(1);
    panel->Show();
    Frames(1);
    // Hiding the panel ends the wait for the other cards. After it is shown again finish is
    // offered with two faces up, and the player can still take the find.
    EXPECT_TRUE(Shown(panel->finishBtn.get()));
    EXPECT_EQ(FaceUp(panel), 2) << "the cards keep their faces";
    EXPECT_EQ(Row(panel).size(), 5u) << "no second row";
    panel->finishBtn->onClick().Invoke();
    // The find is kept whole: the three cards that were never turned count as well, 2 + 3 = 5.
    EXPECT_EQ(HeldTotal(), 5);
}

TEST_F(UI_PropCard, CachedFindsComeBackFaceUpAndFinishKeepsTheOneOnShow) {
    // Filled before the page opens, as a restart would leave it. The panel deals no new find but
    // puts this one back with its faces up.
    record().findPropCache = {{"1", "3", "4", "5", "1"}};
    ::UI_PropCard* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsShowing());
    EXPECT_EQ(FaceUp(panel), 5);
    EXPECT_TRUE(Shown(panel->finishBtn.get()));
    for (auto& button : panel->resultBtnList) EXPECT_FALSE(Shown(button.get()));
    ClosePage();

    // Two cached finds stand for a find and its re-find. The second holds an id the table lacks,
    // so its row has four cards, while the row index still matches the cache.
    record().findPropCache = {{"1", "3", "4", "5", "1"}, {"2", "2", "6", "zz", "8"}};
    panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->itemUIList.size(), 2u);
    EXPECT_EQ(Row(panel, 1).size(), 4u) << "the prop the table lacks is left out";
    EXPECT_TRUE(Shown(panel->resultBtnList[0].get()));
    EXPECT_TRUE(Shown(panel->resultBtnList[1].get()));
    // The buttons follow the number of rows: two rows show two buttons, and a single row shows
    // none.
    EXPECT_FALSE(Shown(panel->resultBtnList[2].get()));
    EXPECT_TRUE(Row(panel, 0)[0]->gameObject()->activeSelf());
    EXPECT_FALSE(Row(panel, 1)[0]->gameObject()->activeSelf());
    panel->resultBtnList[1]->onClick().Invoke();
    EXPECT_EQ(panel->curResultIndex, 1);
    EXPECT_TRUE(Row(panel, 1)[0]->gameObject()->activeSelf());
    EXPECT_FALSE(Row(panel, 0)[0]->gameObject()->activeSelf());
    panel->finishBtn->onClick().Invoke();
    // Finishing keeps the row on show, index 1, which holds "2" twice. "1" stays at 0 although the
    // other row held it twice, because that row is dropped with the cache.
    EXPECT_EQ(props().GetPropNum("2"), 2);
    EXPECT_EQ(props().GetPropNum("1"), 0);
    EXPECT_TRUE(record().findPropCache.empty());
}

// The re-find is called directly, since the panel shows no button for it. The argument tells
// whether the reward was earned: false leaves the single row alone, true deals a second one and
// hides the first.
TEST_F(UI_PropCard, ARewardedReFindAddsARowThatTheResultButtonsChooseFrom) {
    ::UI_PropCard* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    FindAndTurn(panel);
    panel->ADFinish_ReFind(false);
    EXPECT_EQ(panel->itemUIList.size(), 1u) << "no reward, no change";
    panel->ADFinish_ReFind(true);
    ASSERT_EQ(panel->itemUIList.size(), 2u);
    EXPECT_EQ(panel->curResultIndex, 1);
    EXPECT_FALSE(Row(panel, 0)[0]->gameObject()->activeSelf());
    EXPECT_FALSE(Shown(panel->finishBtn.get()));
    Seconds(1);
    panel->openAllBtn->onClick().Invoke();
    Seconds(1);
    // The choice between rows appears only after the new row is turned, just as finish does for a
    // single row.
    EXPECT_TRUE(Shown(panel->resultBtnList[0].get()));
    EXPECT_TRUE(Shown(panel->resultBtnList[1].get()));
    EXPECT_FALSE(Shown(panel->refindBtn.get())) << "no state offers the re-find";
    // Both rows are cached, so either could still be chosen after a restart.
    EXPECT_EQ(record().findPropCache.size(), 2u);
}

TEST_F(UI_PropCardItem, ATurnTakesTwoStepsAndTellsThePanelAsItStarts) {
    ::UI_PropCard* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    panel->findBtn->onClick().Invoke();
    auto row = Row(panel);
    ::UI_PropCardItem& card = *row[0];
    EXPECT_FALSE(card.canClick) << "still flying";
    // A click during the flight is ignored, so the card has to stay face down.
    card.ClickCard();
    EXPECT_FALSE(card.IsFront());
    Seconds(1);
    int heard = 0;
    // Replaces the callback on this card, so heard counts only its own turns from here on.
    card.propClickAct = [&] { ++heard; };
    card.ClickCard();
    EXPECT_EQ(heard, 1);
    // The card reports its front as soon as the turn starts, while the front object is still
    // hidden. Code that counts turned cards therefore runs ahead of the picture.
    EXPECT_TRUE(card.IsFront());
    EXPECT_FALSE(card.front->activeSelf());
    EXPECT_FALSE(card.backPs->gameObject()->activeSelf());
    // The front shows after the first step and the card takes clicks again after the second, so
    // each wait of 0.32 s covers one step.
    Seconds(0.32);
    EXPECT_TRUE(card.front->activeSelf()) << "the front turns in after the back";
    EXPECT_FALSE(card.canClick);
    card.ClickCard();
    EXPECT_EQ(heard, 1) << "a click mid-turn is ignored";
    Seconds(0.32);
    EXPECT_TRUE(card.canClick);
}

// With both kinds held the high one wins even when there are fewer of it: 2 low and 1 high open
// kind 2. The low kind opens only when no high ticket is left.
TEST_F(UI_Card, TheChoiceButtonOpensTheKindThePlayerHolds) {
    for (auto [low, high, kind] : {std::tuple{2, 0, 1}, std::tuple{2, 1, 2}, std::tuple{0, 3, 2}}) {
        player().lowPropChoiceTicket = low;
        player().highPropChoiceTicket = high;
        ::UI_Card* page = OpenPage();
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(Active(page->propChoiceBtn.get()));
        page->propChoiceBtn->onClick().Invoke();
        Frames(8);
        ::UI_ChoiceProp* screen = UIMgr::Instance()->FindUI<::UI_ChoiceProp>();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(props().CurChoiceType, kind) << low << " low, " << high << " high";
        EXPECT_EQ(screen->ticketCount->text(), std::to_string(kind == 1 ? low : high));
        // Both the choice and the page are closed, so the next round finds a newly opened screen
        // and not this one.
        screen->CloseSelf(true);
        Frames(2);
        ClosePage();
    }
}

// The first round is refused because the mirror claims 2 tickets and the server was given none.
// The second gives the server the same 2 and goes through.
TEST_F(UI_ChoiceProp_Confirm, TheSpendAddsThePicksOrOnRefusalKeepsTheConfirmOpen) {
    for (bool held : {false, true}) {
        if (held) Give(22, 2);
        player().highPropChoiceTicket = 2;
        ::UI_Card* page = OpenPage();
        ASSERT_NE(page, nullptr);
        page->propChoiceBtn->onClick().Invoke();
        Frames(8);
        ::UI_ChoiceProp* choice = UIMgr::Instance()->FindUI<::UI_ChoiceProp>();
        ASSERT_NE(choice, nullptr);
        // Two picks at one ticket each cost 2, which is why the balance ends at 0 in the round
        // that is paid.
        choice->propItemList[0]->ChangePropCount(+1);
        choice->propItemList[1]->ChangePropCount(+1);
        // Copied now, because the choice screen is gone by the time a paid spend is checked.
        const std::string first = choice->propItemList[0]->curPropId;
        choice->okBtn->onClick().Invoke();
        Seconds(0.4);
        Frames(6);
        ::UI_ChoiceProp_Confirm* confirm = UIMgr::Instance()->FindUI<::UI_ChoiceProp_Confirm>();
        ASSERT_NE(confirm, nullptr);
        confirm->confirmBtn->onClick().Invoke();
        ASSERT_TRUE(testsupport::Settle());
        Frames(8);
        if (!held) {
            EXPECT_NE(UIMgr::Instance()->FindUI<::UI_ChoiceProp_Confirm>(), nullptr)
                << "the refusal keeps it";
            EXPECT_EQ(props().GetPropNum(first), 0);
            // The flag has to drop after a refusal, or the confirm that stays open could not be
            // pressed again.
            EXPECT_FALSE(confirm->spending);
            confirm->CloseSelf(true);
            // A refusal leaves the choice open under the confirm as well, so both are closed by
            // hand before the second round.
            UIMgr::Instance()->FindUI<::UI_ChoiceProp>()->CloseSelf(true);
            Frames(2);
            ClosePage();
            continue;
        }
        // A paid spend closes both screens and opens the reward list in their place.
        EXPECT_EQ(UIMgr::Instance()->FindUI<::UI_ChoiceProp_Confirm>(), nullptr);
        EXPECT_EQ(UIMgr::Instance()->FindUI<::UI_ChoiceProp>(), nullptr);
        EXPECT_EQ(props().GetPropNum(first), 1);
        EXPECT_EQ(Balance("highPropChoiceTicket"), 0);
        EXPECT_NE(UIMgr::Instance()->FindUI<::UI_PropListReward>(), nullptr);
    }
}

TEST_F(UI_PropListReward, OkIsIgnoredWhileTheListFillsAndLeavesOutEntriesAtZero) {
    ::UI_PropListReward::ShowReward({{"1", 2}, {"2", 0}, {"6", 1}});
    Frames(3);
    ::UI_PropListReward* list = UIMgr::Instance()->FindUI<::UI_PropListReward>();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->inAnim);
    list->okBtn->onClick().Invoke();
    Seconds(0.6);
    EXPECT_NE(UIMgr::Instance()->FindUI<::UI_PropListReward>(), nullptr) << "ignored while it fills";
    // The fill has to end before ok works; the second press below then closes the list.
    Seconds(1);
    EXPECT_FALSE(list->inAnim);
    EXPECT_EQ(list->rewardContent->childCount(), 3) << "the template and two props";
    cardscreens::Shot("UI_PropListReward");
    list->okBtn->onClick().Invoke();
    Seconds(1);
    EXPECT_EQ(UIMgr::Instance()->FindUI<::UI_PropListReward>(), nullptr);
}

}  // namespace prop_card_test
