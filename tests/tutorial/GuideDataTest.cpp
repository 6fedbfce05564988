// The guide record's stored form: its fields in order, a record an earlier build wrote with fewer
// fields, and members it does not know kept through a round trip.
#include "tutorial/GuideData.h"

#include <gtest/gtest.h>

#include <string>

namespace guide_data_test {

// The text is compared whole, so a renamed, moved or added field fails here, and so does a changed
// default such as unlockCount 1 or the "None" that starts the condition list.
TEST(GuideData, TheDefaultRecordWritesItsFieldsInOrder) {
    std::string text;
    ASSERT_TRUE(GuideData().ToJsonText(text));
    EXPECT_EQ(
        text,
        R"({"GetFileName":"GuideData.json","isFirstLoad":false,"guideIndex":0,"conditionList":["None"],)"
        R"("unlockCount":1,"skipIMGuide":false,"isGiantGuideShown":false,"isArenaGuideShown":false,)"
        R"("softGuideStateDict":{}})");
}

// Here isArenaGuideShown comes before the list and guideIndex comes last, unlike the written
// order, so the reader has to find fields by name.
TEST(GuideData, ARecordOfTheEarlierFieldOrderReadsWhole) {
    GuideData record;
    ASSERT_TRUE(record.FromJsonText(
        R"({"GetFileName":"GuideData.json","isFirstLoad":false,"isArenaGuideShown":true,)"
        R"("conditionList":["None","UnlcokThree","UnlcokFour"],"unlockCount":4,"guideIndex":2})"));
    EXPECT_EQ(record.guideIndex, 2);
    EXPECT_EQ(record.conditionList, (std::vector<std::string>{"None", "UnlcokThree", "UnlcokFour"}));
    EXPECT_EQ(record.unlockCount, 4);
    EXPECT_TRUE(record.isArenaGuideShown);
    // The input has neither of these two flags nor the dictionary, so they must keep their
    // defaults.
    EXPECT_FALSE(record.isGiantGuideShown);
    EXPECT_FALSE(record.skipIMGuide);
    EXPECT_TRUE(record.softGuideStateDict.empty());
}

// The unknown member comes back after the known fields, and fields the input left out are written
// with their defaults.
TEST(GuideData, AMemberItDoesNotKnowSurvivesARoundTrip) {
    GuideData record;
    ASSERT_TRUE(record.FromJsonText(
        R"({"guideIndex":7,"softGuideStateDict":{"SoftGuide_Research":true},"laterField":[1,2]})"));
    std::string text;
    ASSERT_TRUE(record.ToJsonText(text));
    EXPECT_EQ(
        text,
        R"({"GetFileName":"GuideData.json","isFirstLoad":false,"guideIndex":7,"conditionList":["None"],)"
        R"("unlockCount":1,"skipIMGuide":false,"isGiantGuideShown":false,"isArenaGuideShown":false,)"
        R"("softGuideStateDict":{"SoftGuide_Research":true},"laterField":[1,2]})");
    // A second read shows that the carried member does not hinder the next load.
    GuideData again;
    ASSERT_TRUE(again.FromJsonText(text));
    EXPECT_EQ(again.guideIndex, 7);
    EXPECT_TRUE(again.softGuideStateDict.at("SoftGuide_Research"));
}

}  // namespace guide_data_test
