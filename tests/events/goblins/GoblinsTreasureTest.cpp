// The Goblins chests: the information screen's texts, payment and opening, and the reveal's
// steps, skip and grid. Pictures of each when SCREENSHOT_DIR is set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GoblinsManagerFixture.h"
#include "engine/ui/UiRoot.h"
#include "events/goblins/UI_Goblins_OpenTreasurePanel.h"
#include "events/goblins/UI_Goblins_TreasureInfoPanel.h"
#include "support/Screenshot.h"
#include "ui/UIMgr.h"

namespace goblins_treasure_test {

using goblins_test::GoblinsFixture;

// The tests take a chest from its information panel through payment to the reveal, or open the
// reveal directly with chosen cards. Opening pays first, then saves the drawn cards and
// experience, and then shows them, so the save can be checked before the reveal has run a step.
// The reveal groups copies of a card into one item, moves on by taps or the skip button, and ends
// in a grid that one more tap closes. Panels need the UI root made in SetUp and time to run, so
// the helpers advance the clock before they look a panel up.
class TreasureFixture : public GoblinsFixture {
protected:
    void SetUp() override {
        GoblinsFixture::SetUp();
        engine::UiRoot::Create();
        Field(6, 5);
        ext = ::GoblinsExtManager::Instance();
    }
    ::GoblinsBuilding* Occupied(int r, int c, int id) {
        ::GoblinsBuilding* b = Building(r, c, id);
        if (b) manager->OccupyBuilding(b);
        return b;
    }
    // The upper bound is left out of the experience draw, so tests that need a fixed amount pass
    // bounds one apart: 3 and 4 always draw 3, 7 and 8 always draw 7.
    static GoblinsTreasure Chest(int minExp, int maxExp, int cardCount) {
        GoblinsTreasure chest;
        chest.id = 1;
        chest.name = "宝箱1";
        chest.imgIndex = 1;
        chest.spritePath = "Goblins/Sprites/Store/Treasures/1_shadow";
        chest.minExpPoint = minExp;
        chest.maxExpPoint = maxExp;
        chest.cardCount = cardCount;
        return chest;
    }
    // The id stays the same for each gift because the purchase counts in giftBuyTimeDict are keyed
    // by it.
    static GoblinsGift Gift(GoblinRewardType kind, int price = 100, int maxCount = 0) {
        GoblinsGift gift;
        gift.id = "goblins.gift.treasure";
        gift.giftType = kind;
        gift.price = price;
        gift.maxCount = maxCount;
        return gift;
    }
    ::UI_Goblins_TreasureInfoPanel* Info(const GoblinsGift& gift, const GoblinsTreasure& chest, int mult) {
        ::UI_Goblins_TreasureInfoPanel::ShowTreasureInfo(gift, chest, mult);
        Seconds(0.5);
        auto* ui = UIMgr::Find<::UI_Goblins_TreasureInfoPanel>(::UI_Goblins_TreasureInfoPanel::kUIName);
        return ui && ui->gameObject()->activeInHierarchy() ? ui : nullptr;
    }
    // Looks the panel up afresh on each call, so null after a tap means it has closed.
    static ::UI_Goblins_OpenTreasurePanel* Reveal() {
        auto* ui = UIMgr::Find<::UI_Goblins_OpenTreasurePanel>(::UI_Goblins_OpenTreasurePanel::kUIName);
        return ui && ui->gameObject()->activeInHierarchy() ? ui : nullptr;
    }
    // The reveal opened directly, once the chest has landed and the first step has run.
    ::UI_Goblins_OpenTreasurePanel* Revealed(const std::vector<int>& cards, int exp) {
        ::UI_Goblins_OpenTreasurePanel::ShowTreasureAnim(1, {0, 0, 0}, cards, exp);
        Seconds(3);
        return Reveal();
    }
    // A tap on the reveal, with time for the card's move to end.
    void Tap(::UI_Goblins_OpenTreasurePanel* ui) {
        Click(ui->clickArea.get());
        Seconds(0.2);
    }
    // Reads the object's own flag, not its parents', and counts a missing part as inactive.
    static bool Active(engine::Component* part) { return part && part->gameObject()->activeSelf(); }

    ::GoblinsExtManager* ext = nullptr;
};

// These fixtures carry the names of the panels they test, so inside this namespace the bare name
// means the fixture. The panel classes need the leading :: throughout.
class UI_Goblins_TreasureInfoPanel : public TreasureFixture {};
class UI_Goblins_OpenTreasurePanel : public TreasureFixture {};

TEST_F(UI_Goblins_TreasureInfoPanel, TenfoldWithTwoCardsDrawsTwentyAndGrantsTenTimesOneExperienceDraw) {
    // A single occupied building leaves one card in the pool, which makes the random draw
    // predictable.
    Occupied(1, 2, 1);
    goblins().treasureKey = 10;
    ::UI_Goblins_TreasureInfoPanel* ui = Info(Gift(GoblinRewardType::Treasure1), Chest(3, 4, 2), 10);
    ASSERT_NE(ui, nullptr);
    // All the figures scale with the multiplier of 10: 3-4 becomes 30-40, 2 cards become 20, and
    // the key line reads keys held over keys needed.
    EXPECT_EQ(ui->expPointTex->text(), "30-40");
    EXPECT_EQ(ui->cardCountTex->text(), "20");
    EXPECT_EQ(ui->keyText->text(), "10/10");
    EXPECT_TRUE(Active(ui->keyText.get()));
    EXPECT_FALSE(Active(ui->adText.get()));
    EXPECT_FALSE(Active(ui->diamondText.get()));
    testsupport::Shot(*runtime, "UI_Goblins_TreasureInfoPanel");

    engine::AnalyticsSdk::ClearLinesForTests();
    // The handler is invoked directly and the button checked before another frame is run, while
    // the payment is still pending.
    ui->openBtn->onClick().Invoke();
    EXPECT_FALSE(ui->openBtn->interactable()) << "until the payment answers";
    // Look at the record as soon as the reveal exists: before it has run any step.
    for (int i = 0; i < 60 && !Reveal(); ++i) Frames(1);
    ::UI_Goblins_OpenTreasurePanel* reveal = Reveal();
    ASSERT_NE(reveal, nullptr);
    // cardIndex is still 0 here, yet the cards, experience and keys checked next are already
    // settled in the save. The reveal only displays what was granted, so its steps must not grant
    // anything again.
    EXPECT_FALSE(reveal->canClick);
    EXPECT_EQ(reveal->cardIndex, 0);
    ASSERT_EQ(goblins().tindelList.size(), 1u);
    EXPECT_EQ(goblins().tindelList[0].count, 20) << "the only occupied building's card, 20 times";
    EXPECT_EQ(goblins().expPointCount, 30) << "one draw of 3 for all ten";
    EXPECT_EQ(goblins().treasureKey, 0);
    const auto counters = EventCounters();
    ASSERT_FALSE(counters.empty());
    EXPECT_EQ(counters[0]["beType"], "开启宝箱1");

    Seconds(3);
    EXPECT_EQ(UIMgr::Find<::UI_Goblins_TreasureInfoPanel>(::UI_Goblins_TreasureInfoPanel::kUIName), nullptr)
        << "closed and destroyed";
    ASSERT_EQ(reveal->drawCardItems.size(), 1u);
    EXPECT_EQ(reveal->drawCardItems[0]->cardCountTex->text(), "x20");
    EXPECT_EQ(reveal->expPointCount, 30);
}

TEST_F(UI_Goblins_TreasureInfoPanel, ThePriceLineShowsExactlyOneOfItsThreeTexts) {
    // Treasure2 shows its diamond price even with 5 keys held. Treasure1 shows keys while there
    // are any, and otherwise the free openings left: 2 used of 5 gives "3/5", and no purchase
    // entry counts as none used, "5/5".
    struct Case {
        GoblinRewardType kind;
        int keys, bought;
        bool entry;
        const char *diamond, *key, *ad;
    } cases[] = {
        {GoblinRewardType::Treasure2, 5, 0, false, "60", nullptr, nullptr},
        {GoblinRewardType::Treasure1, 3, 0, false, nullptr, "3/1", nullptr},
        {GoblinRewardType::Treasure1, 0, 2, true, nullptr, nullptr, "3/5"},
        {GoblinRewardType::Treasure1, 0, 0, false, nullptr, nullptr, "5/5"},
    };
    for (const Case& c : cases) {
        goblins().treasureKey = c.keys;
        goblins().giftBuyTimeDict.clear();
        // Indexing the dictionary creates the entry, so it is done only for the row that wants
        // one; the last row covers a missing entry.
        if (c.entry) goblins().giftBuyTimeDict["goblins.gift.treasure"].buyCount = c.bought;
        ::UI_Goblins_TreasureInfoPanel* ui = Info(Gift(c.kind, 60, 5), Chest(10, 20, 1), 1);
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(Active(ui->diamondText.get()), c.diamond != nullptr);
        EXPECT_EQ(Active(ui->keyText.get()), c.key != nullptr);
        EXPECT_EQ(Active(ui->adText.get()), c.ad != nullptr);
        if (c.diamond) {
            EXPECT_EQ(ui->diamondText->text(), c.diamond);
        }
        if (c.key) {
            EXPECT_EQ(ui->keyText->text(), c.key);
        }
        if (c.ad) {
            EXPECT_EQ(ui->adText->text(), c.ad);
        }
        EXPECT_EQ(ui->expPointTex->text(), "10-20");
        // The panel is closed and given time to go, so that the next row reads a newly filled one.
        ui->CloseUI();
        Seconds(0.5);
    }
}

TEST_F(UI_Goblins_TreasureInfoPanel, AFailedPaymentReEnablesTheButtonAndOpensNothing) {
    // With a building occupied, a card could be drawn. The unchanged count below therefore comes
    // from the failed payment and not from an empty pool.
    Occupied(1, 2, 1);
    goblins().treasureKey = 3;  // fewer than the ten asked
    ::UI_Goblins_TreasureInfoPanel* ui = Info(Gift(GoblinRewardType::Treasure1), Chest(3, 4, 2), 10);
    ASSERT_NE(ui, nullptr);
    Click(ui->openBtn.get());
    Seconds(0.5);
    EXPECT_TRUE(ui->openBtn->interactable());
    EXPECT_EQ(Reveal(), nullptr);
    // A payment that falls short takes nothing, not even the 3 keys that were there.
    EXPECT_EQ(goblins().treasureKey, 3);
    EXPECT_EQ(goblins().tindelList[0].count, 0);
    EXPECT_EQ(goblins().expPointCount, 0);
}

TEST_F(UI_Goblins_TreasureInfoPanel, WithoutAnOccupiedBuildingTheRevealShowsOnlyTheExperience) {
    // One key pays for the single opening, but the field has no occupied building, so the three
    // cards asked for give an empty draw. Payment and experience go through all the same.
    goblins().treasureKey = 1;
    ::UI_Goblins_TreasureInfoPanel* ui = Info(Gift(GoblinRewardType::Treasure1), Chest(7, 8, 3), 1);
    ASSERT_NE(ui, nullptr);
    Click(ui->openBtn.get());
    Seconds(3);
    ::UI_Goblins_OpenTreasurePanel* reveal = Reveal();
    ASSERT_NE(reveal, nullptr);
    EXPECT_TRUE(reveal->curCardDict.empty());
    ASSERT_EQ(reveal->drawCardItems.size(), 1u) << "the first step is the experience";
    EXPECT_EQ(reveal->drawCardItems[0]->CurrentId(), GoblinsDrawCardItem::kExperienceId);
    EXPECT_EQ(reveal->drawCardItems[0]->expPointTex->text(), "+7");
    EXPECT_EQ(goblins().expPointCount, 7);
}

// The four cards make two items in order of first appearance: card 2 three times, then card 5
// once. Landing shows the first, one tap the second, the next the experience, a third the grid,
// and a fourth closes the panel.
TEST_F(UI_Goblins_OpenTreasurePanel, CopiesShowAsOneItemAndTheStepsEndInTheGridThenClose) {
    ::UI_Goblins_OpenTreasurePanel* ui = Revealed({2, 5, 2, 2}, 12);
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->curCardDict.size(), 2u);
    ASSERT_EQ(ui->drawCardItems.size(), 1u) << "the first card runs on landing";
    EXPECT_EQ(ui->drawCardItems[0]->CurrentId(), 2);
    EXPECT_EQ(ui->drawCardItems[0]->cardCountTex->text(), "x3");
    EXPECT_EQ(ui->curCard.get(), ui->drawCardItems[0].get());
    testsupport::Shot(*runtime, "UI_Goblins_OpenTreasurePanel_Card");

    Tap(ui);
    ASSERT_EQ(ui->drawCardItems.size(), 2u);
    EXPECT_EQ(ui->drawCardItems[1]->cardCountTex->text(), "x1");
    Tap(ui);
    ASSERT_EQ(ui->drawCardItems.size(), 3u);
    EXPECT_EQ(ui->drawCardItems[2]->expPointTex->text(), "+12");
    EXPECT_FALSE(ui->drawCardItems[2]->bottom_bar->activeSelf());
    Tap(ui);
    EXPECT_TRUE(ui->cardsLayout->gameObject()->activeSelf());
    // The grid holds the two card items and the experience item.
    EXPECT_EQ(ui->cardsLayout->childCount(), 3);
    EXPECT_FALSE(ui->skipBtn->gameObject()->activeSelf());
    // The grid fades in, so its alpha is read only after a wait.
    Seconds(0.5);
    EXPECT_FLOAT_EQ(ui->cardsLayoutGroup->alpha(), 1);
    testsupport::Shot(*runtime, "UI_Goblins_OpenTreasurePanel_Grid");
    Tap(ui);
    EXPECT_EQ(Reveal(), nullptr) << "a tap past the grid closes";
}

TEST_F(UI_Goblins_OpenTreasurePanel, NoExperienceSkipsItsStepButTheSkipStillMakesPlusZero) {
    ::UI_Goblins_OpenTreasurePanel* ui = Revealed({3}, 0);
    ASSERT_NE(ui, nullptr);
    // With 0 experience this tap adds no item, but it is still used up: the grid takes another tap
    // and closing one more. canClick must be true again afterwards, or the reveal would be stuck
    // here.
    Tap(ui);
    EXPECT_EQ(ui->drawCardItems.size(), 1u) << "no experience card step by step";
    EXPECT_TRUE(ui->canClick);

    // The panel closes below, so the old pointer is dropped and each tap looks it up again.
    ui = nullptr;
    Tap(Reveal());  // the grid
    Tap(Reveal());  // closes
    ASSERT_EQ(Reveal(), nullptr);

    ui = Revealed({3, 4}, 0);
    ASSERT_NE(ui, nullptr);
    // The skip builds all the remaining items at once and goes straight to the grid. Unlike the
    // tapped steps it adds the experience item even for 0, so 1 shown + 1 left + 1 makes 3.
    Click(ui->skipBtn.get());
    ASSERT_EQ(ui->drawCardItems.size(), 3u) << "the card shown, the one left and the experience";
    EXPECT_EQ(ui->drawCardItems[1]->CurrentId(), 4);
    EXPECT_EQ(ui->drawCardItems[2]->expPointTex->text(), "+0");
    EXPECT_EQ(ui->cardsLayout->childCount(), 3);
    Seconds(0.5);
    Tap(ui);
    EXPECT_EQ(Reveal(), nullptr) << "the next tap after the skip closes";
}

}  // namespace goblins_treasure_test
