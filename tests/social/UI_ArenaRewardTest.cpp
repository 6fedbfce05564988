// The arena season reward: the first place's frame rule, preview and claim modes with their
// closing, a refused claim left waiting, and a season ended by the server's clock claimed for its
// points and both settlement reports. Pictures of both modes when SCREENSHOT_DIR is set.
#include "social/UI_ArenaReward.h"

#include <gtest/gtest.h>

#include "ArenaScreenFixture.h"
#include "hub/AvatarFrameConfig.h"
#include "net/GlobalMgr.h"
#include "social/ArenaRankConfig.h"

namespace arenascreentest {

// The fixture carries the screen's own name, so inside this namespace the bare name means the
// fixture and the leading :: picks the screen. Dropping the :: would change the type a line talks
// about.
class UI_ArenaReward : public ArenaScreenFixture {
protected:
    ::UI_ArenaReward* OpenReward() {
        // A screen left open by an earlier step is closed first, so the call below goes through a
        // whole opening with the data the test has just set.
        if (auto* open = UIMgr::Instance()->FindUI<::UI_ArenaReward>()) open->Close(false);
        UIMgr::TryAsyncOpen<::UI_ArenaReward>();
        // EXPECT is used because gtest's fatal assertions need a function returning void. The
        // callers therefore assert on the returned pointer themselves before using it.
        EXPECT_TRUE(testsupport::Settle());
        Frames(2);
        return UIMgr::Instance()->FindUI<::UI_ArenaReward>();
    }
    // Builds by hand the reward a season's end would leave. Waiting(5, 150), for example, has to
    // appear on the screen as "5" and "+150".
    static ArenaReward Waiting(int rank, int num) {
        ArenaReward reward;
        reward.rank = rank;
        reward.reward.type = "gold";
        reward.reward.num = num;
        return reward;
    }
    const AvatarFrameConfig& FrameTable() const { return *::ConfigManager::Instance()->AvatarFrameConfig; }
};

TEST_F(UI_ArenaReward, AFirstPlaceEarnsTheGroupsFramesOneByOneByTheirConditions) {
    // The "Arena" group in its sorted order: frame 1 (condition 1), frame 2 (condition 3).
    struct Case {
        std::vector<int> owned;
        int rankOneCount;
        std::optional<std::string> frame;
    };
    // The place being rewarded counts on top of rankOneCount: 0 + 1 meets condition 1, 1 + 1 falls
    // short of condition 3, and 2 + 1 meets it. With frames 1 and 2 both owned, the next one, 3,
    // is given at a count of 0.
    const Case cases[] = {
        {{}, 0, "1"},
        {{1}, 1, std::nullopt},
        {{1}, 2, "2"},
        {{1, 2}, 0, "3"},
    };
    for (const Case& c : cases) {
        PlayerData player;
        player.UnLockedAvatarFrame = c.owned;
        std::optional<RewardConfig> got =
            ::UI_ArenaReward::FrameRewardForRankOne(FrameTable(), player, c.rankOneCount);
        // Presence is compared first, and fatally, because the checks below dereference both
        // optionals. A row where both are empty has passed at this point and is skipped by the
        // next line.
        ASSERT_EQ(got.has_value(), c.frame.has_value()) << c.rankOneCount << " owned " << c.owned.size();
        if (!got) continue;
        EXPECT_EQ(got->type, GameRewardType::AvatarFrame);
        EXPECT_EQ(got->amount, 1);
        EXPECT_EQ(got->param, *c.frame);
    }
}

TEST_F(UI_ArenaReward, PreviewClosesAfterASecondWithoutBeingDestroyed) {
    ::UI_Arena* arena = OpenArena();
    ASSERT_NE(arena, nullptr);
    // Set before the opening, so that the "42" read from the points label can have come from this
    // field alone.
    root->ArenaData->CompetitivePoints = 42;
    ::UI_ArenaReward* screen = OpenReward();
    ASSERT_NE(screen, nullptr);
    // The rank comes from the arena screen's ranking and the amount from the config table, so the
    // expectations follow the server's ranking instead of a fixed number.
    const int rank = arena->RankBody->player.arenaRank;
    EXPECT_EQ(screen->tvRank->text(), std::to_string(rank));
    EXPECT_EQ(screen->tvReward->text(),
              "+" + std::to_string(::ConfigManager::Instance()->RankConfigs.at(rank)->rewardNumber));
    // Preview and claim mode are opposites here: the close button and the mask work while the
    // pull-down, which claims, is inert. The claim test below asserts the reverse of all three.
    EXPECT_TRUE(screen->btnClose->gameObject()->activeSelf());
    EXPECT_TRUE(screen->btnMask->interactable());
    EXPECT_FALSE(screen->btnPullDown->interactable());
    EXPECT_EQ(
        screen->pointObject->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>()->text(),
        "42");
    // Fatal, because the row lookups below index up to 19. Rows count from 0 and ranks from 1, so
    // row 19 shows rank 20.
    ASSERT_EQ(screen->RankContent->childCount(), 20);
    auto rowText = [&](int row, const char* child) {
        return screen->RankContent->GetChild(row)
            ->Find(child)
            ->gameObject()
            ->GetComponent<engine::Text>()
            ->text();
    };
    EXPECT_EQ(rowText(0, "Rank"), "1");
    EXPECT_EQ(rowText(0, "RewardNum"), "x500");
    EXPECT_EQ(rowText(19, "Rank"), "20");
    EXPECT_EQ(rowText(19, "RewardNum"), "x50");
    Frames(60);
    EXPECT_FALSE(screen->tvCountDown->text().empty());
    Shot("UI_ArenaReward_preview");

    screen->btnClose->onClick().Invoke();
    // The screen must still show after these 30 frames and be gone after 40 more, so the two
    // checks enclose the one-second delay from both sides.
    Frames(30);
    EXPECT_TRUE(screen->gameObject()->activeSelf()) << "one second later";
    Frames(40);
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    // FindUI still returns a hidden screen, so a pointer from it does not mean that the screen is
    // visible; activeSelf tells that.
    EXPECT_EQ(UIMgr::Instance()->FindUI<::UI_ArenaReward>(), screen) << "hidden, never destroyed";
}

TEST_F(UI_ArenaReward, ClaimModeCannotBeClosedAndARefusedClaimStaysWaiting) {
    ::UI_Arena* arena = OpenArena();
    ASSERT_NE(arena, nullptr);
    // RewardData is optional and has to be filled before its arenaReward can be set. This has to
    // happen before the opening, because a waiting reward is what puts the screen in claim mode.
    arena->RewardData = ::RewardData();
    arena->RewardData->arenaReward = Waiting(5, 150);
    ::UI_ArenaReward* screen = OpenReward();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->btnClose->gameObject()->activeSelf());
    EXPECT_FALSE(screen->btnMask->interactable());
    EXPECT_FALSE(screen->tvCountDown->gameObject()->activeSelf());
    EXPECT_TRUE(screen->btnPullDown->interactable());
    EXPECT_EQ(screen->tvRank->text(), "5");
    EXPECT_EQ(screen->tvReward->text(), "+150");
    EXPECT_FALSE(screen->frameReward.has_value()) << "rank 5 never earns a frame";
    EXPECT_FALSE(screen->ItemReward->gameObject()->activeSelf());

    // One scripted refusal for the claim that the next press sends.
    Script("arena/user/confrimReward", ordered_json::array({{{"code", 403}, {"message", "no"}}}));
    screen->btnPullDown->onClick().Invoke();
    ASSERT_TRUE(testsupport::Settle());
    Frames(2);
    // The reward is kept and the button is live again, so the player can press once more. Neither
    // the claimed mark nor a settlement report may come out of a refused claim.
    EXPECT_TRUE(screen->reward.has_value());
    EXPECT_TRUE(screen->btnPullDown->interactable());
    EXPECT_EQ(root->ArenaData->rewardClaimed, 0);
    EXPECT_TRUE(testsupport::PostedBodies("rank/uploadFightScore").empty());
}

TEST_F(UI_ArenaReward, AnEndedSeasonIsClaimedForItsPointsAndBothSettlementReports) {
    ::UI_Arena* arena = OpenArena();
    ASSERT_NE(arena, nullptr);
    // Noted while the season still runs, because the reward is later compared with the rank held
    // at its end.
    const int rank = arena->RankBody->player.arenaRank;
    // Eight days in seconds, 691200, which carries the clock past the end of the season.
    AdvanceClock(8 * 86400);
    player = SignIn("open-arena");  // the tokens expired with the season
    ASSERT_FALSE(player.token.empty());
    arena->CheckReward();
    // The first settling brings in the answer to CheckReward, the frames let the arena screen
    // react by opening the reward screen, and the second settling finishes what that opening
    // started.
    ASSERT_TRUE(testsupport::Settle());
    Frames(2);
    ASSERT_TRUE(testsupport::Settle());
    ASSERT_TRUE(arena->RewardData && arena->RewardData->arenaReward);
    ::UI_ArenaReward* screen = UIMgr::Instance()->FindUI<::UI_ArenaReward>();
    ASSERT_NE(screen, nullptr) << "the arena screen opens it for a waiting reward";
    ASSERT_TRUE(screen->reward.has_value());
    const int num = screen->reward->reward.num;
    EXPECT_EQ(screen->reward->rank, rank);
    EXPECT_EQ(num, ::ConfigManager::Instance()->RankConfigs.at(rank)->rewardNumber);
    Shot("UI_ArenaReward_claim");

    screen->btnPullDown->onClick().Invoke();
    ASSERT_TRUE(testsupport::Settle());
    // The claim plays out over frames as well as requests, so both alternate until the points
    // label, the two reports and the closing are done.
    Frames(150);
    ASSERT_TRUE(testsupport::Settle());
    Frames(90);
    EXPECT_EQ(root->ArenaData->CompetitivePoints, num);
    EXPECT_EQ(
        screen->pointObject->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>()->text(),
        std::to_string(num));
    EXPECT_EQ(root->ArenaData->rewardClaimed, 1);
    // The best rank is capped at 20: a final rank of 7 is kept as 7, a rank of 35 is recorded as
    // 20.
    EXPECT_EQ(root->ArenaData->bestRank, std::min(20, rank));
    // The two lists run in parallel, so types[i] belongs to values[i]: report 7 carries 0 and
    // report 8 carries the rank, in that order.
    const std::vector<ordered_json> types = testsupport::PostedField("rank/uploadFightScore", "type");
    const std::vector<ordered_json> values = testsupport::PostedField("rank/uploadFightScore", "typeValue");
    ASSERT_EQ(types.size(), 2u);
    EXPECT_EQ(types[0], 7);
    EXPECT_EQ(values[0], 0);
    EXPECT_EQ(types[1], 8);
    EXPECT_EQ(values[1], rank);
    EXPECT_EQ(UIMgr::Instance()->FindUI<::UI_Arena>(), nullptr) << "the arena screen is gone";
    EXPECT_FALSE(screen->gameObject()->activeSelf());
}

// The claim's reply stalls past the time-out, it is pressed again and both screens close before
// the answer; after a restart the season is paid once on both sides and nothing waits any more.
TEST_F(UI_ArenaReward, AStalledClaimPressedAgainWithTheScreensClosedIsPaidOnceAcrossARestart) {
    // Comes before anything is played, so that what the game saves from here on is there for
    // Restart to read back.
    UseStoredRecords();
    ::UI_Arena* arena = OpenArena();
    ASSERT_NE(arena, nullptr);
    const int rank = arena->RankBody->player.arenaRank;
    AdvanceClock(8 * 86400);
    player = SignIn("open-arena");
    ASSERT_FALSE(player.token.empty());
    arena->CheckReward();
    ASSERT_TRUE(testsupport::Settle());
    Frames(2);
    ASSERT_TRUE(testsupport::Settle());
    ::UI_ArenaReward* screen = UIMgr::Instance()->FindUI<::UI_ArenaReward>();
    ASSERT_TRUE(screen && screen->reward);
    const int num = screen->reward->reward.num;

    // A fatal failure inside a helper returns from that helper alone; the macro makes it end the
    // test as well.
    ASSERT_NO_FATAL_FAILURE(
        Script(ApiService::ArenaConfirmReward, ordered_json::array({{{"stallMs", 16000}}})));
    screen->btnPullDown->onClick().Invoke();
    // Waits until the first claim has reached the server, so the second one comes while the first
    // is still unanswered.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return Hits(ApiService::ArenaConfirmReward) == 1; }));
    // Claim is called directly and not through the button, so the single journal entry shows that
    // the method itself turns a repeat away, whatever state the button is in.
    screen->Claim();
    ASSERT_EQ(::ChangeJournal::All().size(), 1u) << "the second press claims nothing new";
    screen->Close(false);
    // The arena pointer must not be used after this; rank and num were copied out beforehand for
    // the checks at the end.
    UIMgr::Instance()->DisposeUI(::UI_Arena::kTypeName);
    HoldReadBack();
    ASSERT_TRUE(AwaitSettledChange(Hits(ApiService::GetUserInfo)));

    Restart();
    EXPECT_EQ(root->ArenaData->rewardClaimed, 1);
    EXPECT_EQ(root->ArenaData->bestRank, std::min(20, rank));
    // A claim booked twice would show here as twice num.
    EXPECT_EQ(ServerArenaPoints(), num);
    EXPECT_EQ(Hits(ApiService::ArenaConfirmReward), 2) << "the stalled try and its resend";
    // Asks the server directly, after the hits were counted, because this probe goes to the same
    // route.
    EXPECT_EQ(Direct("POST", ApiService::ArenaConfirmReward, {{"id", root->ArenaData->arenaUserId}})["code"],
              403)
        << "nothing waits any more";
}

}  // namespace arenascreentest
