// The shop screen against a devserver of its own: the small monthly card's claim through the
// ledger, the card block in both ad-free modes, the failed store start and the sale banner; the
// gift page's unlock rules, sub-tabs and chain path.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "BuildPaths.h"
#include "core/EventManager.h"
#include "core/GameUtils.h"
#include "core/SaveDataMgr.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRoot.h"
#include "events/passes/ActivityManager.h"
#include "events/passes/GameActivityEntity.h"
#include "net/Http.h"
#include "net/NetTime.h"
#include "platform/SdkMgr.h"
#include "platform/TTImpl.h"
#include "shop/AdFreeManager.h"
#include "shop/Item_ShopDiamond.h"
#include "shop/Item_ShopGift.h"
#include "shop/Item_ShopGift_Link.h"
#include "shop/LinkGiftManager.h"
#include "shop/NewNoADPanel.h"
#include "shop/PurchaseData.h"
#include "shop/Purchaser.h"
#include "shop/ShopFixture.h"
#include "shop/ShopTab.h"
#include "shop/SliderController.h"
#include "shop/UI_GiftPop.h"
#include "shop/UI_Shopping.h"
#include "shop/UI_ShoppingReward.h"
#include "shop/UI_Shopping_GiftPanel.h"
#include "support/GameServerFixture.h"
#include "support/Screenshot.h"
#include "ui/UIMgr.h"
#include "warmap/WarData.h"

namespace shoptest {
namespace {

// Runs the shop screen against a real local server, so that claims, purchases and balances go
// through the server's ledger and not only through client state. SetUp signs in, loads the tables
// and save data, listens for the two purchase events and points the store at the server;
// StartStore, BuySmallCard and Open then wait for the answers with PumpUntil and Settle. Diamonds
// asks the server directly, which makes it the independent check on what the client shows.
// StartStore has to come before a purchase. The derived fixture opens the shop once, keeps its
// gift page, and feeds it packs through ShowPacks.
class UI_Shopping : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        // Without a server the base fixture skips or fails. A return from its SetUp does not end
        // this one, so the state is checked before anything below relies on a connection.
        if (IsSkipped() || HasFatalFailure()) return;
        // The screen size is set before the UI root is created, so the layout is built for this
        // portrait size from the start.
        engine::Screen::SetResolution(750, 1334);
        engine::UiRoot::Create();
        ::Purchaser::ResetForTests();
        ::AdFreeManager::Instance()->DestroyInstance();
        SignIn("open-shopscreen");
        // The tables are loaded before the game manager is created and the save data is read, and
        // the sign-in comes before all three.
        engine::GameObject::Create("ConfigManager")->AddComponent<::ConfigManager>()->LoadData();
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->PlayerData = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
        root->PurchaseData = SaveDataMgr::Instance()->LoadPlayerData<::PurchaseData>();
        root->WarData = std::make_shared<::WarData>();
        Fennick::SdkMgr::Instance()->remotePublishCfg.emplace().isEnableShopping = true;
        UIMgr::Instance();
        bus = Fennick::EventManager::Instance();
        // The handles are kept because the listeners capture this; TearDown must remove them
        // before the fixture is destroyed.
        handles = {
            bus->RegisterEvent("NotifyBuy", [this](const std::string& id) { bought.push_back(id); }),
            bus->RegisterEvent("NotifyBuyFailed", [this](const std::string& id) { failed.push_back(id); })};
        ::AdFreeManager::Instance();
        ::Purchaser::StoreUrl = BaseUrl() + "/store/";
    }
    void TearDown() override {
        // bus is still null when SetUp returned early, and then there is nothing to remove.
        if (bus)
            for (const auto& h : handles) bus->RemoveEvent(h);
        ::AdFreeManager::Instance()->DestroyInstance();
        ::Purchaser::ResetForTests();
        GameServerFixture::TearDown();
    }
    std::string DirectAuthorization() const override {
        // No token means an empty value and so no authorization; otherwise requests made by Direct
        // act as the player the client is signed in as.
        return Http::token.empty() ? "" : "Game-" + Http::token;
    }
    void StartStore() {
        ::Purchaser::InitStore();
        // Waiting for either outcome lets a failed start end the wait at once; the next assert
        // then tells the two apart.
        ASSERT_TRUE(
            testsupport::PumpUntil([] { return ::Purchaser::isInited() || ::Purchaser::isInitFailed(); }));
        ASSERT_TRUE(::Purchaser::IsShopReady());
    }
    void BuySmallCard() {
        ::Purchaser::OnPurchaseClick("tindels.card.month");
        // Success and failure both end the wait. The comparison after it also demands that the
        // purchase was announced exactly once.
        ASSERT_TRUE(testsupport::PumpUntil([&] { return !bought.empty() || !failed.empty(); }));
        ASSERT_EQ(bought, std::vector<std::string>{"tindels.card.month"});
        ASSERT_TRUE(testsupport::Settle());
    }
    ::UI_Shopping* Open() {
        UIMgr::Instance()->OpenUI<::UI_Shopping>();
        // Two things arrive separately, the built view and the catalogue, so both are awaited;
        // after this the tests may look up packs in _Bags.
        EXPECT_TRUE(testsupport::PumpUntil([] {
            auto* shop = UIMgr::Instance()->FindUI<::UI_Shopping>();
            return shop && shop->InitView && !shop->_Bags.empty();
        }));
        EXPECT_TRUE(testsupport::Settle());
        Frames(2);
        return UIMgr::Instance()->FindUI<::UI_Shopping>();
    }
    // A reply without the field gives -1, which cannot be mistaken for an empty balance of 0.
    long long Diamonds() { return Direct("GET", "user/getUserInfoCountry")["data"].value("diamond", -1LL); }
    // activeInHierarchy also counts hidden parents, so a button inside a hidden panel is not
    // shown; a null button counts as not shown too.
    static bool Shown(const engine::Button* b) { return b && b->gameObject()->activeInHierarchy(); }

    static GiftBag Bag(const std::string& name, std::vector<BagInfo> rows = {{"", "coins", 10}}) {
        return CatalogueBag(name, std::move(rows));
    }
    static std::vector<std::string> Listed(engine::Transform* parent) { return ListedGifts(parent); }
    static bool Has(const std::vector<std::string>& list, const std::string& name) {
        return HasName(list, name);
    }
    ::PurchaseData& purchases() { return *root->PurchaseData; }
    // The shift is relative to the current test time, so several calls add up.
    void At(double seconds) { NetTime::SetNowForTests(NetTime::Now().AddSeconds(seconds)); }

    GameManager* root = nullptr;
    Fennick::EventManager* bus = nullptr;
    std::vector<Fennick::EventHandle> handles;
    std::vector<std::string> bought, failed;
};

TEST_F(UI_Shopping, AnUnclaimedSmallCardShowsOnlyTheClaimAndTheClaimBooksTwoHundred) {
    StartStore();
    BuySmallCard();
    ::UI_Shopping* shop = Open();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(shop->_Bags.count("tindels.card.year")) << "both small cards on sale";
    EXPECT_TRUE(Shown(shop->btnDiamondGet.get()));
    EXPECT_TRUE(shop->btnDiamondGet->interactable());
    // While the day's claim is open the card cannot be bought again; the buy buttons come back
    // after the claim, as checked further down.
    EXPECT_FALSE(Shown(shop->btnSmallBuy.get()));
    EXPECT_FALSE(Shown(shop->btnSmallBuy_Year.get()));
    EXPECT_FALSE(shop->diamondGetTip->activeInHierarchy());
    EXPECT_TRUE(shop->tvSmallReset->activeInHierarchy());
    if (auto* reward = UIMgr::Instance()->FindUI<::UI_ShoppingReward>())
        reward->CloseSelf();  // the card's order
    Frames(1);
    testsupport::Shot(*runtime, "UI_Shopping");

    const long long before = Diamonds();
    shop->btnDiamondGet->onClick().Invoke();
    // Checked right after the press, before any frame or answer, so a second press cannot send a
    // second claim.
    EXPECT_FALSE(shop->btnDiamondGet->interactable()) << "off while the ledger answers";
    // The flag is the sign that the claim went through; Settle then lets the remaining requests
    // finish before the balance is read.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return root->PurchaseData->smallCardDiamond; }));
    ASSERT_TRUE(testsupport::Settle());
    Frames(2);
    // The new balance is read from the server, so this proves a booking and not just a changed
    // number on the screen.
    EXPECT_EQ(Diamonds(), before + 200);
    EXPECT_TRUE(Shown(shop->btnSmallBuy.get()));
    EXPECT_TRUE(Shown(shop->btnSmallBuy_Year.get()));
    EXPECT_TRUE(shop->diamondGetTip->activeInHierarchy());
    EXPECT_FALSE(Shown(shop->btnDiamondGet.get()));

    // A second claim the same day is refused by the server and re-enables the button.
    root->PurchaseData->smallCardDiamond = false;
    // Only the client's flag was cleared. Redrawing the panel brings the claim button back while
    // the server still knows of the first claim.
    shop->InitCardPanel();
    ASSERT_TRUE(testsupport::Settle());
    Frames(1);
    ASSERT_TRUE(Shown(shop->btnDiamondGet.get()));
    shop->btnDiamondGet->onClick().Invoke();
    ASSERT_TRUE(testsupport::Settle());
    Frames(2);
    // A refusal must not leave the button off, or the player could not try again; the flag stays
    // false as nothing was granted.
    EXPECT_TRUE(shop->btnDiamondGet->interactable());
    EXPECT_FALSE(root->PurchaseData->smallCardDiamond);
    EXPECT_EQ(Diamonds(), before + 200) << "one claim a day";
}

TEST_F(UI_Shopping, TheNewAdFreeModeSwapsTheNoAdBlockForTheAdFreeBlock) {
    StartStore();
    ::UI_Shopping* shop = Open();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(shop->_Bags.count("tindels.noad"));
    EXPECT_TRUE(shop->MonthCardPanel->activeInHierarchy());
    EXPECT_FALSE(shop->_newNoADPanel->gameObject()->activeSelf());
    EXPECT_FALSE(Shown(shop->btnWeekBuy.get())) << "the weekly card is never sold";
    ::AdFreeManager::Instance()->IsNewModeEnabled = true;
    // Switching the mode changes nothing on the open screen by itself here; the test redraws the
    // card block and then compares the two panels.
    shop->InitCardPanel();
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_FALSE(shop->MonthCardPanel->activeSelf());
    EXPECT_TRUE(shop->_newNoADPanel->gameObject()->activeSelf());
    EXPECT_FALSE(Shown(shop->btnWeekBuy.get()));
}

// With the served catalogue, as the loading scene downloads it, every diamond pack shows its picture.
TEST_F(UI_Shopping, TheDiamondTabShowsEachPackWithItsPicture) {
    std::ifstream in(std::string(TINDELS_SOURCE_ASSETS) +
                     "/cdn/tolvex/onlinetindel/taptap/v1_0_11/Configs/ProductConfig.json");
    // The catalogue is read from the source assets, so a wrong path stops the test here and not
    // later as missing tiles.
    ASSERT_TRUE(in) << "the served catalogue";
    Fennick::GameUtils::Instance()->strProductConfig.assign(std::istreambuf_iterator<char>(in), {});
    ConfigManager* tables = ConfigManager::Instance();
    tables->loadFinish = false;
    // SetUp has already run LoadData once. The second run comes after the catalogue text was put
    // in place, and the text is emptied afterwards because GameUtils is shared with later tests.
    tables->LoadData();
    Fennick::GameUtils::Instance()->strProductConfig.clear();
    // The store starts after the reload, so it works from the catalogue just loaded.
    StartStore();
    ::UI_Shopping* shop = Open();
    ASSERT_NE(shop, nullptr);
    ::UI_Shopping::ShowTargetPage(4);
    // The frames give the strip time to glide to the diamond page before its tiles are checked.
    Frames(30);
    EXPECT_EQ(shop->curPage, 4);
    ASSERT_EQ(shop->DiamondPanel->childCount(), 2) << "one tile a pack on sale";
    for (int i = 0; i < shop->DiamondPanel->childCount(); ++i) {
        auto* tile = shop->DiamondPanel->GetChild(i)->gameObject()->GetComponent<::Item_ShopDiamond>();
        ASSERT_NE(tile, nullptr);
        EXPECT_NE(tile->imgIcon->sprite(), nullptr) << tile->productID << " draws a blank box";
        // A sprite alone is not enough: a disabled image would also draw nothing.
        EXPECT_TRUE(tile->imgIcon->enabled()) << tile->productID;
    }
    testsupport::Shot(*runtime, "UI_Shopping_DiamondTab");
}

TEST_F(UI_Shopping, AFailedStoreStartOpensTheDiamondPageWithTheTabsOff) {
    ::Purchaser::SetStoreState(false, true);
    // Opened by hand because Open waits for _Bags to fill, and this test never starts a store.
    UIMgr::Instance()->OpenUI<::UI_Shopping>();
    Frames(3);
    auto* shop = UIMgr::Instance()->FindUI<::UI_Shopping>();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->InitView);
    EXPECT_EQ(shop->curPage, 4);
    EXPECT_FALSE(shop->mSliderController->EnableClick);
    // The press is made on purpose: with EnableClick off it must have no effect, even after 30
    // frames in which a glide would have moved the page.
    shop->mSliderController->OnButtonClick(2);
    Frames(30);
    EXPECT_EQ(shop->curPage, 4) << "the tabs are off";
}

TEST_F(UI_Shopping, TheSaleBannerShowsOnlyWhileActivitySixRuns) {
    ::Purchaser::SetStoreState(false, true);
    ::UI_Shopping* shop = nullptr;
    UIMgr::Instance()->OpenUI<::UI_Shopping>();
    Frames(2);
    shop = UIMgr::Instance()->FindUI<::UI_Shopping>();
    ASSERT_NE(shop, nullptr);
    auto sale = std::make_shared<GameActivityEntity>();
    sale->id = "6";
    sale->openExpireTime = 100;
    sale->expireTime = 500;
    // The manager holds the same shared entity, so the later changes to sale reach it without
    // being registered again.
    ActivityManager::Instance()->ActivityDatas = {sale};
    // 70 frames leave room for the banner's periodic refresh, so each state below is picked up by
    // the open screen itself.
    Frames(70);
    EXPECT_FALSE(shop->黑五Object->activeSelf()) << "not open yet";
    // The start is now reached while 500 s remain to the end, the one combination of the three in
    // which the banner shows.
    sale->openExpireTime = 0;
    Frames(70);
    EXPECT_TRUE(shop->黑五Object->activeSelf());
    EXPECT_NE(shop->tvBlackTime->text(), "");
    sale->expireTime = 0;
    Frames(70);
    EXPECT_FALSE(shop->黑五Object->activeSelf());
    EXPECT_EQ(shop->tvBlackTime->text(), "");
}

TEST_F(UI_Shopping, APaidOutAdPackGrantsEveryRowOnceThroughTheLedgerAndIsThenTaken) {
    const long long before = Diamonds();
    // Diamonds gives -1 when the reply lacks the balance, so this makes sure that the comparison
    // below starts from a real value.
    ASSERT_GE(before, 0);
    const GiftBag bag = Bag("每日广告礼包", {{"金币", "coins", 60}, {"钻石", "diamonds", 20}});
    // Used twice, so that the pack is drawn once before and once after the purchase; each call
    // fills the pop-up anew from the current records.
    auto open = [this, &bag] {
        UIMgr::Instance()->OpenUI<::UI_GiftPop>();
        Frames(1);
        ::UI_GiftPop* pop = UIMgr::Instance()->FindUI<::UI_GiftPop>();
        if (pop) pop->SetUpGift(bag);
        return pop;
    };
    ::UI_GiftPop* pop = open();
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->tvPrice->text(), LocalizationHelper::GetWord("广告"));
    ASSERT_TRUE(pop->btnBuy->interactable());
    pop->BuySkipPurchase(bag);  // as the finished video pays it out
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(Diamonds(), before + 20) << "the pack's diamonds, once";
    // Two rows were granted, yet the pack is entered once. A double entry would mean that the
    // payout ran twice.
    EXPECT_EQ(std::count(purchases().playOnlyOnce.begin(), purchases().playOnlyOnce.end(), bag.bagId), 1);
    EXPECT_NE(UIMgr::Instance()->FindUI<::UI_ShoppingReward>(), nullptr);

    // The pop-up is filled again from the record alone, which proves that the taken state outlives
    // the purchase itself.
    pop = open();
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->tvPrice->text(), LocalizationHelper::GetWord("已购买"));
    EXPECT_FALSE(pop->btnBuy->interactable());
}

class UI_Shopping_GiftPanel : public UI_Shopping {
protected:
    ::UI_Shopping_GiftPanel* page = nullptr;
    void SetUp() override {
        UI_Shopping::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ::Purchaser::SetStoreState(true, false);
        ::UI_Shopping* shop = Open();
        ASSERT_NE(shop, nullptr);
        // Epoch 4 is the common starting point for the unlock rules; it is set on the live player
        // data, and ShowPacks rebuilds the list from it.
        root->PlayerData->epoch = 4;
        page = shop->GiftPanel.get();
        ASSERT_NE(page, nullptr);
    }
    // Replaces the catalogue with the given packs, rebuilds the packs sub-tab and returns the
    // names listed, in list order. A pack whose display time reads -1 gets its window started
    // first, so a missing name is due to an unlock rule and not to a hidden row.
    std::vector<std::string> ShowPacks(std::vector<GiftBag> bags) {
        // A listed pack with a display time hides its own row until its window has started.
        for (const GiftBag& bag : bags)
            if (purchases().getGiftResetDisplayTime(bag.bagName) == -1)
                purchases().SyncGiftDisplayTime(bag.bagName);
        ::Purchaser::SetGiftBagsForTests(std::move(bags));
        // Clicking the sub-tab is what rebuilds the list; changing the catalogue alone does not
        // touch the tiles already there.
        page->OnGiftClick();
        EXPECT_TRUE(testsupport::Settle());
        Frames(1);
        return Listed(page->GiftPanel.get());
    }
};

TEST_F(UI_Shopping_GiftPanel, TheUnlockRulesOfThePacksSubTab) {
    GiftBag epochPack = Bag("石器时代限定礼包");
    // The pack is offered while fewer than three were bought: 0, 1 and 2 list it, 3 does not.
    for (int bought : {0, 1, 2, 3}) {
        epochPack.buyCount = bought;
        EXPECT_EQ(Has(ShowPacks({epochPack}), "石器时代限定礼包"), bought <= 2)
            << "epoch 4, bought " << bought;
    }
    // The pirate pack needs the benefits card, the expedition and an epoch above 6.
    ::Purchaser::activeCards.insert(ShopCard::权益卡);
    // A war level this high takes the expedition out of the question, so only the epoch decides in
    // the loop.
    root->WarData->curWarLevel = 999;
    // The values sit on both sides of the rule: 6 is not above 6, 7 is. The second pack is listed
    // each time, which shows that the list was built and only the first pack was held back.
    for (int epoch : {6, 7}) {
        root->PlayerData->epoch = epoch;
        EXPECT_EQ(Has(ShowPacks({Bag("海盗王的宝藏"), Bag("帝国军事援助")}), "海盗王的宝藏"), epoch == 7)
            << epoch;
        EXPECT_TRUE(Has(Listed(page->GiftPanel.get()), "帝国军事援助"))
            << "the other card pack needs no epoch";
    }
    ::Purchaser::activeCards.clear();
    // The card is gone but epoch 7 and the war level remain, so the missing card is the only
    // reason left.
    EXPECT_FALSE(Has(ShowPacks({Bag("海盗王的宝藏")}), "海盗王的宝藏")) << "no benefits card";
    // Always shown; unlocked only once its offer started.
    EXPECT_TRUE(Has(ShowPacks({Bag("常驻成长礼包")}), "常驻成长礼包"));
    EXPECT_FALSE(Has(ShowPacks({Bag("科研礼包")}), "科研礼包"));
    // Together with the started display time on the next line this turns the same pack from
    // unlisted into listed.
    purchases().playOnlyOnce.push_back(Bag("科研礼包").bagId);
    purchases().SyncGiftDisplayTime("科研礼包");
    EXPECT_TRUE(Has(ShowPacks({Bag("科研礼包")}), "科研礼包"));
    // Two hours later the window has closed, and the pack drops out again although its purchase
    // record is still there.
    At(7200);
    EXPECT_FALSE(Has(ShowPacks({Bag("科研礼包")}), "科研礼包")) << "its display time is over";
}

TEST_F(UI_Shopping_GiftPanel, AnExpiredCountdownPackEndsTheListingAndKeepsTheTip) {
    GiftBag countdown = Bag("限时特惠礼包");
    // A positive expireTime is a countdown that still runs, so the pack behaves like any other and
    // the one after it is listed too.
    countdown.expireTime = 60;
    const std::vector<std::string> open =
        ShowPacks({Bag("石器时代限定礼包"), countdown, Bag("战争章节礼包")});
    EXPECT_TRUE(Has(open, "限时特惠礼包"));
    EXPECT_TRUE(Has(open, "战争章节礼包")) << "listed after the running countdown pack";
    page->NoGiftTips->SetActive(true);  // a previous state the stop must keep
    // At 0 the listing stops at this pack. Its place in the middle is the point: the pack before
    // it is already listed, the one after it is never reached, and the tip is left untouched.
    countdown.expireTime = 0;
    const std::vector<std::string> ended =
        ShowPacks({Bag("石器时代限定礼包"), countdown, Bag("战争章节礼包")});
    EXPECT_TRUE(Has(ended, "石器时代限定礼包")) << "before it in the catalogue";
    EXPECT_FALSE(Has(ended, "限时特惠礼包"));
    EXPECT_FALSE(Has(ended, "战争章节礼包")) << "after it: not listed";
    EXPECT_TRUE(page->NoGiftTips->activeSelf()) << "the tip keeps its previous state";
}

TEST_F(UI_Shopping_GiftPanel, NewerConfigBelowWarLevelTenHidesTheDailyAndWeeklyTabs) {
    // TTImpl::Instance is set only when a component exists, and the config check below is made
    // through it.
    engine::GameObject::Create("TTImpl")->AddComponent<::TTImpl>();
    ASSERT_TRUE(::TTImpl::Instance);
    // These two values make Use1411BConfig true, which is asserted first so that a failure below
    // points at the tabs and not at the set-up.
    root->PlayerData->isLower1410 = false;
    root->WarData->curWarLevel = 10;
    ASSERT_TRUE(::TTImpl::Instance->Use1411BConfig());
    ShowPacks({Bag("科研礼包")});  // not unlocked: nothing listed
    EXPECT_FALSE(page->btnDailyGift->gameObject()->activeSelf());
    EXPECT_FALSE(page->btnWeeklyGift->gameObject()->activeSelf());
    EXPECT_TRUE(page->btnGift->gameObject()->activeSelf()) << "stays even with nothing listed";
    EXPECT_TRUE(page->NoGiftTips->activeSelf());
    // The page stays on the packs sub-tab, index 0, and shows the tip there, since it has no daily
    // or weekly tab to move to.
    EXPECT_EQ(page->pageIndex, 0);
}

TEST_F(UI_Shopping_GiftPanel, FiveChainPacksSnakeDownTheListAndTheEndSwitchesToPacks) {
    root->WarData->curWarLevel = 10;
    std::vector<GiftBag> chain;
    for (const char* name : {"链式礼包Ⅰ", "链式礼包Ⅱ", "链式礼包Ⅲ", "链式礼包Ⅳ", "链式礼包Ⅴ"})
        chain.push_back(Bag(name));
    // With one pack bought, tile 0 is bought, tile 1 is the next to buy and tiles 2 to 4 carry the
    // lock.
    purchases().buyChainGiftCount = 1;
    ::Purchaser::SetGiftBagsForTests(chain);
    // This call comes before the sub-tab is opened because it starts the chain's display window,
    // and the remaining time read further down depends on it.
    ASSERT_TRUE(LinkGiftManager::Instance()->CheckGiftState()) << "the window starts at war level 5";
    page->OnLinkGiftClick();
    Frames(2);
    engine::Transform* list = page->LinkGiftPanel.get();
    ASSERT_EQ(list->childCount(), 5);
    // Two tiles share a row, so five tiles need three rows, and at 320 a row the list is 3 * 320 =
    // 960 high.
    EXPECT_FLOAT_EQ(dynamic_cast<engine::RectTransform*>(list)->sizeDelta().y, 960);
    // The path turns at each row's end: left, right, then down on the right side, back to the
    // left, and down again. The rows are 320 apart, from -172.5 to -492.5 to -812.5.
    const float xs[] = {180, 490, 490, 180, 180};
    const float ys[] = {-172.5f, -172.5f, -492.5f, -492.5f, -812.5f};
    for (int i = 0; i < 5; ++i) {
        auto* tile = list->GetChild(i)->gameObject()->GetComponent<::Item_ShopGift_Link>();
        auto* rect = dynamic_cast<engine::RectTransform*>(tile->transform());
        EXPECT_FLOAT_EQ(rect->anchoredPosition().x, xs[i]) << i;
        EXPECT_FLOAT_EQ(rect->anchoredPosition().y, ys[i]) << i;
        // Each arrow points back to the tile before. Tiles 2 and 4 sit right under theirs and
        // point up, tile 1 points left to tile 0, and tile 3 points right to tile 2. The path
        // never climbs, so no tile needs a down arrow.
        EXPECT_EQ(tile->upArrow->activeSelf(), i == 2 || i == 4) << i;
        EXPECT_EQ(tile->leftArrow->activeSelf(), i == 1) << i;
        EXPECT_EQ(tile->rightArrow->activeSelf(), i == 3) << i;
        EXPECT_FALSE(tile->downArrow->activeSelf()) << i;
        EXPECT_EQ(tile->lockIcon->activeSelf(), i > 1) << "bought, next, locked: " << i;
    }
    page->GetComponentInParent<::UI_Shopping>()->mSliderController->OnButtonClick(2);  // the page in view
    ASSERT_TRUE(testsupport::Settle());
    Frames(2);
    // The chain sub-tab is index 3; it must be in view here, or the switch away from it at the end
    // would prove nothing.
    ASSERT_EQ(page->pageIndex, 3);
    testsupport::Shot(*runtime, "UI_Shopping_GiftPanel");
    // The chain's window runs out while the sub-tab is in view.
    const float left = purchases().getGiftResetDisplayTime("链式礼包Ⅰ");
    // The window has to be open still, so that its end is really crossed by the next step; one
    // extra second puts the clock safely past it.
    ASSERT_GT(left, 0);
    At(left + 1);
    page->refreshTime = 1;
    Frames(70);
    // No click happens in between: the page leaves the ended chain by its own refresh, and the
    // chain's button is hidden along with it.
    EXPECT_NE(page->pageIndex, 3)
        << "off the chain sub-tab within a second (to packs, and on to daily when none)";
    EXPECT_FALSE(page->btnLinkGift->gameObject()->activeSelf());
}

TEST_F(UI_Shopping_GiftPanel, TheDailySubTabClearsItsMarksAndTakesTheLastPacksReset) {
    GiftBag a = Bag("每日免费礼包");
    a.refreshTime = 100;
    // An unseen unlock is planted so that the click has a mark to clear.
    purchases().unlockNewGift = {"科研礼包"};
    ::Purchaser::SetGiftBagsForTests({a});
    page->OnDailyGiftClick();
    Frames(2);
    EXPECT_EQ(page->pageIndex, 1);
    // Opening the sub-tab counts as having seen the news, so both the daily mark and the list of
    // new packs are cleared.
    EXPECT_FALSE(purchases().showDailyRed);
    EXPECT_TRUE(purchases().unlockNewGift.empty());
    EXPECT_EQ(page->GiftPanel->childCount(), 1);
    // The chosen sub-tab's button is switched off and the others stay on, so interactable doubles
    // as the sign of the current selection.
    EXPECT_FALSE(page->btnDailyGift->interactable()) << "the selected sub-tab";
    EXPECT_TRUE(page->btnGift->interactable());
}

}  // namespace
}  // namespace shoptest
