// The card offer over a battle: the battle pauses while it shows, the two cards are priced with
// their top-up badges (the year card's bag missing from the list here), and a card order that
// completes while it is open forces the benefit card's query and closes it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShopFixture.h"
#include "battle/BattleManager.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "net/Http.h"
#include "shop/PHandlerRegister.h"
#include "shop/Purchaser.h"
#include "shop/UI_VIP_Pop.h"
#include "support/RequestLog.h"
#include "support/Screenshot.h"
#include "ui/UIMgr.h"

namespace shoptest {
namespace {

// Both ids do double duty: they key the store prices and gift bags set up below, and they are the
// bagId of the completed order in the second test.
constexpr const char* kMonth = "tindels.card.month";
constexpr const char* kYear = "tindels.card.year";

// The fixture has the same name as the screen it tests, so inside this namespace the screen must
// be written ::UI_VIP_Pop; the bare name means the fixture.
class UI_VIP_Pop : public ShopUiTest {
protected:
    void SetUp() override {
        ShopUiTest::SetUp();
        ::Purchaser::ResetForTests();
        ::Purchaser::SetStoreState(true, false);
        ::Purchaser::SetProductMetaForTests(kMonth, {"¥30.00", 30});
        ::Purchaser::SetProductMetaForTests(kYear, {"¥198.00", 198});
        // Only the month card gets a bag. Its exp of 300 is what the top-up badge must show as
        // "+300", while the year card, priced but without a bag, must keep its badge hidden.
        GiftBag month;
        month.bagId = kMonth;
        month.exp = 300;
        ::Purchaser::SetGiftBagsForTests({month});
        BattleManager::Instance();
    }
    void TearDown() override {
        ::Purchaser::ResetForTests();
        ::Http::ResetForTests();
        // The time scale is global and the screen sets it to 0. A test that ends with the screen
        // still open would otherwise leave the next one frozen.
        engine::Time::timeScale(1);
        ShopUiTest::TearDown();
    }
    ::UI_VIP_Pop* Open() {
        UIMgr::Instance()->OpenUI<::UI_VIP_Pop>();
        // One frame runs before the lookup. The null check in here is not fatal, so callers must
        // still ASSERT on the returned pointer before using it.
        Frames(1);
        auto* pop = UIMgr::Instance()->FindUI<::UI_VIP_Pop>();
        EXPECT_NE(pop, nullptr);
        return pop;
    }
    // The path is relative to the button, and each step of the lookup is dereferenced unchecked:
    // it must name an existing child that carries a Text.
    static engine::Text* TextOf(engine::Button* button, const char* path) {
        return button->transform()->Find(path)->gameObject()->GetComponent<engine::Text>();
    }
    static bool Shown(engine::Button* button, const char* path) {
        return button->transform()->Find(path)->gameObject()->activeSelf();
    }
};

TEST_F(UI_VIP_Pop, PausesTheBattleShowsBothCardsAndResumesOnClose) {
    ::UI_VIP_Pop* pop = Open();
    ASSERT_NE(pop, nullptr);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0) << "paused while shown";
    EXPECT_EQ(pop->vipCardProductID, kMonth);
    EXPECT_EQ(pop->vipYearCardProductID, kYear);
    EXPECT_EQ(TextOf(pop->btnSmallBuy.get(), "Text")->text(), "¥30.00");
    EXPECT_EQ(TextOf(pop->btnSmallBuy_Year.get(), "Text")->text(), "¥198.00");
    EXPECT_EQ(TextOf(pop->btnSmallBuy_Year.get(), "Text_2")->text(), "永久");
    EXPECT_TRUE(Shown(pop->btnSmallBuy.get(), "RechargeTip"));
    EXPECT_EQ(TextOf(pop->btnSmallBuy.get(), "RechargeTip/Text")->text(), "+300");
    EXPECT_FALSE(Shown(pop->btnSmallBuy_Year.get(), "RechargeTip")) << "its bag is not in the list";
    EXPECT_FALSE(Shown(pop->btnSmallBuy.get(), "Addition")) << "no bonus text in the catalogue";
    testsupport::Shot(*runtime, "UI_VIP_Pop");
    pop->close_btn->onClick().Invoke();
    Frames(1);
    EXPECT_FALSE(pop->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1) << "the battle speed again";
}

TEST_F(UI_VIP_Pop, ACardOrderCompletingWhileOpenForcesTheCardQueryAndClosesIt) {
    for (const char* key : {"smallCard", "smallYearCard"}) {
        ::UI_VIP_Pop* pop = Open();
        ASSERT_NE(pop, nullptr);
        ::Http::token = "token";  // signed in: the card state is asked of the server
        testsupport::RequestLogOn log;
        engine::Debug::ClearCapture();
        OrderReward order;
        // The std::string makes this a comparison of contents; two plain char pointers would be
        // compared by address.
        order.bagId = key == std::string("smallCard") ? kMonth : kYear;
        order.bagInfo = {BagInfo{"", key, 1}};
        ::Purchaser::pHandlers().HandleOrder(order);
        Frames(2);
        // The closed screen is deactivated and can still be read here. The next round opens it
        // again for the other card.
        EXPECT_FALSE(pop->gameObject()->activeSelf()) << key;
        EXPECT_GE(Logged("purchase/cardInfo"), 1) << key << ": the card state is asked again";
        ::Http::ResetForTests();
    }
}

}  // namespace
}  // namespace shoptest
