/*
 * Tests the red-dot model's registry from two sides: what Init fills in, and how lookups, repeated
 * adds and empty callbacks are refused. The tests work on the model singleton, which the
 * RedDotTest fixture resets before and after a test, so Init has to be called again in each of
 * them. Units map to the names they affect and names map back to their units, and both directions
 * are compared. A refusal shows in the return value and, in many cases, in an error text picked
 * out of the captured log.
 */
#include <gtest/gtest.h>

#include "RedDotTestSupport.h"
#include "ui/RedDot/RedDotNames.h"

namespace red_dot_model_test {

namespace {

using namespace RedDotSystem;
using engine::Debug;
using engine::LogType;
// This fixture hides the class of the same name that the using-directive brings in, so the tests
// have to write RedDotSystem::RedDotModel in full.
class RedDotModel : public reddottest::RedDotTest {};

TEST_F(RedDotModel, InitBuildsTheRegistry) {
    RedDotSystem::RedDotModel& model = RedDotSystem::RedDotModel::Singleton();
    model.Init();
    ASSERT_TRUE(model.IsInitCompelte());
    EXPECT_EQ(model.GetRedDotUnitInfoMap().size(), 6u);
    ASSERT_EQ(model.GetRedDotInfoMap().size(), 8u);
    // Read by position, so this pins the entry's place in the sequence as well as its presence.
    EXPECT_EQ(model.GetRedDotInfoMap()[3].first, "MAIN_UI_WELFARECENTER|SIDEBAR_TAG");
    EXPECT_EQ(model.GetRedDotUnitInfo(RedDotUnit::SHORTCUT_REWARD_FUNC)->RedDotUnitDes, "快捷方式奖励");
    EXPECT_EQ(model.GetRedDotUnitRedType(RedDotUnit::NEW_FUNC1), RedDotType::NEW);

    struct Case {
        RedDotUnit unit;
        std::vector<std::string> names;
    } cases[] = {
        {RedDotUnit::NEW_FUNC1, {"MAIN_UI_NEW_FUNC1"}},
        {RedDotUnit::SIDEBAR_REWARD_FUNC, {"MAIN_UI_WELFARECENTER", "MAIN_UI_WELFARECENTER|SIDEBAR_TAG"}},
        {RedDotUnit::SHORTCUT_REWARD_FUNC, {"MAIN_UI_WELFARECENTER", "MAIN_UI_WELFARECENTER|SHORTCUT_TAG"}},
        {RedDotUnit::FIRSTCHARGE_DAY_2_REWARD_FUNC, {"MAIN_UI_FIRSTCHARGE", "MAIN_UI_FIRSTCHARGE|DAY_2_TAG"}},
    };
    for (const Case& c : cases) {
        const auto* names = model.GetRedDotNamesByUnit(c.unit);
        // Must stop the test on null, because the next line dereferences the pointer.
        ASSERT_NE(names, nullptr);
        // Vectors compare in order: the parent name has to come before the tagged one, as
        // MAIN_UI_FIRSTCHARGE does before MAIN_UI_FIRSTCHARGE|DAY_2_TAG.
        EXPECT_EQ(*names, c.names) << EnumExtension::GetName(c.unit);
    }
    // The way back from name to units: the parent name collects the units of its three day tags.
    EXPECT_EQ(*model.GetRedDotUnitsByName("MAIN_UI_FIRSTCHARGE"),
              (std::vector<RedDotUnit>{RedDotUnit::FIRSTCHARGE_DAY_1_REWARD_FUNC,
                                       RedDotUnit::FIRSTCHARGE_DAY_2_REWARD_FUNC,
                                       RedDotUnit::FIRSTCHARGE_DAY_3_REWARD_FUNC}));
    ASSERT_NE(model.RedDotTrie(), nullptr);
    // One word per registered name, hence the same 8 as in the info map.
    EXPECT_EQ(model.RedDotTrie()->GetWordList().size(), 8u);
}

TEST_F(RedDotModel, MisuseAnswersNullFalseZeroOrNone) {
    RedDotSystem::RedDotModel& model = RedDotSystem::RedDotModel::Singleton();
    // Before Init every lookup fails.
    EXPECT_EQ(model.GetRedDotInfoByName("MAIN_UI_NEW_FUNC1"), nullptr);
    model.Init();
    Debug::ClearCapture();

    // A second Init is refused with an error and leaves the 8 names as they were instead of
    // registering them twice.
    model.Init();
    EXPECT_TRUE(Debug::CaptureContains("请勿重复初始化!", LogType::Error));
    EXPECT_EQ(model.GetRedDotInfoMap().size(), 8u);

    EXPECT_EQ(model.GetRedDotUnitInfo(RedDotUnit::INVALIDE), nullptr);
    EXPECT_TRUE(Debug::CaptureContains("找不到红点运算单元:INVALIDE的信息!", LogType::Error));
    EXPECT_FALSE(model.GetRedDotUnitFunc(RedDotUnit::INVALIDE));
    EXPECT_EQ(model.GetRedDotUnitRedType(RedDotUnit::INVALIDE), RedDotType::NONE);
    EXPECT_TRUE(Debug::CaptureContains("获取红点运算单元:INVALIDE的红点类型失败!", LogType::Error));
    EXPECT_EQ(model.GetRedDotNamesByUnit(RedDotUnit::INVALIDE), nullptr);
    EXPECT_TRUE(
        Debug::CaptureContains("找不到红点运算单元:INVALIDE的影响红点名信息，获取失败！", LogType::Error));
    EXPECT_EQ(model.GetRedDotInfoByName("NOPE"), nullptr);
    EXPECT_TRUE(Debug::CaptureContains("找不到红点名:NOPE的红点信息!", LogType::Error));
    EXPECT_EQ(model.GetRedDotUnitsByName("NOPE"), nullptr);
    EXPECT_EQ(model.GetRedDotUnitResult(RedDotUnit::NEW_FUNC1), 0);  // never computed

    auto welfare = model.GetRedDotInfoByName(RedDotNames::MAIN_UI_WELFARECENTER);
    // Init already tied this unit to the name, so the repeat returns false and the list stays at 2
    // units.
    EXPECT_FALSE(welfare->AddRedDotUnit(RedDotUnit::SIDEBAR_REWARD_FUNC));
    EXPECT_TRUE(Debug::CaptureContains(
        "红点名:MAIN_UI_WELFARECENTER重复添加影响红点运算单元:SIDEBAR_REWARD_FUNC，添加失败！",
        LogType::Error));
    EXPECT_EQ(welfare->RedDotUnitList.size(), 2u);
    EXPECT_FALSE(welfare->RemoveRedDotUnit(RedDotUnit::NEW_FUNC1));
    EXPECT_TRUE(Debug::CaptureContains("未添加影响红点运算单元:NEW_FUNC1，移除失败!", LogType::Error));

    auto first = model.GetRedDotInfoByName("MAIN_UI_FIRSTCHARGE");
    // The bound callback marks this entry. If the refused add below replaced it, the pointer would
    // differ and the callback would be gone.
    first->Bind({first.get(), nullptr, [](const std::string&, int32_t, RedDotType) {}});
    EXPECT_EQ(model.AddRedDotInfo("MAIN_UI_FIRSTCHARGE", "again"), nullptr);
    EXPECT_TRUE(Debug::CaptureContains("重复添加红点名:MAIN_UI_FIRSTCHARGE信息，添加失败!", LogType::Error));
    EXPECT_EQ(model.GetRedDotInfoByName("MAIN_UI_FIRSTCHARGE"), first);
    EXPECT_EQ(first->RefreshDelegate.size(), 1u);

    auto kept = model.GetRedDotUnitInfo(RedDotUnit::NEW_FUNC1);
    // Unlike a repeated name, which gives null, a repeated unit gives back the entry already
    // stored. Its type stays NEW although RED was passed.
    EXPECT_EQ(model.AddRedDotUnitInfo(RedDotUnit::NEW_FUNC1, nullptr, RedDotType::RED), kept);
    EXPECT_TRUE(Debug::CaptureContains(
        "已添加红点运算单元:NEW_FUNC1的红点运算单元信息,请勿重复添加,添加失败!", LogType::Error));
    EXPECT_EQ(kept->RedDotType, RedDotType::NEW);

    // A default-made argument carries no callback, which Bind refuses.
    EXPECT_FALSE(first->Bind({}));
    EXPECT_TRUE(Debug::CaptureContains("红点名:MAIN_UI_FIRSTCHARGE不允许绑定空刷新回调!", LogType::Error));
}

}  // namespace

}  // namespace red_dot_model_test
