// The expedition's money paths through the change journal, as one table: a level's win with its
// reward, a level's treasure, a shop buy and the iron offer. Each reply stalls past the client's
// time-out, the button is pressed again, the screen closes, and a restart reads the records back:
// the ledger and the device count each once.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ExpeditionScreensFixture.h"
#include "battle/BattleManager.h"
#include "cards/GiantPropData.h"
#include "core/SaveDataMgr.h"
#include "economy/MissionData.h"
#include "military/CrusadeManager.h"
#include "military/ExpeditionRewardItem.h"
#include "military/ExpeditionShopItem.h"
#include "military/LevelItem.h"
#include "military/UI_Expedition.h"
#include "military/UI_ExpeditionShop.h"
#include "military/UI_ExpeditionWin.h"
#include "military/UI_IronBlockPanel.h"
#include "net/ApiService.h"
#include "net/ChangeJournal.h"
#include "platform/ADHelper.h"
#include "platform/PlatformManager.h"

namespace expedition_claims_test {

using nlohmann::ordered_json;

class ExpeditionClaims : public expeditionscreens::ExpeditionScreens {
protected:
    void SetUp() override {
        ExpeditionScreens::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        Fennick::PlatformManager::Instance()->initPlatform(nullptr);  // videos end watched
        BattleManager::Instance()->underExiting = false;
        LoadRecords();
    }
    void TearDown() override {
        ADHelper::ResetForTests();
        Fennick::PlatformManager::ResetForTests();
        ExpeditionScreens::TearDown();
    }

    // The records the claims change, as a start reads them from the store, and a fresh
    // expedition manager on them.
    void LoadRecords() {
        SaveDataMgr* saves = SaveDataMgr::Instance();
        const int epoch = root->PlayerData->epoch;
        root->PlayerData = saves->LoadPlayerData<PlayerData>();
        root->PlayerData->epoch = epoch;
        root->CardData = saves->LoadPlayerData<CardData>();
        root->GiantPropData = saves->LoadPlayerData<GiantPropData>();
        root->MissionData = saves->LoadPlayerData<MissionData>();
        if (::CrusadeManager* held = ::CrusadeManager::HeldInstance())
            engine::Object::DestroyImmediate(held->gameObject());
        ::CrusadeManager::ResetForTests();
        ::CrusadeManager::Instance();
    }
    // A kill: what the store committed is all the next start has.
    void Restart() {
        DropProcessMemory();
        LoadRecords();
    }
    // A day's fresh run of the third epoch, bound at the common difficulty, at that level.
    void FreshRun(int levelIndex) {
        crusade().ResetCrusade();
        crusade().CurDifficulty(ExpeditionDifficulty::Common);
        crusade().BindExpeditionData(3);
        ASSERT_TRUE(crusade().Binded());
        run().crusadeLevelIndex = levelIndex;
        Epoch(root->PlayerData->epoch, crusade().crusadeSave);
    }
    // The expedition points held on the server and mirrored in the run.
    void Coins(int coins) {
        const int held = ServerValue("expeditionPoint");
        if (held != coins) {
            ASSERT_EQ(Direct("POST", "user/updateUserInfoCountry",
                             {{"modifyMap",
                               ordered_json::array({{{"type", 2},
                                                     {"num", held > coins ? held - coins : coins - held},
                                                     {"mode", held > coins ? 2 : 1}}})}})
                          .value("code", 0),
                      1);
        }
        run().expeditionCoin = coins;
        ::CrusadeManager::Save();
    }
    ::UI_Expedition* OpenMap() {
        auto* map = UIMgr::Instance()->OpenUI<::UI_Expedition>();
        Frames(2);
        return map;
    }
    // Runs frames until the server has been asked for `path` `count` times in all.
    bool AwaitHits(const std::string& path, int count) {
        int frame = 0;
        return testsupport::PumpUntil([&] { return ++frame % 5 == 0 && Hits(path) >= count; }, 20);
    }
    ordered_json Ledger() { return Direct("GET", ApiService::GetUserInfo)["data"]; }

    // One money path: made ready (and committed), pressed, pressed again while it is open, its
    // screen closed, then checked on the reloaded records against the ledger's change.
    struct Site {
        const char* name;
        std::function<void(ExpeditionClaims&)> prepare;
        std::function<void(ExpeditionClaims&)> press;
        std::function<void(ExpeditionClaims&)> close;
        std::function<void(ExpeditionClaims&)> expectPaidOnce;   ///< on the reloaded records
        ordered_json ledgerChange;                               ///< key → change, as literals
        std::function<bool(ExpeditionClaims&)> serverCommitted;  ///< the ledger holds the change
    };
    static std::vector<Site> Sites() {
        return {
            {"a level's win with its reward",
             [](ExpeditionClaims& t) {
                 t.FreshRun(8);
                 t.Coins(0);
                 t.crusade().enterLevelIndex = 7;
                 t.soldiersBefore = t.crusade().GetSoldierCount(SoldierGroupType::Near);
                 auto* win = UIMgr::Instance()->OpenUI<::UI_ExpeditionWin>();
                 ASSERT_NE(win, nullptr);
                 t.Frames(1);
                 ASSERT_GE(win->tempList.size(), 2u);
                 // The first two rows: 2 more soldiers of the first group, then of the second.
                 win->tempList[0]->GetComponent<::ExpeditionRewardItem>()->Refresh("1", false);
                 win->tempList[1]->GetComponent<::ExpeditionRewardItem>()->Refresh("2", false);
             },
             [](ExpeditionClaims& t) {
                 auto* win = Screen<::UI_ExpeditionWin>();
                 ASSERT_NE(win, nullptr);
                 const size_t row = t.pressed++ == 0 ? 0 : 1;
                 win->tempList[row]->GetComponent<::ExpeditionRewardItem>()->get_btn->onClick().Invoke();
             },
             [](ExpeditionClaims&) { UIMgr::Instance()->DisposeUI("UI_ExpeditionWin"); },
             [](ExpeditionClaims& t) {
                 const CrusadeSaveData& r = t.run();
                 EXPECT_EQ(r.pendingWinLevel, 0);
                 ASSERT_EQ(r.curGifts.size(), 1u) << "the first press's reward alone";
                 EXPECT_EQ(r.curGifts[0].giftID, "1");
                 EXPECT_EQ(r.curGifts[0].coe, 3);
                 EXPECT_EQ(t.crusade().GetSoldierCount(SoldierGroupType::Near), t.soldiersBefore + 3);
                 EXPECT_EQ(r.expeditionCoin, 22);
                 EXPECT_EQ(t.ServerValue("expeditionPoint"), 22);
                 EXPECT_EQ(t.root->MissionData->dailyExpeditionWinCounter, 1);
                 EXPECT_EQ(t.root->MissionData->expeditionWinCounter_common, 1);
             },
             {},
             [](ExpeditionClaims& t) { return t.ServerValue("expeditionPoint") == 22; }},
            {"a level's treasure",
             [](ExpeditionClaims& t) {
                 t.FreshRun(21);
                 t.Coins(0);
                 ASSERT_NE(t.OpenMap(), nullptr);
             },
             [](ExpeditionClaims&) {
                 auto* map = Screen<::UI_Expedition>();
                 ASSERT_NE(map, nullptr);
                 map->levelItem.at(4)->treasure->onClick().Invoke();
             },
             [](ExpeditionClaims&) { UIMgr::Instance()->DisposeUI("UI_Expedition"); },
             [](ExpeditionClaims& t) {
                 EXPECT_EQ(t.run().treasureState.at("5"), 1);
                 EXPECT_EQ(t.run().expeditionCoin, 50);
                 EXPECT_EQ(t.ServerValue("expeditionPoint"), 50);
             },
             {{"diamond", 0}},
             [](ExpeditionClaims& t) { return t.ServerValue("expeditionPoint") == 50; }},
            {"a prop from the shop",
             [](ExpeditionClaims& t) {
                 t.FreshRun(1);
                 t.Coins(1000);
                 ::UI_Expedition* map = t.OpenMap();
                 ASSERT_NE(map, nullptr);
                 map->shop_btn->onClick().Invoke();
                 t.Frames(2);
                 ASSERT_NE(Screen<::UI_ExpeditionShop>(), nullptr);
             },
             [](ExpeditionClaims&) {
                 auto* shop = Screen<::UI_ExpeditionShop>();
                 ASSERT_NE(shop, nullptr);
                 engine::Transform* row = shop->expeditionShopItem_content->Find("Row2");
                 ASSERT_NE(row, nullptr);
                 row->gameObject()->GetComponent<::ExpeditionShopItem>()->buy_btn->onClick().Invoke();
             },
             [](ExpeditionClaims&) {
                 UIMgr::Instance()->DisposeUI("UI_ExpeditionShop");
                 UIMgr::Instance()->DisposeUI("UI_Expedition");
             },
             [](ExpeditionClaims& t) {
                 ASSERT_TRUE(t.root->GiantPropData->propDict.contains("1"));
                 EXPECT_EQ(t.root->GiantPropData->propDict.find("1")->second, 1);
                 EXPECT_EQ(t.run().expeditionCoin, 800);
                 EXPECT_EQ(t.ServerValue("expeditionPoint"), 800);
             },
             {{"greatPoint", 0}},
             [](ExpeditionClaims& t) { return t.ServerValue("expeditionPoint") == 800; }},
            {"the iron offer",
             [](ExpeditionClaims& t) {
                 t.ironBefore = t.ServerValue("lronBlockCount");
                 t.root->PlayerData->budget = 5;
                 t.root->PlayerData->SetDirty();
                 ::UI_IronBlockPanel::Show(37, GameRewardType::Iron,
                                           [&t](bool ok) { t.heard.push_back(ok); });
                 t.Frames(3);
                 ASSERT_NE(Screen<::UI_IronBlockPanel>(), nullptr);
             },
             [](ExpeditionClaims&) {
                 auto* offer = Screen<::UI_IronBlockPanel>();
                 ASSERT_NE(offer, nullptr);
                 offer->btnConfirm->onClick().Invoke();
             },
             [](ExpeditionClaims&) {
                 auto* offer = Screen<::UI_IronBlockPanel>();
                 ASSERT_NE(offer, nullptr);
                 offer->btnClose->onClick().Invoke();
             },
             [](ExpeditionClaims& t) {
                 EXPECT_EQ(t.root->PlayerData->budget, 42);
                 EXPECT_EQ(t.heard, std::vector<bool>{false}) << "closed before the grant came";
             },
             {{"lronBlockCount", -1}},
             [](ExpeditionClaims& t) { return t.ServerValue("lronBlockCount") == t.ironBefore - 1; }},
        };
    }

    int soldiersBefore = 0;
    int ironBefore = 0;
    int pressed = 0;
    std::vector<bool> heard;
};

// A press whose reply stalls past the time-out, a second press meanwhile, the screen closed, then
// a restart: the server counts it once, and the reloaded records hold its device part once.
TEST_F(ExpeditionClaims, AStalledPressPressedAgainClosedAndRestartedIsPaidOnceOnBothSides) {
    for (const Site& site : Sites()) {
        SCOPED_TRACE(site.name);
        pressed = 0;
        heard.clear();
        ASSERT_NO_FATAL_FAILURE(site.prepare(*this));
        SaveDataMgr::Instance()->WriteDirtyNow();
        const ordered_json before = Ledger();
        const int sent = Hits(ApiService::UpdateUserInfo);
        ASSERT_NO_FATAL_FAILURE(
            Script(ApiService::UpdateUserInfo, ordered_json::array({{{"stallMs", 16000}}})));
        ASSERT_NO_FATAL_FAILURE(site.press(*this));
        ASSERT_TRUE(AwaitHits(ApiService::UpdateUserInfo, sent + 1));
        ASSERT_NO_FATAL_FAILURE(site.press(*this));
        ASSERT_NO_FATAL_FAILURE(site.close(*this));
        ASSERT_EQ(::ChangeJournal::All().size(), 1u) << "the second press sent nothing";
        HoldReadBack();  // what the store holds next is the settle's own commit
        const int readBacks = Hits(ApiService::GetUserInfo);
        ASSERT_TRUE(AwaitSettledChange(readBacks, 40));

        Restart();
        site.expectPaidOnce(*this);
        const ordered_json after = Ledger();
        for (const auto& [key, change] : site.ledgerChange.items())
            EXPECT_EQ(after.value(key, -1) - before.value(key, -1), change.get<int>()) << key;
        EXPECT_EQ(Hits(ApiService::UpdateUserInfo), sent + 2) << "the stalled try and its resend";
        EXPECT_TRUE(::ChangeJournal::All().empty());
    }
}

// The server committed the change and the process died before its reply: the next start resends
// it under its id, the kept reply settles it, and the device applies its part once.
TEST_F(ExpeditionClaims, AKillAfterTheServersCommitIsSettledOnceAtTheNextStart) {
    for (const Site& site : Sites()) {
        SCOPED_TRACE(site.name);
        pressed = 0;
        heard.clear();
        ASSERT_NO_FATAL_FAILURE(site.prepare(*this));
        SaveDataMgr::Instance()->WriteDirtyNow();
        const ordered_json before = Ledger();
        const int sent = Hits(ApiService::UpdateUserInfo);
        ASSERT_NO_FATAL_FAILURE(
            Script(ApiService::UpdateUserInfo, ordered_json::array({{{"stallMs", 8000}}})));
        ASSERT_NO_FATAL_FAILURE(site.press(*this));
        ASSERT_TRUE(testsupport::PumpUntil([&] { return site.serverCommitted(*this); }));
        ASSERT_NO_FATAL_FAILURE(site.close(*this));
        Restart();
        ASSERT_EQ(::ChangeJournal::Instance()->Open().size(), 1u) << "committed before the request left";

        HoldReadBack();
        const int readBacks = Hits(ApiService::GetUserInfo);
        ::ChangeJournal::Instance()->ResendOpen();
        ASSERT_TRUE(AwaitSettledChange(readBacks, 10));
        Restart();
        site.expectPaidOnce(*this);
        const ordered_json after = Ledger();
        for (const auto& [key, change] : site.ledgerChange.items())
            EXPECT_EQ(after.value(key, -1) - before.value(key, -1), change.get<int>()) << key;
        EXPECT_EQ(Hits(ApiService::UpdateUserInfo), sent + 2) << "the first try and its resend";
    }
}

// A win taken and killed while its reply was out: at the next start the map's send of the kept
// win leaves the open claim alone, and the journal pays that claim once, with its reward.
TEST_F(ExpeditionClaims, AWinKilledWhileOpenIsNotSentAgainByTheMap) {
    const Site win = Sites().front();
    ASSERT_NO_FATAL_FAILURE(win.prepare(*this));
    SaveDataMgr::Instance()->WriteDirtyNow();
    const int sent = Hits(ApiService::UpdateUserInfo);
    ASSERT_NO_FATAL_FAILURE(Script(ApiService::UpdateUserInfo, ordered_json::array({{{"stallMs", 8000}}})));
    ASSERT_NO_FATAL_FAILURE(win.press(*this));
    ASSERT_TRUE(testsupport::PumpUntil([&] { return win.serverCommitted(*this); }));
    win.close(*this);
    Restart();
    ASSERT_EQ(run().pendingWinLevel, 7) << "the run keeps the won level";

    HoldReadBack();
    const int readBacks = Hits(ApiService::GetUserInfo);
    ASSERT_NE(OpenMap(), nullptr);
    EXPECT_EQ(::ChangeJournal::All().size(), 1u) << "the map sent no second win";
    ::ChangeJournal::Instance()->ResendOpen();
    ASSERT_TRUE(AwaitSettledChange(readBacks, 10));
    Frames(5);
    Restart();
    win.expectPaidOnce(*this);
    EXPECT_EQ(Hits(ApiService::UpdateUserInfo), sent + 2);
}

}  // namespace expedition_claims_test
