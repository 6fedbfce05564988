// The shop's ledger changes against a devserver of their own, each through the change journal: an
// ad ticket earned for a video, a ticket spent instead of a video, a diamond bag opened for a
// video and the small monthly card's daily diamonds. A reply stalled past the time-out, a second
// press, the screen closed before the answer, a kill after the server's commit: each is paid
// exactly once on the server and on the records read back from the store.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "core/EventManager.h"
#include "core/SaveDataMgr.h"
#include "data/ConfigManager.h"
#include "data/PlayerData.h"
#include "engine/base/DateTime.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRoot.h"
#include "net/ApiService.h"
#include "net/ChangeJournal.h"
#include "net/Http.h"
#include "net/NetTime.h"
#include "platform/SdkMgr.h"
#include "shop/AdFreeManager.h"
#include "shop/PurchaseData.h"
#include "shop/Purchaser.h"
#include "shop/UI_ADTicket.h"
#include "shop/UI_ADTicket_Use.h"
#include "shop/UI_DiamondPop.h"
#include "shop/UI_Shopping.h"
#include "support/GameServerFixture.h"
#include "ui/UIMgr.h"
#include "warmap/WarData.h"

namespace shoptest {
namespace {

using nlohmann::ordered_json;

// The server clock, pinned: every stamp a claim writes is this one.
const engine::DateTime kNow{2026, 12, 30, 10, 0, 0};
constexpr const char* kNowStamp = "639342216000000000";

class ShopClaims : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        engine::Screen::SetResolution(750, 1334);
        engine::UiRoot::Create();
        ::Purchaser::ResetForTests();
        ::AdFreeManager::Instance()->DestroyInstance();
        ::UI_ADTicket_Use::ResetForTests();
        SignIn("open-shopclaims");
        NetTime::SetNowForTests(kNow);
        engine::GameObject::Create("ConfigManager")->AddComponent<::ConfigManager>()->LoadData();
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        LoadRecords();
        root->WarData = std::make_shared<::WarData>();
        Fennick::SdkMgr::Instance()->remotePublishCfg.emplace().isEnableShopping = true;
        UIMgr::Instance();
        ::AdFreeManager::Instance();
        ::Purchaser::StoreUrl = BaseUrl() + "/store/";
    }
    void TearDown() override {
        ::UI_ADTicket_Use::ResetForTests();
        ::AdFreeManager::Instance()->DestroyInstance();
        ::Purchaser::ResetForTests();
        GameServerFixture::TearDown();
    }
    std::string DirectAuthorization() const override {
        return Http::token.empty() ? "" : "Game-" + Http::token;
    }

    void LoadRecords() {
        root->PlayerData = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
        root->PurchaseData = SaveDataMgr::Instance()->LoadPlayerData<::PurchaseData>();
    }
    // A kill: what the process held goes (requests, the journal's queue, the record cache, the
    // answers owed to a pop-up), the screens with it; the next start reads the store.
    void KillAndStart() {
        DropProcessMemory();
        ::UI_ADTicket_Use::ResetForTests();
        LoadRecords();
    }
    PlayerData& record() { return *root->PlayerData; }
    ordered_json Ledger() {
        ordered_json reply = Direct("GET", ApiService::GetUserInfo);
        EXPECT_EQ(reply["code"], 1) << reply.dump();
        return reply["data"];
    }
    // Counters straight into the account, as a grant of that label would book them.
    void Give(int type, int num, const char* label) {
        ordered_json map = ordered_json::array({{{"type", type}, {"num", num}, {"mode", 1}}});
        ordered_json reply =
            Direct("POST", ApiService::UpdateUserInfo, {{"modifyMap", map}, {"getType", label}});
        ASSERT_EQ(reply.value("code", 0), 1) << reply.dump();
    }
    template <class T>
    T* Screen() {
        T* screen = UIMgr::Instance()->FindUI<T>();
        return screen && screen->gameObject()->activeInHierarchy() ? screen : nullptr;
    }
    template <class T>
    T* Open() {
        UIMgr::Instance()->OpenUI<T>();
        Frames(2);
        T* screen = Screen<T>();
        EXPECT_NE(screen, nullptr);
        return screen;
    }
    // Runs frames until the server has been asked for `path` `count` times in all.
    bool AwaitHits(const std::string& path, int count) {
        int frame = 0;
        return testsupport::PumpUntil([&] { return ++frame % 5 == 0 && Hits(path) >= count; }, 20);
    }
    // Waits for the journal to settle every entry and for the ledger's read-back to be asked.
    bool AwaitSettled(int readBacks) { return AwaitSettledChange(readBacks, 40); }

    struct Site {
        const char* name;
        std::function<void(ShopClaims&)> prepare;  ///< its screen open, its counters given
        std::function<void(ShopClaims&)> press;    ///< a no-op once its screen is gone
        std::function<void(ShopClaims&)> close;
        std::function<void(ShopClaims&)> expectPaidOnce;        ///< on the reloaded records
        std::vector<std::pair<const char*, int>> ledgerChange;  ///< the server's counters, once
        std::vector<bool> answered;  ///< what the screen's caller heard in the run that pressed
    };
    static std::vector<Site> Sites() {
        return {
            {"an earned ad ticket",
             [](ShopClaims& t) {
                 t.record().adTicketCount = 0;
                 t.record().lastADTicketTime = "0";
                 t.record().SetDirty();
                 t.Open<::UI_ADTicket>();
             },
             [](ShopClaims& t) {
                 if (auto* screen = t.Screen<::UI_ADTicket>()) screen->GetADTicket(true);
             },
             [](ShopClaims& t) {
                 if (auto* screen = t.Screen<::UI_ADTicket>()) screen->CloseSelf();
             },
             [](ShopClaims& t) {
                 EXPECT_EQ(t.record().adTicketCount, 1);
                 EXPECT_EQ(t.record().lastADTicketTime, kNowStamp) << "the cool-down starts";
             },
             {{"adTicket", 1}},
             {}},
            {"a ticket spent instead of a video",
             [](ShopClaims& t) {
                 t.Give(10, 2, "获得广告券");
                 t.record().adTicketCount = 2;
                 t.record().SetDirty();
                 ::UI_ADTicket_Use::showADTicket([&t](bool spent) { t.answers.push_back(spent); },
                                                 "测试广告位");
                 t.Frames(2);
                 ASSERT_NE(t.Screen<::UI_ADTicket_Use>(), nullptr);
             },
             [](ShopClaims& t) {
                 if (auto* pop = t.Screen<::UI_ADTicket_Use>()) pop->OnTicketClick();
             },
             [](ShopClaims& t) {
                 if (auto* pop = t.Screen<::UI_ADTicket_Use>()) pop->CloseSelf();
             },
             [](ShopClaims& t) { EXPECT_EQ(t.record().adTicketCount, 1); },
             {{"adTicket", -1}},
             {true}},
            {"a diamond bag opened",
             [](ShopClaims& t) {
                 t.Give(5, 2, "获得钻石袋");
                 t.record().numberOfDiamonds = 2;
                 t.record().lastCollectDiamondTime = "0";
                 t.record().SetDirty();
                 t.Open<::UI_DiamondPop>();
             },
             [](ShopClaims& t) {
                 if (auto* pop = t.Screen<::UI_DiamondPop>()) pop->ADFinish(true);
             },
             [](ShopClaims& t) {
                 if (auto* pop = t.Screen<::UI_DiamondPop>()) pop->CloseSelf();
             },
             [](ShopClaims& t) {
                 EXPECT_EQ(t.record().lastCollectDiamondTime, kNowStamp) << "the collection cool-down starts";
             },
             {{"diamondBag", -1}, {"diamond", 30}},
             {}},
            {"the small card's diamonds",
             [](ShopClaims& t) {
                 ::Purchaser::InitStore();
                 ASSERT_TRUE(testsupport::PumpUntil(
                     [] { return ::Purchaser::isInited() || ::Purchaser::isInitFailed(); }));
                 ASSERT_TRUE(::Purchaser::IsShopReady());
                 // The server pays the day's diamonds only while a small card runs.
                 std::vector<std::string> bought;
                 Fennick::EventManager* bus = Fennick::EventManager::Instance();
                 const Fennick::EventHandle handle = bus->RegisterEvent(
                     "NotifyBuy", [&bought](const std::string& id) { bought.push_back(id); });
                 ::Purchaser::OnPurchaseClick("tindels.card.month");
                 const bool paid = testsupport::PumpUntil([&bought] { return !bought.empty(); });
                 bus->RemoveEvent(handle);
                 ASSERT_TRUE(paid);
                 ASSERT_TRUE(testsupport::Settle());
                 UIMgr::Instance()->OpenUI<::UI_Shopping>();
                 ASSERT_TRUE(testsupport::PumpUntil([&t] {
                     auto* shop = t.Screen<::UI_Shopping>();
                     return shop && shop->InitView && !shop->_Bags.empty();
                 }));
                 ASSERT_TRUE(testsupport::Settle());
             },
             [](ShopClaims& t) {
                 if (auto* shop = t.Screen<::UI_Shopping>()) shop->getCardDiamond();
             },
             [](ShopClaims& t) {
                 if (auto* shop = t.Screen<::UI_Shopping>()) shop->CloseSelf();
             },
             [](ShopClaims& t) { EXPECT_TRUE(t.root->PurchaseData->smallCardDiamond) << "the day is taken"; },
             {{"diamond", 200}},
             {}},
        };
    }
    void ExpectLedgerMoved(const Site& site, const ordered_json& before) {
        const ordered_json after = Ledger();
        for (const auto& [key, change] : site.ledgerChange)
            EXPECT_EQ(after.value(key, -1), before.value(key, -1) + change) << key;
    }

    GameManager* root = nullptr;
    std::vector<bool> answers;
};

TEST_F(ShopClaims, AStalledChangePressedAgainAndClosedIsPaidOnceOnBothSides) {
    for (const Site& site : Sites()) {
        SCOPED_TRACE(site.name);
        answers.clear();
        ASSERT_NO_FATAL_FAILURE(site.prepare(*this));
        const ordered_json before = Ledger();
        const int sent = Hits(ApiService::UpdateUserInfo);
        ASSERT_NO_FATAL_FAILURE(
            Script(ApiService::UpdateUserInfo, ordered_json::array({{{"stallMs", 16000}}})));
        site.press(*this);
        ASSERT_TRUE(AwaitHits(ApiService::UpdateUserInfo, sent + 1));
        site.press(*this);
        EXPECT_EQ(::ChangeJournal::All().size(), 1u) << "the second press made no change";
        site.close(*this);
        Frames(1);
        HoldReadBack();  // what the store holds next is the settle's own commit
        const int readBacks = Hits(ApiService::GetUserInfo);
        ASSERT_TRUE(AwaitSettled(readBacks));
        EXPECT_EQ(answers, site.answered);

        KillAndStart();
        site.expectPaidOnce(*this);
        ExpectLedgerMoved(site, before);
        EXPECT_EQ(Hits(ApiService::UpdateUserInfo), sent + 2) << "the stalled try and its resend";
        EXPECT_TRUE(::ChangeJournal::All().empty());
    }
}

TEST_F(ShopClaims, AChangeKilledAfterTheServerCommittedIsSettledOnceAtTheNextStart) {
    for (const Site& site : Sites()) {
        SCOPED_TRACE(site.name);
        answers.clear();
        ASSERT_NO_FATAL_FAILURE(site.prepare(*this));
        const ordered_json before = Ledger();
        const int sent = Hits(ApiService::UpdateUserInfo);
        ASSERT_NO_FATAL_FAILURE(
            Script(ApiService::UpdateUserInfo, ordered_json::array({{{"stallMs", 8000}}})));
        site.press(*this);
        const auto& [key, change] = site.ledgerChange.front();
        ASSERT_TRUE(testsupport::PumpUntil([&, key = key, change = change] {
            return Ledger().value(key, -1) == before.value(key, -1) + change;
        }));
        site.close(*this);
        Frames(1);
        KillAndStart();
        ASSERT_EQ(::ChangeJournal::Instance()->Open().size(), 1u) << "committed before the request left";

        HoldReadBack();
        const int readBacks = Hits(ApiService::GetUserInfo);
        ::ChangeJournal::Instance()->ResendOpen();
        ASSERT_TRUE(AwaitSettled(readBacks));
        EXPECT_TRUE(answers.empty()) << "nothing of the killed run is told";
        KillAndStart();
        site.expectPaidOnce(*this);
        ExpectLedgerMoved(site, before);
        EXPECT_EQ(Hits(ApiService::UpdateUserInfo), sent + 2) << "the killed try and its resend";
    }
}

}  // namespace
}  // namespace shoptest
