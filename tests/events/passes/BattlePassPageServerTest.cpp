// The shop's pass page against a devserver: the page loads, a cell claims once with its diamonds
// in the ledger once, bought points cost their diamonds and keep the list where it was, a quick
// claim rebuilds both tabs, and the old pass settles once.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "core/SaveDataMgr.h"
#include "data/ConfigManager.h"
#include "data/PlayerData.h"
#include "economy/MissionData.h"
#include "economy/MissionMgr.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/passes/BattlePassData.h"
#include "events/passes/BattlePassMgr.h"
#include "events/passes/BattlePassMissionConfig.h"
#include "events/passes/Item_BattlePassMission.h"
#include "events/passes/UI_BP_BuyLevel.h"
#include "events/passes/UI_BattlePassMission.h"
#include "events/passes/UI_BattlePassRewardPanel.h"
#include "events/passes/UI_Shopping_BattlePass.h"
#include "net/ApiService.h"
#include "net/ChangeJournal.h"
#include "shop/PurchaseData.h"
#include "shop/Purchaser.h"
#include "shop/UI_Shopping.h"
#include "social/ArenaData.h"
#include "support/GameServerFixture.h"
#include "ui/UIMgr.h"
#include "ui/UI_RewardShow.h"
#include "warmap/WarData.h"

namespace battle_pass_page_test {

using nlohmann::ordered_json;

// Opens the real shop page on a signed-in account and presses its buttons. Three states are
// compared throughout: the server's ledger through Direct, the record in memory through pass, and
// the stored record after Restart. Inside this namespace the fixture hides the page class, which
// is therefore written with a leading ::.
class UI_Shopping_BattlePass : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        // The base SetUp may have skipped or failed, and the rest needs its server.
        if (IsSkipped() || HasFatalFailure()) return;
        PrepareUi();
        SignIn("open-pass-page");
        ::BattlePassMgr::ResetForTests();
        ::Purchaser::ResetForTests();
        engine::GameObject::Create("ConfigManager")->AddComponent<::ConfigManager>()->LoadData();
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        // Loaded through the save manager, since Restart later reads the same record back from the
        // store.
        root->BattlePassData = SaveDataMgr::Instance()->LoadPlayerData<::BattlePassData>();
        root->PurchaseData = std::make_shared<::PurchaseData>();
        root->PlayerData = std::make_shared<::PlayerData>();
        root->MissionData = std::make_shared<::MissionData>();
        root->WarData = std::make_shared<::WarData>();
        root->ArenaData = std::make_shared<::ArenaData>();
        MissionMgr::Instance()->Init();
        UIMgr::Instance();
    }
    void TearDown() override {
        ::BattlePassMgr::ResetForTests();
        ::Purchaser::ResetForTests();
        MissionMgr::ResetForTests();
        GameServerFixture::TearDown();
    }
    std::string DirectAuthorization() const override { return "Game-" + ::Http::token; }

    // The server's balance, not the client's PlayerData. A missing field gives -1, which can't be
    // taken for an empty account.
    int Diamonds() { return Direct("GET", "user/getUserInfoCountry")["data"].value("diamond", -1); }
    ::BattlePassMgr* mgr() { return ::BattlePassMgr::Instance(); }
    ::BattlePassData& pass() { return *root->BattlePassData; }
    // False stands for a refusal as well as for no answer within the time limit.
    bool Gain(int points) {
        std::optional<bool> heard;
        mgr()->GainPoint(points, [&heard](bool ok) { heard = ok; });
        return testsupport::PumpUntil([&] { return heard.has_value(); }) && *heard;
    }
    // The shop open and its pass page loaded.
    ::UI_Shopping_BattlePass* OpenPage() {
        UIMgr::Instance()->OpenUI<::UI_Shopping>();
        ::UI_Shopping* shop = UIMgr::Instance()->FindUI<::UI_Shopping>();
        if (!shop) return nullptr;
        ::UI_Shopping_BattlePass* page = shop->shoppingBattlePassPage.get();
        // The rows are built after the server's replies, one for each of the 30 levels, so the
        // page isn't usable before that. The shop owns the page: the returned pointer ends with
        // CloseShop.
        EXPECT_TRUE(testsupport::PumpUntil([page] { return page->rewardPage->tempList.size() == 30; }));
        return page;
    }
    // Reloads the page and waits until its rows come back.
    void Reload(::UI_Shopping_BattlePass* page) {
        page->ReInit();
        // Waits first for the old state to go, because the old 30 rows would satisfy the next wait
        // at once. A reload too quick to be seen is no failure, hence the "or true".
        EXPECT_TRUE(testsupport::PumpUntil([this] { return !mgr()->InitSuccess(); }, 2) || true);
        EXPECT_TRUE(testsupport::PumpUntil(
            [page, this] { return mgr()->InitSuccess() && page->rewardPage->tempList.size() == 30; }));
        Frames(1);
    }
    Item_BattlePassRewardItem* Cell(::UI_Shopping_BattlePass* page, int level, bool gold) {
        // Levels count from 1 and rows from 0.
        Item_BattlePassReward* row = page->rewardPage->tempList[static_cast<size_t>(level - 1)].get();
        return gold ? row->goldRewardItem.get() : row->freeRewardItem.get();
    }
    static bool Claimed(const ::BattlePassData& record, const char* track, const char* level) {
        // Looks up with find, so that asking about a missing track or level reads as unclaimed and
        // adds no entry to the record.
        auto t = record.levelRewardMap.find(track);
        if (t == record.levelRewardMap.end()) return false;
        auto l = t->second.find(level);
        return l != t->second.end() && l->second;
    }

    // The next start on what the store committed: a fresh save manager and journal, the record
    // read back, the open changes sent.
    void Restart() {
        // Nothing is flushed here, unlike in the other fixture's restart: a change not yet
        // committed is lost, as when the process dies. The record must be loaded again before the
        // journal resends, so that a reply lands in the new record.
        if (SaveDataMgr* live = SaveDataMgr::HeldInstance())
            engine::Object::DestroyImmediate(live->gameObject());
        SaveDataMgr::ResetForTests();
        ::ChangeJournal::ResetForTests();
        root->BattlePassData = SaveDataMgr::Instance()->LoadPlayerData<::BattlePassData>();
        ::ChangeJournal::Instance()->ResendOpen();
    }
    void CloseShop() {
        // The buy dialog goes before the shop it was opened from.
        if (auto* dialog = UIMgr::Instance()->FindUI<::UI_BP_BuyLevel>())
            UIMgr::Instance()->DisposeUI(dialog);
        if (auto* shop = UIMgr::Instance()->FindUI<::UI_Shopping>()) UIMgr::Instance()->DisposeUI(shop);
    }
    // Reads any balance of the ledger by its field name; -1 again marks a missing field.
    long long Ledger(const char* kind) {
        return Direct("GET", "user/getUserInfoCountry")["data"].value(kind, -1LL);
    }

    GameManager* root = nullptr;
};

// Each money path of the page in turn: its reply stalls past the time-out, a second press comes
// while it is out, the shop closes, and the next start reads the record back. Each is paid once,
// on the server and in the device's record.
TEST_F(UI_Shopping_BattlePass, EachClaimAndPurchaseWhoseReplyStallsIsPaidOnceAcrossARestart) {
    // One money path: the route to stall, the press that starts it, and what the ledger and the
    // stored record must show in the end. The press runs twice per case and must work both times.
    struct Case {
        const char* name;
        const char* route;
        std::function<void(::UI_Shopping_BattlePass*)> press;
        long long diamonds, adTickets;  ///< the ledger's after the case
        std::function<void(const ::BattlePassData&)> stored;
    };
    // The first press opens the dialog from level 3's row and confirms; the second finds the
    // dialog still open and confirms again.
    auto buy = [this](::UI_Shopping_BattlePass* page) {
        // Matches the client's balance to the 20 diamonds that the case before put into the
        // ledger.
        root->PlayerData->diamond = 20;
        if (auto* dialog = UIMgr::Instance()->FindUI<::UI_BP_BuyLevel>();
            dialog && dialog->gameObject()->activeSelf())
            return dialog->ConfirmBtn->onClick().Invoke();
        page->rewardPage->tempList[2]->buyBtn->onClick().Invoke();
        ::UI_BP_BuyLevel* dialog = nullptr;
        ASSERT_TRUE(testsupport::PumpUntil([&dialog] {
            dialog = UIMgr::Instance()->FindUI<::UI_BP_BuyLevel>();
            return dialog && dialog->gameObject()->activeSelf();
        }));
        // Level 2 needs 20 points and the pass has 19; the missing one costs 20 diamonds.
        ASSERT_EQ(dialog->cost, 20) << "the one point level 2 lacks";
        dialog->ConfirmBtn->onClick().Invoke();
    };
    // The order matters, as the balances carry over: the first case earns the 20 diamonds that the
    // second spends, and the second reaches level 3, whose ad ticket the third claims.
    const std::vector<Case> cases = {
        {"level 2's free cell (20 diamonds)", ApiService::ClaimBattlePassLevelReward_v1,
         [this](::UI_Shopping_BattlePass* page) { Cell(page, 2, false)->reward_btn->onClick().Invoke(); }, 20,
         0,
         [](const ::BattlePassData& stored) {
             EXPECT_TRUE(Claimed(stored, "1", "2"));
             // Level 1 has to stay open here, because the quick claim of the last case takes it.
             EXPECT_FALSE(Claimed(stored, "1", "1"));
         }},
        {"the point level 2 lacks (20 diamonds)", ApiService::BuyBPPointByDiamond_v1, buy, 0, 0,
         [this](const ::BattlePassData&) {
             // The server's part alone: the next info holds the level.
             EXPECT_EQ(Direct("POST", ApiService::GetBattlePassInfo_v1)["data"]["battlePassLevel"], 3);
         }},
        {"the quick claim of levels 1 (coins) and 3 (an ad ticket)",
         ApiService::QuickClaimBattlePassReward_v1,
         [](::UI_Shopping_BattlePass* page) { page->rewardPage->quickCliam_btn->onClick().Invoke(); }, 0, 1,
         [](const ::BattlePassData& stored) {
             EXPECT_TRUE(Claimed(stored, "1", "1"));
             EXPECT_TRUE(Claimed(stored, "1", "3"));
         }},
    };
    // 44 - 10 - 15 leaves 19.
    ASSERT_TRUE(Gain(44));  // level 2 with 19 of its 20 points
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::UI_Shopping_BattlePass* page = OpenPage();
        ASSERT_NE(page, nullptr);
        Reload(page);
        // Counted after the reload and before the press, so the checks see just this case's
        // requests.
        const int hits = Hits(c.route);
        Script(c.route, ordered_json::array({{{"stallMs", 16000}}}));
        HoldReadBack();
        // The number of balance reads before the change, from which AwaitSettledChange starts
        // counting.
        const int readBacks = Hits(ApiService::GetUserInfo);
        c.press(page);
        // The request is on the server and its reply is held, which is the moment when a second
        // press could pay twice.
        ASSERT_TRUE(testsupport::PumpUntil([&] { return Hits(c.route) == hits + 1; }));
        ASSERT_EQ(::ChangeJournal::All().size(), 1u) << "kept before the request left";
        c.press(page);  // while it is out: no second change
        ASSERT_EQ(::ChangeJournal::All().size(), 1u);
        // The page and its dialog are gone before the answer comes, so the credit can't depend on
        // them.
        CloseShop();
        ASSERT_TRUE(AwaitSettledChange(readBacks, 40));
        // The store is read back after the change has settled; the record in memory is replaced
        // and can't hide a missing save.
        Restart();
        c.stored(pass());
        // Two requests and one payment: the server must recognise the resend as the same change.
        EXPECT_EQ(Hits(c.route), hits + 2) << "the stalled try and its resend";
        EXPECT_EQ(Ledger("diamond"), c.diamonds);
        EXPECT_EQ(Ledger("adTicket"), c.adTickets);
    }
}

// Follows one account through a single claim and a purchase, with the client's display and the
// server's ledger checked after both.
TEST_F(UI_Shopping_BattlePass, ACellClaimsOnceAndBoughtPointsCostTheirDiamondsAndKeepTheList) {
    ::UI_Shopping_BattlePass* page = OpenPage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->rewardPage->gameObject()->activeSelf()) << "the reward tab is selected";
    // The price per point arrives after the first rows: the next level's row shows its cost.
    ASSERT_TRUE(testsupport::PumpUntil([page] {
        return page->rewardPage->tempList.size() == 30 &&
               page->rewardPage->tempList[0]->buyCost->text() == "200";
    })) << page->rewardPage->tempList[0]->buyCost->text();
    ASSERT_TRUE(Gain(44));  // 10 + 15 leave levels 0 and 1: level 2 with 19 of its 20 points
    // The points were gained past the page, so the rows have to be built again before a cell can
    // be pressed.
    Reload(page);
    ASSERT_EQ(pass().level, 2);
    Item_BattlePassRewardItem* cell = Cell(page, 2, false);  // 20 diamonds
    ASSERT_TRUE(cell->CanClaim());
    cell->reward_btn->onClick().Invoke();
    // The record's mark shows that the claim was answered; Settle then waits for requests still
    // under way, so that a second credit would already be in the ledger.
    ASSERT_TRUE(testsupport::PumpUntil([this] { return Claimed(pass(), "1", "2"); }));
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(Diamonds(), 20) << "credited by the pass server, not again by the client";
    // The same cell as before the claim: a single claim ticks its row in place and doesn't rebuild
    // the list.
    EXPECT_TRUE(cell->tick_img->gameObject()->activeSelf());
    cell->reward_btn->onClick().Invoke();  // now its tips
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(Diamonds(), 20);

    // One missing point at 20 diamonds; the list scrolled down stays there.
    Item_BattlePassReward* next = page->rewardPage->tempList[2].get();
    ASSERT_TRUE(next->buyBtn->gameObject()->activeSelf());
    EXPECT_EQ(next->rest_point, 1);
    EXPECT_EQ(next->diamond_cost, 20);
    engine::RectTransform* content = page->rewardPage->rewardList_srollRect->content();
    // Moved away from the top, since a rebuild that resets the list would go unnoticed at 0.
    content->anchoredPosition({0, 300});
    // The client's own balance is set to the 20 diamonds the ledger already holds.
    root->PlayerData->diamond = 20;
    next->buyBtn->onClick().Invoke();
    ::UI_BP_BuyLevel* dialog = nullptr;
    ASSERT_TRUE(testsupport::PumpUntil([&dialog] {
        dialog = UIMgr::Instance()->FindUI<::UI_BP_BuyLevel>();
        return dialog && dialog->gameObject()->activeSelf();
    }));
    EXPECT_EQ(dialog->cost, 20);
    dialog->ConfirmBtn->onClick().Invoke();
    ASSERT_TRUE(testsupport::PumpUntil([this] { return pass().level == 3; }));
    // The level changes before the list is back, so the rows are awaited separately.
    ASSERT_TRUE(testsupport::PumpUntil([page] { return page->rewardPage->tempList.size() == 30; }));
    ASSERT_TRUE(testsupport::Settle());
    Frames(2);
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_FALSE(dialog->gameObject()->activeSelf());
    // Asks for the content again and finds the offset from before the purchase.
    EXPECT_FLOAT_EQ(page->rewardPage->rewardList_srollRect->content()->anchoredPosition().y, 300);
}

TEST_F(UI_Shopping_BattlePass, AQuickClaimEmptiesAndRebuildsBothTabsFromTheNextInfo) {
    ::UI_Shopping_BattlePass* page = OpenPage();
    ASSERT_NE(page, nullptr);
    // 25 points make level 2 exactly, so two free rewards are open and the quick-claim button
    // shows.
    ASSERT_TRUE(Gain(25));
    Reload(page);
    ASSERT_TRUE(page->rewardPage->quickCliam_btn->gameObject()->activeSelf());
    // Kept to compare addresses: a different first row is the sign of a rebuild, as the count is
    // 30 before and after. It must not be read once the list has been emptied.
    Item_BattlePassReward* before = page->rewardPage->tempList[0].get();
    page->rewardPage->quickCliam_btn->onClick().Invoke();
    ASSERT_TRUE(testsupport::PumpUntil([page, before] {
        return !page->rewardPage->tempList.empty() && page->rewardPage->tempList[0].get() != before &&
               page->rewardPage->tempList.size() == 30 && ::BattlePassMgr::Instance()->InitSuccess();
    }));
    ASSERT_TRUE(testsupport::Settle());
    Frames(1);
    EXPECT_TRUE(Claimed(pass(), "1", "1"));
    EXPECT_TRUE(Claimed(pass(), "1", "2"));
    EXPECT_TRUE(Cell(page, 2, false)->tick_img->gameObject()->activeSelf());
    // Both reached free levels are taken and there is no gold pass, so nothing is left for the
    // button.
    EXPECT_FALSE(page->rewardPage->quickCliam_btn->gameObject()->activeSelf());
    EXPECT_EQ(Diamonds(), 20) << "level 2's diamonds once; level 1's coins are the client's";
    EXPECT_NE(UIMgr::Instance()->FindUI<::UI_RewardShow>(), nullptr);
}

using Item_BattlePassMission = UI_Shopping_BattlePass;

// Runs on the page's fixture under the mission row's name. It goes through a refused claim, an
// accepted one and the last stage of a mission.
TEST_F(Item_BattlePassMission, AClaimCreditsTheStagesPointsAdvancesTheStageAndRebuildsTheTab) {
    ::UI_Shopping_BattlePass* page = OpenPage();
    ASSERT_NE(page, nullptr);
    // 3, 6 and 9 arena battles today for 20, 30 and 40 points.
    ::BattlePassMissionConfig row;
    row.id = "1002";
    row.isDailyMission = true;
    row.targetNeed = {3, 6, 9};
    row.gainPoint = {20, 30, 40};
    // A single mission in the table and in the record, so that the tab has exactly one row to
    // watch.
    mgr()->missionMap = {{"1002", row}};
    pass().missionMap = {{"1002", {"1002", 0, false, true}}};
    // Meets the first target of 3 and not the second of 6, so the claim closes one stage and the
    // next is not claimable at once.
    root->MissionData->dailyArenaBattleCounter = 3;
    page->OnMissionPageBtn();
    ::UI_BattlePassMission* tab = page->missonPage.get();
    // The tables were replaced by hand, so the tab has to be told to build its rows from them.
    tab->Refresh();
    ASSERT_EQ(tab->tempList.size(), 1u);
    ::Item_BattlePassMission* before = tab->tempList[0].get();
    ASSERT_TRUE(before->claim_btn->interactable());
    // A new row object shows the rebuild; the row count stays at 1 and would not.
    auto rebuilt = [tab, &before] { return tab->tempList.size() == 1 && tab->tempList[0].get() != before; };

    // A refused credit leaves the stage and the row as they were, and the button usable again.
    Script(ApiService::GainBattlePassPoint_v1, ordered_json::array({{{"code", 500}, {"message", "busy"}}}));
    before->claim_btn->onClick().Invoke();
    // There is no change to wait for after a refusal, so the test lets the requests finish and
    // then checks that nothing moved.
    ASSERT_TRUE(testsupport::Settle());
    Frames(1);
    EXPECT_EQ(pass().missionMap["1002"].stage, 0);
    EXPECT_FALSE(rebuilt());
    EXPECT_TRUE(before->claim_btn->enabled());
    EXPECT_EQ(pass().point, 0);

    // The same button again, this time answered by the devserver.
    before->claim_btn->onClick().Invoke();
    ASSERT_TRUE(testsupport::PumpUntil(rebuilt));
    ASSERT_TRUE(testsupport::Settle());
    Frames(2);
    EXPECT_EQ(pass().level, 1) << "20 points: level 0 needs 10";
    EXPECT_EQ(pass().point, 10);
    EXPECT_EQ(pass().missionMap["1002"].stage, 1);
    EXPECT_FALSE(pass().missionMap["1002"].isClaim);
    ::Item_BattlePassMission* now = tab->tempList[0].get();
    EXPECT_EQ(now->gainPoint_txt->text(), "30") << "the next stage's points";
    // 3 battles are done and the second stage needs 6, so the new row shows its progress but can't
    // be claimed.
    EXPECT_EQ(now->progress_txt->text(), "<color=#000000>3</color>/<color=#50C12E>6</color>");
    EXPECT_FALSE(now->claim_btn->interactable());
    // Level 1 needs 15 points and has 10.
    EXPECT_EQ(
        page->progress_go->transform()->Find("Point_txt")->gameObject()->GetComponent<engine::Text>()->text(),
        "10/15")
        << "the bar follows the credited points";
    // A fresh load and not the record in memory.
    EXPECT_EQ(SaveDataMgr::Instance()->LoadPlayerData<::BattlePassData>()->missionMap["1002"].stage, 1)
        << "the stage is saved";

    // The last stage of a mission that is not daily: done, and no longer listed.
    row.isDailyMission = false;
    mgr()->missionMap = {{"1002", row}};
    // Put straight at stage 2, whose target of 9 is met by the counter below and whose reward is
    // 40 points.
    pass().missionMap["1002"] = {"1002", 2, false, false};
    root->MissionData->dailyArenaBattleCounter = 9;
    tab->Refresh();
    ASSERT_EQ(tab->tempList.size(), 1u);
    ASSERT_TRUE(tab->tempList[0]->claim_btn->interactable());
    tab->tempList[0]->claim_btn->onClick().Invoke();
    // A finished mission that isn't daily drops out of the list, so the rebuilt tab is empty.
    ASSERT_TRUE(testsupport::PumpUntil([tab] { return tab->tempList.empty(); }));
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_TRUE(pass().missionMap["1002"].isClaim);
    // The last claim sets isClaim and leaves the stage at its last index.
    EXPECT_EQ(pass().missionMap["1002"].stage, 2);
    // 10 + 40 = 50 points at level 1; 15 and 20 are used up, which leaves 15 at level 3.
    EXPECT_EQ(pass().level, 3) << "10 + 40 leave levels 1 and 2";
    EXPECT_EQ(pass().point, 15);
}

// Settles the pass that came before this one. Its info and rewards come from the routes without
// _v1, which are scripted here, while the new pass goes on reading its own. The record's
// enterNewBP tells whether the settlement is done.
class OldPassSettlement : public UI_Shopping_BattlePass {
protected:
    // The old pass: gold or not, free levels 1–3 claimed, nothing on the gold track; six levels of
    // 10 diamonds free and a coin gold.
    void ScriptOldPass(bool gold) {
        ordered_json rows = ordered_json::array();
        for (int l = 1; l <= 6; ++l) {
            rows.push_back(
                {{"level", l}, {"type", 1}, {"rewardType", "Diamond"}, {"amount", 10}, {"param", ""}});
            rows.push_back({{"level", l}, {"type", 2}, {"rewardType", "Coin"}, {"amount", 1}, {"param", ""}});
        }
        // Level 6 is reached with free levels 1 to 3 taken, so 3 free rewards of 10 diamonds are
        // open, and 6 gold ones of a coin if the gold pass was bought.
        Script(ApiService::GetBattlePassInfo,
               ordered_json::array({{{"code", 1},
                                     {"data",
                                      {{"open", false},
                                       {"gold", gold},
                                       {"cutdownTime", 0},
                                       {"battlePassLevel", 6},
                                       {"battlePassPoint", 0},
                                       {"freeLevelRewardMap", {{"1", true}, {"2", true}, {"3", true}}},
                                       {"goldLevelRewardMap", ordered_json::object()},
                                       {"curPeriod", 0}}}}}));
        Script(ApiService::GetBattlePassRewardConfig, ordered_json::array({{{"code", 1}, {"data", rows}}}));
    }
    ::UI_BattlePassRewardPanel* SelectPassTab() {
        UIMgr::Instance()->OpenUI<::UI_Shopping>();
        // Page 5 is the pass tab; selecting it is what starts the settlement.
        UIMgr::Instance()->FindUI<::UI_Shopping>()->OnPage(5);
        EXPECT_TRUE(testsupport::Settle());
        Frames(3);
        auto* panel = UIMgr::Instance()->FindUI<::UI_BattlePassRewardPanel>();
        // Null covers both a panel never opened and one that is hidden, so the caller can read it
        // as not offered.
        return panel && panel->gameObject()->activeSelf() ? panel : nullptr;
    }
    bool StoredSettled() {
        // Writes what is pending and loads a separate copy, so the answer is the store's and not
        // the one in memory.
        SaveDataMgr::Instance()->WriteDirtyNow();
        return SaveDataMgr::Instance()->LoadPlayerData<::BattlePassData>()->enterNewBP;
    }
};

TEST_F(OldPassSettlement, AnOldGoldPassPaysItsUnclaimedRewardsOnceAndIsSettledBeforeTheDisplayCloses) {
    // A new record starts out settled as far as these tests need, so an unsettled one is made by
    // hand.
    pass().enterNewBP = false;
    ScriptOldPass(true);
    ::UI_BattlePassRewardPanel* panel = SelectPassTab();
    ASSERT_NE(panel, nullptr);
    // Rewards of one kind are added up into a single entry: 3 times 10 diamonds free, 6 times 1
    // coin gold.
    ASSERT_EQ(panel->freeConfigs.size(), 1u);
    EXPECT_EQ(panel->freeConfigs[0].amount, 30) << "levels 4 to 6";
    ASSERT_EQ(panel->goldConfigs.size(), 1u);
    EXPECT_EQ(panel->goldConfigs[0].amount, 6);
    EXPECT_FALSE(pass().enterNewBP) << "not before the claim";
    panel->btnClaim->onClick().Invoke();
    ASSERT_TRUE(testsupport::Settle());
    Frames(2);
    EXPECT_EQ(Diamonds(), 30);
    ASSERT_NE(UIMgr::Instance()->FindUI<::UI_RewardShow>(), nullptr);
    // A game closed now, with the display still open, starts settled.
    if (SaveDataMgr* live = SaveDataMgr::HeldInstance()) engine::Object::DestroyImmediate(live->gameObject());
    // No write is forced before the manager is dropped, so the flag must already have been saved
    // with the claim.
    SaveDataMgr::ResetForTests();
    root->BattlePassData = SaveDataMgr::Instance()->LoadPlayerData<::BattlePassData>();
    EXPECT_TRUE(pass().enterNewBP);
    // The old pass would still offer its rewards if asked, so the flag alone keeps them from being
    // paid again.
    ScriptOldPass(true);
    // Leaves the pass tab first, so that coming back selects it afresh.
    UIMgr::Instance()->FindUI<::UI_Shopping>()->OnPage(1);
    UIMgr::Instance()->FindUI<::UI_Shopping>()->OnPage(5);
    ASSERT_TRUE(testsupport::Settle());
    Frames(3);
    EXPECT_EQ(Diamonds(), 30) << "paid once";
}

// The grant's ledger change stalls past the time-out and the game restarts meanwhile: the settled
// flag, the local kinds and the journal's entry were one commit, so the next start pays the
// diamonds once and never offers the panel again.
TEST_F(OldPassSettlement, ASettlementWhoseGrantStallsIsPaidOnceAcrossARestart) {
    pass().enterNewBP = false;
    ScriptOldPass(true);
    ::UI_BattlePassRewardPanel* panel = SelectPassTab();
    ASSERT_NE(panel, nullptr);
    // The diamonds go to the ledger through this route, so its stall holds up the payment after
    // the local part is done.
    Script(ApiService::UpdateUserInfo, ordered_json::array({{{"stallMs", 16000}}}));
    panel->btnClaim->onClick().Invoke();
    // Waits until the grant has reached the server, so that the restart falls between its arrival
    // and its reply.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return Hits(ApiService::UpdateUserInfo) == 1; }));
    // Both are closed before the restart, as they belong to the game that ends here.
    UIMgr::Instance()->DisposeUI(panel);
    UIMgr::Instance()->DisposeUI(UIMgr::Instance()->FindUI<::UI_Shopping>());
    Restart();
    EXPECT_TRUE(pass().enterNewBP) << "committed with the grant's entry";
    // The journal was read back with the one open grant, which the restart has already sent again.
    ASSERT_EQ(::ChangeJournal::All().size(), 1u);
    HoldReadBack();
    const int readBacks = Hits(ApiService::GetUserInfo);
    ASSERT_TRUE(AwaitSettledChange(readBacks, 40));
    // A second restart, now with the grant settled: the flag must hold without the journal's
    // entry.
    Restart();
    EXPECT_TRUE(pass().enterNewBP);
    EXPECT_EQ(Diamonds(), 30) << "levels 4 to 6, once";
    // The read-back is still held: the tab is selected without waiting for every reply.
    ScriptOldPass(true);
    UIMgr::Instance()->OpenUI<::UI_Shopping>();
    UIMgr::Instance()->FindUI<::UI_Shopping>()->OnPage(5);
    // A few frames in place of Settle, which would wait for the held reply as well.
    Frames(3);
    EXPECT_EQ(UIMgr::Instance()->FindUI<::UI_BattlePassRewardPanel>(), nullptr) << "settled";
    EXPECT_EQ(Diamonds(), 30);
}

// Without the gold pass the old rewards are not offered: the flag is set and saved without a panel
// or a payment.
TEST_F(OldPassSettlement, AnOldPassWithoutGoldSettlesAtOnceAndANewRecordNeverAsks) {
    // Keeps the posted bodies while it lives, so the old pass's info requests can be counted
    // below.
    testsupport::RequestLogOn log;
    pass().enterNewBP = false;
    ScriptOldPass(false);
    EXPECT_EQ(SelectPassTab(), nullptr);
    EXPECT_TRUE(pass().enterNewBP);
    EXPECT_TRUE(StoredSettled());
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_EQ(testsupport::PostedBodies(ApiService::GetBattlePassInfo).size(), 1u);
    // Settled: selecting the tab again reads nothing of the old pass.
    UIMgr::Instance()->FindUI<::UI_Shopping>()->OnPage(1);
    UIMgr::Instance()->FindUI<::UI_Shopping>()->OnPage(5);
    ASSERT_TRUE(testsupport::Settle());
    // Still the one request from the first selection: a settled record doesn't ask the old routes
    // again.
    EXPECT_EQ(testsupport::PostedBodies(ApiService::GetBattlePassInfo).size(), 1u);
}

}  // namespace battle_pass_page_test
