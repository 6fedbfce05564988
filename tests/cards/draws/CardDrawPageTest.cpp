// The card draw page and its card widgets, headless against a devserver: the single draw with
// its pity and ticket, the multi draw with its ten-fold counts, guarantee and tutorial forcing,
// the kept draws across a restart, re-draws, the reveal and the choice of a result set.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "cards/CardEffectHelper.h"
#include "cards/UI_CardPreview.h"
#include "cards/draws/DrawPageFixture.h"
#include "engine/core/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "shop/UI_DiamondPop.h"
#include "tutorial/UI_Guide8_1.h"

namespace card_draw_page_test {

using drawpage::DrawPageTest;

// Each suite carries the name of the widget it covers, as TEST_F takes the suite name from the
// fixture class. Inside this namespace the bare name therefore means the suite, and the widget
// itself has to be written with a leading ::, as in ::UI_Card.
class UI_Card : public DrawPageTest {};
class UI_DrawCard : public DrawPageTest {};
class UI_CardFront : public DrawPageTest {};
class UI_CardBack : public DrawPageTest {};

std::string TextOf(const engine::Text* t) {
    return t ? t->text() : "<none>";
}

TEST_F(UI_Card, TheIdlePageShowsBothDrawsWithTheServersRecord) {
    player().diamond = 500;
    player().skyDrawTicket = 0;
    ::UI_Card* page = OpenPage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(Active(page->singleDraw_go.get()));
    EXPECT_TRUE(Active(page->multDraw_go.get()));
    EXPECT_TRUE(Active(page->drawActivity.get()));
    EXPECT_EQ(TextOf(page->diamond_txt.get()), "500");
    EXPECT_EQ(TextOf(page->multDrawNeedDiamond_txt.get()), "150") << "the newcomer's half price";
    EXPECT_TRUE(page->singleDraw_btn->interactable());
    EXPECT_FALSE(Active(page->finish_btn.get()));
    EXPECT_FALSE(Active(page->openAll_btn.get()));
    cardscreens::Shot("UI_Card_idle");
}

TEST_F(UI_Card, ASingleDrawPityTurnsAnSRIntoAnSSSROnlyOnTheLastDraw) {
    player().groundDrawTicket = 1;  // the ticket path needs no video
    // Both rounds use the same featured card and the same seed, so the remaining count is the only
    // input that differs. At 1 the drawn card must have top level 6 (SSSR), at 2 it stays at 4
    // (SR).
    for (int remain : {1, 2}) {
        ::UI_Card* page = OpenPage();
        ASSERT_NE(page, nullptr);
        // The record is reached through the page, so it can be changed only after OpenPage and has
        // to be set again for each new page.
        page->drawActivityInfo->sacrificeRemain = remain;
        Feature(page, "2");  // an SR
        engine::Random::InitState(5);
        page->singleDraw_btn->onClick().Invoke();
        ASSERT_EQ(page->drawState, 1);
        ASSERT_EQ(page->drawCache.size(), 1u);
        // drawCache is keyed by the number of the result set, counted from 1, while the cards
        // within a set are counted from 0.
        const std::string id = page->drawCache[1][0].id;
        EXPECT_EQ(MaxLevel(id), remain == 1 ? 6 : 4) << "remain " << remain << " drew " << id;
        EXPECT_EQ(cards().singleDrawCache_new.begin()->first, "1") << "saved under decimal keys";
        // The saved draw is removed before the page closes, so the second round starts without a
        // kept result.
        cards().singleDrawCache_new.clear();
        ClosePage();
    }
}

TEST_F(UI_Card, TheGroundTicketIgnoresTheDailyCountAndTheCoolDown) {
    ::UI_Card* page = OpenPage();
    ASSERT_NE(page, nullptr);
    // Both blocks are put in place at once: the day's count is used up and the cool-down starts
    // now. The ticket has to override the two together.
    cards().singleDrawCount = CardManager::GetSingleDrawTotal(false);
    cards().singleDrawBeginTime = std::to_string(NetTime::Now().Ticks());
    Frames(1);
    EXPECT_FALSE(page->singleDraw_btn->interactable()) << "no draws left and a cool-down";
    player().groundDrawTicket = 1;
    // The button is refreshed by the page's frame update, so a changed player record needs one
    // frame before it can be asserted.
    Frames(1);
    EXPECT_TRUE(page->singleDraw_btn->interactable());
    EXPECT_TRUE(Active(page->singleDrawTicket_go.get()));
    // The state is checked straight after the click with no frame between, which proves that the
    // ticket draw is finished inside the click handler.
    page->singleDraw_btn->onClick().Invoke();
    EXPECT_EQ(page->drawState, 1) << "drawn at once, without a video";
    EXPECT_EQ(page->curShowCardCache.size(), 1u);
}

TEST_F(UI_Card, TheSingleDrawCountsLeftOfTheDaysTotalWithTheMonthlyCard) {
    Purchaser::activeCards = {ShopCard::权益卡};
    AdditionData extra;
    extra.coe = {1};
    CardManager::Instance()->addition["34"] = {extra};
    ::UI_Card* page = OpenPage();
    ASSERT_NE(page, nullptr);
    // The total is the configured daily count, 2 more for the monthly card and 1 from effect 34,
    // whose coefficient is set to 1 above. With a daily count of 3 it would be 6, and the label
    // after two draws would read "4/6".
    const int total = CardUtils::Instance()->Settings().singleDrawDailyCount + 2 + 1;
    cards().singleDrawCount = 2;
    Frames(1);
    EXPECT_EQ(TextOf(page->singleDrawInfo_txt.get()),
              std::to_string(total - 2) + "/" + std::to_string(total));
    // Using up exactly the total is the boundary: nothing is left, the label shows 0 and the
    // not-enough sign appears.
    cards().singleDrawCount = total;
    Frames(1);
    EXPECT_EQ(TextOf(page->singleDrawInfo_txt.get()), "0/" + std::to_string(total));
    EXPECT_TRUE(Active(page->singleCountNotEnough.get()));
}

TEST_F(UI_Card, TenFoldCountsAreNineForTheFirstCopyOfANewGiantAndTenOtherwise) {
    Purchaser::activeCards = {ShopCard::权益卡};
    player().diamond = 100000;
    // Card 5 is owned beforehand and card 1 is not, which is what separates the first two cases.
    // The god card 6 is not owned either, yet its first copy still counts 10.
    cardscreens::Own(root, "5", 1);
    struct Case {
        const char* id;
        bool isGod;
        std::vector<int> counts;
    };
    for (const Case& c : {Case{"1", false, {9, 10, 10, 10, 10}}, Case{"5", false, {10, 10, 10, 10, 10}},
                          Case{"6", true, {10, 10, 10, 10, 10}}}) {
        ::UI_Card* page = OpenPage();
        ASSERT_NE(page, nullptr);
        page->tenMulMode = true;
        // With both guarantee counters at 5 the forced god card is not due, so all five cards come
        // from the weights alone.
        page->drawActivityInfo->worshipRemain = page->drawActivityInfo->tenworshipRemain = 5;
        Feature(page, c.id, c.isGod);
        // For the god case the giant list is emptied, so no giant keeps an activity coefficient
        // that competes with the featured god card.
        if (c.isGod) page->drawActivityInfo->giant.list.clear();
        engine::Random::InitState(3);
        page->multDraw_btn->onClick().Invoke();
        ASSERT_EQ(page->drawState, 3) << c.id;
        std::vector<int> counts;
        for (const CardCache& card : page->drawCache[1]) {
            EXPECT_EQ(card.id, c.id);
            EXPECT_EQ(card.isSuper, c.isGod);
            counts.push_back(card.cardCount);
        }
        // The whole vector is compared, so the position matters too: for card 1 the 9 must belong
        // to the first copy and not to a later one.
        EXPECT_EQ(counts, c.counts) << c.id;
        EXPECT_FALSE(cards().tenMulDrawCache_new.empty());
        // A kept set would be offered again by the next page, so it is cleared to make the next
        // case draw afresh.
        cards().tenMulDrawCache_new.clear();
        ClosePage();
    }
}

TEST_F(UI_Card, TheMonthlyGuaranteePutsOneGodCardInAMultiDrawAtItsLastCount) {
    Purchaser::activeCards = {ShopCard::权益卡};
    player().diamond = 100000;
    for (bool tenFold : {false, true}) {
        ::UI_Card* page = OpenPage();
        ASSERT_NE(page, nullptr);
        page->tenMulMode = tenFold;
        // Each mode has its own guarantee counter. Both are set to 1, their last count, so the
        // same setup serves the plain and the ten-fold round.
        page->drawActivityInfo->worshipRemain = page->drawActivityInfo->tenworshipRemain = 1;
        // The god list is emptied and a giant featured, so a god card in the result can be
        // credited to the guarantee and not to a lucky roll.
        page->drawActivityInfo->superGiant.list.clear();
        Feature(page, "1");  // no god card by weight
        page->multDraw_btn->onClick().Invoke();
        const std::vector<CardCache>& set = page->drawCache[1];
        // The set still holds five cards, so the guaranteed god card takes the place of a drawn
        // one and is not added as a sixth.
        ASSERT_EQ(set.size(), 5u);
        int gods = 0;
        for (const CardCache& card : set)
            if (card.isSuper) {
                ++gods;
                // A plain draw leaves cardCount at 0, and only the ten-fold mode fills it in. Zero
                // here means a single card, not an absent one.
                EXPECT_EQ(card.cardCount, tenFold ? 10 : 0);
            }
        EXPECT_EQ(gods, 1) << (tenFold ? "x10" : "x1");
        cards().multiDrawCache_new.clear();
        cards().tenMulDrawCache_new.clear();
        ClosePage();
    }
}

TEST_F(UI_Card, TheTutorialDrawForcesItsCardsAndHidesOpenAll) {
    // The guide state is set before the page opens, so the page runs its whole life in tutorial
    // mode.
    GuideManager::Instance()->InGuide = true;
    GuideManager::Instance()->CurGuideType = GuideType::Guide8_1;
    ::UI_Card* page = OpenPage();
    ASSERT_NE(page, nullptr);
    // Coefficients of a million make cards 3 and 4 outweigh all the others. The forbidden 3 is
    // thus sure to be tempting, and 4 supplies the SSSR cards that the later checks need.
    page->drawActivityInfo->giant.list = {{"3", 1e6}, {"4", 1e6}};
    engine::Random::InitState(9);
    page->multDraw_btn->onClick().Invoke();  // no diamonds: the tutorial pays nothing
    const std::vector<CardCache>& set = page->drawCache[1];
    ASSERT_EQ(set.size(), 5u);
    const std::vector<std::string>& must = CardUtils::Instance()->Settings().mustCards;
    ASSERT_GE(must.size(), 2u);
    // Slots 0 and 1 are overwritten by the configured must cards whatever was rolled, so the
    // effects of the weights are visible from slot 2 on.
    EXPECT_EQ(set[0].id, must[0]);
    EXPECT_EQ(set[1].id, must[1]);
    for (const CardCache& card : set)
        EXPECT_FALSE(card.id == "3" || card.id == "11" || card.id == "14") << card.id;
    // Slot 2 had the first SSSR of the rolled cards and was lowered to level 5. Slot 3 keeps its
    // 4, so only one SSSR is replaced.
    EXPECT_EQ(MaxLevel(set[2].id), 5) << "the first SSSR became an SSR";
    EXPECT_EQ(set[3].id, "4");
    // The wait gives the cards time to land, the moment at which the open-all button would appear
    // in a normal draw. Without it the button would be hidden anyway and the check would prove
    // nothing.
    Seconds(1.5);
    EXPECT_FALSE(Active(page->openAll_btn.get()));
}

TEST_F(UI_Card, TheDiscountBadgeFollowsTheNewcomerCountAndTheMonthlyCard) {
    ::UI_Card* page = OpenPage();
    ASSERT_NE(page, nullptr);
    struct Case {
        int count;
        bool card;
        const char* badge;  ///< nullptr: hidden
    };
    // The badge shows what is taken off: a factor of 0.5 gives "-50%", and 0.5 × 0.5 = 0.25 gives
    // "-75%". At a factor of 1 there is nothing to show and the badge is hidden.
    for (Case c :
         {Case{2, false, "-50%"}, Case{2, true, "-75%"}, Case{0, false, nullptr}, Case{0, true, "-50%"}}) {
        page->drawActivityInfo->discountCount = c.count;
        page->haveMonthCard = c.card;
        Frames(1);
        EXPECT_EQ(Active(page->discount_go.get()), c.badge != nullptr) << c.count << " " << c.card;
        // The label is looked up only for cases that expect a badge, as its text does not matter
        // while the badge is hidden.
        if (c.badge) {
            EXPECT_EQ(TextOf(page->discount_go->transform()
                                 ->Find("Discount_txt")
                                 ->gameObject()
                                 ->GetComponent<engine::Text>()),
                      c.badge);
        }
    }
}

TEST_F(UI_Card, AMultiDrawWithOneReDrawComesBackAfterARestart) {
    Purchaser::activeCards = {ShopCard::权益卡};
    player().diamond = 100000;
    ::UI_Card* page = OpenPage();
    ASSERT_NE(page, nullptr);
    page->multDraw_btn->onClick().Invoke();
    Seconds(0.3);
    cardscreens::Shot("UI_Card_five_in_flight");
    Land();
    OpenAll(page);
    // The finish handler is called directly with success, so the re-draw happens without playing a
    // video.
    page->ADFinish_ReDraw_Mult(true);
    ASSERT_EQ(page->drawCache.size(), 2u);
    // The ids are copied out now because ClosePage ends the life of the page whose cache holds
    // them.
    const std::vector<std::string> first = Ids(page->drawCache[1]);
    ASSERT_EQ(cards().multiDrawCache_new.size(), 2u);
    ClosePage();

    page = OpenPage();
    ASSERT_NE(page, nullptr);
    // Opening the page restores nothing by itself. The kept sets come back when the multi draw
    // button is pressed, and fromRedraw turns true at that point.
    EXPECT_FALSE(page->fromRedraw);
    page->multDraw_btn->onClick().Invoke();
    // The counter is rebuilt from the number of kept sets: two sets mean one re-draw was used. The
    // first set is the one selected at the start.
    EXPECT_EQ(page->reDrawCounter, 1);
    EXPECT_EQ(page->curSelectResult, 1);
    EXPECT_TRUE(page->fromRedraw);
    ASSERT_EQ(page->curShowCardCache.size(), 5u);
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(page->curShowCardCache[i]->CurGiantId, page->drawCache[1][i].id);
    EXPECT_EQ(Ids(page->drawCache[1]), first);
    Land();
    EXPECT_TRUE(Active(page->openAll_btn.get()));
    OpenAll(page);
    EXPECT_TRUE(Active(page->result1_btn.get()));
    EXPECT_TRUE(Active(page->result2_btn.get()));
    EXPECT_FALSE(Active(page->result3_btn.get()));
    EXPECT_TRUE(Active(page->reDraw_btn.get())) << "1 re-draw of 1 + 1 with the monthly card";
    cardscreens::Shot("UI_Card_turned_with_results");
    // Choosing a result swaps the ids on the five cards already on the table, so the same widgets
    // now show set 2.
    page->result2_btn->onClick().Invoke();
    EXPECT_EQ(page->curSelectResult, 2);
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(page->curShowCardCache[i]->CurGiantId, page->drawCache[2][i].id);
}

TEST_F(UI_Card, AStoreWithoutSetOneOrWithAnUnknownCardIsDroppedForAFreshDraw) {
    player().diamond = 100000;
    const std::vector<CardCache> stale = {{"1"}, {"1"}, {"1"}, {"1"}, {"1"}};
    std::vector<CardCache> unknown = stale;
    unknown[2].id = "9999";
    // The first store has sets 2 and 3 but no set 1. The second has set 1, but with one id in its
    // middle that no table row knows, so checking just the first card would miss it.
    for (const CardData::DrawCache& stored :
         {CardData::DrawCache{{"2", stale}, {"3", stale}}, CardData::DrawCache{{"1", unknown}}}) {
        cards().multiDrawCache_new = stored;
        ::UI_Card* page = OpenPage();
        ASSERT_NE(page, nullptr);
        // Card 2 is featured because the stale sets hold card 1, so the id of the drawn card tells
        // a fresh draw from a restored one.
        Feature(page, "2");
        page->multDraw_btn->onClick().Invoke();
        ASSERT_EQ(page->drawCache.size(), 1u) << "no stale set is offered";
        EXPECT_EQ(page->drawCache.begin()->first, 1);
        EXPECT_EQ(page->drawCache[1][0].id, "2") << "a fresh draw";
        ASSERT_EQ(cards().multiDrawCache_new.size(), 1u);
        EXPECT_EQ(cards().multiDrawCache_new.begin()->first, "1");
        ClosePage();
    }
}

TEST_F(UI_Card, AReDrawThatCanNoLongerBePaidKeepsTheDrawnSets) {
    player().diamond = 1000;
    ::UI_Card* page = OpenPage();
    ASSERT_NE(page, nullptr);
    page->multDraw_btn->onClick().Invoke();
    Land();
    OpenAll(page);
    const std::vector<std::string> shown = Ids(page->drawCache[1]);
    // The first draw was paid for, and the money goes before the re-draw is charged. The failure
    // therefore comes at the moment when the old set could already have been thrown away.
    player().diamond = 0;
    page->ADFinish_ReDraw_Mult(true);
    Frames(2);
    EXPECT_EQ(page->reDrawCounter, 0);
    EXPECT_EQ(Ids(page->drawCache[1]), shown);
    ASSERT_EQ(page->curShowCardCache.size(), 5u);
    // The cards must stay face up and the finish button usable, or the player could not collect a
    // set that is already paid for.
    for (const auto& card : page->curShowCardCache) EXPECT_TRUE(card->isTurnover);
    EXPECT_TRUE(Active(page->finish_btn.get()));
    EXPECT_TRUE(page->finish_btn->interactable());
    ::UI_DiamondPop* pop = UIMgr::Instance()->FindUI<::UI_DiamondPop>();
    EXPECT_TRUE(pop && Active(pop->gameObject()));
}

TEST_F(UI_DrawCard, ASecondTapWaitsForANewCardsTurnButNotForAnOwnedOne) {
    player().diamond = 100000;
    // The first round draws a card that is new, the second the same card after it was added to the
    // collection. Nothing else changes between them.
    for (bool owned : {false, true}) {
        if (owned) cardscreens::Own(root, "1", 1);
        ::UI_Card* page = OpenPage();
        ASSERT_NE(page, nullptr);
        Feature(page, "1");
        page->multDraw_btn->onClick().Invoke();
        Land();
        ::UI_DrawCard* a = page->curShowCardCache[0].get();
        ::UI_DrawCard* b = page->curShowCardCache[1].get();
        a->back->card_btn->onClick().Invoke();
        EXPECT_TRUE(a->isTurnovering);
        b->back->card_btn->onClick().Invoke();
        // While a new card turns, the tap on the second card is ignored, so its flag stays false.
        // An owned card does not hold up the others, so both turn at once.
        EXPECT_EQ(b->isTurnovering, owned) << (owned ? "owned" : "new");
        Seconds(1.1);
        EXPECT_TRUE(a->isTurnover);
        cards().multiDrawCache_new.clear();
        ClosePage();
    }
}

TEST_F(UI_DrawCard, TwoCopiesOfANewGiantMakeTheFirstNewAndCoverTheSecondWithItsPoints) {
    player().diamond = 100000;
    ::UI_Card* page = OpenPage();
    ASSERT_NE(page, nullptr);
    // Featuring one giant makes all five cards copies of it, so any two slots can serve as the
    // first and the second copy.
    Feature(page, "1");
    page->multDraw_btn->onClick().Invoke();
    Land();
    ::UI_DrawCard* first = page->curShowCardCache[0].get();
    ::UI_DrawCard* second = page->curShowCardCache[1].get();
    Tap(first);
    EXPECT_TRUE(first->isNewCard);
    EXPECT_TRUE(Active(first->front->newGiantSign_go.get()));
    EXPECT_FALSE(Active(first->front->mask_go.get()));
    EXPECT_NE(UIMgr::Instance()->FindUI<UI_CardPreview>(), nullptr) << "the new card's pop-up opened";
    Tap(second);
    EXPECT_FALSE(second->isNewCard);
    // By the time the second copy turns, the first has already claimed the giant, so it counts as
    // a duplicate and its cover shows the points it is converted to.
    EXPECT_TRUE(Active(second->front->mask_go.get()));
    EXPECT_EQ(TextOf(second->front->transPoint_txt.get()),
              std::to_string(CardUtils::Instance()->GetTransGiantPoint("1")));
}

TEST_F(UI_DrawCard, OpenAllTurnsTheRestQuietlyAndLeavesAFaceUpCard) {
    player().diamond = 100000;
    ::UI_Card* page = OpenPage();
    ASSERT_NE(page, nullptr);
    Feature(page, "1");
    page->multDraw_btn->onClick().Invoke();
    Land();
    ::UI_DrawCard* first = page->curShowCardCache[0].get();
    Tap(first);
    ASSERT_TRUE(first->isNewCard);
    // The first tap opened the new-card pop-up, which is closed here so that it does not stand in
    // the way of the open-all step.
    UIMgr::Instance()->CloseUI<UI_CardPreview>();
    OpenAll(page);
    for (const auto& card : page->curShowCardCache) EXPECT_TRUE(card->isTurnover);
    EXPECT_TRUE(first->isNewCard) << "the face-up card was not tested again";
    // Each of the five cards enters the id once. A sixth entry would mean that the card already
    // face up had been processed again.
    EXPECT_EQ(std::count(page->tempGiantCache.begin(), page->tempGiantCache.end(), "1"), 5);
    EXPECT_TRUE(Active(page->finish_btn.get()));
}

TEST_F(UI_DrawCard, TheGuidePointsAtCardsTwoToFiveThenShowsTheFinishLayout) {
    GuideManager::Instance()->InGuide = true;
    GuideManager::Instance()->CurGuideType = GuideType::Guide8_1;
    auto* guide = UIMgr::Instance()->OpenUI<UI_Guide8_1>(UI_Guide8_1::kPrefabKey);
    ASSERT_NE(guide, nullptr);
    ASSERT_EQ(UI_Guide8_1::Find(), guide);
    // Cards 1 and 5 are owned in advance, so drawing either of them does not count as a new card
    // during the guided turns.
    cardscreens::Own(root, "1", 1);
    cardscreens::Own(root, "5", 1);
    ::UI_Card* page = OpenPage();
    ASSERT_NE(page, nullptr);
    Feature(page, "1");
    page->multDraw_btn->onClick().Invoke();
    Land();
    for (const auto& card : page->curShowCardCache) {
        Tap(card.get());
        // A card that is new opens its pop-up when turned. It is closed after each tap, so the
        // next card can be tapped.
        UIMgr::Instance()->CloseUI<UI_CardPreview>();
    }
    EXPECT_EQ(guide->turnoverCardIndex, 4) << "cards two to five were pointed at";
    EXPECT_NE(guide->finishDraw_btn, nullptr) << "the guide copied the finish button";
    EXPECT_FALSE(guide->hollowout->gameObject()->activeSelf());
    EXPECT_TRUE(Active(page->finish_btn.get()));
    EXPECT_FALSE(Active(page->reDraw_btn.get()));
}

TEST_F(UI_CardFront, TenFoldCardsShowXTenAndTheCoverAndTheLabelTakeTurns) {
    player().diamond = 100000;
    ::UI_Card* page = OpenPage();
    ASSERT_NE(page, nullptr);
    page->tenMulMode = true;
    Feature(page, "1");
    cardscreens::Own(root, "1", 1);
    page->multDraw_btn->onClick().Invoke();
    Land();
    OpenAll(page);
    ::UI_CardFront* front = page->curShowCardCache[0]->front.get();
    EXPECT_EQ(TextOf(front->cardCountText.get()), "x10");
    EXPECT_TRUE(Active(front->cardCountText.get()));
    EXPECT_TRUE(Active(front->mask_go.get()));
    // The fade runs on the fixed step, 0.02 s a frame: full cover, a pause, a fall, a pause.
    front->mask_cg->alpha(1);
    front->sign = -1;
    front->waitTimer = 0;
    auto steps = [&](int n) { Frames(n); };
    // 51 frames are 1.02 s, just over one second, so the pause has run out while the cover is
    // still full.
    steps(51);  // the pause ends, the cover is already full: the fall begins
    EXPECT_FLOAT_EQ(front->mask_cg->alpha(), 1);
    steps(75);
    EXPECT_NEAR(front->mask_cg->alpha(), 0.5, 0.05);
    // Cover and label fade against each other, so halfway through both are near 0.5.
    EXPECT_NEAR(front->cardCountText->color().a, 0.5, 0.05);
    steps(30);
    // The exact zero shows that the fade stops at its limit instead of running below it.
    EXPECT_FLOAT_EQ(front->mask_cg->alpha(), 0);
    steps(40);
    EXPECT_FLOAT_EQ(front->mask_cg->alpha(), 0) << "the pause between fades";
    steps(40);
    EXPECT_GT(front->mask_cg->alpha(), 0.1) << "fading in again";
}

TEST_F(UI_CardBack, StopEffectRemovesTheGlowsParticleSystems) {
    player().diamond = 100000;
    ::UI_Card* page = OpenPage();
    ASSERT_NE(page, nullptr);
    page->multDraw_btn->onClick().Invoke();
    ::UI_CardBack* back = page->curShowCardCache[0]->back.get();
    ASSERT_NE(back, nullptr);
    // The test adds its own particle system under the glow, so there is something to remove
    // whatever the prefab contains.
    engine::GameObject* ps = engine::GameObject::Create("ps", back->unTurnover_ps->transform());
    ps->AddComponent<engine::ParticleSystem>();
    back->StopEffect();
    // One frame passes before counting, so a removal that is carried out at the end of the frame
    // has taken place.
    Frames(1);
    EXPECT_EQ(back->unTurnover_ps->GetComponentsInChildren<engine::ParticleSystem>(true).size(), 0u);
    EXPECT_FALSE(back->drawCard->canClick) << "flying: taps wait";
}

}  // namespace card_draw_page_test
