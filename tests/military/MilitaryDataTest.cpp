// The military record: its six keys and their defaults, and a stored text read back whole.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "military/MilitaryData.h"

namespace military_data_test {

// Checks the military record in two steps: a default record must be empty, and a filled one must
// survive being written to JSON text and read into another object. The text is also parsed on its
// own, so that the stored key names are pinned and not just the agreement of writer and reader.
TEST(MilitaryData, TheDefaultIsEmptyAndTheSixKeysRoundTrip) {
    auto fresh = std::static_pointer_cast<MilitaryData>(MilitaryData().GetDefault());
    EXPECT_TRUE(fresh->preFormation1Config.empty());
    EXPECT_TRUE(fresh->soldierLevelDict.empty());
    EXPECT_TRUE(fresh->soldierTypeEpochDict.empty());
    EXPECT_TRUE(fresh->selectNavyStateMap.empty());
    EXPECT_EQ(fresh->GetFileName(), "MilitaryData.json");

    MilitaryData record;
    record.preFormation2Config = "group-2";
    record.soldierLevelDict = {{"A1", 12}, {"G51", 401}};
    record.soldierTypeEpochDict = {{"1", 1}, {"3", 2}};
    record.selectNavyStateMap = {{"2", true}};
    std::string text;
    ASSERT_TRUE(record.ToJsonText(text));
    const nlohmann::json stored = nlohmann::json::parse(text);
    // Formations 1 and 3 were left unset, yet their keys must still be written.
    for (const char* key : {"preFormation1Config", "preFormation2Config", "preFormation3Config",
                            "soldierLevelDict", "soldierTypeEpochDict", "selectNavyStateMap"})
        EXPECT_TRUE(stored.contains(key)) << key;
    EXPECT_EQ(stored["soldierLevelDict"]["G51"], 401);
    EXPECT_EQ(stored["selectNavyStateMap"]["2"], true);

    MilitaryData read;
    ASSERT_TRUE(read.FromJsonText(text));
    EXPECT_EQ(read.preFormation2Config, "group-2");
    EXPECT_EQ(read.soldierLevelDict, record.soldierLevelDict);
    // The number 3 is looked up under the text key "3", so the stored 2 wins over the fallback 9.
    EXPECT_EQ(read.SoldierTypeEpoch(3, 9), 2);
    EXPECT_EQ(read.SoldierTypeEpoch(4, 9), 9) << "no entry: the fallback";
    EXPECT_TRUE(read.SelectNavy(2));
    // Type 1 has no entry, which reads as no navy.
    EXPECT_FALSE(read.SelectNavy(1));
}

}  // namespace military_data_test
