// The IM event pass table: the workbook importer and the level lookup, and the authored asset.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/ExcelPackage.h"
#include "data/utils/XlsxWriter.h"
#include "engine/base/Debug.h"
#include "engine/core/Resources.h"
#include "events/im/IMBattlePassConfig.h"
#include "events/im/IMTestSupport.h"
#include "support/WorkbookFolder.h"

namespace im_pass_test {

class IMBattlePassConfig : public testsupport::WorkbookFolder {};

TEST_F(IMBattlePassConfig, ReadExcelReadsFromRowThreeToTheFirstEmptyLevelAndSkipsUnreadableRewards) {
    {
        XlsxWriter w(Doc("IMBattlePass"));
        w.Sheet("IMBattlePass").Text(1, 1, "level").Text(2, 1, "int");
        // Column 1 holds the level, 2 to 4 the free reward, 5 to 7 the gold reward and 8 the task.
        // An empty parameter leaves its cell unwritten, so the importer meets a missing cell
        // rather than an empty text.
        auto row = [&](int r, double level, const char* freeType, double freeCount, const char* freeParam,
                       const char* goldType, double goldCount, const char* goldParam, double task) {
            w.Number(r, 1, level).Text(r, 2, freeType).Number(r, 3, freeCount).Number(r, 6, goldCount);
            w.Text(r, 5, goldType).Number(r, 8, task);
            if (*freeParam) w.Text(r, 4, freeParam);
            if (*goldParam) w.Text(r, 7, goldParam);
        };
        row(3, 1, "Diamond", 50, "", "Diamond", 150, "", 2);
        row(4, 2, "Diamond", 80, "", "Giant", 1, "3", 3);
        row(5, 3, "Nothing", 1, "", "Diamond", 1, "", 3);  // no such reward kind
        row(6, 4, "Diamond", 120, "", "GodChoice", 1, "", 4);
        row(8, 9, "Diamond", 1, "", "Diamond", 1, "", 9);  // below the empty row 7
        // The workbook has to be finished before ExcelPackage opens it, so the writer is closed,
        // and then destroyed with this block, ahead of the reading.
        ASSERT_TRUE(w.Close());
    }
    std::string error;
    auto book = ExcelPackage::Open(Doc("IMBattlePass"), error);
    ASSERT_TRUE(book) << error;
    ::IMBattlePassConfig table;
    table.ReadExcel(*book->Worksheet("IMBattlePass"), "IMBattlePass");

    // Rows 3, 4 and 6 give levels 1, 2 and 4. Row 5 is reported and skipped without ending the
    // import, while the empty row 7 ends it, so level 9 is not read. maxLevel is therefore the
    // highest level read, 4, and not the number of rows, 3.
    ASSERT_EQ(table.BattlePassMissions.size(), 3u);
    EXPECT_EQ(table.maxLevel, 4);
    EXPECT_TRUE(engine::Debug::CaptureContains("IMBattlePass row 5", engine::LogType::Error));
    const IMBattlePassMission* two = table.GetBattlePassMission(2);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->UpgradeTask, 3);
    EXPECT_EQ(two->reward_free, RewardConfig(GameRewardType::Diamond, 80));
    EXPECT_EQ(two->reward_gold, RewardConfig(GameRewardType::Giant, 1, "3"));
    EXPECT_EQ(table.GetBattlePassMission(4)->reward_gold, RewardConfig(GameRewardType::GodChoice, 1));
    EXPECT_EQ(table.GetBattlePassMission(3), nullptr);
    EXPECT_EQ(table.GetBattlePassMission(9), nullptr);
}

TEST_F(IMBattlePassConfig, ARepeatedLevelIsReportedAndTheFirstRowAnswers) {
    ::IMBattlePassConfig table;
    // The rows are set without the importer, so the repeat is found by the lookup itself.
    // Reporting it must not change the answer: the first row's task 2 counts, not the later 5.
    table.BattlePassMissions = {{1, 2, {}, {}}, {1, 5, {}, {}}};
    ASSERT_NE(table.GetBattlePassMission(1), nullptr);
    EXPECT_EQ(table.GetBattlePassMission(1)->UpgradeTask, 2);
    EXPECT_TRUE(engine::Debug::CaptureContains("level 1 repeats", engine::LogType::Error));
}

// A separate fixture, because the authored asset is loaded through the IM test set-up and needs no
// workbook folder.
class IMBattlePassAsset : public imtest::IMTest {};

TEST_F(IMBattlePassAsset, TheAuthoredPassHasFiveLevelsWithRisingTasks) {
    auto table = engine::Resources::Load<::IMBattlePassConfig>(::IMBattlePassConfig::AssetPath);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->maxLevel, 5);
    std::vector<int> tasks;
    for (int level = 1; level <= 5; ++level) {
        const IMBattlePassMission* row = table->GetBattlePassMission(level);
        ASSERT_NE(row, nullptr) << level;
        tasks.push_back(row->UpgradeTask);
    }
    // The tasks add up to 17, the number of finished missions with which the pass test reaches
    // level 5. A change to the asset has to be followed there too.
    EXPECT_EQ(tasks, (std::vector<int>{2, 3, 3, 4, 5}));
}

}  // namespace im_pass_test
