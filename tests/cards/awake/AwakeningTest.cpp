/*
 * Checks how giants awaken past their normal top star, from the cost rows and the star queries up
 * to a button press on the screen, answered by a running server. The first tests use the authored
 * tables and write stars straight into the player's card record. A second group supplies a cost
 * table of its own to see how a repeated level is treated. The screen tests keep two balances
 * apart, the local copy that the screen shows and the server's own, and compare both after a
 * press. Managers are singletons that outlive a test, so the fixtures reset them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cards/AwakeGiantManager.h"
#include "cards/CardUtils.h"
#include "cards/GiantPropManager.h"
#include "cards/UI_AwakeGiantDetail.h"
#include "cards/awake/CardScreensFixture.h"
#include "core/Utils.h"
#include "data/player/GameTest.h"
#include "economy/GameManager.h"
#include "engine/base/Debug.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"
#include "support/GameServerFixture.h"
#include "ui/AlignCenterTextImage.h"

namespace awakening_test {

using engine::Debug;
using engine::LogType;

// The authored table: giant "35" is an SSR (5) awakening to 7, "30" an SR (4) to 6, "3" an SSR
// that does not awaken, "1" an R; all awaken with props "1" and "2".
class AwakeGiantManager : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        MakeRoot();
        // Managers kept from an earlier test are dropped before this test's fresh card and prop
        // records go in.
        cardscreens::ResetCardScreenStatics();
        root->CardData = std::static_pointer_cast<::CardData>(::CardData().GetDefault());
        root->GiantPropData = std::make_shared<::GiantPropData>();
    }
    void TearDown() override {
        cardscreens::ResetCardScreenStatics();
        GameTest::TearDown();
    }
};

TEST_F(AwakeGiantManager, RowsByRarityAndStarAndTheirProps) {
    ::AwakeGiantManager* m = ::AwakeGiantManager::Instance();
    // The arguments are the rarity and the star the giant has now, and the row is the cost of the
    // next step. So 5 at star 5 costs 300 points, while star 7, already the top, has no row and
    // gives null, as does a rarity without a table.
    EXPECT_EQ(m->GetUpgradeProp(3, 3), nullptr) << "R giants never awaken";
    ASSERT_NE(m->GetUpgradeProp(5, 5), nullptr);
    EXPECT_EQ(m->GetUpgradeProp(5, 5)->giantPoint, 300);
    EXPECT_EQ(m->GetUpgradeProp(5, 7), nullptr);
    EXPECT_EQ(m->GetUpgradeProp(7, 6), nullptr);

    AwakeUpgrade row;
    // Counts pair with the ids by position and a zero count is left out, so 0, 2, 1 against the
    // ids 1, 2, 3 gives two of prop 2 and one of prop 3.
    row.propsNeed = {0, 2, 1};
    std::vector<UpgradePropInfo> props = row.GetGiantProps({"1", "2", "3"});
    ASSERT_EQ(props.size(), 2u);
    EXPECT_EQ(props[0].propId, "2");
    EXPECT_EQ(props[0].num, 2);
    ASSERT_NE(props[0].PropItem, nullptr);
    EXPECT_EQ(props[0].PropItem->id, "2");
    EXPECT_EQ(props[1].propId, "3");
    row.propsNeed = {1, 1, 1};
    EXPECT_EQ(row.GetGiantProps({"1", "2"}).size(), 2u) << "a longer count list pairs the common part";
    // A shorter count list works the same way: only the first id has a partner.
    row.propsNeed = {4};
    EXPECT_EQ(row.GetGiantProps({"1", "2", "3"}).size(), 1u);
}

TEST_F(AwakeGiantManager, AwakeQueriesOfCardUtils) {
    ::CardUtils* cards = ::CardUtils::Instance();
    EXPECT_EQ(cards->GetGiantAwakeLevel("35"), 0) << "not owned";
    EXPECT_FALSE(cards->IsAwakeGiant("35"));
    root->CardData->giantStar.insert_or_assign("35", 3);
    // The awake level is the star minus maxLevel, 3 - 5 = -2, so it is negative below the normal
    // top. A giant that is not owned reads 0 instead.
    EXPECT_EQ(cards->GetGiantAwakeLevel("35"), -2);
    EXPECT_FALSE(cards->IsAwakeGiant("35"));
    root->CardData->giantStar["35"] = 5;
    // A giant at its normal top star already counts as an awake giant, before the first awakening
    // step is paid.
    EXPECT_TRUE(cards->IsAwakeGiant("35"));
    EXPECT_FALSE(cards->ReachMaxAwakeStar("35"));
    root->CardData->giantStar["35"] = 7;
    EXPECT_TRUE(cards->ReachMaxAwakeStar("35"));
    EXPECT_EQ(cards->GetGiantAwakeLevel("35"), 2);
    root->CardData->giantStar.insert_or_assign("3", 5);
    EXPECT_FALSE(cards->IsAwakeGiant("3")) << "its maxAwakeLevel does not pass its maxLevel";
}

TEST_F(AwakeGiantManager, TheAuthoredTableCoversEveryAwakeningStep) {
    auto tables = SuperCardConfig::Current();
    EXPECT_EQ(::AwakeGiantManager::Instance()->AwakeUpgradeConfig->CheckRows(tables->GiantCards),
              std::vector<std::string>{});
    GodCard lacking;
    // A giant of rarity 4 with an awakened top of 8 needs a row at each of the stars 4 to 7. The
    // table has those for 4 and 5, so exactly 6 and 7 are reported.
    lacking.id = "x";
    lacking.maxLevel = 4;
    lacking.maxAwakeLevel = 8;
    EXPECT_EQ(::AwakeGiantManager::Instance()->AwakeUpgradeConfig->CheckRows({lacking}),
              (std::vector<std::string>{"giant x has no awakening row for rarity 4 at star 6",
                                        "giant x has no awakening row for rarity 4 at star 7"}));
}

// A table of the test's own that repeats a level: the first row wins and the data rule is logged.
class AwakeGiantManagerRepeats : public testsupport::EngineTest {
protected:
    // The table is written here, where the assets root is handed over, so the file is in place
    // before anything loads from that root.
    engine::RuntimeOptions Options() override {
        std::filesystem::create_directories(root.path() / "Config/Giant");
        std::ofstream(root.path() / "Config/Giant/AwakeUpgradeConfig.json")
            << R"({"Upgrade_5": [{"level": 5, "giantPoint": 1}, {"level": 5, "giantPoint": 2}]})";
        engine::RuntimeOptions o;
        o.assetsRoot = root.str();
        return o;
    }
    // The manager holds the table made for this test, so it is dropped before the next test can
    // ask for it.
    void TearDown() override {
        ::AwakeGiantManager::ResetForTests();
        EngineTest::TearDown();
    }
    // A member rather than a local in Options, because the folder must stay for as long as the
    // engine reads from it.
    testsupport::TempDir root;
};

TEST_F(AwakeGiantManagerRepeats, TheFirstRowOfARepeatedLevelWins) {
    ::AwakeGiantManager::ResetForTests();
    // Cleared before the first Instance call, so that a message logged while the table loads is
    // still caught.
    Debug::ClearCapture();
    ASSERT_NE(::AwakeGiantManager::Instance()->GetUpgradeProp(5, 5), nullptr);
    EXPECT_EQ(::AwakeGiantManager::Instance()->GetUpgradeProp(5, 5)->giantPoint, 1);
    EXPECT_TRUE(Debug::CaptureContains("Upgrade_5 repeats level 5", LogType::Error));
    // With no giants given, the rule about missing steps has nothing to look at and only the
    // repeat remains. Its index counts from 0, so the second row is 1.
    EXPECT_EQ(::AwakeGiantManager::Instance()->AwakeUpgradeConfig->CheckRows({}),
              std::vector<std::string>{"Upgrade_5[1] repeats level 5"});
}

// The awakening screen against a devserver of its own.
class UI_AwakeGiantDetail : public testsupport::GameServerFixture {
protected:
    // The server's cheat list and the sign-in in SetUp share this id; with two different ids the
    // points would be granted to an account that is not on the list.
    static constexpr const char* kOpenId = "open-awake";
    // The test grants the server's giant points as a cheat of this account.
    std::vector<std::string> ExtraArgs() const override {
        return {"--test-routes", "--quiet", "--cheat-allow", kOpenId};
    }
    void SetUp() override {
        GameServerFixture::SetUp();
        // A skip or a fatal failure in the base only leaves the base's own SetUp, so it has to be
        // asked for here before signing in.
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_FALSE(SignIn(kOpenId).token.empty());
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->PlayerData = std::static_pointer_cast<PlayerData>(PlayerData().GetDefault());
        cardscreens::PrepareCardScreens(root);
    }
    void TearDown() override {
        cardscreens::ResetCardScreenStatics();
        GameServerFixture::TearDown();
    }
    std::string DirectAuthorization() const override {
        // Direct requests carry the token of the game's own session, so they act on the account
        // that signed in.
        return Http::token.empty() ? std::string() : "Game-" + Http::token;
    }
    // Changes only the server's balance; a test that wants the screen to show the points sets
    // giantPoint as well. A reply without a code reads as 0 and fails the check.
    void GrantServerPoints(int points) {
        nlohmann::ordered_json map =
            nlohmann::ordered_json::array({{{"type", 4}, {"num", points}, {"mode", 1}}});
        ASSERT_EQ(Direct("POST", "user/updateUserInfoCountry", {{"modifyMap", map}}).value("code", 0), 1);
    }
    // A reply without the field reads as -1, which cannot be mistaken for an empty balance.
    int ServerPoints() { return Direct("GET", "user/getUserInfoCountry")["data"].value("greatPoint", -1); }
    ::UI_AwakeGiantDetail* Open(const std::string& id) {
        auto* screen = UIMgr::Instance()->OpenUI<::UI_AwakeGiantDetail>();
        if (screen) screen->Refresh(id);
        return screen;
    }
    // Presses the button and waits for the server's answer.
    bool Press(::UI_AwakeGiantDetail* screen) {
        screen->upgrade_btn->onClick().Invoke();
        // The wait ends on either outcome: the button is enabled again, or it is hidden because no
        // step is left.
        return testsupport::PumpUntil([&] {
            return screen->upgrade_btn->interactable() || !screen->upgrade_btn->gameObject()->activeSelf();
        });
    }
    // Rows count from 0, first the props in their order, then the giant points.
    std::string CostText(::UI_AwakeGiantDetail* screen, int row) {
        return screen->propFrame->GetChild(row)
            ->gameObject()
            ->GetComponent<AlignCenterTextImage>()
            ->text->text();
    }
    GameManager* root = nullptr;
};

TEST_F(UI_AwakeGiantDetail, AnSSRAwakensTwiceAgainstTheServer) {
    // Both balances are set to 2000, since the screen judges by the local copy while the server
    // pays from its own.
    GrantServerPoints(2000);
    root->CardData->giantPoint = 2000;
    cardscreens::Own(root, "35", 5);
    cardscreens::Hold("1", 20);
    cardscreens::Hold("2", 20);
    ::UI_AwakeGiantDetail* screen = Open("35");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->upgrade_btnTex->text(), "觉醒");
    EXPECT_EQ(screen->name_txt->text(), ::CardUtils::Instance()->GetCardByID("35", false)->GetCardName());
    ASSERT_EQ(screen->propFrame->childCount(), 3) << "two props, then the giant points";
    EXPECT_EQ(CostText(screen, 0), "<color=black>20</color>/4");
    EXPECT_EQ(CostText(screen, 1), "<color=black>20</color>/1");
    EXPECT_EQ(CostText(screen, 2), "<color=black>2000</color>/300");
    EXPECT_TRUE(screen->upgrade_btn->interactable());
    EXPECT_TRUE(screen->upgrade_btn->transform()->Find("RedPoint_img")->gameObject()->activeSelf());
    EXPECT_EQ(screen->tempStarList.size(), 5u);
    EXPECT_TRUE(screen->nextEffectInfoFrame->activeSelf());
    cardscreens::Shot("UI_AwakeGiantDetail");

    ASSERT_TRUE(Press(screen));
    EXPECT_EQ(root->CardData->giantStar["35"], 6);
    // The first step takes what the rows above showed: 20 - 4 = 16, 20 - 1 = 19 and, on the
    // server, 2000 - 300 = 1700.
    EXPECT_EQ(GiantPropManager::Instance()->GetPropNum("1"), 16);
    EXPECT_EQ(GiantPropManager::Instance()->GetPropNum("2"), 19);
    EXPECT_EQ(ServerPoints(), 1700) << "the ledger paid the row's cost";
    EXPECT_EQ(screen->upgrade_btnTex->text(), "升级");

    ASSERT_TRUE(Press(screen));
    EXPECT_EQ(root->CardData->giantStar["35"], 7);
    // The second step costs 600 points, 1700 - 600 = 1100.
    EXPECT_EQ(ServerPoints(), 1100);
    EXPECT_FALSE(screen->upgrade_btn->gameObject()->activeSelf()) << "fully awakened";
    EXPECT_FALSE(screen->propFrame->gameObject()->activeSelf());
    EXPECT_FALSE(screen->nextEffectInfoFrame->activeSelf());
}

TEST_F(UI_AwakeGiantDetail, ARefusalChangesNothing) {
    // The local copy says enough; the server's balance is short.
    root->CardData->giantPoint = 2000;
    cardscreens::Own(root, "35", 5);
    cardscreens::Hold("1", 20);
    cardscreens::Hold("2", 20);
    ::UI_AwakeGiantDetail* screen = Open("35");
    ASSERT_NE(screen, nullptr);
    // True only says that the wait ended, which a refusal also does by enabling the button. The
    // checks below tell the two apart: the star, the points and the props must all be as before.
    ASSERT_TRUE(Press(screen));
    EXPECT_EQ(root->CardData->giantStar["35"], 5);
    EXPECT_EQ(root->CardData->giantPoint, 2000);
    EXPECT_EQ(GiantPropManager::Instance()->GetPropNum("1"), 20);
    EXPECT_EQ(GiantPropManager::Instance()->GetPropNum("2"), 20);
    EXPECT_TRUE(screen->upgrade_btn->interactable()) << "enabled again";
}

TEST_F(UI_AwakeGiantDetail, ShortPropsShowInRedAndDisableTheButton) {
    root->CardData->giantPoint = 2000;
    cardscreens::Own(root, "30", 5);  // SR, second step: 5 of prop "1", 2 of "2"
    cardscreens::Hold("1", 3);
    cardscreens::Hold("2", 9);
    ::UI_AwakeGiantDetail* screen = Open("30");
    ASSERT_NE(screen, nullptr);
    // Only prop 1 is short, 3 held of 5, while 9 of prop 2 cover the 2 needed. One short row is
    // enough to disable the button and hide its red dot.
    EXPECT_EQ(CostText(screen, 0), "<color=red>3</color>/5");
    EXPECT_FALSE(screen->canUpgrade);
    EXPECT_FALSE(screen->upgrade_btn->interactable());
    EXPECT_FALSE(screen->upgrade_btn->transform()->Find("RedPoint_img")->gameObject()->activeSelf());
    // Calls the handler directly, past the disabled button, to show that it checks the cost
    // itself: a popup appears and the star stays 5.
    screen->OnUpgradeButtonDown();
    ASSERT_FALSE(Utils::popupsList.empty());
    EXPECT_EQ(root->CardData->giantStar["30"], 5);

    // Reopened for a giant with fewer props, the extra cost rows go; the first stays.
    cardscreens::Own(root, "35", 5);
    // Giant 35 needs two props and the points, so a refresh must reuse or replace the old rows;
    // adding to them would give more than three.
    screen->Refresh("35");
    EXPECT_EQ(screen->propFrame->childCount(), 3);
}

}  // namespace awakening_test
