// The arena season reward table read from a workbook, a row without its type left out.
#include "social/ArenaRankConfig.h"

#include <gtest/gtest.h>

#include "data/ExcelUtils.h"
#include "data/utils/XlsxWriter.h"
#include "support/WorkbookFolder.h"

namespace arena_rank_config {

class ArenaRankConfig : public testsupport::WorkbookFolder {};

// Rows 1 and 2 are headings. Row 4 has a rank and a number but no type, so it leaves no gap in the
// result: rows[1] comes from sheet row 5, with rank 3.
TEST_F(ArenaRankConfig, RowsFromRowThreeSkippingThoseWithoutAType) {
    {
        // The block ends the writer's life before the workbook is read; Close() is what puts the
        // file on disk.
        XlsxWriter w(Doc("Arena"));
        w.Sheet("rank").Text(1, 1, "rank").Text(2, 1, "名次");
        w.Number(3, 1, 1).Text(3, 2, "gold").Number(3, 3, 500);
        w.Number(4, 1, 2).Number(4, 3, 300);  // no type: skipped
        w.Number(5, 1, 3).Text(5, 2, "gold").Number(5, 3, 200);
        ASSERT_TRUE(w.Close());
    }
    auto sheet = ::ExcelUtils::Instance()->LoadWorksheet("Arena", "rank");
    ASSERT_TRUE(sheet);
    std::vector<::ArenaRankConfig> rows = ::ArenaRankConfig::makeFromWorkSheet(*sheet);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].rank, 1);
    EXPECT_EQ(rows[0].rewardType, "gold");
    EXPECT_EQ(rows[0].rewardNumber, 500);
    EXPECT_EQ(rows[1].rank, 3);
    EXPECT_EQ(rows[1].rewardNumber, 200);
    // A null sheet gives an empty list.
    EXPECT_TRUE(::ArenaRankConfig::makeFromWorkSheet(nullptr).empty());
}

}  // namespace arena_rank_config
