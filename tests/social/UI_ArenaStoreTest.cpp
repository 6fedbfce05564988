// The arena store: the rows the epoch unlocked in table order, the price against the points, a
// giant sold once (its mark kept in the record, the row sunk), giant points bought while they
// last, a refused payment changing nothing, and the bought giant's detail. Pictures of the store
// with a sold giant and of the detail when SCREENSHOT_DIR is set.
#include <gtest/gtest.h>

#include <algorithm>

#include "ArenaScreenFixture.h"
#include "cards/CardData.h"
#include "cards/CardUtils.h"
#include "cards/GiantPropData.h"
#include "net/GlobalMgr.h"
#include "social/ArenaStoreItem.h"
#include "social/UI_ArenaCardDetail.h"
#include "social/UI_ArenaStore.h"
#include "support/LedgerChange.h"

namespace arenascreentest {

// As with the other fixtures here, the class has the screen's name, and the screen itself is
// reached through the leading ::.
class UI_ArenaStore : public ArenaScreenFixture {
protected:
    void SetUp() override {
        ArenaScreenFixture::SetUp();
        // A skip or a fatal failure in the base SetUp returns from that method alone, so it has to
        // be looked for here before root is touched.
        if (IsSkipped() || HasFatalFailure()) return;
        // Purchases are written into this record, as giantStar and giantPoint, so each test starts
        // from a new one.
        root->CardData = std::make_shared<::CardData>();
        root->GiantPropData = std::make_shared<::GiantPropData>();
    }
    // Arena points credited on the server, then mirrored.
    void GivePoints(int n) {
        bool done = false;
        // The callback sets done whatever its flag says: it means answered, not granted. Whether
        // the points really arrived shows in the totals the tests check.
        testsupport::LedgerChange({{UserInfoType::ArenaPoint, n, UpdateMode::Gain}}, "测试",
                                  [&](bool) { done = true; });
        ASSERT_TRUE(testsupport::PumpUntil([&] { return done; }));
        // Writing CompetitivePoints alone would leave the server without the points, and a
        // purchase would be refused, as AFailedPaymentChangesNothing shows.
        GlobalMgr::Instance()->SyncUserInfo();
        ASSERT_TRUE(testsupport::Settle());
    }
    ::UI_ArenaStore* OpenStore() {
        if (auto* open = UIMgr::Instance()->FindUI<::UI_ArenaStore>()) open->Close(false);
        UIMgr::TryAsyncOpen<::UI_ArenaStore>();
        EXPECT_TRUE(testsupport::Settle());
        Frames(2);
        return UIMgr::Instance()->FindUI<::UI_ArenaStore>();
    }
    // Looks a row up by its table id and not by its position, since a sold row moves. It gives
    // null for a row that is not unlocked, and the returned pointer is owned by the store's list,
    // so it is looked up again after a reopening.
    static ::ArenaStoreItem* Row(::UI_ArenaStore* store, int id) {
        for (const auto& item : store->items)
            if (item && item->_store.id == id) return item.get();
        return nullptr;
    }
    void Press(::ArenaStoreItem* row) {
        row->btnBuy->onClick().Invoke();
        // Settles the payment first and then, two frames later, whatever its answer started, such
        // as the opening of the giant's detail.
        EXPECT_TRUE(testsupport::Settle());
        Frames(2);
        EXPECT_TRUE(testsupport::Settle());
    }
};

TEST_F(UI_ArenaStore, AnEpochSeesOnlyTheRowsItUnlockedInTableOrder) {
    // Set before the store opens, so that the list is built for epoch 2.
    root->PlayerData->epoch = 2;
    ::UI_ArenaStore* store = OpenStore();
    ASSERT_NE(store, nullptr);
    std::vector<int> ids;
    for (const auto& item : store->items) ids.push_back(item->_store.id);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4})) << "row 5 needs epoch 3";
    EXPECT_EQ(store->Content->childCount(), 4);
    ::ArenaStoreItem* points = Row(store, 2);
    // Three kinds of row are told apart by what they show: giant points the avatar and the point
    // background, a prop its icon, and a giant its own background.
    EXPECT_TRUE(points->Avatar_point->gameObject()->activeSelf());
    EXPECT_FALSE(points->PropIcon->gameObject()->activeSelf());
    EXPECT_TRUE(points->pointBg->activeSelf());
    ::ArenaStoreItem* prop = Row(store, 3);
    EXPECT_TRUE(prop->PropIcon->gameObject()->activeSelf());
    EXPECT_FALSE(prop->tvName->text().empty());
    ::ArenaStoreItem* giant = Row(store, 1);
    EXPECT_TRUE(giant->weituBg->activeSelf());
    // Compared with the card's own name for id "75" and not with a literal, so the check does not
    // depend on the language.
    EXPECT_EQ(giant->tvName->text(), CardUtils::Instance()->GetCardByID("75", false)->GetCardName());
}

TEST_F(UI_ArenaStore, TheBuyButtonNeedsThePointsOfThePrice) {
    // Both sides of the price of 100: one point short keeps the button off, the exact amount turns
    // it on.
    for (auto [points, enabled] : std::vector<std::pair<int, bool>>{{99, false}, {100, true}}) {
        // A local value is enough here, because nothing is bought and the server is never asked to
        // take the points.
        root->ArenaData->CompetitivePoints = points;
        ::UI_ArenaStore* store = OpenStore();
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->tvPoint->text(), std::to_string(points));
        EXPECT_EQ(Row(store, 1)->btnBuy->interactable(), enabled) << points;
        // Row 5 needs epoch 3, which the fixture's player already has; with a lower epoch Row
        // would return null.
        EXPECT_EQ(Row(store, 5)->btnBuy->interactable(), enabled) << points;
    }
}

TEST_F(UI_ArenaStore, ABoughtGiantIsSoldOnceKeepsItsMarkAfterARestartAndSinks) {
    GivePoints(300);
    ::UI_ArenaStore* store = OpenStore();
    ASSERT_NE(store, nullptr);
    // Makes sure that the giant starts at the top, as otherwise its place at the bottom after the
    // sale would prove nothing.
    ASSERT_EQ(store->Content->GetChild(0), Row(store, 1)->transform()) << "the giant leads the table";
    // Clears the flag, so that the record being dirty after the press can be put down to the
    // purchase.
    root->ArenaData->ResetDirty();
    Press(Row(store, 1));
    // boughtCache holds the row's table id, 1, while giantStar is keyed by the card's id, "75".
    EXPECT_EQ(root->ArenaData->boughtCache, std::vector<int>{1});
    EXPECT_TRUE(root->ArenaData->IsDitty()) << "the sold mark is saved";
    EXPECT_TRUE(root->CardData->giantStar.contains("75"));
    EXPECT_EQ(store->tvPoint->text(), "200") << "lowered at once";
    auto* detail = UIMgr::Instance()->FindUI<::UI_ArenaCardDetail>();
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->gameObject()->activeSelf());
    EXPECT_EQ(detail->stars.size(), 5u) << "giant 75 tops at five stars";
    EXPECT_FALSE(detail->name_txt->text().empty());
    Shot("UI_ArenaCardDetail");
    detail->close_btn->onClick().Invoke();
    EXPECT_FALSE(detail->gameObject()->activeSelf());

    // A restart: the record read back from its stored text.
    std::string text;
    // Just the text is carried over to the new record, so a sold mark that was left out of the
    // JSON would be lost here.
    ASSERT_TRUE(root->ArenaData->ToJsonText(text));
    auto reloaded = std::make_shared<::ArenaData>();
    ASSERT_TRUE(reloaded->FromJsonText(text));
    // The store has to be opened again and the row looked up again after the swap, since the rows
    // on screen were built from the record before it.
    root->ArenaData = reloaded;
    store = OpenStore();
    ASSERT_NE(store, nullptr);
    ::ArenaStoreItem* giant = Row(store, 1);
    // A sold row shows its mark in place of the price and cannot be pressed, however many points
    // are left.
    EXPECT_TRUE(giant->boughtPoint->activeSelf());
    EXPECT_FALSE(giant->tvCost->gameObject()->activeSelf());
    EXPECT_FALSE(giant->btnBuy->interactable());
    EXPECT_EQ(store->Content->GetChild(store->Content->childCount() - 1), giant->transform())
        << "sunk below the rows not bought";
    Shot("UI_ArenaStore_sold");
}

// The payment's reply stalls past the time-out, the row is pressed again and the store closes
// before the answer; after a restart the giant is bought once on both sides.
TEST_F(UI_ArenaStore, AStalledPurchasePressedAgainWithTheStoreClosedIsPaidOnceAcrossARestart) {
    UseStoredRecords();
    GivePoints(300);
    ::UI_ArenaStore* store = OpenStore();
    ASSERT_NE(store, nullptr);
    // The baseline is taken after GivePoints, which changes the ledger too. The stalled payment
    // then makes sent + 1 and its resend sent + 2.
    const int sent = Hits(ApiService::UpdateUserInfo);
    ASSERT_NO_FATAL_FAILURE(Script(ApiService::UpdateUserInfo, ordered_json::array({{{"stallMs", 16000}}})));
    ::ArenaStoreItem* giant = Row(store, 1);
    giant->btnBuy->onClick().Invoke();
    // The payment has to be at the server before the second press, so that the press meets an
    // unanswered purchase.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return Hits(ApiService::UpdateUserInfo) == sent + 1; }));
    giant->btnBuy->onClick().Invoke();
    ASSERT_EQ(::ChangeJournal::All().size(), 1u) << "the second press buys nothing";
    store->Close(false);
    HoldReadBack();
    ASSERT_TRUE(AwaitSettledChange(Hits(ApiService::GetUserInfo)));

    Restart();
    EXPECT_EQ(root->ArenaData->boughtCache, std::vector<int>{1});
    // 300 less the price of 100, on the device as on the server; a second charge would leave 100.
    EXPECT_EQ(root->ArenaData->CompetitivePoints, 200);
    EXPECT_EQ(root->CardData->giantStar.count("75"), 1u);
    EXPECT_EQ(ServerArenaPoints(), 200);
    EXPECT_EQ(Hits(ApiService::UpdateUserInfo), sent + 2) << "the stalled try and its resend";
}

TEST_F(UI_ArenaStore, AFailedPaymentChangesNothing) {
    root->ArenaData->CompetitivePoints = 500;  // the device believes it; the server holds none
    ::UI_ArenaStore* store = OpenStore();
    ASSERT_NE(store, nullptr);
    Press(Row(store, 1));
    // The server refuses the price, so the mark, the points and the giant stay as they were, and
    // the button is live for another try.
    EXPECT_TRUE(root->ArenaData->boughtCache.empty());
    EXPECT_EQ(root->ArenaData->CompetitivePoints, 500);
    EXPECT_FALSE(root->CardData->giantStar.contains("75"));
    EXPECT_FALSE(Row(store, 1)->boughtPoint->activeSelf());
    EXPECT_TRUE(Row(store, 1)->btnBuy->interactable());
}

TEST_F(UI_ArenaStore, GiantPointsTwiceThenTheButtonIsDisabled) {
    // Enough for two purchases but not three: 130 - 60 = 70, 70 - 60 = 10, and 10 no longer covers
    // 60.
    GivePoints(130);
    ::UI_ArenaStore* store = OpenStore();
    ASSERT_NE(store, nullptr);
    ::ArenaStoreItem* points = Row(store, 2);  // 50 giant points for 60
    Press(points);
    EXPECT_EQ(root->ArenaData->CompetitivePoints, 70);
    EXPECT_TRUE(points->btnBuy->interactable());
    Press(points);
    EXPECT_EQ(root->ArenaData->CompetitivePoints, 10);
    EXPECT_FALSE(points->btnBuy->interactable());
    // Counted by reason, because other changes, such as the gain from GivePoints, carry reasons of
    // their own.
    const std::vector<ordered_json> reasons =
        testsupport::PostedField("user/updateUserInfoCountry", "getType");
    EXPECT_EQ(std::count(reasons.begin(), reasons.end(), ordered_json("消耗竞技场点_购买伟人点")), 2);
    // Replaces the device's total with the server's, so an unchanged 10 shows that both sides
    // booked the same two payments.
    GlobalMgr::Instance()->SyncUserInfo();
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(root->ArenaData->CompetitivePoints, 10) << "the server agrees";
    // Two purchases of 50 each.
    EXPECT_EQ(root->CardData->giantPoint, 100);
}

}  // namespace arenascreentest
