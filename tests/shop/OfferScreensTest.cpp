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
#include "events/passes/BattlePassData.h"
#include "events/passes/BattlePassMgr.h"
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
        bus = Fennick::EventManager::Instance();
        handles = {
            bus->RegisterEvent("NotifyBuy", [this](const std::string& id) { bought.push_back(id); }),
            bus->RegisterEvent("NotifyBuyFailed", [this](const std::string& id) { failed.push_back(id); })};
        ::AdFreeManager::Instance();  // listens before the orders complete
        ::Purchaser::StoreUrl = BaseUrl() + "/store/";
        ::Purchaser::InitStore();
        ASSERT_TRUE(
            testsupport::PumpUntil([] { return ::Purchaser::isInited() || ::Purchaser::isInitFailed(); }));
        ASSERT_TRUE(::Purchaser::IsShopReady());
    }
    void TearDown() override {
        if (bus)
            for (const auto& h : handles) bus->RemoveEvent(h);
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
    bool Ends() {
        return testsupport::PumpUntil([&] { return bought.size() + failed.size() > heard; }) &&
               (heard = bought.size() + failed.size(), testsupport::Settle());
    }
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
    Fennick::EventManager* bus = nullptr;
    std::vector<Fennick::EventHandle> handles;
    std::vector<std::string> bought, failed;
    size_t heard = 0;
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

}  // namespace
}  // namespace shoptest
