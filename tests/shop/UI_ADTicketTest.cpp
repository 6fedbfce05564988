// The ad-ticket earning screen (cap 10 from the table, no card effects) and the two ad-free offer
// pop-ups as the ad-free manager opens them.
#include <gtest/gtest.h>

#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRoot.h"
#include "platform/SdkMgr.h"
#include "shop/AdFreeManager.h"
#include "shop/ShopFixture.h"
#include "shop/UI_ADTicket.h"
#include "shop/UI_ADTicket_2.h"
#include "shop/UI_NewNoADPop.h"
#include "shop/UI_NoADPanel.h"
#include "support/Screenshot.h"
#include "ui/UIMgr.h"

namespace shoptest {
namespace {

// The fixture shares its name with the screen class under test. Inside this namespace the bare
// name means the fixture, so the screen is written with a leading :: throughout.
class UI_ADTicket : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        engine::Screen::SetResolution(750, 1334);
        ui = engine::UiRoot::Create();
        UIMgr::Instance();  // registers the template components
        ::AdFreeManager::ResetForTests();
        // emplace builds a fresh config in place and returns it, so shopping is switched on while
        // the other fields keep their defaults.
        Fennick::SdkMgr::Instance()->remotePublishCfg.emplace().isEnableShopping = true;
    }
    void TearDown() override {
        ::AdFreeManager::Instance()->DestroyInstance();  // stops listening on the live bus
        // The base teardown runs last, because the manager above has to unsubscribe while the bus
        // still exists.
        ShopTest::TearDown();
    }
    ::UI_ADTicket* Open() {
        UIMgr::Instance()->OpenUI<::UI_ADTicket>();
        Frames(1);
        auto* screen = UIMgr::Instance()->FindUI<::UI_ADTicket>();
        // ASSERT_NE returns without a value, so it can't be used in a function that returns a
        // pointer. A failure here is only recorded, and callers assert again before dereferencing.
        EXPECT_NE(screen, nullptr);
        return screen;
    }
    // Returns a reference, so tests write straight into the live player data. They do so before
    // Open(), since the screen reads the count as it opens.
    PlayerData& record() { return *root->PlayerData; }
    engine::UiRoot ui;
};

TEST_F(UI_ADTicket, AtTheCapTheButtonIsDisabledWithTheLimitText) {
    record().adTicketCount = 10;
    record().lastADTicketTime = "0";  // the cool-down is over
    ::UI_ADTicket* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(::UI_ADTicket::TicketLimit(), 10);
    // With the cool-down already over, the cap alone must account for the disabled button.
    EXPECT_FALSE(screen->btnTicket->interactable());
    EXPECT_FALSE(screen->btnTicket->transform()->Find("AD")->gameObject()->activeSelf());
    EXPECT_TRUE(screen->tvCountDown->gameObject()->activeSelf());
    EXPECT_EQ(screen->tvCountDown->text(), LocalizationHelper::GetWord("已达上限"));
    EXPECT_EQ(screen->tvTicket->text(), LocalizationHelper::GetWord("广告券") + "(10/10)");
}

TEST_F(UI_ADTicket, AStoredCountAboveTheCapIsCutWhenTheScreenOpens) {
    record().adTicketCount = 14;
    ::UI_ADTicket* screen = Open();
    ASSERT_NE(screen, nullptr);
    // The stored record itself drops from 14 to 10, not just the number on the label.
    EXPECT_EQ(record().adTicketCount, 10);
    EXPECT_EQ(screen->tvTicket->text(), LocalizationHelper::GetWord("广告券") + "(10/10)");
}

TEST_F(UI_ADTicket, BelowTheCapTheButtonWaitsForTheCoolDown) {
    record().adTicketCount = 3;
    record().SyncADTicketResetTime();  // just earned one: 30 s to wait
    ::UI_ADTicket* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->btnTicket->interactable());
    EXPECT_TRUE(screen->tvCountDown->gameObject()->activeSelf());
    // Both waiting states show this label, so the test only rules out the cap text and does not
    // pin the remaining seconds.
    EXPECT_NE(screen->tvCountDown->text(), LocalizationHelper::GetWord("已达上限"));
    // 31 is one second past the 30 s wait. The further 1.1 s gives the screen's once-a-second
    // refresh time to notice.
    At(31);
    Seconds(1.1);
    EXPECT_TRUE(screen->btnTicket->interactable()) << "refreshed within a second";
    EXPECT_TRUE(screen->btnTicket->transform()->Find("AD")->gameObject()->activeSelf());
    EXPECT_FALSE(screen->tvCountDown->gameObject()->activeSelf());
}

TEST_F(UI_ADTicket, AVideoThatDidNotPayOutChangesNothing) {
    record().adTicketCount = 2;
    ::UI_ADTicket* screen = Open();
    ASSERT_NE(screen, nullptr);
    // The result handler is called directly with false, so no video has to play.
    screen->GetADTicket(false);
    EXPECT_EQ(record().adTicketCount, 2);
    // A button that is still clickable shows that the failed video started no cool-down either.
    EXPECT_TRUE(screen->btnTicket->interactable());
}

TEST_F(UI_ADTicket, Screenshot) {
    record().adTicketCount = 4;
    ASSERT_NE(Open(), nullptr);
    testsupport::Shot(*runtime, "UI_ADTicket");
}

// The offer pop-up of each mode, as the ad-free manager opens it with a verify callback.
TEST_F(UI_ADTicket, TheOfferPopUpFollowsTheModeAndReportsTheVerify) {
    ::Purchaser::SetStoreState(true, false);
    ::Purchaser::SetProductMetaForTests("tindels.noad", {"¥68.00", 68});
    ::Purchaser::SetGiftBagsForTests({});
    // Both callbacks append here by reference, so the length counts the reports: one entry after
    // the first pop-up, two after the second. A lost or repeated report would fail the comparison.
    std::vector<bool> verified;
    ::AdFreeManager::Instance()->OpenNoAdPanel("OnNoADButtonClick", [&](bool ok) { verified.push_back(ok); });
    Frames(2);
    auto* panel = UIMgr::Instance()->FindUI<::UI_NoADPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->btnWeekBuy->gameObject()->activeSelf()) << "the weekly card is not sold";
    auto* yearText =
        panel->btnMonthBuy->transform()->Find("Text_2")->gameObject()->GetComponent<engine::Text>();
    EXPECT_EQ(yearText->text(), "永久");
    testsupport::Shot(*runtime, "UI_NoADPanel");
    // Invokes the verify handler without a store purchase. The callback must fire within this
    // call, as no frame runs before the check.
    panel->OnBuyVerify();
    EXPECT_EQ(verified, std::vector<bool>{true});

    ::AdFreeManager::Instance()->IsNewModeEnabled = true;
    ::AdFreeManager::Instance()->OpenNoAdPanel("OnNoADButtonClick", [&](bool ok) { verified.push_back(ok); });
    Frames(2);
    ASSERT_NE(UIMgr::Instance()->FindUI<::UI_NewNoADPop>(), nullptr);
    testsupport::Shot(*runtime, "UI_NewNoADPop");
    ::AdFreeManager::Instance()->OpenNoAdCard();  // uses bought: the pop-up hears it
    // The extra parentheses keep the preprocessor from splitting the macro argument at the comma
    // inside the braces.
    EXPECT_EQ(verified, (std::vector<bool>{true, true}));
}

// The gift upsell: today's remaining count, one reward tile per gift row, and closing once the
// day's gifts are bought (the remote limit absent: one a day).
TEST_F(UI_ADTicket, TheGiftUpsellShowsItsRowsAndClosesWhenTheDaysGiftIsBought) {
    ::AdFreeManager::Instance()->IsNewModeEnabled = true;
    UIMgr::Instance()->OpenUI<::UI_ADTicket_2>();
    Frames(1);
    auto* upsell = UIMgr::Instance()->FindUI<::UI_ADTicket_2>();
    ASSERT_NE(upsell, nullptr);
    EXPECT_EQ(upsell->textLimitCount->text(), "每日限购1次");
    EXPECT_TRUE(upsell->btnTicket->interactable());
    // Asserted rather than expected, because the lines below index into these children.
    ASSERT_EQ(upsell->tfReward->childCount(), 2) << "the first tile copied for the second row";
    // The copied tile is named after its zero-based row index.
    EXPECT_EQ(upsell->tfReward->GetChild(1)->gameObject()->name(), "1");
    auto* num = upsell->tfReward->GetChild(0)->Find("textNum")->gameObject()->GetComponent<engine::Text>();
    EXPECT_EQ(num->text(), "2");
    ::AdFreeManager::Instance()->OpenFreeAdGift();
    Frames(1);
    // activeInHierarchy is also false when a parent is hidden, so the check holds whichever level
    // the closing switches off.
    EXPECT_FALSE(upsell->gameObject()->activeInHierarchy()) << "no gift left today";
}

}  // namespace
}  // namespace shoptest
