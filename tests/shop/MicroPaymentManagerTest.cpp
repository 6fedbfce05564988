// Micro-payments on a host forced to "dy" over the shipped offers (tindels.micro.1-8 for the
// features 1-8, replacing the ads numbered 2-9): the host rule, the choices, the pending results
// per product and the toggle widget.
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "core/EventManager.h"
#include "data/PlayerData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "platform/PlatformManager.h"
#include "platform/SdkMgr.h"
#include "shop/AdFreeManager.h"
#include "shop/Item_MicroPayment.h"
#include "shop/MicroPaymentManager.h"

namespace shoptest {
namespace {

using Shop::VideoADName;

// Plays the store's part with events. OnEnterMain loads the offers, SetCb leaves a callback
// pending for a feature, and NotifyBuy or NotifyBuyFailed with a product id delivers the result to
// it. The host id, the publish config and the managers are shared by the whole process, so SetUp
// puts them in a known state before a manager is used. The widget's fixture further down derives
// from this one and lays a toggle over the same manager.
class MicroPaymentManager : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        Fennick::PlatformManager::currentPlatformId = "dy";
        // Puts a fresh config in the optional before the flag is set; the host test later changes
        // the flag through -> and relies on a value being there.
        Fennick::SdkMgr::Instance()->remotePublishCfg.emplace().isEnableShopping = true;
        ::AdFreeManager::ResetForTests();
        Shop::MicroPaymentManager::ResetForTests();
        bus = Fennick::EventManager::Instance();
    }
    void TearDown() override {
        // Both managers are destroyed before the base tears down the rest.
        Shop::MicroPaymentManager::Instance()->DestroyInstance();
        ::AdFreeManager::Instance()->DestroyInstance();  // stops listening on the live bus
        ShopTest::TearDown();
    }
    Shop::MicroPaymentManager& Loaded() {
        auto* m = Shop::MicroPaymentManager::Instance();
        bool loaded = false;
        // The callback writes to a local, so it must have run by the time this function returns;
        // three frames are allowed for that. The check is an EXPECT because a fatal assertion
        // cannot be used in a function that returns a value.
        m->OnEnterMain([&](bool ok) { loaded = ok; });
        Frames(3);
        EXPECT_TRUE(loaded);
        return *m;
    }
    // Stands in for a finished order: the product id is the whole payload, so it is all the
    // manager has to find the waiting callback.
    void Buy(const char* product) { bus->DispatchEvent("NotifyBuy", std::string(product)); }
    void Fail(const char* product) { bus->DispatchEvent("NotifyBuyFailed", std::string(product)); }

    Fennick::EventManager* bus = nullptr;
};

TEST_F(MicroPaymentManager, OnlyTheDyHostWithTheShopOpenIsEnabledThoughEveryHostLoadsTheOffers) {
    // The first case meets both conditions. The second closes the shop, and the last two change
    // the host, so each condition is seen to fail alone.
    struct Case {
        const char* host;
        bool shopOpen;
        bool enabled;
    } cases[] = {{"dy", true, true}, {"dy", false, false}, {"ks", true, false}, {"taptap", true, false}};
    for (const Case& c : cases) {
        Fennick::PlatformManager::currentPlatformId = c.host;
        Fennick::SdkMgr::Instance()->remotePublishCfg->isEnableShopping = c.shopOpen;
        // Destroyed so that the next Instance builds a manager under this case's host and switch,
        // with nothing carried over from the case before.
        Shop::MicroPaymentManager::Instance()->DestroyInstance();
        Shop::MicroPaymentManager& m = Loaded();
        EXPECT_EQ(m.enabled(), c.enabled) << c.host << " " << c.shopOpen;
        EXPECT_EQ(m.CfgList().size(), 8u) << c.host;
    }
}

TEST_F(MicroPaymentManager, LookupsFindTheOfferByFeatureProductAndAdNumber) {
    Shop::MicroPaymentManager& m = Loaded();
    ASSERT_TRUE(m.GetCfgById(MicroPaymentId::SingleCardDraw));
    EXPECT_EQ(m.GetCfgById(MicroPaymentId::SingleCardDraw)->ProductID, "tindels.micro.6");
    EXPECT_EQ(m.GetPayTypeType("tindels.micro.3"), MicroPaymentId::WarFoodPopups);
    EXPECT_FALSE(m.GetHasProductId("tindels.diamond.1"));
    std::vector<int> notified;
    // The handler captures a local by reference, so it is removed as soon as the one change has
    // been made.
    auto h = bus->RegisterEvent("NotifyAdState", [&] { notified.push_back(1); });
    m.SetIsSelect(MicroPaymentId::SingleCardDraw, true);
    bus->RemoveEvent(h);
    EXPECT_EQ(notified.size(), 1u);
    EXPECT_TRUE(m.GetIsSelectByAdName(VideoADName::SingleCardDraw)) << "ad 7 is feature 6's";
    EXPECT_FALSE(m.GetIsSelectByAdName(VideoADName::DoubleBenefit)) << "no choice yet";
    // Features 1-8 stand for ads 2-9, so ad 1 has no feature. The lookup must answer false and
    // leave a log line, unlike an offer that merely has not been chosen.
    EXPECT_FALSE(m.GetIsSelectByAdName(VideoADName::MainFoodPopups));
    EXPECT_EQ(Logged("GetIsSelectByAdName adName: MainFoodPopups"), 1) << "no offer replaces ad 1";
}

TEST_F(MicroPaymentManager, AResultReachesTheCallbackOfItsOwnProductOnly) {
    Shop::MicroPaymentManager& m = Loaded();
    std::vector<std::string> heard;
    ASSERT_TRUE(
        m.SetCb(MicroPaymentId::DoubleBenefit, [&](bool ok) { heard.push_back(ok ? "1:ok" : "1:no"); }));
    ASSERT_TRUE(
        m.SetCb(MicroPaymentId::SuperRevolution, [&](bool ok) { heard.push_back(ok ? "2:ok" : "2:no"); }));
    Buy("tindels.diamond.1");
    EXPECT_TRUE(heard.empty()) << "an unrelated order leaves both pending";
    EXPECT_TRUE(m.HasPending("tindels.micro.1"));
    // Results arrive in the opposite order to the SetCb calls, so matching by position instead of
    // by product would give the wrong callbacks.
    Buy("tindels.micro.2");
    Fail("tindels.micro.1");
    EXPECT_EQ(heard, (std::vector<std::string>{"2:ok", "1:no"})) << "both orders deliver";
    // The first delivery used up the callback, so a repeated result for the same product finds
    // nothing to call.
    Buy("tindels.micro.2");
    EXPECT_EQ(heard.size(), 2u) << "each callback fires once";
    EXPECT_EQ(Tracked("MicroPayments"), 2);
}

TEST_F(MicroPaymentManager, ASecondOrderOfAPendingOfferIsRefusedAndTheFirstStillDelivers) {
    Shop::MicroPaymentManager& m = Loaded();
    std::vector<std::string> heard;
    ASSERT_TRUE(m.SetCb(MicroPaymentId::BattleWinSkill,
                        [&](bool ok) { heard.push_back(ok ? "first:ok" : "first:no"); }));
    // The refusal comes inside this call: the second callback hears false with no frame run in
    // between. It must not replace the pending one, or the buyer of the first order would never
    // hear the result.
    m.OnPurchaseClick(MicroPaymentId::BattleWinSkill,
                      [&](bool ok) { heard.push_back(ok ? "second:ok" : "second:no"); });
    EXPECT_EQ(heard, std::vector<std::string>{"second:no"});
    // The number logged is the feature's own, 7, the same as in tindels.micro.7.
    EXPECT_EQ(Logged("_cb != null type: 7"), 1);
    Buy("tindels.micro.7");
    EXPECT_EQ(heard, (std::vector<std::string>{"second:no", "first:ok"}));
}

// The widget under its own object, with the parts the template holds.
class Item_MicroPayment : public MicroPaymentManager {
protected:
    ::Item_MicroPayment* Make(MicroPaymentId id, std::vector<bool>* results) {
        engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>("MicroPayment");
        engine::GameObject* toggle =
            engine::GameObject::CreateWith<engine::RectTransform>("Toggle", go->transform());
        tg = toggle->AddComponent<engine::Toggle>();
        engine::GameObject* layout =
            engine::GameObject::CreateWith<engine::RectTransform>("layout", toggle->transform());
        count = engine::GameObject::CreateWith<engine::RectTransform>("textCount", layout->transform())
                    ->AddComponent<engine::Text>();
        desc = engine::GameObject::CreateWith<engine::RectTransform>("textDesc", layout->transform())
                   ->AddComponent<engine::Text>();
        // Added once the tree is complete. Nothing here hands the widget its toggle or texts, so
        // it has to find them among its children.
        auto* item = go->AddComponent<::Item_MicroPayment>();
        // The callback keeps the caller's pointer, so the vector must outlive the widget's use of
        // it.
        item->InitData(id, [results](bool ok) { results->push_back(ok); });
        Frames(1);
        return item;
    }
    // Set by Make and owned by their game objects; null until Make has run.
    engine::Toggle* tg = nullptr;
    engine::Text* count = nullptr;
    engine::Text* desc = nullptr;
};

TEST_F(Item_MicroPayment, ShowsThePriceTimesTenAndTakesThePressWhenChosen) {
    Shop::MicroPaymentManager& m = Loaded();
    std::vector<bool> results;
    ::Item_MicroPayment* item = Make(MicroPaymentId::DoubleBenefit, &results);
    EXPECT_FALSE(item->gameObject()->activeSelf()) << "hidden until it may show";
    item->TryShow();
    ASSERT_TRUE(item->gameObject()->activeSelf());
    EXPECT_EQ(count->text(), "6") << "a price of 0.6";
    EXPECT_EQ(desc->text(), "免广告");
    EXPECT_FALSE(item->CheckRun()) << "the toggle is off: the feature plays its ad";
    // The choice is kept in the manager under the feature's id, and that is where the next line
    // looks for it.
    tg->isOn(true);
    EXPECT_TRUE(m.GetIsSelectById(MicroPaymentId::DoubleBenefit));
    // CheckRun acts as well as answers: with the toggle on it places the order and returns true.
    // True means the press was taken over, not that the order succeeded; the outcome comes through
    // the callback.
    EXPECT_TRUE(item->CheckRun());
    // No store here: the order fails at once and the feature hears it.
    EXPECT_EQ(results, std::vector<bool>{false});
}

TEST_F(Item_MicroPayment, HidesWhenThePlayerIsExemptFromAdsOrTheHostHasNoMicroPayments) {
    Loaded();
    std::vector<bool> results;
    ::Item_MicroPayment* item = Make(MicroPaymentId::ResetRevolution, &results);
    ::AdFreeManager::Instance()->IsNewModeEnabled = true;
    // Uses held in the new mode make the player exempt, so there is no ad to replace. Setting the
    // count back to 0 brings the widget back on the next TryShow.
    root->PlayerData->cardAdFreeCount = 3;
    item->TryShow();
    EXPECT_FALSE(item->gameObject()->activeSelf()) << "exempt from ads";
    root->PlayerData->cardAdFreeCount = 0;
    item->TryShow();
    EXPECT_TRUE(item->gameObject()->activeSelf());
    EXPECT_EQ(count->text(), "10") << "a price of 1";
    // Switches the manager off after the widget has been seen to show, so hiding now can only come
    // from this flag.
    Shop::MicroPaymentManager::Instance()->enabled(false);
    item->TryShow();
    EXPECT_FALSE(item->gameObject()->activeSelf());
}

}  // namespace
}  // namespace shoptest
