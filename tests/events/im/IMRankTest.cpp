// The event rank row in its IM, Goblins and other forms, and the IM rank screen: names, scores,
// reward cells by rank, confined avatars, and the rows reused and hidden across loads. Pictures
// of the screen when SCREENSHOT_DIR is set.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "IMServerFixture.h"
#include "core/Utils.h"
#include "data/LocalizationHelper.h"
#include "engine/base/Debug.h"
#include "engine/ui/PrefabLoader.h"
#include "engine/ui/Sprite.h"
#include "events/im/IMItem_ActivityRank.h"
#include "events/im/UI_IMMainPanel.h"
#include "events/im/UI_IMRankPanel.h"
#include "ui/UIMgr.h"

namespace im_rank_test {

using nlohmann::ordered_json;

// Common ground of the row and the screen tests: it makes rows and rank entries, sets the reward
// bands, and counts what is really visible.
class RankFixture : public imtest::IMServerFixture {
protected:
    void SetUp() override {
        IMServerFixture::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be checked here before going on.
        if (IsSkipped() || HasFatalFailure()) return;
        UIMgr::Instance();  // its creation registers the screen components
    }
    ::IMItem_ActivityRank* NewRow() {
        engine::GameObject* go = engine::PrefabLoader::Instantiate("Prefabs/IMItem/IMItem_ActivityRank");
        // An ASSERT can't be used in a function that returns a value, so this one reports the
        // failure and returns null. Every caller asserts on the pointer before using it.
        EXPECT_NE(go, nullptr);
        return go ? go->GetComponent<::IMItem_ActivityRank>() : nullptr;
    }
    static IMRankInfo Info(const std::string& id, const std::string& name, int rank,
                           const std::string& detail) {
        IMRankInfo info;
        info.id = id;
        info.name = name;
        info.rank = rank;
        info.detail = detail;
        return info;
    }
    // Bands at the given bounds, one diamond reward each.
    void Bands(const std::vector<int>& bounds) {
        // Starts a new, empty band list, replacing any earlier one. Until this has run the
        // optional holds no table, which is the case the first reward check needs.
        im->_rankConfigs.emplace();
        // Each bound is the last rank of its band. With 1, 2, 3, 10, 100, rank 4 belongs to the
        // band ending at 10, and rank 150 lies past them all.
        for (int b : bounds)
            im->_rankConfigs->emplace_back(b, std::vector<RewardConfig>{{GameRewardType::Diamond, b}});
    }
    static int ShownCells(const ::IMItem_ActivityRank& row) {
        // A cell may be active itself while its group is hidden, and then the player sees nothing,
        // so the group is checked first.
        if (!row.RewardGroup || !row.RewardGroup->activeSelf()) return 0;
        int n = 0;
        for (const auto& cell : row.ItemRewards)
            if (cell && cell->gameObject()->activeSelf()) ++n;
        return n;
    }
    // Pass style shows the reward on its pass frame, without the common icon.
    static bool PassStyle(const ::IMItem_ActivityRank& row) {
        // Reads the first cell only, so the answer means something only while that cell is shown.
        // The reward test asks for it just in the cases that expect cells.
        const Item_Reward& cell = *row.ItemRewards.at(0);
        return cell.icon_img && !cell.icon_img->gameObject()->activeSelf();
    }
};

// An empty fixture that only names the suite. Inside this namespace it hides the widget class of
// the same name, which is why the tests write the widget with a leading "::".
class IMItem_ActivityRank : public RankFixture {};

// An entry without a name is shown as "Player" and the first four characters of its id: "a1b2c3d4"
// gives "Playera1b2", and the short "ab" is used whole. A null shownScore means that the score is
// checked further down or not at all.
TEST_F(IMItem_ActivityRank, NamesAndScoresByActivity) {
    ::IMItem_ActivityRank* row = NewRow();
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->ItemRewards.size(), 4u);
    const std::string perSecond = "/" + LocalizationHelper::GetWord("秒");
    struct Case {
        const char *id, *name, *activity, *detail, *shownName, *shownScore;
    } cases[] = {
        {"a1b2c3d4", "", "3", "2.5e6", "Playera1b2", nullptr},
        {"ab", "", "4", "", "Playerab", "0"},
        {"x", "<color=red>boss</color>", "4", "1500", "<color=red>boss</color>", nullptr},
        {"y", "名字", "3", "", "名字", nullptr},
        {"z", "z", "9", "12", "z", ""},
    };
    for (const Case& c : cases) {
        // SetUp takes the entry by reference and writes the shown name back into it, so each case
        // needs a named variable that can be read afterwards.
        IMRankInfo info = Info(c.id, c.name, 7, c.detail);
        row->SetUp(info, c.activity, false);
        EXPECT_EQ(row->Name->text(), c.shownName) << c.id;
        EXPECT_EQ(info.name, c.shownName) << "written back";
        // Without rich text the colour tags in the third case appear as typed and can't change how
        // the row looks.
        EXPECT_FALSE(row->Name->supportRichText()) << "names are plain text";
        if (c.shownScore) {
            EXPECT_EQ(row->txtScore->text(), c.shownScore) << c.id;
        }
    }
    IMRankInfo big = Info("a", "a", 1, "2.5e6");
    row->SetUp(big, "3", false);
    EXPECT_EQ(row->txtScore->text(), Utils::GetNumberString(BigNumber::Parse("2.5e6"), 1) + perSecond);
    // A search from the end that is limited to position 0 is a test of the beginning: the text
    // must start with "2.5". The next check makes sure that something follows the digits, so 2.5e6
    // can't appear as a bare 2.5.
    EXPECT_EQ(row->txtScore->text().rfind("2.5", 0), 0u) << row->txtScore->text();
    EXPECT_NE(row->txtScore->text(), "2.5" + perSecond) << "the 10^6 suffix";
    IMRankInfo empty = Info("a", "a", 1, "");
    row->SetUp(empty, "3", false);
    // An empty detail counts as 1 a second for activity 3, while the case list above expects plain
    // 0 for activity 4.
    EXPECT_EQ(row->txtScore->text(), Utils::GetNumberString(BigNumber(1), 1) + perSecond);
    IMRankInfo goblins = Info("g", "g", 1, "1500");
    row->SetUp(goblins, "4", false);
    EXPECT_EQ(row->txtScore->text(), Utils::GetNumberString(BigNumber(1500.0), 1));
    auto* label = row->RankIcon->GetComponentInChildren<engine::Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "1");
}

// The same row is set up again and again, so cells shown by one case must be hidden by the next
// when its rank earns fewer.
TEST_F(IMItem_ActivityRank, RewardCellsByRankAndStyle) {
    ::IMItem_ActivityRank* row = NewRow();
    ASSERT_NE(row, nullptr);
    IMRankInfo info = Info("a", "a", 3, "1");
    row->SetUp(info, "3", false);
    EXPECT_EQ(ShownCells(*row), 0) << "no table loaded";

    Bands({1, 2, 3, 10, 100});
    // Rank 3 gets the pass look and rank 4 the common one. Rank 57 gets the pass look only because
    // forceTop is set, yet its reward still comes from the band up to 100. Rank 150 is past the
    // last band and gets nothing.
    struct Case {
        int rank;
        bool forceTop;
        int cells;
        bool pass;
    } cases[] = {{3, false, 1, true}, {4, false, 1, false}, {57, true, 1, true}, {150, false, 0, false}};
    for (const Case& c : cases) {
        IMRankInfo rowInfo = Info("a", "a", c.rank, "1");
        row->SetUp(rowInfo, "3", c.forceTop);
        EXPECT_EQ(ShownCells(*row), c.cells) << c.rank;
        if (c.cells) {
            EXPECT_EQ(PassStyle(*row), c.pass) << c.rank;
        }
    }

    // A band longer than the cells shows as many as there are.
    im->_rankConfigs->front().second.assign(6, RewardConfig{GameRewardType::Diamond, 1});
    IMRankInfo top = Info("a", "a", 1, "1");
    root->PlayerData->UnLockedAvatarFrame.clear();
    row->SetUp(top, "3", false);
    EXPECT_EQ(ShownCells(*row), 4);
    IMRankInfo other = Info("a", "a", 1, "1");
    row->SetUp(other, "7", false);
    EXPECT_EQ(ShownCells(*row), 0) << "another activity has no rewards";
}

TEST_F(IMItem_ActivityRank, AnAvatarPathOutsideTheAssetsFallsBack) {
    ::IMItem_ActivityRank* row = NewRow();
    ASSERT_NE(row, nullptr);
    // Sets up an entry without any avatar path and notes the picture it gets. That sprite is what
    // the second entry must end up with.
    IMRankInfo plain = Info("a", "a", 5, "1");
    row->SetUp(plain, "3", false);
    const std::shared_ptr<engine::Sprite> fallback = row->Avatar->sprite();
    IMRankInfo escaping = Info("b", "b", 5, "1");
    escaping.avatar = "../x";
    escaping.avatarFrame = "../../etc/passwd";
    // Clears the captured messages so that the refusal found below must come from the entry with
    // the paths leading out of the assets.
    engine::Debug::ClearCapture();
    row->SetUp(escaping, "3", false);
    EXPECT_TRUE(engine::Debug::CaptureContains("refused")) << "the asset root refuses the path";
    EXPECT_EQ(row->Avatar->sprite(), fallback) << "the empty path's fallback";
    EXPECT_FALSE(row->AvatarFrame->gameObject()->activeSelf()) << "no frame from outside the assets";
}

class UI_IMRankPanel : public RankFixture {
protected:
    ::UI_IMRankPanel* Show() {
        ::UI_IMRankPanel* panel = UIMgr::Instance()->OpenUI<::UI_IMRankPanel>();
        EXPECT_NE(panel, nullptr);
        // ASSERT needs a void function, so the wait for pending work is wrapped in a lambda. A
        // fatal failure leaves only the lambda, and Show still returns the panel.
        [this] { ASSERT_NO_FATAL_FAILURE(Settled()); }();
        return panel;
    }
    // Builds a server reply with ranks counted from 1 and details such as "4e3" for rank 4. The
    // player's own entry is a copy of the row at playerRank, so that rank must not exceed the
    // number of rows. With 0 the reply has no player entry.
    static ordered_json Ranking(int rows, int playerRank) {
        ordered_json list = ordered_json::array();
        for (int i = 1; i <= rows; ++i)
            list.push_back({{"id", "p" + std::to_string(i)},
                            {"name", "n" + std::to_string(i)},
                            {"avatar", ""},
                            {"avatarFrame", ""},
                            {"rank", i},
                            {"detail", std::to_string(i) + "e3"},
                            {"groupId", "g"}});
        ordered_json data = {{"rankList", list}};
        if (playerRank > 0) data["player"] = list.at(playerRank - 1);
        return {{"code", 1}, {"data", data}};
    }
    // Rows that are no longer needed stay in the list and are only hidden, so the list's size says
    // nothing about how many are visible.
    static int ShownRows(const ::UI_IMRankPanel& panel) {
        int n = 0;
        for (const auto& row : panel.ItemActivityRank)
            if (row && row->gameObject()->activeSelf()) ++n;
        return n;
    }
};

TEST_F(UI_IMRankPanel, EachShowingSubmitsLoadsAndHidesRowsPastTheList) {
    // The event period and the login come before the first showing, because the screen submits and
    // loads on its own as soon as it opens.
    Period(3600);
    ASSERT_TRUE(LogIn());
    // The three replies are used up in order, one for each showing: 12 rows with the player
    // fourth, 5 rows with the player second, then an error.
    Script("gameActivity/loadRank",
           ordered_json::array({Ranking(12, 4), Ranking(5, 2), {{"code", 500}, {"message", "down"}}}));
    ::UI_IMRankPanel* panel = Show();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Hits("gameActivity/submitActivity_v2"), 1) << "the score goes first";
    ASSERT_EQ(panel->ItemActivityRank.size(), 12u);
    EXPECT_EQ(ShownRows(*panel), 12);
    EXPECT_EQ(panel->playerRank->Name->text(), "n4");
    Shot("im_rank_panel");

    // Each new showing follows a close, so the panel goes through its opening steps again. The
    // submit count rising to 2 proves that it did.
    panel->Close(false);
    Show();
    EXPECT_EQ(Hits("gameActivity/submitActivity_v2"), 2);
    // The 12 rows made the first time stay in the list. The shorter reply fills 5 of them and the
    // other 7 are hidden.
    EXPECT_EQ(panel->ItemActivityRank.size(), 12u) << "rows are reused";
    EXPECT_EQ(ShownRows(*panel), 5) << "7 rows hidden";
    EXPECT_EQ(panel->playerRank->Name->text(), "n2");

    panel->Close(false);
    Show();
    // The error reply must change nothing: both the rows and the player's own entry still show the
    // second reply.
    EXPECT_EQ(ShownRows(*panel), 5) << "a failed load keeps the rows";
    EXPECT_EQ(panel->ItemActivityRank[0]->Name->text(), "n1");
    EXPECT_EQ(panel->playerRank->Name->text(), "n2");
}

}  // namespace im_rank_test
