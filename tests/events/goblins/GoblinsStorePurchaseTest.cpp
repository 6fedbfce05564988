// A Goblins pack bought from the store's gift tab against a devserver of its own: the store
// stand-in pays, the server verifies the receipt, and the event's pack handler applies the pack
// and rebuilds the rows.
#include <gtest/gtest.h>

#include <string>

#include "GoblinsServerFixture.h"
#include "core/SaveDataMgr.h"
#include "events/goblins/UI_Goblins_StorePanel.h"
#include "events/goblins/UI_Goblins_Store_GiftPanel.h"
#include "shop/PurchaseData.h"
#include "shop/Purchaser.h"
#include "support/StoreStart.h"
#include "ui/UIMgr.h"

namespace goblins_store_purchase_test {

// Adds a started store to the server fixture, so pressing a row's buy button runs the whole
// purchase. The tests then wait for its effect on the save, not for a fixed time.
class UI_Goblins_Store_GiftPanelPurchase : public goblins_server_test::GoblinsServerFixture {
protected:
    void SetUp() override {
        GoblinsServerFixture::SetUp();
        // The base's own early return doesn't stop this function, and the store needs the base's
        // server address.
        if (IsSkipped() || HasFatalFailure()) return;
        UIMgr::Instance();
        ::Purchaser::ResetForTests();
        ASSERT_TRUE(testsupport::StartStore(BaseUrl()));
    }
    void TearDown() override {
        ::Purchaser::ResetForTests();
        GoblinsServerFixture::TearDown();
    }
    // Finds a pack's row by name, passing over empty entries. Call it again after a purchase: the
    // rows are rebuilt, so a pointer obtained before may no longer belong to the tab.
    static GoblinsPurchaseGiftItem* Row(::UI_Goblins_Store_GiftPanel* tab, const std::string& name) {
        for (auto& row : tab->_purchaserGifts)
            if (row && row->_bag.bagName == name) return row.get();
        return nullptr;
    }
};

TEST_F(UI_Goblins_Store_GiftPanelPurchase, ADoublingPackIsVerifiedAppliedAndThenInEffect) {
    UIMgr::TryAsyncOpen<::UI_Goblins_StorePanel>(::UI_Goblins_StorePanel::kUIName);
    ::UI_Goblins_Store_GiftPanel* tab = nullptr;
    // The panel opens asynchronously and its rows may come later still, so both are awaited.
    ASSERT_TRUE(testsupport::PumpUntil([&] {
        tab = ::UI_Goblins_Store_GiftPanel::Live();
        return tab && Row(tab, "建筑产出翻倍");
    }));
    GoblinsPurchaseGiftItem* row = Row(tab, "建筑产出翻倍");
    // The label 生效中 means the pack is in effect, so it must not show before the purchase.
    EXPECT_NE(row->priceText->text(), "生效中");
    ASSERT_TRUE(row->buyBtn->interactable());
    row->buyBtn->onClick().Invoke();
    ASSERT_TRUE(testsupport::PumpUntil([&] { return goblins().buildingAddition == 2; }));
    EXPECT_EQ(goblins().purchaseGiftDict["建筑产出翻倍"], 1);
    // Looks the row up anew in every round, because the one clicked above belongs to the old set.
    ASSERT_TRUE(testsupport::PumpUntil([&] {
        GoblinsPurchaseGiftItem* rebuilt = Row(tab, "建筑产出翻倍");
        return rebuilt && rebuilt->priceText->text() == "生效中";
    })) << "the rows were rebuilt after the purchase";
    EXPECT_FALSE(Row(tab, "建筑产出翻倍")->buyBtn->interactable());
    // Row returns the first match only, so a doubled set of rows would escape it; counting shows
    // it.
    int copies = 0;
    for (auto& r : tab->_purchaserGifts)
        if (r && r->_bag.bagName == "建筑产出翻倍") ++copies;
    EXPECT_EQ(copies, 1) << "one set of rows";
}

TEST_F(UI_Goblins_Store_GiftPanelPurchase, TheGoblinPackIsCountedByTheEventAndKeptOverARestart) {
    // The purchase counter needs its record on the root before the purchase; the shared fixture
    // doesn't load it.
    root->PurchaseData = SaveDataMgr::Instance()->LoadPlayerData<::PurchaseData>();
    UIMgr::TryAsyncOpen<::UI_Goblins_StorePanel>(::UI_Goblins_StorePanel::kUIName);
    ::UI_Goblins_Store_GiftPanel* tab = nullptr;
    ASSERT_TRUE(testsupport::PumpUntil([&] {
        tab = ::UI_Goblins_Store_GiftPanel::Live();
        return tab && Row(tab, "哥布林礼包");
    }));
    GoblinsPurchaseGiftItem* row = Row(tab, "哥布林礼包");
    EXPECT_EQ(row->priceText->text(), "¥12.00");
    ASSERT_TRUE(row->buyBtn->interactable());
    row->buyBtn->onClick().Invoke();
    // Polls with `count`, since `[]` would insert a zero entry into the save while waiting.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return goblins().purchaseGiftDict.count("哥布林礼包") > 0; }));
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(goblins().purchaseGiftDict["哥布林礼包"], 1);
    // The ¥12.00 on the button arrives as 12 in the player's running total.
    EXPECT_EQ(root->PlayerData->purchaseCumulative, 12);
    Frames(2);
    EXPECT_NE(Row(tab, "哥布林礼包"), nullptr) << "the tab rebuilt its rows and keeps the pack";
    Frames(1);
    Shot("GoblinsPackOffer");

    // The order matters: pending changes are written, the manager with its records in memory is
    // dropped, and only then is the save loaded again. Without the reset the check could be met
    // from memory.
    SaveDataMgr::Instance()->WriteDirtyNow();
    SaveDataMgr::ResetForTests();
    // Copies the dictionary out, so it doesn't depend on the loaded record staying alive.
    const auto reloaded = SaveDataMgr::Instance()->LoadPlayerData<GoblinsSaveData>()->purchaseGiftDict;
    EXPECT_EQ(reloaded.count("哥布林礼包") ? reloaded.at("哥布林礼包") : 0, 1);
    EXPECT_EQ(SaveDataMgr::Instance()->LoadPlayerData<::PurchaseData>()->buyCount, 1);
}

}  // namespace goblins_store_purchase_test
