// The tile pop-ups on a level written by the test, with the main screen open (its bars are
// where the icons fly, its "Mask_img" the dimming): what each shows, what it grants, what it
// takes off the map and the record, and what a close leaves.
#include <gtest/gtest.h>

#include "WarMapFixture.h"
#include "cards/CardManager.h"
#include "economy/RewardH.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "hub/UI_Main.h"
#include "platform/ADHelper.h"
#include "shop/GrowthFundHelper.h"
#include "shop/LinkGiftManager.h"
#include "support/AnalyticsLines.h"
#include "support/GameServerFixture.h"
#include "support/StoredRecord.h"
#include "warmap/UI_DiamondMinePopups.h"
#include "warmap/UI_FoodDoublePopups.h"
#include "warmap/UI_FoodTimePopups.h"
#include "warmap/UI_IronMinePopups.h"
#include "warmap/UI_MiraclePopups.h"
#include "warmap/UI_PassLevelPopups.h"
#include "warmap/WarManager.h"

namespace war_popups_test {

// Shared fixture: it writes one level and opens the windows, so a test can call the map's Get
// methods directly instead of walking the marker onto a tile. The suites below differ only by
// name.
class WarPopups : public warmaptest::WarMapTest {
protected:
    // The level has to be on disk before UI_War opens, since opening the window builds the map
    // from it. Four frames let that build end; if finishInit is still false, the ASSERT fails and
    // gtest does not run the test body.
    void SetUp() override {
        WarMapTest::SetUp();
        // 1-3 a diamond mine of 15, 1-4 an iron mine of 300, 2-1 a village of 600 s, 2-2 and 2-3
        // doublers; the marker starts on 1-2.
        WriteLevel(1, Level({"1,1,land",
                             "1,2,land",
                             "1,3,land,diamond,15",
                             "1,4,land,iron,300",
                             "1,5,land",
                             "2,1,land,foodTime,600",
                             "2,2,land,foodDouble",
                             "2,3,land,foodDouble",
                             "2,4,land",
                             "2,5,land",
                             "3,1,land",
                             "3,2,land",
                             "3,3,land",
                             "3,4,land",
                             "3,5,land",
                             "4,1,land",
                             "4,2,land",
                             "4,3,land",
                             "4,4,land",
                             "4,5,land"}));
        // The player record is loaded before UI_Main opens, and the map uses the same root, so the
        // pop-ups and the tests work on one record.
        root->PlayerData = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
        root->PlayerData->epoch = 1;
        main = UIMgr::Instance()->OpenUI<UI_Main>();
        war = UIMgr::Instance()->OpenUI<::UI_War>();
        Frames(4);
        ASSERT_TRUE(map()->finishInit);
    }
    // Resets run here rather than at the end of a test, so they also happen after a failed ASSERT.
    // Without them a card bonus, the official-server switch or the growth fund's counters would
    // carry over into the next test.
    void TearDown() override {
        if (auto config = ConfigManager::GetConfig()) config->useOfficialServer = false;
        CardManager::ResetForTests();
        GrowthFundHelper::ResetForTests();
        WarMapTest::TearDown();
    }
    ::WarManager* map() { return ::WarManager::Instance(); }
    // Read through root on each call, so a test that replaces or changes the record sees the
    // current one and not a copy kept from SetUp.
    std::shared_ptr<::WarData> record() { return root->WarData; }
    bool Dimmed() { return main->transform()->Find("Mask_img")->gameObject()->activeSelf(); }
    template <class T>
    T* Popup() {
        // An asynchronous open is not done in the call that asks for it, so two frames pass before
        // the search. The result is null when no such window exists, which is why callers assert
        // on it. A window that was only deactivated is still found.
        Frames(2);
        return UIMgr::Instance()->FindUI<T>();
    }
    // Runs the button's listeners directly, without any pointer input, so what covers the button
    // or where it lies on the screen plays no part.
    static void Press(const engine::Ref<engine::Button>& b) { b->onClick().Invoke(); }
    // Replaces the whole effect list under key "32" with one entry. A rate of 0.5 with `mine` 1
    // gives a diamond mine of 15 a bonus of 7: 15 x 0.5 = 7.5, cut down to a whole number.
    void CardBonus(double rate, int mine) {
        AdditionData effect;
        effect.type = EffectType::地图上获得的x增加百分之y;
        effect.coe = {rate};
        effect.fixedCoe = {mine};
        CardManager::Instance()->addition["32"] = {effect};
    }
    // Flights need the scene's UI camera; without it the icons land at once.
    void NoFlights() { engine::GameObject::Find("UICamera")->name("OtherCamera"); }

    UI_Main* main = nullptr;
    ::UI_War* war = nullptr;
};

// Inside this namespace the suite's name hides the pop-up class of the same name, so the tests
// must write ::UI_DiamondMinePopups for the real one. The other suites here work the same way.
class UI_DiamondMinePopups : public WarPopups {};

TEST_F(UI_DiamondMinePopups, BelowLevelThreeOneButtonWithoutTheVideoBadge) {
    // The levels lie on both sides of the limit at 3: at 2 there is one button without the badge,
    // at 3 there are two with it.
    struct Case {
        int level;
        bool twoButtons;
    } cases[] = {{1, false}, {2, false}, {3, true}, {7, true}};
    for (const Case& c : cases) {
        // Only the record's level changes and the map is not rebuilt, so the pop-up has to read
        // curWarLevel each time it is opened.
        record()->curWarLevel = c.level;
        map()->GetDiamondMine(1, 3);
        ::UI_DiamondMinePopups* pop = Popup<::UI_DiamondMinePopups>();
        ASSERT_NE(pop, nullptr);
        // Below level 3 it is claim_btn that disappears; doubleClaim_btn stays as the single
        // button and loses its Ad_img.
        EXPECT_EQ(pop->claim_btn->gameObject()->activeSelf(), c.twoButtons) << c.level;
        EXPECT_EQ(pop->doubleClaim_btn->transform()->Find("Ad_img")->gameObject()->activeSelf(),
                  c.twoButtons);
        EXPECT_EQ(pop->txt->text(), "x15");
        EXPECT_TRUE(Dimmed());
        const engine::Image* ad =
            pop->doubleClaim_btn->transform()->Find("Ad_img")->GetComponent<engine::Image>();
        EXPECT_TRUE(ad->sprite() && ad->sprite()->hasPicture()) << "the video marker is a picture, not a box";
    }
    // Taken after the loop, so the picture shows the last case: level 7 with both buttons.
    Shot("UI_DiamondMinePopups");
}

TEST_F(UI_DiamondMinePopups, ACardBonusShowsInRedAndClosingKeepsTheMine) {
    CardBonus(0.5, 1);
    map()->GetDiamondMine(1, 3);
    ::UI_DiamondMinePopups* pop = Popup<::UI_DiamondMinePopups>();
    ASSERT_NE(pop, nullptr);
    // The text keeps the mine's own 15 and the bonus of 7 apart instead of showing 22; Bonus()
    // returns the second part alone.
    EXPECT_EQ(pop->txt->text(), "x15<color=#FF0000>(+7)</color>");
    EXPECT_EQ(pop->Bonus(), 7);
    pop->OnCloseButtonDown();
    EXPECT_FALSE(pop->gameObject()->activeSelf());
    EXPECT_NE(UIMgr::Instance()->FindUI<::UI_DiamondMinePopups>(), nullptr) << "only deactivated";
    EXPECT_FALSE(Dimmed());
    // Closing grants nothing, so the mine must survive in both places: as an object on the map and
    // as an entry in the record.
    EXPECT_NE(map()->GetCurAreaDiamondMine(1, 3), nullptr);
    EXPECT_EQ(record()->diamondMineTransDict.at("1-3"), 15);
}

class UI_IronMinePopups : public WarPopups {};

TEST_F(UI_IronMinePopups, WithoutABonusItBooksTheIronAndASecondGrantOfNothing) {
    ConfigManager::GetConfig()->useOfficialServer = true;  // the grants reach analytics
    const int before = root->PlayerData->budget;
    map()->GetIronMine(1, 4);
    ::UI_IronMinePopups* pop = Popup<::UI_IronMinePopups>();
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->txt->text(), "x300");
    Press(pop->claim_btn);
    EXPECT_EQ(root->PlayerData->budget, before + 300);
    std::vector<std::string> grants;
    // The bonus grant's name is the plain grant's name with a suffix, so one search for the shared
    // beginning finds both lines. They keep their order: first the 300 of the mine, then the
    // bonus, which is booked even when it is 0.
    for (const auto& line : testsupport::AnalyticsLines())
        if (line.data.find("铁块获取_地图铁矿") != std::string::npos) grants.push_back(line.data);
    ASSERT_EQ(grants.size(), 2u);
    EXPECT_NE(grants[0].find(R"("mchange":300)"), std::string::npos) << grants[0];
    EXPECT_NE(grants[1].find(R"("mchange":0)"), std::string::npos) << grants[1];
    EXPECT_NE(grants[1].find("铁块获取_地图铁矿伟人加成"), std::string::npos);
    EXPECT_FALSE(map()->CanSelect) << "locked while the iron flies";
    // The level holds two mines, one of diamonds and one of iron. The iron is off the count at
    // once, before its icons have landed.
    EXPECT_EQ(map()->GetRemainResCount(), 1) << "the diamond mine is left";
    EXPECT_EQ(war->remainRes_txt->text(), "拾取资源：1/2");
    Seconds(2);
    EXPECT_TRUE(map()->CanSelect);
    EXPECT_TRUE(war->scrollrect->enabled());
    // Reloaded() is asked instead of record(), so the check covers the stored record and not just
    // the one in memory.
    EXPECT_EQ(Reloaded()->ironMineTransDict.count("1-4"), 0u);
}

class UI_FoodTimePopups : public WarPopups {};

TEST_F(UI_FoodTimePopups, SixHundredSecondsShowTenMinutesAndPayOnTheCoinsLanding) {
    // At 2 per second the village's 600 s are worth 1200, and 600 / 60 gives the 10 minutes in the
    // text.
    root->powerPerSec = BigNumber(2.0);
    map()->GetFoodTime(2, 1);
    ::UI_FoodTimePopups* pop = Popup<::UI_FoodTimePopups>();
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->txt->text(), "可获得10分钟收益");
    const BigNumber before = root->curPower;
    Press(pop->claim_btn);
    EXPECT_EQ(root->curPower, before) << "paid when the coins land";
    // The two doublers count as villages too: three at the start, two once 2-1 is taken. The tile
    // goes at the press, before the payment.
    EXPECT_EQ(map()->GetRemainVillageCount(), 2);
    // The dimming outlasts the press and lifts only when the flight has ended, together with the
    // map's lock.
    EXPECT_TRUE(Dimmed());
    Seconds(2);
    EXPECT_EQ(root->curPower, before + BigNumber(1200.0));
    EXPECT_FALSE(Dimmed());
    EXPECT_TRUE(map()->CanSelect);
    EXPECT_EQ(Reloaded()->foodTimeDict.count("2-1"), 0u);
}

TEST_F(UI_FoodTimePopups, IconsThatCannotFlyStillPayAndUnlockTheMap) {
    // The camera has to be renamed before the press, because the flight starts from the claim.
    NoFlights();
    root->powerPerSec = BigNumber(1.0);
    map()->GetFoodTime(2, 1);
    ::UI_FoodTimePopups* pop = Popup<::UI_FoodTimePopups>();
    ASSERT_NE(pop, nullptr);
    const BigNumber before = root->curPower;
    Press(pop->claim_btn);
    // No time passes between the press and this check, so the payment of 600 s at 1 per second and
    // the unlocking must happen inside the click itself. Only the window's removal needs the
    // frames further down.
    EXPECT_EQ(root->curPower, before + BigNumber(600.0));
    EXPECT_TRUE(map()->CanSelect);
    EXPECT_TRUE(war->scrollrect->enabled());
    EXPECT_FALSE(Dimmed());
    Frames(2);
    EXPECT_EQ(UIMgr::Instance()->FindUI<::UI_FoodTimePopups>(), nullptr) << "closed";
}

TEST_F(UI_FoodTimePopups, ClosingKeepsTheVillageForTheNextVisit) {
    map()->GetFoodTime(2, 1);
    ::UI_FoodTimePopups* pop = Popup<::UI_FoodTimePopups>();
    ASSERT_NE(pop, nullptr);
    Press(pop->close_btn);
    Frames(2);
    EXPECT_FALSE(Dimmed());
    EXPECT_NE(map()->GetCurAreaFoodTime(2, 1), nullptr);
    EXPECT_EQ(record()->foodTimeDict.at("2-1"), 600);
    // The village is still in the record, so the same call must be able to open the pop-up a
    // second time.
    map()->GetFoodTime(2, 1);
    EXPECT_NE(Popup<::UI_FoodTimePopups>(), nullptr);
}

// A kill while the coins fly: the flight never lands, and memory goes; the next start finds the
// village gone and its coins pending in the store, and pays them once.
TEST_F(UI_FoodTimePopups, AKillDuringTheFlightPaysTheCoinsOnceAtTheNextStart) {
    root->powerPerSec = BigNumber(2.0);
    map()->GetFoodTime(2, 1);
    ::UI_FoodTimePopups* pop = Popup<::UI_FoodTimePopups>();
    ASSERT_NE(pop, nullptr);
    Press(pop->claim_btn);
    // Long enough for the claim to be saved and short enough that the coins are still in the air;
    // the ASSERT makes sure of that, as the test would prove nothing after a landing.
    Seconds(0.2);
    ASSERT_FALSE(map()->CanSelect) << "the coins are still flying";

    // The kill: the flight dies, and only what the store committed is read back.
    engine::DOTween::KillAll(false);
    // The manager's object goes first and the singleton is reset after it, so the next Instance()
    // starts anew and the loads below cannot return what the old one held in memory.
    engine::Object::DestroyImmediate(SaveDataMgr::Instance()->gameObject());
    SaveDataMgr::ResetForTests();
    root->PlayerData = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
    root->WarData = SaveDataMgr::Instance()->LoadPlayerData<::WarData>();
    // Brings curPower back in line with the reloaded record; otherwise `before` would be taken
    // from the value left over from the time before the kill.
    root->ReadPowerFromRecord();
    EXPECT_EQ(root->WarData->foodTimeDict.count("2-1"), 0u) << "the village was taken";
    const BigNumber before = root->curPower;

    // The start, twice over: the coins at today's rate, once.
    RewardH::PayUnlanded();
    // The first call uses up the pending entry, so this one must add nothing: the result is 1200
    // more, not 2400.
    RewardH::PayUnlanded();
    EXPECT_EQ(root->curPower, before + BigNumber(1200.0));
    // The payment must be in the store as well as in memory, or another kill right after the start
    // would lose it. The record keeps the power as text, hence the ToString().
    EXPECT_EQ(testsupport::StoredRecord<PlayerData>()->_power, (before + BigNumber(1200.0)).ToString());
    // Time enough for any flight to land, which shows that nothing left over pays a second time.
    Seconds(3);
    EXPECT_EQ(root->curPower, before + BigNumber(1200.0));
}

class UI_FoodDoublePopups : public WarPopups {};

TEST_F(UI_FoodDoublePopups, TwoDoublersMultiplyTheIncomeByFour) {
    // Each confirm doubles the multiplier, 1 to 2 to 4. The two seconds let the first icon land
    // and the map unlock before the next tile is opened.
    for (int column : {2, 3}) {
        map()->GetFoodDouble(2, column);
        ::UI_FoodDoublePopups* pop = Popup<::UI_FoodDoublePopups>();
        ASSERT_NE(pop, nullptr);
        EXPECT_EQ(pop->txt->text(), "全体收益翻倍");
        Press(pop->confirm_btn);
        Seconds(2);
    }
    EXPECT_EQ(root->powerPerMult, BigNumber(4.0));
    EXPECT_TRUE(record()->foodDoubleTransList.empty());
    EXPECT_TRUE(map()->CanSelect);
}

// A quit during the icon's flight (after a per-second flush) keeps the removal and the doubling.
TEST_F(UI_FoodDoublePopups, ARecordReloadedDuringTheFlightHoldsTheRemovalAndTheDoubling) {
    map()->GetFoodDouble(2, 2);
    ::UI_FoodDoublePopups* pop = Popup<::UI_FoodDoublePopups>();
    ASSERT_NE(pop, nullptr);
    Press(pop->confirm_btn);
    Seconds(0.2);
    EXPECT_FALSE(map()->CanSelect) << "the icon is still flying";
    std::shared_ptr<::WarData> stored = Reloaded();
    // 2-2 is already gone while its icon flies, and 2-3 is untouched. Together with the multiplier
    // of 2 below, this shows that the removal and the doubling were saved as a pair, so a quit can
    // neither repeat nor lose the doubling.
    EXPECT_EQ(stored->foodDoubleTransList, std::vector<std::string>{"2-3"});
    auto player = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
    EXPECT_EQ(BigNumber::Parse(player->powerPerMult_BigNumber), BigNumber(2.0));
}

class UI_MiraclePopups : public WarPopups {};

TEST_F(UI_MiraclePopups, ConfirmingUnlocksTheMiracleAndTakesItOffTheMap) {
    // The written level has no miracle, so one is put into the record first and then shown on tile
    // 3-3; the pop-up later reports the same 1001 as its miracleIndex.
    record()->miracleTransDict["3-3"] = 1001;
    map()->ShowObject(ObjectType::Miracle, 3, 3);
    map()->GetMiracle(3, 3);
    ::UI_MiraclePopups* pop = Popup<::UI_MiraclePopups>();
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->miracleIndex, 1001);
    EXPECT_FALSE(pop->txt->text().empty());
    Press(pop->confirm_btn);
    EXPECT_EQ(map()->GetRemainMiracleCount(), 0);
    EXPECT_TRUE(map()->CanSelect) << "nothing flies";
    EXPECT_EQ(Reloaded()->miracleTransDict.count("3-3"), 0u);
}

class UI_PassLevelPopups : public WarPopups {};

TEST_F(UI_PassLevelPopups, ConfirmMovesToTheNextLevelAndAsksTheShopsChecks) {
    // Level 2 must exist before the confirm, which builds the map from it in the same step.
    WriteLevel(2, Level({"1,1,land", "1,2,land", "1,3,land", "2,1,land", "2,2,land,enemy,Ecoph1_1,1,grass",
                         "2,3,land"},
                        2));
    UIMgr::TryAsyncOpen<::UI_PassLevelPopups>();
    ::UI_PassLevelPopups* pop = Popup<::UI_PassLevelPopups>();
    ASSERT_NE(pop, nullptr);
    EXPECT_TRUE(Dimmed());
    Shot("UI_PassLevelPopups");
    // This counter is compared with its value before the press, because it is not reset between
    // tests and opening the windows may already have raised it. GrowthFundHelper is reset in
    // TearDown, so its count can be checked as a plain 1.
    const int checks = LinkGiftManager::Instance()->giftStateChecks;
    Press(pop->confirm_btn);
    Frames(4);
    EXPECT_EQ(record()->curWarLevel, 2);
    EXPECT_EQ(map()->mapType, 2);
    EXPECT_EQ(GrowthFundHelper::Instance()->popChecks, 1);
    EXPECT_TRUE(GrowthFundHelper::Instance()->lastForce);
    EXPECT_EQ(LinkGiftManager::Instance()->giftStateChecks, checks + 1);
    EXPECT_FALSE(Dimmed());
}

}  // namespace war_popups_test

namespace war_popups_server_test {

constexpr const char* kOpenId = "open-mine";

// The diamond mine against a devserver (a suite of its own: another fixture): the diamonds are
// booked on the server's ledger.
class UI_DiamondMinePopupsOnServer : public testsupport::GameServerFixture {
protected:
    std::vector<std::string> ExtraArgs() const override { return {"--test-routes", "--quiet"}; }
    void SetUp() override {
        GameServerFixture::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from that function, so it has
        // to be checked here before anything tries to use the server.
        if (IsSkipped() || HasFatalFailure()) return;
        PrepareUi();
        SignIn(kOpenId);
        // No map window is opened in this suite. The pop-up works on a GameManager made by hand
        // and on the records loaded into it after the sign-in.
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->PlayerData = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
        root->WarData = SaveDataMgr::Instance()->LoadPlayerData<WarData>();
    }
    void TearDown() override {
        CardManager::ResetForTests();
        ::WarManager::ResetForTests();
        GameServerFixture::TearDown();
    }
    // Lets the test's direct requests act as the player the game signed in as. Before the sign-in
    // the token is empty and so is the result, not a bare "Game-".
    std::string DirectAuthorization() const override {
        return ::Http::token.empty() ? std::string() : "Game-" + ::Http::token;
    }
    // Asks the server itself, so a change made only in the client's memory cannot satisfy a test.
    // A reply without the field gives -1, which the callers' range check can tell from a real
    // balance.
    int ServerDiamonds() {
        nlohmann::ordered_json reply = Direct("GET", "user/getUserInfoCountry");
        return reply["data"].value("diamond", -1);
    }
    GameManager* root = nullptr;
};

TEST_F(UI_DiamondMinePopupsOnServer, TheLedgersDiamondsRiseByTheMineAndItsBonus) {
    AdditionData effect;
    effect.type = EffectType::地图上获得的x增加百分之y;
    effect.coe = {0.5};
    effect.fixedCoe = {1};
    CardManager::Instance()->addition["32"] = {effect};
    root->WarData->curWarLevel = 1;
    // The mine exists only as a record entry; Init receives its row, column and amount directly,
    // and the claim removes the entry again.
    root->WarData->diamondMineTransDict["1-3"] = 15;
    const int before = ServerDiamonds();
    ASSERT_GE(before, 0);
    engine::Ref<::UI_DiamondMinePopups> pop;
    UIMgr::TryAsyncOpen<::UI_DiamondMinePopups>("", [&pop](::UI_DiamondMinePopups* p) {
        pop = p;
        p->Init(1, 3, 15);
    });
    ASSERT_TRUE(testsupport::PumpUntil([&] { return static_cast<bool>(pop); }));
    pop->OnDoubleClaimButtonDown();  // below level 3: the whole amount, no video
    EXPECT_FALSE(pop->claim_btn->interactable()) << "unusable while the request is out";
    // The entry leaves the record once the grant has succeeded, so an empty dictionary marks the
    // end of the claim. Settle() then lets the remaining traffic finish before the ledger is read.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return root->WarData->diamondMineTransDict.empty(); }));
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(ServerDiamonds(), before + 22) << "15 and the bonus 7";
    EXPECT_TRUE(pop->doubleClaim_btn->interactable());

    // From level 3 the plain button books half, cut toward zero: 7 of 15 without a bonus.
    CardManager::Instance()->addition.clear();
    root->WarData->curWarLevel = 3;
    root->WarData->diamondMineTransDict["1-4"] = 15;
    // The window from the first claim is used again. The level is set before Init, so that Init
    // shows the plain button that the next line expects.
    pop->gameObject()->SetActive(true);
    pop->Init(1, 4, 15);
    ASSERT_TRUE(pop->claim_btn->gameObject()->activeSelf());
    pop->OnClaimButtonDown();
    ASSERT_TRUE(testsupport::PumpUntil([&] { return root->WarData->diamondMineTransDict.empty(); }));
    ASSERT_TRUE(testsupport::Settle());
    // 22 from the first claim and 7 from this one: 15 / 2 = 7.5, cut to 7.
    EXPECT_EQ(ServerDiamonds(), before + 29);
}

TEST_F(UI_DiamondMinePopupsOnServer, ARefusedGrantLeavesThePopupAndTheMine) {
    root->WarData->diamondMineTransDict["1-3"] = 15;
    engine::Ref<::UI_DiamondMinePopups> pop;
    UIMgr::TryAsyncOpen<::UI_DiamondMinePopups>("", [&pop](::UI_DiamondMinePopups* p) {
        pop = p;
        p->Init(1, 3, 15);
    });
    ASSERT_TRUE(testsupport::PumpUntil([&] { return static_cast<bool>(pop); }));
    const int before = ServerDiamonds();
    // Puts one refusal in place of the next reply to the grant's route. The balance is read over
    // another route, so ServerDiamonds() still gets the real ledger.
    Script("user/updateUserInfoCountry", nlohmann::ordered_json::array({{{"code", 500}}}));
    pop->OnDoubleClaimButtonDown();
    // After a refusal the mine stays, so the wait cannot be for an empty dictionary as above; the
    // button becoming usable again is the sign that the reply was handled.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return pop->doubleClaim_btn->interactable(); }));
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_TRUE(pop->gameObject()->activeSelf());
    EXPECT_EQ(root->WarData->diamondMineTransDict.count("1-3"), 1u);
    EXPECT_EQ(ServerDiamonds(), before);
}

}  // namespace war_popups_server_test
