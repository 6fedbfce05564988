// The main screen's row of host buttons on the host stand-in: which buttons each host shows,
// the click throttle of the share and game-club buttons on the game clock, opening the screens
// once their data has arrived, and the row following the invitation availability.
#include "platform/OpenAbility.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/PrefabLoader.h"
#include "minigames/hub/UI_MiniGame.h"
#include "platform/MiniGameHostFixture.h"
#include "platform/UI_GameClub.h"
#include "platform/UI_InviteFriend.h"

namespace open_ability_test {

constexpr const char* kExtraPull = "savedata/extra/pull";

class OpenAbility : public minigametest::MiniGameHostTest {
protected:
    void SetUp() override {
        MiniGameHostTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        PrepareScreens();
    }
    ::OpenAbility* Row() {
        if (!row) {
            engine::GameObject* go = engine::PrefabLoader::Instantiate(
                "Prefabs/UI/Main/OpenAbility", UIMgr::Instance()->UIRoot->transform());
            row = go ? go->GetComponent<::OpenAbility>() : nullptr;
        }
        return row;
    }
    static bool Shown(const engine::Ref<engine::Button>& button) {
        return button && button->gameObject()->activeSelf();
    }
    static size_t Toasts(const std::string& text) {
        size_t n = 0;
        for (const auto& t : TipManager::Shown()) n += t.message == text;
        return n;
    }
    template <class T>
    static bool Opened() {
        return UIMgr::Instance()->ContainUI(UIMgr::GetUIName<T>());
    }

    ::OpenAbility* row = nullptr;
};

class OpenAbilityOnWeChat : public OpenAbility {
protected:
    std::string HostTag() const override { return "wexin"; }
};

class OpenAbilityOnTheStore : public OpenAbility {
protected:
    std::string HostTag() const override { return "taptap"; }
};

// Which buttons show, per host; the club shows only once the extra record said so.
TEST_F(OpenAbilityOnTheStore, OnlyTheMiniGameButtonShows) {
    ::OpenAbility* r = Row();
    ASSERT_NE(r, nullptr);
    for (const auto* b : {&r->btnShare, &r->btnSubscribe, &r->btnGameClub, &r->btnJointGroup, &r->btnSidebar,
                          &r->btnRecord, &r->btnAddShortcut, &r->btnFeedSubscribe, &r->btnWelfareCenter})
        EXPECT_FALSE(Shown(*b)) << (*b)->gameObject()->name();
    EXPECT_TRUE(Shown(r->btnMiniGame));
    r->btnMiniGame->onClick().Invoke();
    Frames(2);
    EXPECT_TRUE(Opened<UI_MiniGame>());
}

TEST_F(OpenAbilityOnWeChat, TheShareButtonShowsAndHidesWithTheInvitations) {
    ::OpenAbility* r = Row();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(Shown(r->btnShare));
    EXPECT_TRUE(Shown(r->btnMiniGame));
    EXPECT_FALSE(Shown(r->btnGameClub));
    Fennick::InviteFriendCtrl::Instance()->enabled(false);
    EXPECT_FALSE(Shown(r->btnShare)) << "at once";
    Fennick::GameClubCtrl::Instance()->enabled(true);
    EXPECT_TRUE(Shown(r->btnGameClub));
}

TEST_F(OpenAbilityOnWeChat, ClicksWithinFourGameSecondsAreRefusedPerButton) {
    Fennick::GameClubCtrl::Instance()->enabled(true);
    ::OpenAbility* r = Row();
    ASSERT_NE(r, nullptr);
    r->btnShare->onClick().Invoke();
    r->btnGameClub->onClick().Invoke();  // its own stamp: accepted
    ASSERT_TRUE(testsupport::PumpUntil([&] { return Hits(kExtraPull) == 2; }));
    EXPECT_EQ(Toasts("当前操作过于频繁！"), 0u);

    // Waiting for the answers ran frames; 3.9 s after the accepted click in all.
    const double since = engine::Time::time() - r->lastClickTimeS_2;
    ASSERT_LT(since, 3.5);
    Seconds(3.9 - since);
    r->btnGameClub->onClick().Invoke();
    EXPECT_EQ(Toasts("当前操作过于频繁！"), 1u);
    Seconds(0.1);  // 4.0 s after the accepted click: the refused one renewed nothing
    r->btnGameClub->onClick().Invoke();
    EXPECT_EQ(Toasts("当前操作过于频繁！"), 1u);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return Hits(kExtraPull) == 3; }));
    EXPECT_EQ(Hits(kExtraPull), 3) << "the refused click asked nothing";
}

TEST_F(OpenAbilityOnWeChat, TheClubScreenOpensOnceItsDataHasArrived) {
    host().clubValues = {{1, 1700000000}};
    Fennick::GameClubCtrl* club = Fennick::GameClubCtrl::Instance();
    club->enabled(true);
    ::OpenAbility* r = Row();
    ASSERT_NE(r, nullptr);

    // Never fetched: the waiting toast, and the screen once the read-out is in.
    r->btnGameClub->onClick().Invoke();
    ASSERT_TRUE(testsupport::PumpUntil([&] { return Opened<UI_GameClub>(); }));
    EXPECT_EQ(Toasts("当前正在获取数据请稍等!"), 1u);
    EXPECT_TRUE(club->isFirstDataGetOver);
    UIMgr::Instance()->DisposeUI("UI_GameClub");
    Frames(1);

    // Fetched before: the screen at once; the refresh behind it does not open it again.
    Seconds(4);
    int changes = 0;
    club->onGameClubDataChange.AddListener([&] { ++changes; });
    r->btnGameClub->onClick().Invoke();
    ASSERT_TRUE(testsupport::PumpUntil([&] { return Opened<UI_GameClub>(); }));
    EXPECT_EQ(changes, 0) << "opened before the refresh came back";
    UIMgr::Instance()->DisposeUI("UI_GameClub");
    Frames(1);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return changes == 1; }));
    Frames(2);
    EXPECT_FALSE(Opened<UI_GameClub>());
    EXPECT_EQ(Toasts("当前正在获取数据请稍等!"), 1u);
}

TEST_F(OpenAbilityOnWeChat, TheInvitationScreenOpensOnceTheCountHasArrived) {
    ::OpenAbility* r = Row();
    ASSERT_NE(r, nullptr);
    r->btnShare->onClick().Invoke();
    ASSERT_TRUE(testsupport::PumpUntil([&] { return Opened<UI_InviteFriend>(); }));
    EXPECT_EQ(Fennick::InviteFriendCtrl::Instance()->tempRelationUserTotal(), 0);

    // A count that fails opens nothing.
    UIMgr::Instance()->DisposeUI("UI_InviteFriend");
    Fennick::InviteFriendCtrl::Instance()->tempRelationUserTotal(-2);
    Script("side/game/share/amount", nlohmann::ordered_json::array({{{"code", 5}}}));
    Seconds(4);
    r->btnShare->onClick().Invoke();
    ASSERT_TRUE(testsupport::PumpUntil(
        [] { return Fennick::InviteFriendCtrl::Instance()->tempRelationUserTotal() == -1; }));
    Frames(2);
    EXPECT_FALSE(Opened<UI_InviteFriend>());
}

TEST_F(OpenAbility, TheHiddenButtonsKeepTheirHandlers) {
    ::OpenAbility* r = Row();
    ASSERT_NE(r, nullptr);
    // Subscriptions are off: the subscribe button prompts for no template.
    r->btnSubscribe->onClick().Invoke();
    for (const auto& call : host().calls)
        EXPECT_NE(call.args.rfind("0 ", 0), 0u) << call.op << " " << call.args;

    struct Case {
        int code;
        std::string message, toast;
    } cases[] = {{1, "", "成功!"}, {0, "群已满", "失败!群已满"}};
    for (const Case& c : cases) {
        host().joinGroupCode = c.code;
        host().joinGroupMessage = c.message;
        r->btnJointGroup->onClick().Invoke();
        EXPECT_EQ(TipManager::Shown().back().message, c.toast);
    }
}

}  // namespace open_ability_test
