/*
 * Exercises the red dot system from a flag in GameModel to the badge on screen. Setting a flag
 * marks its unit dirty; a check once every 300 ticks recomputes the dirty units, combines them
 * into the names that contain them and calls the callbacks bound to names whose result changed.
 * Start prepares the model and the manager and must come before flags can reach a name. The later
 * suites cover setting flags by unit name and the badge component, which binds itself to one name.
 */
#include <gtest/gtest.h>

#include "RedDotTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/RedDot/Item_RedDot.h"
#include "ui/RedDot/RedDotNames.h"
#include "ui/RedDot/RedDotUtilities.h"
#include "ui/RedDot/ReflectionHelper.h"

namespace red_dot_manager_test {

namespace {

using namespace RedDotSystem;
using engine::Debug;
using engine::LogType;

// One recorded callback. The defaulted comparison lets a whole list of calls be checked at once,
// order included.
struct Call {
    std::string name;
    int32_t result;
    RedDotType type;
    bool operator==(const Call&) const = default;
};

class RedDotManager : public reddottest::RedDotTest {
protected:
    void Listen(const std::string& name) {
        // The fixture is the owner and there is no method pointer, so two bindings from Listen on
        // the same name would count as equal.
        RedDotSystem::RedDotManager::Singleton().BindRedDotName(
            name, {this, nullptr, [this](const std::string& n, int32_t r, RedDotType t) {
                       calls.push_back({n, r, t});
                   }});
    }
    std::vector<Call> calls;
};

TEST_F(RedDotManager, FlagReachesItsNamesAtTheNextCheckNotBefore) {
    Start();
    Listen(RedDotNames::MAIN_UI_WELFARECENTER);
    Listen(RedDotNames::WELFARECENTER_UI_SIDEBAR_TAG);
    Tick(100);
    GameModel::Singleton().SetSidebarRewardFunc(true);
    Tick(199);  // frame 299 of the window
    EXPECT_TRUE(calls.empty());
    Tick(1);
    // One flag refreshes two names, since its unit belongs to the tag and also to the entry that
    // contains the tag.
    EXPECT_EQ(calls, (std::vector<Call>{{"MAIN_UI_WELFARECENTER", 1, RedDotType::RED},
                                        {"MAIN_UI_WELFARECENTER|SIDEBAR_TAG", 1, RedDotType::RED}}));
    // A plain red dot has no text, even when its result is above zero.
    EXPECT_EQ(RedDotUtilities::GetRedDotResultText(1, RedDotType::RED), "");
    EXPECT_TRUE(RedDotSystem::RedDotManager::Singleton().DirtyUnits().empty());
    calls.clear();
    Tick(600);  // nothing dirty: no callbacks
    EXPECT_TRUE(calls.empty());
}

TEST_F(RedDotManager, ResultIsASumAndTypeAnOr) {
    Start();
    Listen(RedDotNames::MAIN_UI_WELFARECENTER);
    GameModel::Singleton().SetSidebarRewardFunc(true);
    GameModel::Singleton().SetShortcutRewardFunc(true);
    Tick(300);
    // Both units dirty in one pass: the shared name is refreshed once.
    EXPECT_EQ(calls, (std::vector<Call>{{"MAIN_UI_WELFARECENTER", 2, RedDotType::RED}}));
    // Two units at 1 each add up to 2, while RED combined with RED stays RED.
    EXPECT_EQ(RedDotSystem::RedDotManager::Singleton().GetRedDotResult("MAIN_UI_WELFARECENTER"), 2);

    GameModel::Singleton().SetNewFunc1(true);
    Tick(300);
    auto [result, type] =
        RedDotSystem::RedDotManager::Singleton().GetRedDotNameResult(RedDotNames::MAIN_UI_NEW_FUNC1);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(type, RedDotType::NEW);
    EXPECT_EQ(RedDotUtilities::GetRedDotResultText(result, type), "新");
    // An unknown name gives an empty result instead of failing.
    EXPECT_EQ(RedDotSystem::RedDotManager::Singleton().GetRedDotNameResult("NOPE"),
              (std::pair<int32_t, RedDotType>{0, RedDotType::NONE}));
}

TEST_F(RedDotManager, ResultText) {
    struct Case {
        int32_t result;
        RedDotType type;
        const char* text;
    } cases[] = {
        {0, RedDotType::RED_NUMBER_NEW, ""},
        {-1, RedDotType::NUMBER, ""},
        {3, RedDotType::RED, ""},
        {3, RedDotType::NUMBER, "3"},
        {3, RedDotType::RED_NUMBER, "3"},
        {3, RedDotType::NUMBER_NEW, "新"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RedDotUtilities::GetRedDotResultText(c.result, c.type), c.text) << c.result;
}

TEST_F(RedDotManager, UnchangedOrRevertedFlagsGiveNoCallback) {
    Start();
    Listen(RedDotNames::MAIN_UI_FIRSTCHARGE);
    // Setting a flag to the value it already has does not mark its unit.
    GameModel::Singleton().SetFirstchargeDay1RewardFunc(false);  // its current value
    EXPECT_TRUE(RedDotSystem::RedDotManager::Singleton().DirtyUnits().empty());
    GameModel::Singleton().SetFirstchargeDay2RewardFunc(true);
    // The unit was marked, but at the check its result equals the stored one, so listeners hear
    // nothing.
    GameModel::Singleton().SetFirstchargeDay2RewardFunc(false);
    Tick(300);
    EXPECT_TRUE(calls.empty());
}

TEST_F(RedDotManager, NothingIsCheckedBeforeTheModelIsBuilt) {
    // The manager is initialised without the model's Init, so the 300 ticks pass and the dirty
    // unit stays in the list.
    RedDotSystem::RedDotManager::Singleton().Init(initData);
    GameModel::Singleton().SetNewFunc1(true);
    Tick(300);
    EXPECT_EQ(RedDotSystem::RedDotManager::Singleton().DirtyUnits().size(), 1u);  // kept for later
}

TEST_F(RedDotManager, BindingsAndMisuse) {
    Start();
    RedDotSystem::RedDotManager& mgr = RedDotSystem::RedDotManager::Singleton();
    std::vector<int> order;
    int a = 0, b = 0;
    // Equality looks at owner and method, not at the function. first and second share &a and a
    // null method, so they are equal although they push different numbers; other differs by its
    // owner.
    RedDotRefreshCallback first{&a, nullptr,
                                [&](const std::string&, int32_t, RedDotType) { order.push_back(1); }};
    RedDotRefreshCallback second{&a, nullptr,
                                 [&](const std::string&, int32_t, RedDotType) { order.push_back(2); }};
    RedDotRefreshCallback other{&b, nullptr,
                                [&](const std::string&, int32_t, RedDotType) { order.push_back(3); }};
    mgr.BindRedDotName("MAIN_UI_NEW_FUNC1", first);
    mgr.BindRedDotName("MAIN_UI_NEW_FUNC1", other);
    mgr.BindRedDotName("MAIN_UI_NEW_FUNC1", second);   // equal to first: same owner and method
    // The list is first, other, second. Searching from the end finds second, which leaves 1 and 3
    // to run.
    mgr.UnbindRedDotName("MAIN_UI_NEW_FUNC1", first);  // removes the most recent equal one
    RedDotRefreshCallback never{&order, nullptr, [](const std::string&, int32_t, RedDotType) {}};
    // This owner was not bound, so the call leaves the list as it is.
    mgr.UnbindRedDotName("MAIN_UI_NEW_FUNC1", never);
    EXPECT_TRUE(mgr.TriggerRedDotNameUpdate("MAIN_UI_NEW_FUNC1"));
    EXPECT_EQ(order, (std::vector<int>{1, 3}));

    // Earlier messages are dropped so that the checks below see the errors of these calls.
    Debug::ClearCapture();
    EXPECT_FALSE(mgr.TriggerRedDotNameUpdate("NOPE"));
    EXPECT_TRUE(Debug::CaptureContains("触发红点名:NOPE刷新回调失败!", LogType::Error));
    mgr.BindRedDotName("NOPE", first);
    EXPECT_TRUE(Debug::CaptureContains("找不到红点名:NOPE红点信息,绑定刷新失败!", LogType::Error));
    mgr.UnbindRedDotName("NOPE", first);
    EXPECT_TRUE(Debug::CaptureContains("找不到红点名:NOPE红点信息,解绑定失败!", LogType::Error));
    EXPECT_EQ(mgr.GetRedDotResult("NOPE"), 0);

    mgr.MarkRedDotNameDirty("MAIN_UI_FIRSTCHARGE");
    // Marking a name marks the units under it: this one call gives three entries.
    EXPECT_EQ(mgr.DirtyUnits().size(), 3u);
}

TEST_F(RedDotManager, StartUpComputesWithoutCallbacks) {
    GameModel::Singleton().SetShortcutRewardFunc(true);  // before the system starts
    RedDotSystem::RedDotModel::Singleton().Init();
    RedDotSystem::RedDotManager::Singleton().Init(initData);
    // Bound before the full calculation, so the empty list below shows that a listener was present
    // and was not called.
    Listen(RedDotNames::MAIN_UI_WELFARECENTER);
    RedDotSystem::RedDotManager::Singleton().DoAllRedDotUnitCaculate();
    EXPECT_TRUE(calls.empty());
    // The flag set before start-up is picked up by the full calculation, without waiting for a
    // check.
    EXPECT_EQ(RedDotSystem::RedDotManager::Singleton().GetRedDotResult("MAIN_UI_WELFARECENTER|SHORTCUT_TAG"),
              1);
}

class ReflectionHelper : public reddottest::RedDotTest {};

// The name is split at underscores, empty pieces are dropped, and the rest are joined after Set
// with a capital first letter and lower case after it. So __NEW__FUNC1_ yields NEW and FUNC1,
// giving SetNewFunc1.
TEST_F(ReflectionHelper, MethodNames) {
    struct Case {
        const char* unit;
        const char* method;
    } cases[] = {
        {"NEW_FUNC1", "SetNewFunc1"},
        {"__NEW__FUNC1_", "SetNewFunc1"},
        {"FIRSTCHARGE_DAY_1_REWARD_FUNC", "SetFirstchargeDay1RewardFunc"},
        {"sidebar_reward_func", "SetSidebarRewardFunc"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RedDotSystem::ReflectionHelper::ConvertToMethodName(c.unit), c.method);
    EXPECT_THROW(RedDotSystem::ReflectionHelper::ConvertToMethodName(""), ReflectionError);
}

TEST_F(ReflectionHelper, SetsAFlagByUnitName) {
    // The integer becomes a bool: 7 sets the flag and 0 clears it. The call goes through the
    // normal setter, so the unit is marked dirty as well.
    RedDotSystem::ReflectionHelper::CallMethodWithConversion("SHORTCUT_REWARD_FUNC", 7);
    EXPECT_TRUE(GameModel::Singleton().ShortcutRewardFunc());
    EXPECT_EQ(RedDotSystem::RedDotManager::Singleton().DirtyUnits(),
              std::vector<RedDotUnit>{RedDotUnit::SHORTCUT_REWARD_FUNC});
    RedDotSystem::ReflectionHelper::CallMethodWithConversion("SHORTCUT_REWARD_FUNC", 0);
    EXPECT_FALSE(GameModel::Singleton().ShortcutRewardFunc());
    try {
        RedDotSystem::ReflectionHelper::CallMethodWithConversion("INVALIDE", 1);
        // Reached only if nothing was thrown; without it a missing exception would pass unnoticed.
        FAIL();
    } catch (const ReflectionError& e) {
        EXPECT_STREQ(e.what(), "Method SetInvalide not found.");
    }
}

// A badge: a dot image and a label child under one object.
class Item_RedDot : public reddottest::RedDotTest {
protected:
    RedDotSystem::Item_RedDot* MakeBadge(const std::string& name) {
        auto* go = engine::GameObject::CreateWith<engine::RectTransform>("Badge");
        // Inactive while it is put together, so that the badge wakes with its name, image and
        // label already set.
        go->SetActive(false);
        auto* dot = engine::GameObject::CreateWith<engine::RectTransform>("Dot", go->transform());
        auto* label = engine::GameObject::CreateWith<engine::RectTransform>("Label", go->transform());
        auto* badge = go->AddComponent<RedDotSystem::Item_RedDot>();
        badge->_imageRedDot = dot->AddComponent<engine::Image>();
        badge->_textRedDot = label->AddComponent<engine::Text>();
        badge->_redDotName = name;
        go->SetActive(true);
        dotGo = dot;
        labelGo = label;
        return badge;
    }
    engine::GameObject* dotGo = nullptr;
    engine::GameObject* labelGo = nullptr;
};

TEST_F(Item_RedDot, FollowsItsNameAtTheChecks) {
    Start();
    RedDotSystem::Item_RedDot* badge = MakeBadge(RedDotNames::MAIN_UI_NEW_FUNC1);
    Frames(1);  // first read before its first frame
    EXPECT_FALSE(dotGo->activeSelf());
    EXPECT_FALSE(labelGo->activeSelf());
    GameModel::Singleton().SetNewFunc1(true);
    // The check comes on the 300th tick. The single frame run above does not count towards it, or
    // the dot would already show here.
    Tick(299);
    EXPECT_FALSE(dotGo->activeSelf());
    Tick(1);
    EXPECT_TRUE(dotGo->activeSelf());
    EXPECT_TRUE(labelGo->activeSelf());
    EXPECT_EQ(badge->_textRedDot->text(), "新");

    // Destroying the badge must remove its binding, or the model would go on calling a component
    // that is gone. badge is invalid from here on.
    engine::Object::DestroyImmediate(badge->gameObject());
    EXPECT_TRUE(RedDotSystem::RedDotModel::Singleton()
                    .GetRedDotInfoByName(RedDotNames::MAIN_UI_NEW_FUNC1)
                    ->RefreshDelegate.empty());
}

TEST_F(Item_RedDot, UnknownNameHidesTheDot) {
    Start();
    // Cleared after Start, so the error found below comes from the badge binding itself.
    Debug::ClearCapture();
    MakeBadge("NOPE");
    Frames(1);
    EXPECT_FALSE(dotGo->activeSelf());
    EXPECT_TRUE(Debug::CaptureContains("找不到红点名:NOPE红点信息,绑定刷新失败!", LogType::Error));
}

}  // namespace

}  // namespace red_dot_manager_test
