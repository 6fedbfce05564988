// The shop's offers bought through their screens' own buttons against a devserver of its own: the
// card page's cards, the no-ad card's offer pop-up, the ad-free mode on the host that sells it, the
// ticket earning screen's way in, and the pass read when the main screen is created. Each buy is
// checked on the ledger, on the record reloaded from the store and on what the screen shows after.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/EventManager.h"
#include "core/SaveDataMgr.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "engine/sdk/AdsMediation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PrefabLoader.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRoot.h"
#include "events/passes/ActivityManager.h"
#include "events/passes/BattlePassData.h"
#include "events/passes/BattlePassMgr.h"
#include "events/passes/FestivalData.h"
#include "events/passes/FestivalManager.h"
#include "events/passes/UI_FestivalBattlePass.h"
#include "hub/UI_Main.h"
#include "military/MilitaryData.h"
#include "military/MilitaryManager.h"
#include "net/Http.h"
#include "platform/ADHelper.h"
#include "platform/PlatformManager.h"
#include "platform/SdkMgr.h"
#include "shop/AdFreeManager.h"
#include "shop/NewNoADPanel.h"
#include "shop/NoADPanel.h"
#include "shop/PurchaseData.h"
#include "shop/Purchaser.h"
#include "shop/UI_ADTicket.h"
#include "shop/UI_ADTicket_2.h"
#include "shop/UI_NewNoADPop.h"
#include "shop/UI_NoADPanel.h"
#include "shop/UI_Shopping.h"
#include "shop/UI_ShoppingReward.h"
#include "support/GameServerFixture.h"
#include "support/Screenshot.h"
#include "support/StoreStart.h"
#include "ui/UIMgr.h"
#include "ui/UI_Message.h"
#include "warmap/WarData.h"

namespace shoptest {
namespace {

using ShopScreen = ::UI_Shopping;
using ButtonField = engine::Ref<engine::Button> ShopScreen::*;
using ObjectField = engine::Ref<engine::GameObject> ShopScreen::*;

class OfferScreens : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        engine::Screen::SetResolution(750, 1334);
        ui = engine::UiRoot::Create();
        ::Purchaser::ResetForTests();
        ::AdFreeManager::ResetForTests();
        ::ADHelper::ResetForTests();
        ::BattlePassMgr::ResetForTests();
        SignIn("open-offer-screens");
        engine::GameObject::Create("ConfigManager")->AddComponent<::ConfigManager>()->LoadData();
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        LoadRecords();
        Fennick::SdkMgr::Instance()->remotePublishCfg.emplace().isEnableShopping = true;
        UIMgr::Instance();
        orders.Listen();
        ::AdFreeManager::Instance();  // listens before the orders complete
        ASSERT_TRUE(testsupport::StartStore(BaseUrl()));
    }
    void TearDown() override {
        orders.Stop();
        ::AdFreeManager::Instance()->DestroyInstance();  // stops listening on the live bus
        ::MilitaryManager::ResetForTests();
        ::BattlePassMgr::ResetForTests();
        ::ADHelper::ResetForTests();
        Fennick::PlatformManager::currentPlatformId = "taptap";
        ::Purchaser::ResetForTests();
        GameServerFixture::TearDown();
    }
    std::string DirectAuthorization() const override {
        return Http::token.empty() ? "" : "Game-" + Http::token;
    }

    void LoadRecords() {
        SaveDataMgr* saves = SaveDataMgr::Instance();
        root->PlayerData = saves->LoadPlayerData<PlayerData>();
        root->PurchaseData = saves->LoadPlayerData<::PurchaseData>();
        root->BattlePassData = saves->LoadPlayerData<::BattlePassData>();
        root->WarData = std::make_shared<::WarData>();
    }
    // Writes what is pending and reads every record again from the store, as a restart does.
    void Reload() {
        SaveDataMgr::Instance()->WriteDirtyNow();
        SaveDataMgr::ResetForTests();
        LoadRecords();
    }
    bool Ends() { return orders.Ends(); }
    ::UI_Shopping* OpenShop() {
        UIMgr::Instance()->OpenUI<::UI_Shopping>();
        EXPECT_TRUE(testsupport::PumpUntil([] {
            auto* shop = UIMgr::Instance()->FindUI<::UI_Shopping>();
            return shop && shop->InitView && !shop->_Bags.empty();
        }));
        EXPECT_TRUE(testsupport::Settle());
        Frames(2);
        return UIMgr::Instance()->FindUI<::UI_Shopping>();
    }
    ::UI_Main* OpenMain() {
        root->MilitaryData = std::make_shared<::MilitaryData>();
        ::MilitaryManager::Instance()->Init();
        ::UI_Main* main = UIMgr::Instance()->OpenUI<::UI_Main>();
        EXPECT_TRUE(testsupport::Settle());
        Frames(2);
        return main;
    }
    // The bind reminder that follows a card order: answered, so the screen below is seen.
    static void DismissPrompts() {
        if (auto* reward = UIMgr::Instance()->FindUI<::UI_ShoppingReward>()) reward->CloseSelf();
        if (auto* prompt = UIMgr::Instance()->FindUI<::UI_Message>()) prompt->CloseSelf();
    }
    long long Ledger(const char* key) {
        return Direct("GET", "user/getUserInfoCountry")["data"].value(key, -1LL);
    }
    static bool Shown(const engine::GameObject* go) { return go && go->activeInHierarchy(); }
    static bool Shown(const engine::Button* b) { return b && b->gameObject()->activeInHierarchy(); }
    static std::string TextOf(const engine::GameObject* go) {
        const auto* text = go ? go->GetComponentInChildren<engine::Text>(true) : nullptr;
        return text ? text->text() : std::string();
    }
    static bool NoAdCardHeld() {
        bool held = false;
        ::Purchaser::QueryCardState(
            ShopCard::免广告卡, [&](bool h) { held = h; }, true);
        EXPECT_TRUE(testsupport::Settle());
        return held;
    }
    void Shot(const std::string& name) { testsupport::Shot(*runtime, name); }

    engine::UiRoot ui;
    GameManager* root = nullptr;
    testsupport::OrderOutcomes orders;
    std::vector<std::string>& bought = orders.bought;
    std::vector<std::string>& failed = orders.failed;
};

// Each card bought by its own button on the card page: shown as in effect on the same page, the
// pack's diamonds on the ledger and the order counted in the reloaded records.
TEST_F(OfferScreens, EachCardBoughtOnTheCardPageShowsAsInEffectOnThatPageAndIsKept) {
    const struct {
        const char* productId;
        ButtonField button;
        ObjectField inEffect;
        long long diamonds;  ///< what the pack adds to the ledger
        int cumulative;      ///< the catalogue price counted
        bool noAd;           ///< the no-ad card is held after
        const char* shot;
    } cases[] = {
        {"tindels.card.month", &::UI_Shopping::btnSmallBuy, &::UI_Shopping::tvSmallReset, 300, 30, false,
         "OfferScreens_MonthCard"},
        {"tindels.noad", &::UI_Shopping::btnMonthBuy, &::UI_Shopping::tvMonthReset, 0, 68, true,
         "OfferScreens_NoAdCard"},
    };
    long long diamonds = Ledger("diamond");
    ASSERT_EQ(diamonds, 0);
    int cumulative = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.productId);
        ::UI_Shopping* shop = OpenShop();
        ASSERT_NE(shop, nullptr);
        engine::Button* buy = (shop->*c.button).get();
        ASSERT_TRUE(Shown(buy));
        EXPECT_FALSE(Shown((shop->*c.inEffect).get())) << "not held before";
        buy->onClick().Invoke();
        ASSERT_TRUE(Ends());
        EXPECT_EQ(bought.back(), c.productId);
        EXPECT_TRUE(failed.empty());
        Frames(2);
        ASSERT_TRUE(testsupport::Settle());
        Frames(1);
        // The same screen, never closed: the order's handler rebuilt the page.
        EXPECT_EQ(UIMgr::Instance()->FindUI<::UI_Shopping>(), shop);
        EXPECT_TRUE(Shown((shop->*c.inEffect).get()));
        EXPECT_EQ(TextOf((shop->*c.inEffect).get()), "生效中");
        EXPECT_TRUE(UIMgr::Instance()->FindUI<::UI_Message>() != nullptr) << "the bind reminder";
        DismissPrompts();
        Frames(1);
        Shot(c.shot);
        diamonds += c.diamonds;
        cumulative += c.cumulative;
        EXPECT_EQ(Ledger("diamond"), diamonds);
        EXPECT_EQ(NoAdCardHeld(), c.noAd);
        shop->CloseSelf();
        Frames(1);
    }
    Reload();
    EXPECT_EQ(root->PurchaseData->buyCount, 2);
    EXPECT_EQ(root->PlayerData->purchaseCumulative, 98);
    EXPECT_EQ(Ledger("diamond"), 300);
}

// The no-ad card bought from the pop-up that a button beside an ad opens: the pop-up hears the
// order, tells the button, which turns into the skipped-ad marker, and goes; the shop's card page
// opened after shows the card in effect.
TEST_F(OfferScreens, ANoAdCardBoughtInItsPopUpVerifiesAndClosesItAndTheCardPageShowsIt) {
    engine::GameObject* host =
        engine::PrefabLoader::Instantiate(::NoADPanel::kTemplatePath, ui.canvas->transform());
    ASSERT_NE(host, nullptr);
    auto* beside = host->GetComponent<::NoADPanel>();
    ASSERT_NE(beside, nullptr);
    Frames(2);
    ASSERT_TRUE(Shown(beside->noADButton.get())) << "offered while no card is held";
    beside->noADButton->onClick().Invoke();
    ASSERT_TRUE(testsupport::Settle());
    Frames(2);
    auto* pop = UIMgr::Instance()->FindUI<::UI_NoADPanel>();
    ASSERT_NE(pop, nullptr);
    ASSERT_TRUE(Shown(pop->btnMonthBuy.get()));
    pop->btnMonthBuy->onClick().Invoke();
    ASSERT_TRUE(Ends());
    EXPECT_EQ(bought, std::vector<std::string>{"tindels.noad"});
    Frames(3);
    EXPECT_EQ(UIMgr::Instance()->FindUI<::UI_NoADPanel>(), nullptr) << "disposed once verified";
    EXPECT_FALSE(Shown(beside->noADButton.get())) << "the verify reached the button";
    EXPECT_TRUE(NoAdCardHeld());
    DismissPrompts();
    ::UI_Shopping* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(Shown(shop->tvMonthReset.get()));
    EXPECT_EQ(TextOf(shop->tvMonthReset.get()), "生效中");
    Reload();
    EXPECT_EQ(root->PlayerData->purchaseCumulative, 68);
    EXPECT_EQ(root->PurchaseData->buyCount, 1);
}

// The card page shows the player's ad tickets beside the way to earn more; its button opens the
// earning screen on them.
TEST_F(OfferScreens, TheCardPageShowsTheTicketsAndItsButtonOpensTheEarningScreen) {
    root->PlayerData->adTicketCount = 3;
    ::UI_Shopping* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    engine::Transform* panel = shop->transform()->Find("Pages/Viewport/Content/CardPage/List/ADTicketPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Shown(panel->gameObject()));
    EXPECT_EQ(TextOf(panel->Find("tvADTicket")->gameObject()),
              LocalizationHelper::GetWord("广告券") + "(3/10)");
    auto* button = panel->Find("btnADTicket")->gameObject()->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    button->onClick().Invoke();
    Frames(2);
    auto* earning = UIMgr::Instance()->FindUI<::UI_ADTicket>();
    ASSERT_NE(earning, nullptr);
    EXPECT_TRUE(Shown(earning->gameObject()));
    EXPECT_EQ(earning->tvTicket->text(), LocalizationHelper::GetWord("广告券") + "(3/10)");
    Shot("OfferScreens_ADTicket");
}

// On the host that sells ad-free uses, the main scene's entry turns the new mode on: the main
// screen's button opens the uses' pop-up, its block buys a level, the card page swaps its no-ad
// block for the uses, a rewarded ad spends a use instead of a video, and a paid-out video offers
// the day's ad-free gift, whose order grants its tickets once.
TEST_F(OfferScreens, OnTheKsHostTheNewModeSellsUsesThatStandInForVideos) {
    Fennick::PlatformManager::currentPlatformId = "ks";
    ::UI_Main* main = OpenMain();
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(Shown(main->NewNoAdCard_btn.get())) << "off until the main scene is entered";
    Fennick::SdkMgr::Instance()->onEnterMain();
    ASSERT_TRUE(testsupport::Settle());
    Frames(2);
    EXPECT_TRUE(::AdFreeManager::Instance()->IsNewModeEnabled);
    ASSERT_TRUE(Shown(main->NewNoAdCard_btn.get()));

    main->NewNoAdCard_btn->onClick().Invoke();
    ASSERT_TRUE(testsupport::Settle());
    Frames(2);
    auto* pop = UIMgr::Instance()->FindUI<::UI_NewNoADPop>();
    ASSERT_NE(pop, nullptr);
    ASSERT_TRUE(Shown(pop->gameObject()));
    auto* block = pop->GetComponentInChildren<::NewNoADPanel>(true);
    ASSERT_NE(block, nullptr);
    auto text = [&](const char* path) {
        return block->transform()->Find(path)->gameObject()->GetComponent<engine::Text>();
    };
    EXPECT_EQ(text("Active/Text")->text(), "免广告次数:0次");
    EXPECT_EQ(text("Bottom/btnBuy/Text")->text(), "¥1.00");
    EXPECT_EQ(text("Bottom/btnBuy/Text (2)")->text(), "免广告5次");
    block->transform()
        ->Find("Bottom/btnBuy")
        ->gameObject()
        ->GetComponent<engine::Button>()
        ->onClick()
        .Invoke();
    ASSERT_TRUE(Ends());
    EXPECT_EQ(bought, std::vector<std::string>{"tindels.adfree.1"});
    EXPECT_EQ(root->PlayerData->cardAdFreeCount, 5);
    EXPECT_EQ(text("Active/Text")->text(), "免广告次数:5次");
    Shot("OfferScreens_NewNoADPop");
    pop->CloseSelf();
    Frames(1);

    ::UI_Shopping* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(Shown(shop->MonthCardPanel.get()));
    ASSERT_TRUE(shop->_newNoADPanel);
    EXPECT_TRUE(Shown(shop->_newNoADPanel->gameObject()));
    Shot("OfferScreens_NewNoADPanel");
    shop->CloseSelf();
    Frames(1);

    std::vector<std::string> heard;
    ::ADHelper::showReward("main_food", [&](bool rewarded, bool withoutAd) {
        heard.push_back(std::string(rewarded ? "yes" : "no") + (withoutAd ? " without" : ""));
    });
    EXPECT_EQ(heard, std::vector<std::string>{"yes without"});
    EXPECT_EQ(root->PlayerData->cardAdFreeCount, 4);

    const long long tickets = Ledger("adTicket");
    engine::AdsPlacement placement;
    placement.rewardAmount = 1;
    ::ADHelper::Instance()->onRewardedVideoAdRewardedEvent(placement);
    Frames(2);
    auto* upsell = UIMgr::Instance()->FindUI<::UI_ADTicket_2>();
    ASSERT_NE(upsell, nullptr);
    ASSERT_TRUE(Shown(upsell->gameObject()));
    EXPECT_TRUE(upsell->btnTicket->interactable());
    Shot("OfferScreens_ADTicket_2");
    upsell->btnTicket->onClick().Invoke();
    ASSERT_TRUE(Ends());
    EXPECT_EQ(bought.back(), "FreeAdGift");
    ASSERT_TRUE(testsupport::Settle());
    Frames(2);
    EXPECT_FALSE(Shown(upsell->gameObject())) << "no gift left today";
    EXPECT_EQ(Ledger("adTicket"), tickets + 2) << "the gift's two tickets, once";

    Reload();
    EXPECT_EQ(root->PlayerData->cardAdFreeCount, 4);
    EXPECT_EQ(root->PlayerData->oneDayCardBuyCount, 1);
    EXPECT_EQ(root->PlayerData->oneDayFreeAdGiftCount, 1);
}

// A pass read before restarts the main screen's read: with a claimable level on the server, the
// shop bar's badge lights before any pass tab opens; without one it stays dark.
TEST_F(OfferScreens, ARestartWithAClaimableLevelLightsTheShopBadgeBeforeAnyTabOpens) {
    for (const bool claimable : {false, true}) {
        SCOPED_TRACE(claimable);
        if (claimable) {
            ASSERT_EQ(Direct("POST", "game/new/gainBattlePassPoint", {{"battlePassPoint", 10}})["code"], 1);
        }
        root->BattlePassData->BPState = 1;
        root->BattlePassData->SetDirty();
        Reload();
        ::BattlePassMgr::ResetForTests();
        ASSERT_EQ(root->BattlePassData->BPState, 1) << "kept from the first read";
        ::UI_Main* main = OpenMain();
        ASSERT_NE(main, nullptr);
        ASSERT_TRUE(testsupport::Settle());
        Seconds(1.5);  // the red-dot pass runs at most once a second
        ASSERT_TRUE(::BattlePassMgr::Instance()->rewardMap.has_value());
        EXPECT_EQ(root->BattlePassData->level, claimable ? 1 : 0);
        engine::Transform* badge = main->Bar_Shop->transform()->Find("RedPoint_img");
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(badge->gameObject()->activeSelf(), claimable);
        EXPECT_EQ(UIMgr::Instance()->FindUI<::UI_Shopping>(), nullptr) << "no tab was opened";
        if (claimable) Shot("OfferScreens_PassBadge");
        main->CloseSelf();
        engine::Object::DestroyImmediate(main->gameObject());
        ::MilitaryManager::ResetForTests();
        Frames(1);
    }
}

// The New-Year gold pass bought by its pass screen's upgrade button: the pass record turns gold,
// the button goes and the record keeps it over a restart.
TEST_F(OfferScreens, TheNewYearGoldPassIsBoughtByItsUpgradeButtonAndKept) {
    ::ActivityManager::ResetForTests();
    ::FestivalManager::ResetForTests();
    root->_festivalData = SaveDataMgr::Instance()->LoadPlayerData<FestivalData>();
    ::UI_FestivalBattlePass* screen = UIMgr::Instance()->OpenUI<::UI_FestivalBattlePass>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return screen->RowsBuilt(); }));
    ASSERT_TRUE(testsupport::Settle());
    Frames(2);
    ASSERT_TRUE(Shown(screen->upgradeBtn.get())) << "on sale while not owned";
    EXPECT_EQ(screen->priceText->text(), "¥68.00");
    screen->upgradeBtn->onClick().Invoke();
    ASSERT_TRUE(Ends());
    EXPECT_EQ(bought, std::vector<std::string>{"battlepass_newyear"});
    Frames(3);
    EXPECT_TRUE(root->_festivalData->isGoldBattlePass);
    DismissPrompts();
    screen->RefreshBottomBtns();
    Frames(2);
    EXPECT_FALSE(Shown(screen->upgradeBtn.get())) << "owned: no longer sold";
    Shot("OfferScreens_FestivalPass");
    Reload();
    EXPECT_TRUE(SaveDataMgr::Instance()->LoadPlayerData<FestivalData>()->isGoldBattlePass);
    EXPECT_EQ(root->PlayerData->purchaseCumulative, 68);
    ::FestivalManager::ResetForTests();
    ::ActivityManager::ResetForTests();
}

}  // namespace
}  // namespace shoptest
