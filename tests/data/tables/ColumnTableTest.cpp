// The generated column tables: lookups by key, the first of two equal keys, empty answers,
// getters by name.
#include <gtest/gtest.h>

#include "data/AlogyConfig.h"
#include "data/AlogyMissionConfig.h"
#include "data/DecorateConfig.h"
#include "data/GoblinsCard.h"
#include "data/MiracleSkillConfig.h"
#include "engine/base/JsonReflect.h"

namespace column_table_test {

namespace {

// Folds two kinds of absence into one: no getter of that name, and no value for that key. Tests
// that must tell them apart use CallGetter directly. A getter of another column type makes
// std::get throw.
std::optional<std::string> TextByName(AlogyMissionConfig& t, const std::string& name, int key) {
    auto value = t.CallGetter(name, key);
    if (!value) return std::nullopt;
    return std::get<std::optional<std::string>>(*value);
}

}  // namespace

TEST(AlogyMissionConfig, LooksUpByKeyAndTheFirstOfTwoEqualKeysWins) {
    AlogyMissionConfig t;
    // Key 7 stands in rows 0 and 2, and row 0 must win in every column: "m7" rather than "late",
    // 600 rather than 1.
    ASSERT_TRUE(engine::FromJson(R"({"id":[7,8,7],"miracle_id":["m7","m8","late"],"miracle_lv":[1,2,3],
        "exp":[0.5,1.5,9],"difficulty":[1,2,3],"weight":[10,20,30],"fin_time":[600,60,1],"fixed_rd":[1,2,3],
        "flex_rd_id":["a","b","c"],"flex_rd_count":[1,2,3],"cond_member":[1,2,3],"cond_1":["c1","","x"],
        "cond_2":["c2","",""],"cond_3":["","",""],"cond_4":["","",""],"cond_5":["c5","",""]})",
                                 t));
    // The key map is built by the first lookup and not by the read, so inited changes only after
    // the first getter.
    EXPECT_FALSE(t.inited);
    EXPECT_EQ(t.Get_miracle_id(7), "m7");
    EXPECT_TRUE(t.inited);
    EXPECT_EQ(t.Get_miracle_lv(7), 1);
    EXPECT_FLOAT_EQ(t.Get_fin_time(8), 60);
    // Three rows but two distinct keys.
    EXPECT_EQ(t.mainKeyMap.size(), 2u);

    // A missing key answers the empty value of each column type.
    EXPECT_EQ(t.Get_miracle_id(9), std::nullopt);
    EXPECT_EQ(t.Get_miracle_lv(9), 0);
    EXPECT_EQ(t.Get_exp(9), 0.0f);

    EXPECT_EQ(TextByName(t, "Get_cond_1", 7), "c1");
    EXPECT_EQ(TextByName(t, "Get_cond_5", 7), "c5");
    EXPECT_EQ(TextByName(t, "Get_cond_5", 9), std::nullopt);
    EXPECT_FALSE(t.CallGetter("Get_cond_6", 7));  // no such getter
    EXPECT_EQ(std::get<int>(*t.CallGetter("Get_weight", 8)), 20);
    EXPECT_TRUE(t.ColumnsAligned());
}

TEST(AlogyConfig, TextKeysAndAnEmptyTable) {
    AlogyConfig t;
    EXPECT_EQ(t.Get_mission_count("main"), 0);
    EXPECT_FALSE(t.inited);  // an empty key column stays unbuilt
    // This read comes after a lookup on the empty table. Had that lookup marked the map as built,
    // "main" would not be found now.
    ASSERT_TRUE(engine::FromJson(R"({"config_name":["main"],"mission_count":[3],"extra_mission_count":[1],
        "miracle_max_level":[10],"level_weight_rate":[2],"unlock_alogy_miracle_count":[4]})",
                                 t));
    EXPECT_EQ(t.Get_mission_count("main"), 3);
    EXPECT_EQ(t.Get_config_name("main"), "main");
    EXPECT_EQ(t.Get_mission_count("other"), 0);
}

TEST(MiracleSkillConfig, BoolAndShortColumns) {
    MiracleSkillConfig t;
    // weight has one entry for two keys, which the end of this test relies on.
    ASSERT_TRUE(
        engine::FromJson(R"({"id":[1,2],"skill":["s","t"],"fixcode":["",""],"param":["",""],"unit":[1,2],
        "random":[true,false],"weight":[5],"skillRarity":[1,2]})",
                         t));
    EXPECT_TRUE(t.Get_random(1));
    EXPECT_FALSE(t.Get_random(2));
    // A missing key reads false just like the stored false of key 2, so the getter alone can't
    // tell them apart.
    EXPECT_FALSE(t.Get_random(3));
    EXPECT_TRUE(std::get<bool>(*t.CallGetter("Get_random", 1)));
    // A column shorter than the key column answers empty rather than reading past its end.
    EXPECT_EQ(t.Get_weight(2), 0);
    EXPECT_FALSE(t.ColumnsAligned());
}

TEST(GoblinsCard, LevelGettersByBuiltName) {
    GoblinsCard t;
    // Only the columns for levels 1 and 30 are given; the ones between stay empty.
    ASSERT_TRUE(
        engine::FromJson(R"({"gCard_id":[101],"gCard_rarity":[2],"gCard_weight":[50],"gCard_lv_limit":[30],
        "gCard_p_lv1":["1.5"],"gCard_c_lv1":["100"],"gCard_p_lv30":["99"],"gCard_c_lv30":["1e9"]})",
                         t));
    EXPECT_EQ(t.Get_gCard_lv_limit(101), 30);
    EXPECT_EQ(t.Get_gCard_p_lv1(101), "1.5");
    EXPECT_EQ(t.Get_gCard_c_lv30(101), "1e9");
    for (int level = 1; level <= 30; ++level) {
        SCOPED_TRACE(level);
        // Checks that the getter exists under the built name, not that it finds a value, so levels
        // without data pass too.
        ASSERT_TRUE(t.CallGetter("Get_gCard_c_lv" + std::to_string(level), 101));
        ASSERT_TRUE(t.CallGetter("Get_gCard_p_lv" + std::to_string(level), 101));
    }
    EXPECT_EQ(std::get<std::optional<std::string>>(*t.CallGetter("Get_gCard_p_lv30", 101)), "99");
    // The getter for level 2 is there but its column is empty, so the inner value is absent; level
    // 31 has no getter at all.
    EXPECT_EQ(std::get<std::optional<std::string>>(*t.CallGetter("Get_gCard_p_lv2", 101)), std::nullopt);
    EXPECT_FALSE(t.CallGetter("Get_gCard_p_lv31", 101));
}

TEST(DecorateConfig, RowsWalkInArrayOrder) {
    DecorateConfig t;
    ASSERT_TRUE(
        engine::FromJson(R"({"id":[3,1],"name":["c","a"],"iconPath":["i3","i1"],"gainWay":["",""]})", t));
    // Stops the test before the rows are indexed if the count is wrong. Rows keep the order of the
    // text and aren't sorted by id, so 3 comes before 1.
    ASSERT_EQ(t.RowCount(), 2);
    EXPECT_EQ(t.id[0], 3);
    EXPECT_EQ(t.iconPath[1], "i1");
}

}  // namespace column_table_test
