// The card screens' spends as money paths against a devserver of their own: a giant's star step,
// an awakening with its props, a god card's level, a paid prop find and a prop choice. Each is
// one claim of the change journal, so a reply that stalls past the time-out, a second press, a
// closed screen and a restart (or a kill after the server's commit) pay it exactly once on the
// server's ledger and on the device's reloaded records.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cards/CardData.h"
#include "cards/GiantPropData.h"
#include "cards/GiantPropManager.h"
#include "cards/UI_AwakeGiantDetail.h"
#include "cards/UI_ChoiceProp.h"
#include "cards/UI_ChoiceProp_Confirm.h"
#include "cards/UI_GiantDetail.h"
#include "cards/UI_PropCard.h"
#include "cards/UI_SuperCardDetail.h"
#include "cards/draws/DrawPageFixture.h"
#include "core/SaveDataMgr.h"
#include "net/ApiService.h"
#include "net/ChangeJournal.h"
#include "warmap/WarData.h"

namespace card_spends_test {

using nlohmann::ordered_json;

class CardSpends : public drawpage::DrawPageTest {
protected:
    void SetUp() override {
        DrawPageTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        LoadRecords();
    }
    // The records as a start reads them from the store, held by the game root.
    void LoadRecords() {
        SaveDataMgr* saves = SaveDataMgr::Instance();
        root->PlayerData = saves->LoadPlayerData<PlayerData>();
        root->CardData = saves->LoadPlayerData<CardData>();
        root->GiantPropData = saves->LoadPlayerData<GiantPropData>();
        root->WarData = saves->LoadPlayerData<WarData>();
    }
    // Everything prepared reaches the store, as a save before the press would write it.
    void Commit() {
        root->PlayerData->SetDirty();
        root->CardData->SetDirty();
        root->GiantPropData->SetDirty();
        SaveDataMgr::Instance()->WriteDirtyNow();
    }
    // A kill: the screens, the requests in flight and every manager's memory go; the next start
    // reads what the store committed.
    void KillAndStart() {
        UIMgr::Instance()->DisposeUI<::UI_Giant>();
        hub = nullptr;
        Frames(1);
        DropProcessMemory();
        ::GiantPropManager::ResetForTests();
        LoadRecords();
    }
    // Sets a kept value of the server's ledger, whatever an earlier case left there.
    void SetBalance(UserInfoType type, const char* key, int n) {
        const int diff = n - Balance(key);
        if (diff == 0) return;
        ordered_json map = ordered_json::array({{{"type", static_cast<int>(type)},
                                                 {"num", diff > 0 ? diff : -diff},
                                                 {"mode", diff > 0 ? 1 : 2}}});
        ASSERT_EQ(Direct("POST", "user/updateUserInfoCountry", {{"modifyMap", map}}).value("code", 0), 1);
    }
    // Giant points on the server and in the local mirror.
    void Points(int n) {
        SetBalance(UserInfoType::GiantPoint, "greatPoint", n);
        cards().giantPoint = n;
    }

    struct Site {
        const char* name;
        std::function<void(CardSpends&)> prepare;
        std::function<void(CardSpends&)> press;  ///< opens the screen where needed, then presses
        std::function<void(CardSpends&)> close;
        std::function<void(CardSpends&)> expectPaidOnce;  ///< on the reloaded records
        const char* ledgerKey;
        int ledgerAfter;  ///< the ledger's value once the price was taken once
    };
    static std::vector<Site> Sites() {
        return {
            {"a giant's star step",
             [](CardSpends& t) {
                 t.Points(15);  // the step from star 1 costs 10
                 cardscreens::Own(t.root, "2", 1);
             },
             [](CardSpends&) {
                 auto* screen = UIMgr::Instance()->FindUI<::UI_GiantDetail>();
                 if (!screen) {
                     screen = UIMgr::Instance()->OpenUI<::UI_GiantDetail>();
                     screen->Refresh("2");
                 }
                 screen->upgrade_btn->onClick().Invoke();
             },
             [](CardSpends&) { UIMgr::Instance()->DisposeUI<::UI_GiantDetail>(); },
             [](CardSpends& t) {
                 EXPECT_EQ(t.cards().giantStar["2"], 2);
                 EXPECT_EQ(t.cards().giantPoint, 5);
             },
             "greatPoint", 5},
            {"an awakening with its props",
             [](CardSpends& t) {
                 t.Points(2000);  // 300 points, 4 of prop "1" and 1 of "2" from star 5
                 cardscreens::Own(t.root, "35", 5);
                 cardscreens::Hold("1", 20);
                 cardscreens::Hold("2", 20);
             },
             [](CardSpends&) {
                 auto* screen = UIMgr::Instance()->FindUI<::UI_AwakeGiantDetail>();
                 if (!screen) {
                     screen = UIMgr::Instance()->OpenUI<::UI_AwakeGiantDetail>();
                     screen->Refresh("35");
                 }
                 screen->upgrade_btn->onClick().Invoke();
             },
             [](CardSpends&) { UIMgr::Instance()->DisposeUI<::UI_AwakeGiantDetail>(); },
             [](CardSpends& t) {
                 EXPECT_EQ(t.cards().giantStar["35"], 6);
                 EXPECT_EQ(t.cards().giantPoint, 1700);
                 EXPECT_EQ(t.root->GiantPropData->propDict["1"], 16);
                 EXPECT_EQ(t.root->GiantPropData->propDict["2"], 19);
             },
             "greatPoint", 1700},
            {"a god card's level",
             [](CardSpends& t) {
                 t.Points(130);  // the step from level 1 costs 2 chips and 100 points
                 SCard_New card("2");
                 card.chipCount = 3;
                 t.cards().SuperCardDict.insert_or_assign("2", card);
             },
             [](CardSpends& t) {
                 auto* screen = UIMgr::Instance()->FindUI<::UI_SuperCardDetail>();
                 if (!screen) {
                     screen = UIMgr::Instance()->OpenUI<::UI_SuperCardDetail>();
                     screen->Refresh(t.cards().SuperCardDict["2"]);
                 }
                 screen->upgrade_btn->onClick().Invoke();
             },
             [](CardSpends&) { UIMgr::Instance()->DisposeUI<::UI_SuperCardDetail>(); },
             [](CardSpends& t) {
                 EXPECT_EQ(t.cards().SuperCardDict["2"].level, 2);
                 EXPECT_EQ(t.cards().SuperCardDict["2"].chipCount, 1);
                 EXPECT_EQ(t.cards().giantPoint, 30);
             },
             "greatPoint", 30},
            {"a prop find paid with a ticket",
             [](CardSpends& t) {
                 t.player().epoch = 3;                      // props unlock in the third epoch
                 t.root->GiantPropData->findPropCount = 1;  // the free one is taken
                 t.SetBalance(UserInfoType::PropTicketCount, "propTicket", 2);
                 t.player().propTicket = 2;
             },
             [](CardSpends& t) {
                 if (!t.hub) {
                     ::UI_Card* page = t.OpenPage();
                     ASSERT_NE(page, nullptr);
                 }
                 t.hub->card->limitPropRoot->findBtn->onClick().Invoke();
             },
             [](CardSpends& t) { t.ClosePage(); },
             [](CardSpends& t) {
                 const GiantPropData& props = *t.root->GiantPropData;
                 ASSERT_EQ(props.findPropCache.size(), 1u) << "one find drawn, kept for the panel";
                 EXPECT_EQ(props.findPropCache[0].size(), 5u);
                 EXPECT_EQ(props.findPropCount, 1) << "finished when the player takes it";
             },
             "propTicket", 1},
            {"a prop choice",
             [](CardSpends& t) {
                 t.SetBalance(UserInfoType::HighPropTicketCount, "highPropChoiceTicket", 3);
                 t.player().highPropChoiceTicket = 3;
             },
             [](CardSpends&) {
                 auto* confirm = UIMgr::Instance()->FindUI<::UI_ChoiceProp_Confirm>();
                 if (!confirm) {
                     ::GiantPropManager* props = ::GiantPropManager::Instance();
                     auto* choice = UIMgr::Instance()->OpenUI<::UI_ChoiceProp>();
                     ASSERT_NE(choice, nullptr);
                     props->CurChoiceType = 2;
                     props->choicePropDict = {{"7", 2}};
                     props->choiceCost = 2;
                     confirm = UIMgr::Instance()->OpenUI<::UI_ChoiceProp_Confirm>();
                     ASSERT_NE(confirm, nullptr);
                 }
                 confirm->confirmBtn->onClick().Invoke();
             },
             [](CardSpends&) {
                 UIMgr::Instance()->DisposeUI<::UI_ChoiceProp_Confirm>();
                 UIMgr::Instance()->DisposeUI<::UI_ChoiceProp>();
             },
             [](CardSpends& t) { EXPECT_EQ(t.root->GiantPropData->propDict["7"], 2); },
             "highPropChoiceTicket", 1},
        };
    }
};

// The reply stalls past the time-out, the player presses again and closes the screen, then the
// game restarts: the server took the price once and the device applied what it bought once.
TEST_F(CardSpends, AStalledSpendPressedAgainClosedAndRestartedIsPaidOnceOnBothSides) {
    for (const Site& site : Sites()) {
        SCOPED_TRACE(site.name);
        site.prepare(*this);
        Commit();
        const int sent = Hits(ApiService::UpdateUserInfo);
        ASSERT_NO_FATAL_FAILURE(
            Script(ApiService::UpdateUserInfo, ordered_json::array({{{"stallMs", 16000}}})));
        site.press(*this);
        ASSERT_TRUE(testsupport::PumpUntil([&] { return Hits(ApiService::UpdateUserInfo) > sent; }, 20));
        site.press(*this);
        ASSERT_EQ(::ChangeJournal::All().size(), 1u) << "open: the second press pays nothing";
        site.close(*this);
        HoldReadBack();  // what the store holds next is the settle's own commit
        const int readBacks = Hits(ApiService::GetUserInfo);
        ASSERT_TRUE(AwaitSettledChange(readBacks, 40));

        KillAndStart();
        site.expectPaidOnce(*this);
        EXPECT_EQ(Balance(site.ledgerKey), site.ledgerAfter);
        EXPECT_EQ(Hits(ApiService::UpdateUserInfo), sent + 2) << "the stalled try and its resend";
    }
}

// The server took the price and the process died before its reply: the next start resends the
// entry under its id, the kept reply settles it, and the device applies its part once.
TEST_F(CardSpends, ASpendKilledAfterTheServerTookItIsSettledOnceAtTheNextStart) {
    for (const Site& site : Sites()) {
        SCOPED_TRACE(site.name);
        site.prepare(*this);
        Commit();
        const int sent = Hits(ApiService::UpdateUserInfo);
        ASSERT_NO_FATAL_FAILURE(
            Script(ApiService::UpdateUserInfo, ordered_json::array({{{"stallMs", 8000}}})));
        site.press(*this);
        ASSERT_TRUE(testsupport::PumpUntil([&] { return Balance(site.ledgerKey) == site.ledgerAfter; }, 20));
        site.close(*this);
        KillAndStart();
        ASSERT_EQ(::ChangeJournal::Instance()->Open().size(), 1u) << "committed before the request left";

        HoldReadBack();
        const int readBacks = Hits(ApiService::GetUserInfo);
        ::ChangeJournal::Instance()->ResendOpen();
        ASSERT_TRUE(AwaitSettledChange(readBacks, 40));
        KillAndStart();
        site.expectPaidOnce(*this);
        EXPECT_EQ(Balance(site.ledgerKey), site.ledgerAfter);
        EXPECT_EQ(Hits(ApiService::UpdateUserInfo), sent + 2);
    }
}

}  // namespace card_spends_test
