// The sign-in table and rules, and the screen's tiles and claim button without a server: the
// table's errors hide the feature, the unlock level, today's claim and the seven tile states.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cards/UI_CardPreview.h"
#include "data/Config.h"
#include "data/ConfigManager.h"
#include "data/player/GameTest.h"
#include "economy/GameManager.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/ScreenTestSupport.h"
#include "engine/ui/BaseMeshEffect.h"
#include "hub/SigninData.h"
#include "hub/SigninHelper.h"
#include "hub/SigninManager.h"
#include "hub/UI_Signin.h"
#include "hub/UI_SigninItem.h"
#include "ui/UIMgr.h"
#include "warmap/WarData.h"

namespace signintest {
namespace {

// Both lines stand before the data rows in the table texts built below, so a case lists its rows
// alone.
constexpr const char* kHead = "day,rewardType,coe\nheader\n";

// Matches on part of a message, so a test needs no full log line. The captured log keeps growing,
// so a test clears it first when an earlier message could satisfy the search.
bool Logged(const std::string& part) {
    for (const engine::LogEntry& line : engine::Debug::Captured())
        if (line.message.find(part) != std::string::npos) return true;
    return false;
}

// Builds the managers by hand around default data, with the clock fixed and the war level exactly
// at the unlock level. A claim is therefore allowed at the start of a test, and a test changes
// only the one condition it is about.
class SigninFixture : public uitest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        gametest::ResetStatics();
        ::SigninManager::ResetForTests();
        NetTime::SetNowForTests(gametest::kNow);
        // The tables come first: the unlock level below is read from the loaded config.
        tables = engine::GameObject::Create("ConfigManager")->AddComponent<::ConfigManager>();
        tables->LoadData();
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->PlayerData = std::static_pointer_cast<PlayerData>(PlayerData().GetDefault());
        root->SigninData = std::make_shared<::SigninData>();
        root->WarData = std::make_shared<::WarData>();
        // Taken from the config rather than written as a number, so the tests keep holding when
        // the shipped level changes. Tests express other levels as offsets from it.
        unlock = ConfigManager::GetConfig()->unlockSigninCondition;
        root->WarData->curWarLevel = unlock;
        ::SigninManager::Instance()->Init();
    }
    void TearDown() override {
        ::SigninManager::ResetForTests();
        gametest::ResetStatics();
        ScreenTest::TearDown();
    }
    // Writes the two counters without running a claim, so a test can set pairs freely, such as 0
    // today with 6 in total, the state just before the last claim.
    void Claimed(int today, int total) {
        root->SigninData->todaySigninCount = today;
        root->SigninData->totalSigninCount = total;
    }
    ::UI_Signin* Open() {
        UIMgr::TryAsyncOpen<::UI_Signin>();
        // The opening is asynchronous, so frames have to pass before FindUI can return the screen.
        // The result can be null, which the tests assert before using it.
        Frames(2);
        Seconds(0.3);  // the opening bounce
        return UIMgr::Instance()->FindUI<::UI_Signin>();
    }
    // A missing image counts as not shown. Only the object's own active flag is read, so an
    // inactive parent makes no difference here.
    static bool Shown(const engine::Ref<engine::Image>& image) {
        return image && image->gameObject()->activeSelf();
    }
    // L locked, C current, F claimed, by the tile's marks and frame.
    static std::string States(const ::UI_Signin& screen) {
        // One letter per tile in list order, which lets a test compare the whole row at once: with
        // one day claimed the result is FCLLLLL.
        std::string out;
        for (const auto& tile : screen.tempList) {
            // A claimed tile needs both the mask and the checkmark; one without the other does not
            // count as done.
            const bool lock = Shown(tile->lock_img),
                       done = Shown(tile->mask_img) && Shown(tile->checkmark_img);
            const bool cur = tile->dayBg_img->sprite() && tile->dayBg_img->sprite()->name().find(
                                                              "signin_day_cur_frame") != std::string::npos;
            // A letter is given only when exactly one of the three looks applies. A tile with
            // none, or with two such as a lock on the current day's frame, gives '?', which
            // matches no expected string and so fails the comparison.
            out += lock && !done && !cur   ? 'L'
                   : done && !lock && !cur ? 'F'
                   : cur && !lock && !done ? 'C'
                                           : '?';
        }
        return out;
    }

    ::ConfigManager* tables = nullptr;
    GameManager* root = nullptr;
    int unlock = 0;
};

// These empty classes only give each group its own suite name. Inside this namespace they hide the
// global classes of the same names, which is why the real ones are written with a leading "::".
class SigninManager : public SigninFixture {};
class SigninHelper : public SigninFixture {};
class UI_Signin : public SigninFixture {};

TEST_F(SigninManager, TheShippedTableHasSevenDaysInOrder) {
    ::SigninManager* table = ::SigninManager::Instance();
    // Asserted rather than expected, since the Row results below are dereferenced without a null
    // check.
    ASSERT_TRUE(table->Usable());
    std::vector<int> days;
    for (const auto& [day, row] : table->config) days.push_back(day);
    EXPECT_EQ(days, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(table->Row(7)->rewardType, GameRewardType::Giant);
    EXPECT_EQ(table->Row(3)->rewardType, GameRewardType::GiantPoint);
}

TEST_F(SigninManager, ABrokenTableIsLoggedAndHidesTheFeature) {
    // Six valid rows without day 7. The first three cases append to them so that a single thing is
    // wrong; the fourth needs its own list because it swaps days 1 and 2.
    const std::string good = "1,Coin,30\n2,Iron,20\n3,GiantPoint,50\n4,Iron,40\n5,GiantPoint,80\n6,Iron,60\n";
    struct Case {
        const char* name;
        std::string rows;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"repeated day", good + "6,Iron,60\n7,Giant,12\n", "the day 6 is repeated"},
        {"unknown kind", good + "7,Gaint,12\n", "the reward type Gaint is unknown"},
        {"day missing", good, "the days are not 1 to 7"},
        {"out of order",
         "2,Iron,20\n1,Coin,30\n3,GiantPoint,50\n4,Iron,40\n5,GiantPoint,80\n6,Iron,60\n7,Giant,12\n",
         "the days are not 1 to 7"},
    };
    // Each case gets a new manager and an empty log, so neither rows nor a message from the case
    // before can make it pass.
    for (const Case& c : cases) {
        ::SigninManager::ResetForTests();
        engine::Debug::ClearCapture();
        ::SigninManager* table = ::SigninManager::Instance();
        table->ReadSigninTable(std::string(kHead) + c.rows);
        EXPECT_FALSE(table->Usable()) << c.name;
        EXPECT_TRUE(Logged(c.logged)) << c.name;
        // The fixture's war level already meets the unlock level, so the refusal has to come from
        // the unusable table.
        EXPECT_FALSE(::SigninHelper::CanSignin()) << c.name;
    }
    ::SigninManager::ResetForTests();
    ::SigninManager* table = ::SigninManager::Instance();
    // An empty line follows the header and the last row ends in a carriage return. The amount must
    // still read "12", with no stray character at its end.
    table->ReadSigninTable(std::string(kHead) + "\r\n" + good + "7,Giant,12\r\n");
    EXPECT_TRUE(table->Usable()) << "carriage returns and empty lines are no rows";
    EXPECT_EQ(table->Row(7)->coe, "12");
}

TEST_F(SigninHelper, ClaimsNeedTheUnlockLevelNothingTodayAndFewerThanSeven) {
    struct Case {
        int level, today, total;
        bool can;
    };
    // The level is an offset from the unlock level, so -1 is one short of it. A total of 6 still
    // allows the seventh claim, while 7 blocks it even with nothing claimed today; the last case
    // shows that a higher level lifts neither limit.
    for (const Case& c : std::vector<Case>{{-1, 0, 0, false},
                                           {0, 0, 0, true},
                                           {0, 1, 1, false},
                                           {0, 0, 6, true},
                                           {0, 0, 7, false},
                                           {5, 1, 7, false}}) {
        root->WarData->curWarLevel = unlock + c.level;
        Claimed(c.today, c.total);
        EXPECT_EQ(::SigninHelper::CanSignin(), c.can) << c.level << " " << c.today << " " << c.total;
    }
}

TEST_F(SigninHelper, TilesBeforeTheNextAreClaimedAndAfterItLocked) {
    // With three claims in total, day 3 is finished and day 4 is next. Day 4 counts as current
    // although today's claim is already used: the tile's state follows the total, and only the
    // button looks at today.
    Claimed(1, 3);
    EXPECT_EQ(::SigninHelper::GetState(3), SigninState::FinishSignin);
    EXPECT_EQ(::SigninHelper::GetState(4), SigninState::CurSignin);
    EXPECT_EQ(::SigninHelper::GetState(5), SigninState::UnfinishSignin);
}

TEST_F(SigninHelper, AKindWithoutIconLogsAndShowsNone) {
    engine::Debug::ClearCapture();
    // An ad ticket has no icon, so the result is null and the log names the kind and the amount.
    // The diamond below is the counterpart that does return one.
    EXPECT_EQ(::SigninHelper::GetRewardIcon(GameRewardType::AdTicket, "3"), nullptr);
    EXPECT_TRUE(Logged("得到奖励icon出错：AdTicket-3"));
    EXPECT_NE(::SigninHelper::GetRewardIcon(GameRewardType::Diamond, "3"), nullptr);
}

TEST_F(UI_Signin, BelowTheUnlockLevelTheClaimIsDisabled) {
    root->WarData->curWarLevel = unlock - 1;
    ::UI_Signin* screen = Open();
    ASSERT_NE(screen, nullptr);
    // The tiles are still built below the level; only the claim is held back.
    EXPECT_EQ(screen->tempList.size(), 7u);
    EXPECT_FALSE(screen->claim_btn->interactable());
}

TEST_F(UI_Signin, TileStatesFollowTheTotalAndTodaysClaimDisablesTheButton) {
    struct Case {
        int today, total;
        const char* states;
        bool claim;
    };
    // The second and third cases have the same tiles and differ only in today's count, which
    // decides the button alone. With 7 in total no tile is current any more.
    for (const Case& c : std::vector<Case>{{0, 0, "CLLLLLL", true},
                                           {1, 1, "FCLLLLL", false},
                                           {0, 1, "FCLLLLL", true},
                                           {1, 7, "FFFFFFF", false}}) {
        Claimed(c.today, c.total);
        ::UI_Signin* screen = Open();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(States(*screen), c.states) << c.total;
        EXPECT_EQ(screen->claim_btn->interactable(), c.claim) << c.today << " " << c.total;
        EXPECT_EQ(screen->signinDayCount_txt->text(), "已累积签到天数：" + std::to_string(c.total));
        // The screen is disposed and a frame passes before the next round, so that Open shows the
        // new counters and not the screen of the case before.
        UIMgr::Instance()->DisposeUI("UI_Signin");
        Frames(1);
    }
}

TEST_F(UI_Signin, TilesShowTheirDayRewardAndTheLargeSeventh) {
    // One claim in total and none today puts all three looks on one screen: day 1 claimed, day 2
    // current, day 3 locked.
    Claimed(0, 1);
    ::UI_Signin* screen = Open();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->tempList.size(), 7u);
    UI_SigninItem* first = screen->tempList[0].get();
    EXPECT_EQ(first->day_txt->text(), "<color=#89D754>第1天</color>");
    // The first day's amount is worded as minutes of income, while the second day's iron below is
    // a bare number.
    EXPECT_EQ(first->reward_txt->text(), "30分钟收益");
    UI_SigninItem* second = screen->tempList[1].get();
    EXPECT_EQ(second->day_txt->text(), "<color=#FFFFFF>第2天</color>");
    EXPECT_EQ(second->reward_txt->text(), "20");
    EXPECT_TRUE(second->day_txt->GetComponent<engine::Outline>()->enabled());
    UI_SigninItem* third = screen->tempList[2].get();
    EXPECT_FALSE(third->day_txt->GetComponent<engine::Outline>()->enabled()) << "no outline on a locked day";
    UI_SigninItem* seventh = screen->tempList[6].get();
    // The large seventh tile hangs under a parent of its own, apart from the content that holds
    // the first.
    EXPECT_EQ(seventh->transform()->parent(), screen->signinItem2_trans.get());
    EXPECT_EQ(first->transform()->parent(), screen->signinItem1_content.get());
    // Asserted because the button is pressed below. The first tile has no such button, so its
    // reference must be empty.
    ASSERT_TRUE(seventh->reward_btn);
    EXPECT_FALSE(first->reward_btn);
    Shot("UI_Signin");

    seventh->reward_btn->onClick().Invoke();
    Frames(2);
    EXPECT_NE(UIMgr::Instance()->FindUI<UI_CardPreview>(), nullptr) << "the card preview opens";
    EXPECT_EQ(root->SigninData->totalSigninCount, 1) << "without claiming";
}

}  // namespace
}  // namespace signintest
