/*
 * Checks a chain of asynchronous steps in which a step receives a done callback and the chain
 * calls `completed` when the run is over. A sequential run starts the next step from the previous
 * one's done and uses the steps up; a parallel run starts them together, counts the reports and
 * keeps the steps. Tests build steps with Now, which reports at once, or Later, which parks its
 * done in `pending` so the test decides when it reports.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "RuntimeFixture.h"
#include "core/LifeCallbackEX.h"

using Chain = Fennick::LifeCallbackEX;

namespace runtime_tests {

class LifeCallbackEX : public RuntimeTest {
protected:
    std::shared_ptr<Chain> Make(const std::string& name = "chain") {
        auto c = Chain::Create(name);
        // Captures the fixture and counts instead of setting a flag, so a chain that completes
        // twice is noticed.
        c->completed = [this] { ++completions; };
        return c;
    }
    // A step that calls done at once and notes its name.
    Chain::Step Now(const std::string& name) {
        // `name` is captured by value because the step runs long after this call has returned.
        return [this, name](Chain::Done done) {
            order.push_back(name);
            done();
        };
    }
    // A step that keeps its done callback for the test to call.
    Chain::Step Later(const std::string& name) {
        return [this, name](Chain::Done done) {
            order.push_back(name);
            pending.push_back(std::move(done));
        };
    }
    int completions = 0;
    std::vector<std::string> order;
    // In the order in which the steps started. An entry also keeps its chain alive, which one of
    // the tests relies on.
    std::vector<Chain::Done> pending;
};

TEST_F(LifeCallbackEX, SequentialStepsThatFinishAtOnceCompleteInsideTheRun) {
    auto c = Make();
    c->addAction(Now("1"));
    c->addAction(Now("2"));
    c->addAction(Now("3"));
    // The next step starts from within the previous one's done, so with steps that report at once
    // the whole run is over before this call returns.
    c->asynRun(true);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(c->curRunActionCount(), 3);
    EXPECT_EQ(c->totalActionCount(), 0);  // consumed
    EXPECT_FALSE(c->isRunning());
    EXPECT_EQ(order, (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(LifeCallbackEX, SequentialStepsWaitForEachOthersDone) {
    auto c = Make();
    // Neither step reports by itself, so `order` shows exactly how far the chain has come.
    c->addAction(Later("1"));
    c->addAction(Later("2"));
    c->asynRun(true);
    EXPECT_EQ(order, (std::vector<std::string>{"1"}));
    c->asynRun(true);  // under way: ignored
    EXPECT_EQ(order.size(), 1u);
    pending.at(0)();
    EXPECT_EQ(order, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(completions, 0);
    pending.at(1)();
    EXPECT_EQ(completions, 1);
}

TEST_F(LifeCallbackEX, EmptyChainsCompleteAtOnce) {
    for (bool seq : {true, false}) {
        // Both chains add to the same counter, so it starts from 0 in each round. An empty chain
        // must still complete, or whoever waits for it would wait forever.
        completions = 0;
        auto c = Make();
        c->asynRun(seq);
        EXPECT_EQ(completions, 1) << seq;
        EXPECT_FALSE(c->isRunning());
    }
}

TEST_F(LifeCallbackEX, ParallelRunCompletesWhenTheCountReachesTheSteps) {
    auto c = Make();
    c->addAction(Later("1"));
    c->addAction(Later("2"));
    c->asynRun(false);
    EXPECT_EQ(order, (std::vector<std::string>{"1", "2"}));
    // Reports come in reverse order on purpose: completion depends on how many arrived, not on
    // which.
    pending.at(1)();
    EXPECT_EQ(completions, 0);
    pending.at(0)();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(c->totalActionCount(), 2);  // kept

    // Drops the first run's callbacks, so that the indexes below mean the second run's steps.
    pending.clear();
    c->asynRun(false);  // a parallel chain can run again
    pending.at(0)();
    // The count reaches 2 of 2 and the run completes although step 2 has not reported. Its late
    // report makes 3, which no longer equals 2, so `completed` is not called again.
    pending.at(0)();  // a step that reports twice counts twice
    EXPECT_EQ(completions, 2);
    pending.at(1)();  // late: the count is past the steps
    EXPECT_EQ(completions, 2);
}

TEST_F(LifeCallbackEX, AParallelChainInsideASequentialOne) {
    auto outer = Make("GameManager_LoadMainScne");
    auto inner = Chain::Create("GameManager_LoadMainScne_NotSeqRun");
    inner->addAction(Later("a"));
    inner->addAction(Later("b"));
    outer->addAction(Now("first"));
    outer->addAction([inner](Chain::Done done) {
        // Hands the outer step's done to the inner chain, so "last" waits for both a and b. It
        // must be set before the run, since a chain whose steps finish at once completes inside
        // asynRun.
        inner->completed = done;
        inner->asynRun(false);
    });
    outer->addAction(Now("last"));
    outer->asynRun(true);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "a", "b"}));
    pending.at(0)();
    pending.at(1)();
    EXPECT_EQ(order.back(), "last");
    EXPECT_EQ(completions, 1);
}

TEST_F(LifeCallbackEX, APendingDoneKeepsItsChainAlive) {
    {
        auto c = Make();
        c->addAction(Later("1"));
        // Leaving the block drops the test's own pointer while step 1 is still open; from then on
        // the parked done is what holds the chain.
        c->asynRun(true);
    }
    pending.at(0)();
    EXPECT_EQ(completions, 1);
}

TEST_F(LifeCallbackEX, DebugTimeLogsTheRunWhenItEnds) {
    auto c = Make("boot");
    c->isDebugTime = true;
    c->addAction(Now("1"));
    c->asynRun(true);
    // The text ends just before the elapsed milliseconds, which differ from run to run.
    EXPECT_EQ(Logged(" 任务：,  boot,   结束了！ 毫秒:,  ", engine::LogType::Log), 1u);
}

TEST_F(LifeCallbackEX, SyncRunAndManualStepping) {
    auto c = Make();
    c->addAction(Later("1"));
    c->insertAction(0, Now("0"));
    // Calls the steps one after the other without waiting, so the chain completes although step 1
    // has not reported. The steps stay in the list, which the manual stepping below uses.
    c->syncRun();
    EXPECT_EQ(order, (std::vector<std::string>{"0", "1"}));
    EXPECT_EQ(completions, 1);
    pending.at(0)();  // syncRun's done does nothing

    int stepped = 0;
    // Takes the first step off the list and calls the given callback when that step reports: "0"
    // does so at once, leaving one step.
    EXPECT_TRUE(c->nextAction([&] { ++stepped; }));
    EXPECT_EQ(stepped, 1);
    EXPECT_EQ(c->totalActionCount(), 1);
    // Runs "1", which does not report, so nothing completes; a null callback is accepted.
    EXPECT_TRUE(c->nextAction(nullptr));
    EXPECT_EQ(completions, 1);
    // With no step left it returns false, yet it still calls the callback and `completed`,
    // bringing both counters to 2.
    EXPECT_FALSE(c->nextAction([&] { ++stepped; }));
    EXPECT_EQ(stepped, 2);
    EXPECT_EQ(completions, 2);
}

}  // namespace runtime_tests
