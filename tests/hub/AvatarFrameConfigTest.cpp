// The avatar-frame table: its lookups, the shipped groups and the workbook importer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/ExcelUtils.h"
#include "data/utils/XlsxWriter.h"
#include "engine/core/Resources.h"
#include "hub/AvatarFrameConfig.h"
#include "support/EngineFixture.h"
#include "support/WorkbookFolder.h"

namespace avatar_frame_config_test {

// Checks the avatar-frame table from three sides: lookups on a table built by hand, the asset that
// ships, and the import from a workbook written by the test. Ids reduces a list of frames to its
// ids in their given order, so one comparison covers both content and order.
std::vector<int> Ids(const std::vector<AvatarFrame>& frames) {
    std::vector<int> ids;
    for (const AvatarFrame& f : frames) ids.push_back(f.id);
    return ids;
}

// gainWay and condition are not set here and keep the defaults of AvatarFrame.
AvatarFrame Frame(int id, const std::string& name, const std::string& path, const std::string& group) {
    AvatarFrame f;
    f.id = id;
    f.name = name;
    f.path = path;
    f.group = group;
    return f;
}

TEST(AvatarFrameConfig, LookupsAnswerTheFirstExactMatchOrNone) {
    ::AvatarFrameConfig table;
    // The rows are out of id order, two share the name a7, and the last group differs from Arena
    // only in case, so each lookup rule has a row that would expose a breach.
    table.AvatarFrames = {Frame(7, "a7", "Arena/f7", "Arena"), Frame(2, "b2", "Battle/f2", "Battle"),
                          Frame(3, "a3", "Arena/f3", "Arena"), Frame(5, "a5", "Arena/f5", "Arena"),
                          Frame(9, "a7", "Arena/f9", "arena")};
    // Table order is 7, 3, 5; the answer is sorted to 3, 5, 7.
    EXPECT_EQ(Ids(table.GetAllAFByGroup("Arena")), (std::vector<int>{3, 5, 7})) << "ascending ids";
    EXPECT_TRUE(table.GetAllAFByGroup("Goblins").empty());
    EXPECT_EQ(Ids(table.GetAllAFByGroup("arena")), (std::vector<int>{9})) << "case-sensitive";
    EXPECT_EQ(table.GetAvatarFrameById(0), nullptr);
    ASSERT_NE(table.GetAvatarFrameById(3), nullptr);
    EXPECT_EQ(table.GetAvatarFrameById(3)->name, "a3");
    ASSERT_NE(table.GetAvatarFrameByName("a7"), nullptr);
    EXPECT_EQ(table.GetAvatarFrameByName("a7")->id, 7) << "the first in table order";
    EXPECT_EQ(table.GetAvatarFrameByName("A7"), nullptr);
    ASSERT_NE(table.GetAvatarFrameByPath("Battle/f2"), nullptr);
    EXPECT_EQ(table.GetAvatarFrameByPath("Battle/f2")->FullPath(), "Sprites/AvatarFrame/Battle/f2");
}

// The asset comes through the engine's resources, so this suite uses the engine fixture; the
// lookups above need none.
class AvatarFrameConfigAsset : public testsupport::EngineTest {};

TEST_F(AvatarFrameConfigAsset, EveryShippedGroupHoldsThreeFrames) {
    auto table = engine::Resources::Load<::AvatarFrameConfig>(::AvatarFrameConfig::AssetPath);
    ASSERT_NE(table, nullptr);
    for (const char* group : {"Arena", "Battle", "Tindel", "Goblins", "IMactivity"}) {
        std::vector<AvatarFrame> frames = table->GetAllAFByGroup(group);
        EXPECT_EQ(frames.size(), 3u) << group;
        for (const AvatarFrame& f : frames) EXPECT_FALSE(f.gainWay.empty()) << group << " " << f.id;
    }
}

class AvatarFrameConfigImport : public testsupport::WorkbookFolder {};

TEST_F(AvatarFrameConfigImport, TheImporterReadsSixColumnsFromRowThreeUntilAZeroId) {
    {
        XlsxWriter w(Doc("AvatarFrame"));
        // Rows 1 and 2 are headings, so data starts at row 3.
        w.Sheet("AvatarFrame").Text(1, 1, "id").Text(2, 1, "int");
        w.Number(3, 1, 4)
            .Text(3, 2, "头像框4")
            .Text(3, 3, "Arena/f4")
            .Text(3, 4, "竞技场")
            .Text(3, 5, "Arena");
        w.Number(3, 6, 2);
        // Columns 4 and 6 stay empty; the missing condition must read as 0.
        w.Number(4, 1, 1).Text(4, 2, "头像框1").Text(4, 3, "Battle/f1").Text(4, 5, "Battle");
        // The zero id ends the reading, so id 8 in the next row must not appear.
        w.Number(5, 1, 0).Text(5, 2, "ends here");
        w.Number(6, 1, 8).Text(6, 2, "after the end");
        ASSERT_TRUE(w.Close());
    }
    ::AvatarFrameConfig table;
    // An old row shows that the import replaces the table instead of adding to it.
    table.AvatarFrames = {Frame(99, "old", "old", "old")};
    ASSERT_TRUE(ExcelUtils::Instance()->LoadAvatarFrame(table));
    // Sheet order is kept, 4 before 1, with no sorting by id.
    ASSERT_EQ(Ids(table.AvatarFrames), (std::vector<int>{4, 1}));
    const AvatarFrame& first = table.AvatarFrames[0];
    EXPECT_EQ(first.name, "头像框4");
    EXPECT_EQ(first.path, "Arena/f4");
    EXPECT_EQ(first.gainWay, "竞技场");
    EXPECT_EQ(first.group, "Arena");
    EXPECT_EQ(first.condition, 2);
    EXPECT_EQ(table.AvatarFrames[1].condition, 0);
}

TEST_F(AvatarFrameConfigImport, AMissingWorkbookLeavesTheTable) {
    ::AvatarFrameConfig table;
    // No workbook is written here, so loading returns false and row 99 must survive.
    table.AvatarFrames = {Frame(99, "old", "old", "old")};
    EXPECT_FALSE(ExcelUtils::Instance()->LoadAvatarFrame(table));
    EXPECT_EQ(Ids(table.AvatarFrames), (std::vector<int>{99}));
}

}  // namespace avatar_frame_config_test
