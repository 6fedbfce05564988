// The challenge list and the two histories: the rows just above and below the player, history
// pages of 20 appended as the list reaches its end at most once a real second, the score texts
// and revenge buttons of history rows, and the refresh of each page. Pictures of the challenge
// list and a history page when SCREENSHOT_DIR is set.
#include "social/UI_ArenaChallenge.h"

#include <gtest/gtest.h>

#include "ArenaScreenFixture.h"
#include "engine/base/Debug.h"
#include "engine/base/JsonReflect.h"
#include "social/ArenaRankItem.h"

namespace arenascreentest {

// The fixture shares its name with the screen it tests, because TEST_F uses the fixture's name as
// the suite's name. Inside this namespace the plain name means the fixture, so the screen has to
// be written with a leading :: throughout.
class UI_ArenaChallenge : public ArenaScreenFixture {
protected:
    void SetUp() override {
        ArenaScreenFixture::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone, so it is
        // checked again here before root is touched.
        if (IsSkipped() || HasFatalFailure()) return;
        // History requests carry these two ids; the defence test compares them inside the exact
        // request body.
        root->ArenaData->arenaUserId = "me";
        root->ArenaData->arenaId = "x:s_1:y:1";
    }
    ::UI_ArenaChallenge* Open(ChallengePage page, std::optional<RankBody> ranking) {
        // The page and ranking are captured by value, so the callback does not depend on how long
        // Open's arguments live.
        UIMgr::TryAsyncOpen<::UI_ArenaChallenge>("", [page, ranking](::UI_ArenaChallenge* screen) {
            if (screen) screen->InitRank(page, ranking);
        });
        // There is a settle on both sides of the frame, so work that the frame itself starts is
        // also finished before the screen is looked up.
        EXPECT_TRUE(testsupport::Settle());
        Frames(1);
        EXPECT_TRUE(testsupport::Settle());
        return UIMgr::Instance()->FindUI<::UI_ArenaChallenge>();
    }
    // Walks the live children of the list in their order, which the rank comparisons rely on.
    // Children without an ArenaRankItem and inactive rows are left out, so a hidden row is not
    // counted as shown.
    static std::vector<ArenaRankItem*> Rows(::UI_ArenaChallenge* screen) {
        std::vector<ArenaRankItem*> rows;
        for (int i = 0; i < screen->Content->childCount(); ++i)
            if (auto* row = screen->Content->GetChild(i)->gameObject()->GetComponent<ArenaRankItem>())
                if (row->gameObject()->activeSelf()) rows.push_back(row);
        return rows;
    }
    // Builds one page of a history reply. The enemy ids run on from the given start, so
    // History(20, 20, 45) holds h20 to h39, while total is the length of the whole history and not
    // of the page. Rows beyond the given scores get -1, which makes them losses.
    static ordered_json History(int from, int count, int total, std::vector<int> scores = {}) {
        ordered_json list = ordered_json::array();
        for (int i = 0; i < count; ++i)
            list.push_back(
                {{"lastTime", 0},
                 {"score", i < static_cast<int>(scores.size()) ? scores[i] : -1},
                 {"enemy", {{"id", "h" + std::to_string(from + i)}, {"name", "H"}, {"detail", ""}}}});
        return {{"code", 1}, {"data", {{"current", 1}, {"total", total}, {"data", list}}}};
    }
};

TEST_F(UI_ArenaChallenge, RowsAreTheFiveAboveAndTwoBelowNeverThePlayerNorOutsideTheList) {
    struct Case {
        int rank, n;
        std::vector<int> ranks;
    };
    // Ranks count from 1 and end at the list's length, so the windows at both ends are cut short:
    // rank 49 of 50 has just rank 50 below it.
    for (const Case& c : std::vector<Case>{{1, 50, {2, 3}},
                                           {10, 50, {5, 6, 7, 8, 9, 11, 12}},
                                           {50, 50, {45, 46, 47, 48, 49}},
                                           {3, 3, {1, 2}},
                                           {49, 50, {44, 45, 46, 47, 48, 50}},
                                           {0, 5, {1, 2}},   // own rank missing
                                           {60, 50, {}}}) {  // beyond the list
        std::vector<int> got;
        // Positions count from 0, hence the shift both ways. Rank 10 goes in as 9 and comes back
        // as 4 to 8, 10 and 11, that is ranks 5 to 9, 11 and 12. A missing rank 0 goes in as -1,
        // whose two followers are positions 0 and 1; rank 60 goes in as 59, whose neighbours all
        // lie past the end of 50.
        for (int p : ::UI_ArenaChallenge::ChallengePositions(c.rank - 1, c.n)) got.push_back(p + 1);
        EXPECT_EQ(got, c.ranks) << "rank " << c.rank << " of " << c.n;
    }
    RankBody ranking;
    ASSERT_TRUE(engine::FromJson(Ranking(50, 10, "me").dump(), ranking));
    ::UI_ArenaChallenge* screen = Open(ChallengePage::ChallengeList, ranking);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->tvTitle->text(), "挑战列表");
    EXPECT_FALSE(screen->btnRefresh->gameObject()->activeSelf());
    std::vector<int> shown;
    for (ArenaRankItem* row : Rows(screen)) shown.push_back(row->m_Rank.arenaRank);
    EXPECT_EQ(shown, (std::vector<int>{5, 6, 7, 8, 9, 11, 12}));
    Shot("UI_ArenaChallenge_list");

    // Refresh refills from the same ranking without asking the server.
    engine::Debug::ClearCapture();
    // Seven rows afterwards, not fourteen, show that a refill replaces the old rows.
    screen->InitRank(screen->curPage, screen->rankBody);
    EXPECT_EQ(Rows(screen).size(), 7u);
    EXPECT_TRUE(testsupport::PostedBodies("arena/battleHistory").empty());
}

TEST_F(UI_ArenaChallenge, HistoryLoadsPagesOfTwentyAtTheBottomOncePerSecondUntilTheTotal) {
    // The pages add up to the total, 20 + 20 + 5 = 45, and the fourth reply is a new page 1 for
    // the refresh at the end.
    Script("arena/battleHistory", ordered_json::array({History(0, 20, 45, {0, -5, 7}), History(20, 20, 45),
                                                       History(40, 5, 45), History(0, 20, 45)}));
    ::UI_ArenaChallenge* screen = Open(ChallengePage::ChallengeHistory, std::nullopt);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->tvTitle->text(), "记录");
    EXPECT_TRUE(screen->btnRefresh->gameObject()->activeSelf());
    ASSERT_EQ(screen->challengeHistory.size(), 20u);
    std::vector<ArenaRankItem*> rows = Rows(screen);
    // Asserted rather than expected, because the checks below index into the rows.
    ASSERT_EQ(rows.size(), 20u);
    // Score changes: 0 and -5 in red, 7 in green; only a loss offers the revenge.
    EXPECT_EQ(rows[0]->Score->text(), "<color=#EB423D>0</color>");
    EXPECT_FALSE(rows[0]->btnBattle->gameObject()->activeSelf());
    EXPECT_EQ(rows[1]->Score->text(), "<color=#EB423D>-5</color>");
    EXPECT_TRUE(rows[1]->btnBattle->gameObject()->activeSelf());
    // A gain is given a plus sign, while a loss brings its own minus and 0 stands bare.
    EXPECT_EQ(rows[2]->Score->text(), "<color=#8FE775>+7</color>");
    EXPECT_FALSE(rows[2]->btnBattle->gameObject()->activeSelf());
    Shot("UI_ArenaChallenge_history");

    // Lists the page number of each request in the order sent, so one comparison covers both the
    // count and the sequence.
    auto pages = [] { return testsupport::PostedField("arena/battleHistory", "page"); };
    // The position is set to the bottom again before each frame, since appended rows lengthen the
    // list and the old position would no longer be its end.
    auto atBottom = [&](int frames, double dt) {
        for (int i = 0; i < frames; ++i) {
            screen->scroll->verticalNormalizedPosition(0);
            Frames(1, dt);
            EXPECT_TRUE(testsupport::Settle());
        }
    };
    atBottom(20, 0.04);  // 0.8 s: not yet a second since the screen came
    EXPECT_EQ(pages().size(), 1u);
    // Brings the time to about 1.2 s, past the first second, so exactly one more page is asked
    // for.
    atBottom(10, 0.04);
    EXPECT_EQ(pages(), (std::vector<ordered_json>{1, 2}));
    EXPECT_EQ(screen->challengeHistory.size(), 40u);
    atBottom(10, 0.04);  // within a second of page 2
    EXPECT_EQ(pages().size(), 2u);
    // Another 1.2 s passes the second that began with page 2, and the short third page completes
    // the list.
    atBottom(30, 0.04);
    EXPECT_EQ(pages(), (std::vector<ordered_json>{1, 2, 3}));
    EXPECT_EQ(screen->challengeHistory.size(), 45u);
    EXPECT_EQ(Rows(screen).size(), 45u);
    EXPECT_FALSE(screen->canLoad);
    // These 60 frames make 2.4 s, long enough for two more loads if the total did not stop them.
    atBottom(60, 0.04);
    EXPECT_EQ(pages().size(), 3u) << "all 45 are in";

    // Refresh reloads page 1 and replaces the rows.
    screen->btnRefresh->onClick().Invoke();
    EXPECT_TRUE(testsupport::Settle());
    EXPECT_EQ(pages(), (std::vector<ordered_json>{1, 2, 3, 1}));
    EXPECT_EQ(Rows(screen).size(), 20u);
    EXPECT_EQ(screen->challengeHistory.size(), 20u);
}

TEST_F(UI_ArenaChallenge, DefenceHistoryAsksItsOwnPathAndItsLossOffersTheRevenge) {
    // The first row, h0, is a defence won at +3 and the second, h1, one lost at -2.
    Script("arena/battleHistory/defenseHistory", ordered_json::array({History(0, 2, 2, {3, -2})}));
    ::UI_ArenaChallenge* screen = Open(ChallengePage::DefensiveList, std::nullopt);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->tvTitle->text(), "防守记录");
    const std::vector<std::string> sent = testsupport::PostedBodies("arena/battleHistory/defenseHistory");
    // Compared as text, so the order of the keys counts as well as their values.
    EXPECT_EQ(sent, std::vector<std::string>{R"({"id":"me","arenaId":"x:s_1:y:1","size":20,"page":1})"});
    std::vector<ArenaRankItem*> rows = Rows(screen);
    ASSERT_EQ(rows.size(), 2u);
    // The defence path begins with the other history's path, so this also shows that the two are
    // told apart by the full path.
    EXPECT_TRUE(testsupport::PostedBodies("arena/battleHistory").empty());

    // The revenge on the lost defence: that enemy, the start counted, the screen gone.
    ASSERT_TRUE(rows[1]->btnBattle->gameObject()->activeSelf());
    rows[1]->btnBattle->onClick().Invoke();
    EXPECT_EQ(root->ArenaData->curEnemyId, "h1");
    EXPECT_EQ(root->ArenaData->gameCount, 1);
    Frames(1);
    EXPECT_EQ(UIMgr::Instance()->FindUI<::UI_ArenaChallenge>(), nullptr);
}

}  // namespace arenascreentest
