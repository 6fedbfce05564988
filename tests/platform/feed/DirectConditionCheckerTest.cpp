// The feed outcomes' rule groups: each condition by its parameter, the two group functions, the
// groups that are skipped or fail on their own, and rule codes that are not numbers.
#include "platform/DirectConditionChecker.h"

#include <gtest/gtest.h>

#include "core/PlayerPrefsExtend.h"
#include "platform/MiniGameHostFixture.h"
#include "warmap/WarData.h"

namespace direct_condition_checker_test {

using Groups = DirectRuleGroups;
using From = DirectFromType;

// The fixture hides the checker's class of the same name, which is why the member is declared with
// a leading "::".
class DirectConditionChecker : public minigametest::MiniGameHostTest {
protected:
    void SetUp() override {
        MiniGameHostTest::SetUp();
        // The base set-up can skip or fail without leaving this function, so Init must not run
        // after either.
        if (IsSkipped() || HasFatalFailure()) return;
        checker.Init();
    }
    // Gives 0 when the groups let the request through and -1 when they refuse it.
    int Request(From from, const Groups& groups) {
        DirectConditionCheckData data;
        data.FromType = static_cast<int>(from);
        return checker.CheckConditions(data, groups);
    }
    // Stores the time as whole seconds in text form, counted back from the NetTime clock.
    static void Stamp(const char* key, int64_t secondsAgo) {
        DirectOutcomeManager::SetDirectOutcomeData(key, std::to_string(NetTime::GetNowTimeS() - secondsAgo));
    }

    ::DirectConditionChecker checker;
};

TEST_F(DirectConditionChecker, ConditionsByTheirParameters) {
    struct Case {
        const char* name;
        int epoch, warLevel;
        From from;
        Groups groups;
        int expected;
    } cases[] = {
        {"epoch 3 is not past 3", 3, 1, From::ExitFromPVE, {{"1", "1-3"}}, -1},
        {"epoch 4 is past 3", 4, 1, From::ExitFromPVE, {{"1", "1-3"}}, 0},
        {"level 2 is not past 2", 1, 2, From::ExitFromPVE, {{"1", "2-2"}}, -1},
        {"level 3 is past 2", 1, 3, From::ExitFromPVE, {{"1", "2-2"}}, 0},
        {"either source: battle", 1, 1, From::ExitFromPVE, {{"2", "3-1", "3-4"}}, 0},
        {"either source: offline", 1, 1, From::OfflinePowerGet, {{"2", "3-1", "3-4"}}, 0},
        {"either source: other", 1, 1, From::SingleDrawFinish, {{"2", "3-1", "3-4"}}, -1},
        {"all of them, one fails", 4, 1, From::ExitFromPVE, {{"1", "1-3", "3-2"}}, -1},
        {"every group must pass", 4, 1, From::ExitFromPVE, {{"1", "1-3"}, {"1", "3-2"}}, -1},
        {"no groups", 1, 1, From::ExitFromPVE, {}, 0},
    };
    // A group is a function code followed by rules written as id-parameter. Function "1" needs all
    // its rules and "2" needs one. For {"1", "1-3", "3-2"} at epoch 4, rule 1-3 holds because 4 is
    // past 3, but 3-2 does not hold for a battle exit, so the answer is -1. Splitting the two
    // rules over two groups changes nothing, since every group has to pass.
    for (const Case& c : cases) {
        root->PlayerData->epoch = c.epoch;
        SaveDataMgr::Instance()->LoadPlayerData<WarData>()->curWarLevel = c.warLevel;
        EXPECT_EQ(Request(c.from, c.groups), c.expected) << c.name;
    }
    EXPECT_EQ(checker.CheckConditions({}, std::nullopt), 0) << "an entry without rules";
}

TEST_F(DirectConditionChecker, ShortAndUnknownGroups) {
    root->PlayerData->epoch = 1;
    // A group without rules is reported and skipped, so the second group decides, and its rule 3-1
    // holds for a battle exit.
    EXPECT_EQ(Request(From::ExitFromPVE, {{"1"}, {"1", "3-1"}}), 0);
    EXPECT_TRUE(engine::Debug::CaptureContains("Invalid condition list: at least 2 elements required."));

    // An unknown function code, by contrast, refuses the whole request.
    EXPECT_EQ(Request(From::ExitFromPVE, {{"9", "1-1"}}), -1);
    EXPECT_TRUE(engine::Debug::CaptureContains("Unknown functype: 9"));
    EXPECT_TRUE(engine::Debug::CaptureContains("CheckConditions fail conditionList:9,1-1"));
}

TEST_F(DirectConditionChecker, TheRequestWaitCountsFromTheLastAnswer) {
    const Groups wait = {{"1", "5-3600"}};
    EXPECT_EQ(Request(From::ExitFromPVE, wait), 0) << "nothing stored";
    Stamp(DirectOutcomeManager::kLastRequestSubscribeTimeS, 1);
    EXPECT_EQ(Request(From::ExitFromPVE, wait), -1) << "one second after an answer";
    // Exactly 3600 seconds is already enough for a wait of 3600; the limit itself passes.
    Stamp(DirectOutcomeManager::kLastRequestSubscribeTimeS, 3600);
    EXPECT_EQ(Request(From::ExitFromPVE, wait), 0) << "an hour after";

    // Rule 4 reads a stamp of its own, so the one stored above for rule 5 does not affect it. With
    // nothing stored it passes, and at 599 of 600 seconds it still refuses.
    const Groups sinceWin = {{"1", "4-600"}};
    EXPECT_EQ(Request(From::ExitFromPVE, sinceWin), 0);
    Stamp(DirectOutcomeManager::kLastTriggerSucTimeS, 599);
    EXPECT_EQ(Request(From::ExitFromPVE, sinceWin), -1);
}

TEST_F(DirectConditionChecker, CodesThatAreNoNumbersFailTheirRule) {
    // At epoch 5 rule 1-1 holds, so below it can carry a group of function "2" in which the other
    // rule fails.
    root->PlayerData->epoch = 5;
    struct Case {
        const char* code;
        const char* line;
    } cases[] = {
        {"x-1", "GetConditionResult: the rule id is no integer in code: x-1"},
        {"1-abc", "DirectCondition: the rule parameter is no integer: abc"},
        {"1", "DirectCondition: the rule parameter is no integer: "},
        {"7-1", "GetConditionResult not found for code: 7-1"},
    };
    // Each bad code is tried twice: alone under "1", where its failure refuses the request, and
    // beside 1-1 under "2", where it must not stop the rule that holds. The code "1" has no dash,
    // so its parameter is reported as empty.
    for (const Case& c : cases) {
        engine::Debug::ClearCapture();
        EXPECT_EQ(Request(From::ExitFromPVE, {{"1", c.code}}), -1) << c.code;
        EXPECT_TRUE(engine::Debug::CaptureContains(c.line)) << c.code;
        EXPECT_EQ(Request(From::ExitFromPVE, {{"2", c.code, "1-1"}}), 0) << "a failing rule among others";
    }
    // A stamp that is no number is as good as none.
    PlayerPrefsExtend::SetString("DirectOutcome_LastRequestSubscribeTimeS", "soon");
    EXPECT_EQ(Request(From::ExitFromPVE, {{"1", "5-3600"}}), 0);
}

}  // namespace direct_condition_checker_test
