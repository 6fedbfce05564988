// A game root with the design tables, a default player, pack, war and arena record, and the
// server clock pinned; the shop manager reset around each test.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/ConfigManager.h"
#include "data/player/GameTest.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRoot.h"
#include "shop/Item_ShopGift.h"
#include "shop/PurchaseData.h"
#include "shop/Purchaser.h"
#include "shop/ShoppingConfig.h"
#include "social/ArenaData.h"
#include "support/AnalyticsLines.h"
#include "ui/UIMgr.h"
#include "warmap/WarData.h"

namespace shoptest {

// A pack of the catalogue's row of that name with the given rows, as the server would list it.
inline GiftBag CatalogueBag(const std::string& name, std::vector<BagInfo> rows = {{"", "coins", 10}}) {
    GiftBag bag;
    const ProductConfig* row = ConfigManager::Instance()->ShoppingConfig->getConfigByName(name);
    EXPECT_NE(row, nullptr) << name;
    bag.bagId = row ? row->iOSId : name;
    bag.bagName = name;
    bag.bagInfo = std::move(rows);
    return bag;
}

// The pack names of the gift rows under a list's parent, in order.
inline std::vector<std::string> ListedGifts(engine::Transform* parent) {
    std::vector<std::string> ids;
    for (int i = 0; i < parent->childCount(); ++i)
        if (auto* row = parent->GetChild(i)->gameObject()->GetComponent<::Item_ShopGift>())
            ids.push_back(row->bag().bagName);
    return ids;
}

inline bool HasName(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

class ShopTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::GameObject::Create("ConfigManager")->AddComponent<::ConfigManager>()->LoadData();
        MakeRoot();
        root->PurchaseData = std::make_shared<::PurchaseData>();
        root->WarData = std::make_shared<::WarData>();
        root->ArenaData = std::make_shared<::ArenaData>();
        // Analytics reports go out only against the official server.
        settings().useOfficialServer = true;
    }

    ShoppingConfig& catalogue() { return *ConfigManager::Instance()->ShoppingConfig; }
    ::PurchaseData& purchases() { return *root->PurchaseData; }
    const ProductConfig& product(ShopProduct p) {
        const ProductConfig* c = catalogue().getConfigByName(p);
        EXPECT_NE(c, nullptr) << EnumExtension::GetName(p);
        return *c;
    }
    // Moves the server clock by that many seconds from the pinned start.
    void At(double seconds) { NetTime::SetNowForTests(gametest::kNow.AddSeconds(seconds)); }
    // How often a log line (any level) holding the text was written.
    static int Logged(const std::string& text) {
        int n = 0;
        for (const engine::LogEntry& e : engine::Debug::Captured())
            if (e.message.find(text) != std::string::npos) ++n;
        return n;
    }
    static int Tracked(const std::string& eventId) {
        int n = 0;
        for (const auto& e : testsupport::AnalyticsLines())
            if (e.eventId == eventId) ++n;
        return n;
    }
};

// The shop's widgets and screens on a phone-sized canvas, their template components registered.
class ShopUiTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        engine::Screen::SetResolution(750, 1334);
        ui = engine::UiRoot::Create();
        UIMgr::Instance();  // registers the template components
    }
    engine::UiRoot ui;
};

}  // namespace shoptest
