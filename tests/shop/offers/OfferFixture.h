// The blessing pack's and the growth fund's managers against a devserver of their own: a game
// root with the design tables and records, a logged-in player, the shop open, the newer unlock
// rule (a live TTImpl) and the store stand-in ready for orders.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/SaveDataMgr.h"
#include "data/ConfigManager.h"
#include "data/PlayerData.h"
#include "data/PlayerDataEx.h"
#include "engine/base/Debug.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRoot.h"
#include "platform/SdkMgr.h"
#include "platform/TTImpl.h"
#include "shop/GodBlessHelper.h"
#include "shop/GrowthFundHelper.h"
#include "shop/PurchaseData.h"
#include "shop/Purchaser.h"
#include "shop/ShoppingConfig.h"
#include "support/GameServerFixture.h"
#include "support/StoreStart.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"
#include "warmap/WarData.h"

namespace offertest {

class OfferTest : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        engine::Screen::SetResolution(1080, 1920);
        ui = engine::UiRoot::Create();
        ::Purchaser::ResetForTests();
        ::GodBlessHelper::ResetForTests();
        ::GrowthFundHelper::ResetForTests();
        ::PlayerDataEx::ResetForTests();
        SignIn("open-offers");
        engine::GameObject::Create("ConfigManager")->AddComponent<::ConfigManager>()->LoadData();
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->PlayerData = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
        root->PurchaseData = SaveDataMgr::Instance()->LoadPlayerData<::PurchaseData>();
        root->WarData = std::make_shared<::WarData>();
        engine::GameObject::Create("TTImpl")->AddComponent<::TTImpl>();
        Fennick::SdkMgr::Instance()->remotePublishCfg.emplace().isEnableShopping = true;
        UIMgr::Instance();  // registers the template components
        bus = Fennick::EventManager::Instance();
        handles = {
            bus->RegisterEvent("NotifyBuy", [this](const std::string& id) { bought.push_back(id); }),
            bus->RegisterEvent("NotifyBuyFailed", [this](const std::string& id) { failed.push_back(id); })};
    }
    void TearDown() override {
        for (const auto& h : handles) bus->RemoveEvent(h);
        ::Purchaser::ResetForTests();
        ::GodBlessHelper::ResetForTests();
        ::GrowthFundHelper::ResetForTests();
        ::PlayerDataEx::ResetForTests();
        GameServerFixture::TearDown();
    }
    std::string DirectAuthorization() const override {
        return Http::token.empty() ? "" : "Game-" + Http::token;
    }

    // The catalogue row, to change for a case.
    ProductConfig& Row(const std::string& name) {
        for (ProductConfig& p : ConfigManager::Instance()->ShoppingConfig->ProductConfigs)
            if (p.name == name) return p;
        ADD_FAILURE() << "no catalogue row " << name;
        static ProductConfig none;
        return none;
    }
    // A paid order of the product from the click to the grant, through the store stand-in.
    // The store stand-in describes the products (their prices) and takes orders.
    void StoreReady() {
        if (!::Purchaser::IsShopReady()) {
            ::Purchaser::SetStoreState(false, false);
            ASSERT_TRUE(testsupport::StartStore(BaseUrl()));
        }
    }
    void Buy(const std::string& productId) {
        StoreReady();
        if (HasFatalFailure()) return;
        const size_t before = bought.size() + failed.size();
        ::Purchaser::OnPurchaseClick(productId);
        ASSERT_TRUE(testsupport::PumpUntil([&] { return bought.size() + failed.size() > before; }));
        ASSERT_TRUE(failed.empty());
        ASSERT_EQ(bought.back(), productId);
        ASSERT_TRUE(testsupport::Settle());
        Frames(3);  // the order handlers, one per frame
        ASSERT_TRUE(testsupport::Settle());
    }
    long long LedgerDiamonds() {
        return Direct("GET", "user/getUserInfoCountry")["data"].value("diamond", -1LL);
    }
    static int Logged(const std::string& text) {
        int n = 0;
        for (const engine::LogEntry& e : engine::Debug::Captured())
            if (e.message.find(text) != std::string::npos) ++n;
        return n;
    }
    static bool Toasted(const std::string& text) {
        for (const auto& n : TipManager::Shown())
            if (n.message == text) return true;
        return false;
    }
    PlayerData& record() { return *root->PlayerData; }

    engine::UiRoot ui;
    GameManager* root = nullptr;
    Fennick::EventManager* bus = nullptr;
    std::vector<Fennick::EventHandle> handles;
    std::vector<std::string> bought, failed;
};

}  // namespace offertest
