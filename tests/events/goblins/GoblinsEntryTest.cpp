// The Goblins event's way in and its two ranked screens against a devserver: the tile's version
// check, settlement check and badge, the settlement screen's rank and pass lists and its claim,
// and the rank panel's rows. Pictures of each when SCREENSHOT_DIR is set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GoblinsServerFixture.h"
#include "cards/CardData.h"
#include "cards/CardUtils.h"
#include "core/EventManager.h"
#include "core/SaveDataMgr.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/goblins/ItemActivity_Goblins.h"
#include "events/goblins/UI_Goblins_RankPanel.h"
#include "events/goblins/UI_Goblins_Reward.h"
#include "net/ChangeJournal.h"
#include "platform/SdkMgr.h"
#include "support/StoredRecord.h"
#include "ui/UIMgr.h"

namespace goblins_entry_test {

using nlohmann::ordered_json;

// Runs the event's entrance tile, settlement screen and rank panel against a real test server
// whose replies can be scripted per path. A test sets the event period and the replies, triggers
// the screen, waits for the network to settle and then looks at the screen, the save record and
// the server's own figures. Tile, Settlement and Answer keep that sequence short. Two kinds of
// state matter throughout: what the device stores and what the server holds.
class EntryFixture : public goblins_server_test::GoblinsServerFixture {
protected:
    void SetUp() override {
        GoblinsServerFixture::SetUp();
        // Skipping or failing inside the base SetUp returns from that function alone, so the
        // derived one has to check before it goes on without a server.
        if (IsSkipped() || HasFatalFailure()) return;
        // Opens the game's locked features, so that the entrance does not depend on a player's
        // progress.
        ConfigManager::GetConfig()->unlockAll = true;
        UIMgr::Instance();  // its creation registers the screen components
    }
    // The world page's tile, as its template lays it out.
    ::ItemActivity_Goblins* Tile() {
        // Uses the tile from the real world page, so a renamed node in that template fails here.
        engine::GameObject* world = engine::PrefabLoader::Instantiate("Prefabs/UI/UI_World");
        EXPECT_NE(world, nullptr);
        engine::Transform* node =
            world ? world->transform()->Find("Scroll/Viewport/Content/GoblinsEntrance") : nullptr;
        auto* tile = node ? node->gameObject()->GetComponent<::ItemActivity_Goblins>() : nullptr;
        EXPECT_NE(tile, nullptr);
        if (tile) {
            // The node is switched on before SetUp, so the result does not depend on whether the
            // template ships it hidden.
            node->gameObject()->SetActive(true);
            tile->SetUp();
        }
        return tile;
    }
    // Looks at the whole chain of parents: an object that is active itself but sits under a hidden
    // parent does not count as shown.
    static bool Shown(engine::GameObject* go) { return go && go->activeInHierarchy(); }
    // The answers form a list, one entry for each request to the path in turn, which lets one
    // script describe a first and a second reply.
    void Answer(const std::string& path, ordered_json answers) { Script(path, std::move(answers)); }
    // The reply of the settlement check: receiveState 1 means that a reward is waiting, and rank
    // is the place the player reached.
    static ordered_json State(int state, int rank) {
        return ordered_json::array({{{"code", 1}, {"data", {{"receiveState", state}, {"rank", rank}}}}});
    }
    ::UI_Goblins_Reward* Settlement() {
        // Null until the screen has been created, so it also serves to wait for the opening or to
        // show that none took place.
        return UIMgr::Find<::UI_Goblins_Reward>(::UI_Goblins_Reward::kUIName);
    }
};

class ItemActivity_Goblins : public EntryFixture {};

TEST_F(ItemActivity_Goblins, VersionsCompareNumberByNumber) {
    struct Case {
        const char *version, *minVersion;
        bool passes;
    } cases[] = {{"1.2.0", "1.1.9", true},
                 {"1.1.9", "1.1.9", true},
                 {"1.1.8", "1.1.9", false},
                 {"1.10.0", "1.9.0", true}};
    for (const Case& c : cases)
        EXPECT_EQ(::ItemActivity_Goblins::VersionPasses(c.version, c.minVersion), c.passes) << c.version;
}

TEST_F(ItemActivity_Goblins, AWaitingSettlementOpensOnceTheRankTableArrives) {
    Period(3600);
    ::ItemActivity_Goblins* tile = Tile();
    ASSERT_NE(tile, nullptr);
    Shot("goblins_tile");
    Answer("activity/checkRewards_develop_v1", State(1, 2));
    // The rank table is delayed by 400 ms, so the check's answer is there well before it. The
    // settlement must wait for the table, since it needs it to list the rank's reward.
    Answer("gameActivity/LoadAllRankReward",
           ordered_json::array(
               {{{"stallMs", 400}, {"code", 1}, {"data", {{"rewards", {Band(3, "Diamond", 300)}}}}}}));
    tile->btnActivity->onClick().Invoke();
    // Read right after the click, before another frame. The button has to be locked at once, or a
    // second tap could start a second check.
    EXPECT_FALSE(tile->btnActivity->interactable()) << "busy while the check runs";
    ASSERT_TRUE(testsupport::PumpUntil([&] { return Settlement() != nullptr; }));
    Frames(2);
    ::UI_Goblins_Reward* screen = Settlement();
    EXPECT_EQ(screen->curRank, 2);
    EXPECT_EQ(goblins().rewardClaimState, 1);
    // Runs one pass of the badge by hand instead of waiting for the tile's own timing.
    tile->DelayStep();
    EXPECT_TRUE(Shown(tile->RedPoint.get())) << "a waiting reward lights the badge";
    Shot("goblins_settlement");
}

TEST_F(ItemActivity_Goblins, AFailedRankTableLoadFreesTheTile) {
    Period(3600);
    ::ItemActivity_Goblins* tile = Tile();
    ASSERT_NE(tile, nullptr);
    Answer("activity/checkRewards_develop_v1", State(1, 2));
    // The check succeeds and the table then fails. The busy state was set by the first request, so
    // the failure of the second must clear it too.
    Answer("gameActivity/LoadAllRankReward", ordered_json::array({{{"code", 500}, {"message", "down"}}}));
    tile->btnActivity->onClick().Invoke();
    ASSERT_NO_FATAL_FAILURE(Settled());
    EXPECT_TRUE(tile->btnActivity->interactable());
    EXPECT_EQ(Settlement(), nullptr);
    // A failed load must not be remembered as done. The second hit shows that the table is
    // requested again.
    tile->btnActivity->onClick().Invoke();
    ASSERT_NO_FATAL_FAILURE(Settled());
    EXPECT_EQ(Hits("gameActivity/LoadAllRankReward"), 2) << "the next tap asks again";
}

TEST_F(ItemActivity_Goblins, TheBadgeLightsFromTheSecondPassAndAResumeHidesItForOne) {
    Period(3600);
    ::ItemActivity_Goblins* tile = Tile();
    ASSERT_NE(tile, nullptr);
    // One frame lets the tile run its first pass on its own. The later ones are called directly,
    // so each expectation belongs to a known pass.
    Frames(1);
    EXPECT_FALSE(Shown(tile->RedPoint.get())) << "the first pass arms the badge after its test";
    EXPECT_EQ(tile->showRed, 0);
    tile->DelayStep();
    EXPECT_TRUE(Shown(tile->RedPoint.get()));
    // The value false reports the end of a pause, the return to the game. It puts the badge back
    // to the state before its first pass, which is why one pass shows nothing.
    Fennick::EventManager::Instance()->DispatchEvent("Custom_OnApplicationPauseEvent", false);
    tile->DelayStep();
    EXPECT_FALSE(Shown(tile->RedPoint.get())) << "off for one pass after a resume";
    tile->DelayStep();
    EXPECT_TRUE(Shown(tile->RedPoint.get()));
}

// Opens the settlement screen directly for a given rank, without the tile. The closing callback
// sets closed, which lets the tests tell a finished claim from a screen that was refused or taken
// away.
class UI_Goblins_Reward : public EntryFixture {
protected:
    ::UI_Goblins_Reward* Open(int rank) {
        ::UI_Goblins_Reward* screen = nullptr;
        UIMgr::TryAsyncOpen<::UI_Goblins_Reward>(::UI_Goblins_Reward::kUIName,
                                                 [&](::UI_Goblins_Reward* s) { screen = s; });
        // The screen is delivered later through the callback, so the loop runs until it has come
        // and only then hands over the rank.
        EXPECT_TRUE(testsupport::PumpUntil([&] { return screen != nullptr; }));
        if (screen) screen->SetUp(rank, [this] { closed = true; });
        return screen;
    }
    bool closed = false;
};

TEST_F(UI_Goblins_Reward, PassRewardsMergeByKindAndOnlyOpenLevelsAreListed) {
    RankTable(ordered_json::array({Band(3, "Diamond", 300)}));
    goblins().unlockBPLevel = 3;
    // Level 2's free reward is already taken. That leaves 1 and 3 on the free side, while the gold
    // side keeps its own list and still offers 1, 2 and 3.
    goblins().bpRewardList = {2};
    ::UI_Goblins_Reward* screen = Open(2);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->normalIds, (std::vector<int>{1, 3}));
    EXPECT_EQ(screen->freeConfigs, (std::vector<RewardConfig>{{GameRewardType::Diamond, 40}}))
        << "levels 1 and 3, 20 diamonds each";
    EXPECT_EQ(screen->goldIds, (std::vector<int>{1, 2, 3}));
    // The rewards of three gold levels are added up by kind, so the screen shows two entries and
    // not one for each level.
    EXPECT_EQ(screen->goldConfigs,
              (std::vector<RewardConfig>{{GameRewardType::Diamond, 100}, {GameRewardType::Iron, 1000}}));
    EXPECT_TRUE(Shown(screen->goldMask.get()));
    EXPECT_EQ(screen->goldRewardGroup->childCount(), 2);
    EXPECT_TRUE(Shown(screen->RewardGroup.get()));
}

TEST_F(UI_Goblins_Reward, WithoutTheGoldPassGoldIsListedButNeitherGrantedNorMarked) {
    Period(3600);
    ASSERT_TRUE(LogIn(false));
    // One second past the period of 3600 s: the login happens while the event runs, and the claim
    // after it has ended.
    AdvanceClock(3601);
    RankTable(ordered_json::array({Band(3, "Iron", 300)}));
    goblins().unlockBPLevel = 1;
    ::UI_Goblins_Reward* screen = Open(1);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->goldConfigs.size(), 1u);
    screen->btnClaim->onClick().Invoke();
    ASSERT_NO_FATAL_FAILURE(Settled());
    // The free level is marked as taken while the gold list stays empty, so a player who buys the
    // pass later can still get the gold reward.
    EXPECT_EQ(goblins().bpRewardList, (std::vector<int>{1}));
    EXPECT_TRUE(goblins().bpGoldRewardList.empty()) << "gold stays unclaimed without the pass";
}

// The button needs three things at once: a gold reward in the list, a pass that is not owned yet,
// and an open shop. Each of the last three cases removes one of them.
TEST_F(UI_Goblins_Reward, TheUpgradeButtonShowsOnlyWithAGoldRewardAndTheShopOpen) {
    struct Case {
        const char* name;
        int unlocked;  ///< open pass levels: 0 lists no gold reward
        bool goldOwned, shopOpen, shown;
    } cases[] = {{"gold to buy, shop open", 1, false, true, true},
                 {"shop closed", 1, false, false, false},
                 {"no gold reward", 0, false, true, false},
                 {"gold pass owned", 1, true, true, false}};
    RankTable(ordered_json::array({Band(3, "Diamond", 300)}));
    for (const Case& c : cases) {
        Fennick::SdkMgr::Instance()->remotePublishCfg.emplace().isEnableShopping = c.shopOpen;
        // The record is filled before Open, because the screen decides about its lists and its
        // button when it is set up.
        goblins().unlockBPLevel = c.unlocked;
        goblins().isGoldBP = c.goldOwned;
        ::UI_Goblins_Reward* screen = Open(2);
        ASSERT_NE(screen, nullptr) << c.name;
        EXPECT_EQ(Shown(screen->btnUpgrade->gameObject()), c.shown) << c.name;
        // Removes the screen completely, and the frame after it lets that happen, so that the next
        // case does not look at the old button.
        UIMgr::Instance()->DisposeUI(::UI_Goblins_Reward::kUIName);
        Frames(1);
    }
    // The setting lives in a singleton that outlasts this test, so it is cleared for those that
    // follow.
    Fennick::SdkMgr::Instance()->remotePublishCfg.reset();
}

TEST_F(UI_Goblins_Reward, AFailedClaimGrantsAndMarksNothing) {
    RankTable(ordered_json::array({Band(3, "Iron", 300)}));
    goblins().unlockBPLevel = 2;
    ::UI_Goblins_Reward* screen = Open(2);
    ASSERT_NE(screen, nullptr);
    // The server refuses the claim. The pass levels must then stay open as well, since they are
    // paid out together with the rank, and the button must work again for another try.
    Answer("gameActivity/getReward_v2", ordered_json::array({{{"code", 403}, {"message", "no"}}}));
    screen->btnClaim->onClick().Invoke();
    ASSERT_NO_FATAL_FAILURE(Settled());
    EXPECT_TRUE(screen->btnClaim->interactable());
    EXPECT_TRUE(goblins().bpRewardList.empty());
    EXPECT_FALSE(closed);
}

// The claim's reply stalls past the time-out, a second press comes meanwhile and the screen
// closes; then the next start reads the records back. The rank's diamonds (the server's) and its
// iron (the device's), the pass level's diamonds and its flag: each once.
TEST_F(UI_Goblins_Reward, AClaimWhoseReplyStallsPaysTheRankAndThePassOnceAcrossARestart) {
    Period(3600);
    ASSERT_TRUE(LogIn(false));
    AdvanceClock(3601);
    RankTable(ordered_json::array({Band(3, "Iron", 300)}));
    goblins().unlockBPLevel = 1;                                               // its free reward: 20 diamonds
    root->PlayerData = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();  // a record the store keeps
    const int iron = root->PlayerData->budget;
    // Diamonds are read from the server and iron from the local record, because each side pays its
    // own part. Both starting values are needed to show that neither part is paid twice.
    const long long diamonds = Direct("GET", "user/getUserInfoCountry")["data"]["diamond"].get<long long>();
    ::UI_Goblins_Reward* screen = Open(1);
    ASSERT_NE(screen, nullptr);
    // The reply is held back for 16 seconds, longer than the client waits, so the client cannot
    // know whether the claim was carried out.
    Answer("gameActivity/getReward_v2", ordered_json::array({{{"stallMs", 16000}}}));
    HoldReadBack();
    // Remembers how often the account was read so far. The wait below needs a new reading, not one
    // left over from the login.
    const int readBacks = Hits("user/getUserInfoCountry");
    screen->btnClaim->onClick().Invoke();
    ASSERT_TRUE(testsupport::PumpUntil([&] { return Hits("gameActivity/getReward_v2") == 1; }));
    // The claim is noted in the journal before it is sent. If the game ended now, the note would
    // still be there to send it again.
    ASSERT_EQ(::ChangeJournal::All().size(), 1u) << "kept before the request left";
    // Calls the method itself, as the button may be locked. The journal still holds one entry, so
    // the second press did not create a second claim.
    screen->ClaimAllReward();  // a second press while it is out
    ASSERT_EQ(::ChangeJournal::All().size(), 1u);
    // Takes the screen away while the request is out. The rest of the payment has to work without
    // it.
    UIMgr::Instance()->DisposeUI(::UI_Goblins_Reward::kUIName);
    // Two conditions: the journal has finished with the claim, and the account has been read again
    // since. The longer limit leaves time for the time-out and the resend.
    ASSERT_TRUE(testsupport::PumpUntil(
        [&] { return ::ChangeJournal::All().empty() && Hits("user/getUserInfoCountry") > readBacks; }, 40));
    // The next start, on what the store committed.
    if (SaveDataMgr* live = SaveDataMgr::HeldInstance()) engine::Object::DestroyImmediate(live->gameObject());
    SaveDataMgr::ResetForTests();
    ::ChangeJournal::ResetForTests();
    root->PlayerData = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
    root->GoblinsSaveData = SaveDataMgr::Instance()->LoadPlayerData<GoblinsSaveData>();
    ::ChangeJournal::Instance()->ResendOpen();
    EXPECT_EQ(root->PlayerData->budget, iron + 300);
    EXPECT_EQ(goblins().bpRewardList, (std::vector<int>{1}));
    EXPECT_FALSE(closed) << "the screen went before the reply";
    // The server was asked twice and paid once. The resend has to be recognised as the same claim.
    EXPECT_EQ(Hits("gameActivity/getReward_v2"), 2) << "the stalled try and its resend";
    EXPECT_EQ(Direct("GET", "user/getUserInfoCountry")["data"]["diamond"].get<long long>(), diamonds + 520)
        << "rank 1's 500 and the pass level's 20";
    // Asks the server once more, outside the client. The refusal shows that the reward counts as
    // taken on its side too.
    EXPECT_EQ(Direct("POST", "gameActivity/getReward_v2", {{"activityId", "4"}})["code"], 403)
        << "handed out";
}

// A rank that pays two copies of one giant card: the first is the card, the second its giant
// points on the server; both are paid, once, and read back so after a restart.
TEST_F(UI_Goblins_Reward, TwoCardsOfOneKindAreBothPaid) {
    Period(3600);
    ASSERT_TRUE(LogIn(false));
    AdvanceClock(3601);
    root->CardData = SaveDataMgr::Instance()->LoadPlayerData<CardData>();
    // Checked first because the next line takes the first card of the table, which would be
    // invalid if the table were empty.
    ASSERT_FALSE(CardUtils::Instance()->GetGiantCards().empty());
    const std::string id = CardUtils::Instance()->GetGiantCards().begin()->first;
    const int points = CardUtils::Instance()->GetTransGiantPoint(id);
    const ordered_json copy = {{"type", "Giant"}, {"amount", "1"}, {"param", id}};
    // Two separate entries with an amount of 1 each. A claim that kept one entry per card would
    // drop the second.
    RankTable(ordered_json::array({{{"rank", 3}, {"list", {copy, copy}}}}));
    const long long before = Direct("GET", "user/getUserInfoCountry")["data"]["greatPoint"].get<long long>();
    ::UI_Goblins_Reward* screen = Open(1);
    ASSERT_NE(screen, nullptr);
    screen->btnClaim->onClick().Invoke();
    ASSERT_NO_FATAL_FAILURE(Settled());
    ASSERT_TRUE(testsupport::PumpUntil([] { return ::ChangeJournal::All().empty(); }));
    // As the next start reads it.
    const std::shared_ptr<CardData> stored = testsupport::StoredRecord<CardData>();
    EXPECT_TRUE(stored->giantStar.contains(id)) << "the first copy";
    EXPECT_EQ(Direct("GET", "user/getUserInfoCountry")["data"]["greatPoint"].get<long long>(),
              before + points)
        << "the second copy's points";
}

// Opens the rank panel and waits until its request has been answered, so that the tests see filled
// rows.
class UI_Goblins_RankPanel : public EntryFixture {
protected:
    ::UI_Goblins_RankPanel* Show() {
        ::UI_Goblins_RankPanel* panel = UIMgr::Instance()->OpenUI<::UI_Goblins_RankPanel>();
        EXPECT_NE(panel, nullptr);
        // An ASSERT macro returns without a value and cannot stand in a function that returns a
        // pointer. The small lambda gives it a void function to return from.
        [this] { ASSERT_NO_FATAL_FAILURE(Settled()); }();
        return panel;
    }
    // Builds one row of the reply with an empty name and no picture, so that the panel has to fall
    // back to a name of its own. The score travels as text in detail.
    static ordered_json Row(const std::string& id, int rank, const std::string& detail) {
        return {{"id", id},     {"name", ""},       {"avatar", ""},  {"avatarFrame", ""},
                {"rank", rank}, {"detail", detail}, {"groupId", "g"}};
    }
};

TEST_F(UI_Goblins_RankPanel, AReplyWithoutPlayerStillFillsTheListAndRowsAreReused) {
    // The reply has a rankList but no entry for the player, and its first row has no score.
    // Neither gap may stop the list from being filled.
    ordered_json first = {{"code", 1}, {"data", {{"rankList", ordered_json::array()}}}};
    first["data"]["rankList"].push_back(Row("a1b2c3d4", 1, ""));
    first["data"]["rankList"].push_back(Row("zz", 2, "1500"));
    ordered_json second = {{"code", 1}, {"data", {{"rankList", ordered_json::array()}}}};
    second["data"]["rankList"].push_back(Row("a1b2c3d4", 1, "9"));
    Answer("gameActivity/loadRank", ordered_json::array({first, second}));
    ::UI_Goblins_RankPanel* panel = Show();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->ItemActivityRank.size(), 2u);
    // An empty name becomes "Player" followed by the first four characters of the id: a1b2c3d4
    // gives Playera1b2. An empty score is shown as 0.
    EXPECT_EQ(panel->ItemActivityRank[0]->Name->text(), "Playera1b2");
    EXPECT_EQ(panel->ItemActivityRank[0]->txtScore->text(), "0");
    EXPECT_EQ(panel->playerRank->Name->text(), "") << "no player row in the reply";
    Shot("goblins_rank_panel");
    // The panel is closed but not destroyed, so the pointer stays valid and the second opening
    // works on the same rows.
    panel->Close(false);
    Show();
    // The second reply has one row, yet two are kept: the first is filled again, as its score of 9
    // shows, and no third one is created.
    EXPECT_EQ(panel->ItemActivityRank.size(), 2u) << "reopening adds no rows";
    EXPECT_EQ(panel->rankGroup->childCount(), 2);
    EXPECT_EQ(panel->ItemActivityRank[0]->txtScore->text(), "9");
}

}  // namespace goblins_entry_test
