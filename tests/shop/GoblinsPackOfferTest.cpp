// The Goblins event's own pack on its store's gift tab against a devserver of its own: its row's
// buy button pays at the store stand-in, the event's pack handler counts it and the reloaded
// event record keeps the count.
#include <gtest/gtest.h>

#include <string>

#include "core/SaveDataMgr.h"
#include "events/goblins/GoblinsServerFixture.h"
#include "events/goblins/UI_Goblins_StorePanel.h"
#include "events/goblins/UI_Goblins_Store_GiftPanel.h"
#include "shop/PurchaseData.h"
#include "shop/Purchaser.h"
#include "support/Screenshot.h"
#include "ui/UIMgr.h"

namespace shoptest {
namespace {

// Buys one pack through the whole chain. The fixture loads the purchase record and starts the
// purchaser on the server's store address; the test then waits for the pack's row, presses its
// button and polls the event record until the count appears. The purchaser's state is static, so
// it is reset on both sides of a test.
class GoblinsPackOffer : public goblins_server_test::GoblinsServerFixture {
protected:
    void SetUp() override {
        GoblinsServerFixture::SetUp();
        // A fatal assertion only leaves the function it stands in, so without this check the store
        // would be started on a half-built fixture.
        if (IsSkipped() || HasFatalFailure()) return;
        UIMgr::Instance();
        ::Purchaser::ResetForTests();
        root->PurchaseData = SaveDataMgr::Instance()->LoadPlayerData<::PurchaseData>();
        ::Purchaser::StoreUrl = BaseUrl() + "/store/";
        ::Purchaser::InitStore();
        // Waits for either outcome, so a failed start ends the wait at once and the next assertion
        // reports it.
        ASSERT_TRUE(
            testsupport::PumpUntil([] { return ::Purchaser::isInited() || ::Purchaser::isInitFailed(); }));
        ASSERT_TRUE(::Purchaser::IsShopReady());
    }
    void TearDown() override {
        ::Purchaser::ResetForTests();
        GoblinsServerFixture::TearDown();
    }
    static GoblinsPurchaseGiftItem* Row(::UI_Goblins_Store_GiftPanel* tab, const std::string& name) {
        // Gives the first match. The pointer belongs to the tab's row list, so look the row up
        // again after the tab rebuilds.
        for (auto& row : tab->_purchaserGifts)
            if (row && row->_bag.bagName == name) return row.get();
        return nullptr;
    }
};

TEST_F(GoblinsPackOffer, TheGoblinPackIsBoughtOnTheGiftTabAndCountedByTheEvent) {
    UIMgr::TryAsyncOpen<::UI_Goblins_StorePanel>(::UI_Goblins_StorePanel::kUIName);
    ::UI_Goblins_Store_GiftPanel* tab = nullptr;
    // The tab is fetched anew on each poll, since the panel and its rows may appear on different
    // frames.
    ASSERT_TRUE(testsupport::PumpUntil([&] {
        tab = ::UI_Goblins_Store_GiftPanel::Live();
        return tab && Row(tab, "哥布林礼包");
    }));
    GoblinsPurchaseGiftItem* row = Row(tab, "哥布林礼包");
    EXPECT_EQ(row->priceText->text(), "¥12.00");
    ASSERT_TRUE(row->buyBtn->interactable());
    row->buyBtn->onClick().Invoke();
    ASSERT_TRUE(testsupport::PumpUntil([&] { return goblins().purchaseGiftDict.count("哥布林礼包") > 0; }));
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(goblins().purchaseGiftDict["哥布林礼包"], 1);
    EXPECT_EQ(root->PlayerData->purchaseCumulative, 12);
    Frames(2);
    EXPECT_NE(Row(tab, "哥布林礼包"), nullptr) << "the tab rebuilt its rows and keeps the pack";
    Frames(1);
    Shot("GoblinsPackOffer");

    // Pending changes are written before the manager is dropped; the loads below then read the
    // store and not the records in memory.
    SaveDataMgr::Instance()->WriteDirtyNow();
    SaveDataMgr::ResetForTests();
    const auto reloaded = SaveDataMgr::Instance()->LoadPlayerData<GoblinsSaveData>()->purchaseGiftDict;
    EXPECT_EQ(reloaded.count("哥布林礼包") ? reloaded.at("哥布林礼包") : 0, 1);
    EXPECT_EQ(SaveDataMgr::Instance()->LoadPlayerData<::PurchaseData>()->buyCount, 1);
}

}  // namespace
}  // namespace shoptest
