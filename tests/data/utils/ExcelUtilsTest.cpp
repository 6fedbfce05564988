/*
 * Checks the workbook reader and the importers that turn its sheets into config records. Each test
 * writes a real workbook, closes it, loads a sheet by workbook and sheet name, and hands it to an
 * importer. The importers differ in where data starts, which rows they skip and what ends the
 * reading, and the sheets contain gaps to pin those differences down. Workbooks are cached by
 * name, and problems show up as null results or captured log messages.
 */
#include "data/ExcelUtils.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "data/ArenaStore.h"
#include "data/Config.h"
#include "data/ConfigManager.h"
#include "data/StageReward.h"
#include "data/WorldBossRankReward.h"
#include "data/WorldBossReward.h"
#include "data/utils/XlsxWriter.h"
#include "engine/base/Debug.h"
#include "support/EngineFixture.h"
#include "support/WorkbookFolder.h"

using engine::Debug;
using engine::LogType;

// Each suite is named after the class it tests.
namespace excel_utils {
// Inside this namespace the fixture hides the class it is named after, so the tests reach the real
// one with a leading ::.
class ExcelUtils : public testsupport::WorkbookFolder {};

// Runs the same cells through both ways a workbook can store text: in a shared table or inline in
// each cell. The reader must give equal results for both.
TEST_F(ExcelUtils, ReadsBackEveryCellKindAsWritten) {
    for (bool inlineStrings : {false, true}) {
        SCOPED_TRACE(inlineStrings ? "inline strings" : "shared strings");
        ::ExcelUtils::ResetForTests();
        // Each pass has its own workbook name, so the second cannot be answered from the first
        // one's cached package.
        std::string name = inlineStrings ? "Inline" : "Shared";
        {
            XlsxWriter w(Doc(name), inlineStrings);
            w.Sheet("First").Text(1, 1, "first");
            w.Sheet("数据")
                .Text(1, 1, "名字")
                .Text(1, 2, " spaced ")
                .Number(2, 1, 3)
                .Number(2, 2, 0.1)
                .Number(2, 3, -2.5e-7)
                .Number(2, 4, 123456789012)
                .Boolean(3, 1, true)
                .Boolean(3, 2, false)
                .Formula(3, 3, "=1+2", 3)
                .Text(28, 27, "far");
            // Inline strings use the writer's constant memory mode, which needs rows in ascending
            // order. Row 4 would come after row 28 here, so the rich text cell is left to the
            // shared pass.
            if (!inlineStrings) {
                w.RichText(4, 1, "plain ", "bold");
            }
            ASSERT_TRUE(w.Close());
        }
        auto sheet = ::ExcelUtils::Instance()->LoadWorksheet(name, "数据");
        ASSERT_TRUE(sheet);
        EXPECT_EQ(sheet->Cell(1, 1), "名字");
        EXPECT_EQ(sheet->Cell(1, 2), " spaced ");
        EXPECT_EQ(sheet->Cell(2, 1), "3");
        EXPECT_EQ(sheet->Cell(2, 2), "0.1");
        // Numbers come back as text in a fixed style: an upper-case E with a two-digit exponent
        // for tiny values, and plain digits for the twelve-digit integer below.
        EXPECT_EQ(sheet->Cell(2, 3), "-2.5E-07");
        EXPECT_EQ(sheet->Cell(2, 4), "123456789012");
        EXPECT_EQ(sheet->Cell(3, 1), "True");
        EXPECT_EQ(sheet->Cell(3, 2), "False");
        // A formula cell reads as its stored result, not as "=1+2".
        EXPECT_EQ(sheet->Cell(3, 3), "3");
        if (!inlineStrings) {
            EXPECT_EQ(sheet->Cell(4, 1), "plain bold");
        }
        EXPECT_EQ(sheet->Cell(28, 27), "far");
        // A cell that was never written reads as empty text, so HasValue is the direct way to ask
        // whether anything is there. The single cell at 28/27 sets the sheet's extent, however
        // sparse the rest is.
        EXPECT_EQ(sheet->Cell(5, 5), "");
        EXPECT_FALSE(sheet->HasValue(5, 5));
        EXPECT_EQ(sheet->LastRow(), 28);
        EXPECT_EQ(sheet->LastColumn(), 27);
        EXPECT_EQ(sheet->IntCell(2, 1), 3);
        // 0.1 is not cut down to 0: a cell that is not a whole number gives no integer, and
        // neither does text.
        EXPECT_EQ(sheet->IntCell(2, 2), std::nullopt);
        EXPECT_EQ(sheet->DoubleCell(2, 2), 0.1);
        EXPECT_EQ(sheet->IntCell(1, 1), std::nullopt);

        // The workbook is cached: the other sheet comes from the same package.
        auto package = ::ExcelUtils::Instance()->GetExcelPackage(name);
        ASSERT_TRUE(package);
        EXPECT_EQ(package->Worksheets().size(), 2u);
        EXPECT_EQ(::ExcelUtils::Instance()->LoadWorksheet(name, "First")->Cell(1, 1), "first");
        EXPECT_EQ(::ExcelUtils::Instance()->LoadWorksheet(name, "Missing"), nullptr);
        EXPECT_TRUE(Debug::CaptureContains("读取 " + name + "/数据", LogType::Log));
    }
}

// Both failures give null from either call, but they log differently: a missing file is a warning,
// an unreadable one an error that names the workbook and sheet.
TEST_F(ExcelUtils, MissingAndBrokenWorkbooks) {
    EXPECT_EQ(::ExcelUtils::Instance()->LoadWorksheet("Nothing", "Sheet1"), nullptr);
    EXPECT_TRUE(Debug::CaptureContains("找不到Excel 文件", LogType::Warning));
    EXPECT_EQ(::ExcelUtils::Instance()->GetExcelPackage("Nothing"), nullptr);

    // Zip archives start with the letters PK, so this file has the right opening and fails on what
    // follows.
    std::ofstream(Doc("Broken")) << "PK not really a zip";
    EXPECT_EQ(::ExcelUtils::Instance()->LoadWorksheet("Broken", "Sheet1"), nullptr);
    EXPECT_TRUE(Debug::CaptureContains("读取 Broken/Sheet1 失败", LogType::Error));
    EXPECT_EQ(::ExcelUtils::Instance()->GetExcelPackage("Broken"), nullptr);
}

}  // namespace excel_utils

namespace arena_store {
class ArenaStore : public testsupport::WorkbookFolder {};

// Four data rows give two records. Row 4 is left out for its empty type, and row 5 for a type that
// matches no reward, which is logged with its row number. The survivors close up, so rows[1] comes
// from sheet row 6.
TEST_F(ArenaStore, RowsFromRowThreeSkippingEmptyTypes) {
    {
        XlsxWriter w(Doc("Arena"));
        w.Sheet("store").Text(1, 1, "id").Text(2, 1, "编号");
        w.Number(3, 1, 1)
            .Text(3, 2, "Diamond")
            .Text(3, 3, "1.5")
            .Number(3, 4, 10)
            .Number(3, 5, 200)
            .Number(3, 6, 2);
        w.Number(4, 1, 2);  // empty type: skipped
        w.Number(5, 1, 3).Text(5, 2, "NoSuchReward").Number(5, 4, 1).Number(5, 5, 1).Number(5, 6, 1);
        // Column 3 is left empty here and the row is still accepted, so the coefficient is
        // optional.
        w.Number(6, 1, 4).Text(6, 2, "Iron").Number(6, 4, 5).Number(6, 5, 50).Number(6, 6, 1);
        ASSERT_TRUE(w.Close());
    }
    auto sheet = ::ExcelUtils::Instance()->LoadWorksheet("Arena", "store");
    ASSERT_TRUE(sheet);
    std::vector<::ArenaStore> rows = ::ArenaStore::makeFromWorkSheet(*sheet);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].id, 1);
    EXPECT_EQ(rows[0].rewardType, GameRewardType::Diamond);
    EXPECT_EQ(rows[0].rewardCoe, "1.5");
    EXPECT_EQ(rows[0].rewardNumber, 10);
    EXPECT_EQ(rows[0].cost, 200);
    EXPECT_EQ(rows[0].requireEpoch, 2);
    EXPECT_EQ(rows[1].rewardType, GameRewardType::Iron);
    EXPECT_TRUE(Debug::CaptureContains("store: row 5", LogType::Error));
}

}  // namespace arena_store

namespace stage_reward {
class StageReward : public testsupport::WorkbookFolder {};

// Both tables start at row 3 and are keyed by their first column. In the rank sheet row 5 is
// empty, which ends the reading, so the filled row 6 is never reached.
TEST_F(StageReward, StageAndRankRewardRows) {
    {
        XlsxWriter w(Doc("Rewards"));
        w.Sheet("stage").Text(1, 1, "h").Text(3, 1, "1").Text(3, 2, "Coin").Text(3, 3, "5").Text(4, 1, "2");
        w.Sheet("rank").Text(1, 1, "h").Number(3, 1, 1).Number(3, 2, 1e6).Number(3, 3, 30);
        w.Number(4, 1, 2).Number(4, 2, 5e5).Number(4, 3, 20);
        w.Number(6, 1, 9).Number(6, 2, 1).Number(6, 3, 1);  // after the first empty id: not read
        ASSERT_TRUE(w.Close());
    }
    auto stage =
        ::StageReward::makeFromWorkSheet(*::ExcelUtils::Instance()->LoadWorksheet("Rewards", "stage"));
    ASSERT_EQ(stage.size(), 2u);
    EXPECT_EQ(stage[0].RewardType, "Coin");
    EXPECT_EQ(stage[1].stageLevel, "2");
    // A stage row without a type is kept with empty text, unlike in the arena store, where it is
    // dropped.
    EXPECT_EQ(stage[1].RewardType, "");

    auto rank =
        WorldBossRankReward::makeFromWorkSheet(*::ExcelUtils::Instance()->LoadWorksheet("Rewards", "rank"));
    ASSERT_EQ(rank.size(), 2u);
    EXPECT_EQ(rank[0].score, 1e6);
    EXPECT_EQ(rank[1].reward, 20);
}

}  // namespace stage_reward

namespace boss_reward {
class WorldBossReward : public testsupport::WorkbookFolder {};

// Row 1 holds the fifteen reward texts in columns 3 to 17, and each later row holds one health
// stage with its weights in the same columns. Rows with the same boss number are gathered under
// one boss stage, so three accepted rows make two stages.
TEST_F(WorldBossReward, StagesGroupHealthStages) {
    {
        XlsxWriter w(Doc("Boss"));
        w.Sheet("reward");
        for (int c = 3; c <= 17; ++c) w.Text(1, c, "coins_" + std::to_string(c));
        // Puts the given weight in column 3 and zeros in the other fourteen, so stage[0] tells
        // which row a health stage came from.
        auto row = [&](int r, int boss, int hp, int weight) {
            w.Text(r, 1, "bossStage" + std::to_string(boss)).Text(r, 2, "hpStage" + std::to_string(hp));
            for (int c = 3; c <= 17; ++c) w.Number(r, c, c == 3 ? weight : 0);
        };
        row(2, 1, 1, 5);
        row(3, 1, 2, 6);
        row(4, 2, 1, 7);
        row(5, 4, 1, 8);  // skips stage 3: refused
        ASSERT_TRUE(w.Close());
    }
    ::WorldBossReward reward =
        ::WorldBossReward::makeFromWorkSheet(*::ExcelUtils::Instance()->LoadWorksheet("Boss", "reward"));
    ASSERT_EQ(reward.stageReward.size(), 15u);
    // Sheet column 3 becomes index 0, for the texts and the weights alike.
    EXPECT_EQ(reward.stageReward[0], "coins_3");
    ASSERT_EQ(reward.BossStages.size(), 2u);
    EXPECT_EQ(reward.BossStages[0].index, 1);
    ASSERT_EQ(reward.BossStages[0].HpStages.size(), 2u);
    EXPECT_EQ(reward.BossStages[0].HpStages[1].index, 2);
    EXPECT_EQ(reward.BossStages[0].HpStages[1].stage[0], 6);
    EXPECT_EQ(reward.BossStages[0].HpStages[1].stage.size(), 15u);
    EXPECT_EQ(reward.BossStages[1].HpStages[0].stage[0], 7);
    EXPECT_TRUE(Debug::CaptureContains("reward: row 5", LogType::Error));
}

}  // namespace boss_reward

namespace make_unit {
class ConfigManager : public testsupport::WorkbookFolder {};

// The old list is replaced, not extended. Row 4 has no unit and is passed over without ending the
// reading, so B from row 5 still follows M; the x in column 1 is ignored.
TEST_F(ConfigManager, MakeUnitTakesColumnTwoFromRowTwo) {
    {
        XlsxWriter w(Doc("Units"));
        w.Sheet("unit").Text(1, 2, "header").Text(2, 2, "K").Text(3, 2, "M").Text(5, 2, "B").Text(5, 1, "x");
        ASSERT_TRUE(w.Close());
    }
    Config config;
    config.moneyUnit = {"old"};
    ::ConfigManager::makeUnit("Units", config);
    EXPECT_EQ(config.moneyUnit, (std::vector<std::string>{"K", "M", "B"}));

    {
        // This workbook has no "unit" sheet, and the list loaded before must stay as it was.
        XlsxWriter w(Doc("NoUnits"));
        w.Sheet("other").Text(2, 2, "K");
        ASSERT_TRUE(w.Close());
    }
    ::ConfigManager::makeUnit("NoUnits", config);
    EXPECT_EQ(config.moneyUnit, (std::vector<std::string>{"K", "M", "B"}));
}

}  // namespace make_unit
