/*
 * Checks a state machine that finds its states by their type and calls their Enter, Stay and Exit
 * hooks. The test states write each hook to a shared journal, so the order of calls, including
 * calls nested in one another, can be compared as one list. The fixture registers three states
 * before a test body starts; SwitchState then selects the current one and TickTime drives its
 * Stay. Hooks can themselves request a switch, which is where the order is least obvious.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/FSMCore.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

namespace fsmcore_test {

namespace {

std::vector<std::string> journal;

// A state that writes its hooks to the journal and can be told to switch from inside them.
template <int N>
class Step : public FSMState {
public:
    // The journal entry comes before the callback, so whatever a nested switch writes appears
    // after this state's own enter line.
    void Enter(::FSMCore& fsm) override {
        journal.push_back("enter " + std::to_string(N));
        if (onEnter) onEnter(fsm);
    }
    // Writes a line on both sides of the callback to show where a switch falls within Stay. The
    // time is cut to four characters, so 0.5 becomes 0.50.
    void Stay(::FSMCore& fsm, float timeHeap) override {
        journal.push_back("stay " + std::to_string(N) + " " + std::to_string(timeHeap).substr(0, 4));
        if (onStay) onStay(fsm);
        journal.push_back("stay " + std::to_string(N) + " done");
    }
    void Exit(::FSMCore&) override { journal.push_back("exit " + std::to_string(N)); }

    std::function<void(::FSMCore&)> onEnter, onStay;
};

using A = Step<1>;
using B = Step<2>;
using C = Step<3>;

// Named after the class under test; the class itself is ::FSMCore here.
class FSMCore : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal.clear();
        auto a = std::make_unique<A>();
        auto b = std::make_unique<B>();
        auto c = std::make_unique<C>();
        // The raw pointers are taken before the moves, which leave the unique_ptrs null. They stay
        // valid because the machine owns the states.
        stateA = a.get();
        stateB = b.get();
        stateC = c.get();
        fsm.AddState(std::move(a));
        fsm.AddState(std::move(b));
        fsm.AddState(std::move(c));
    }
    ::FSMCore fsm;
    A* stateA = nullptr;
    B* stateB = nullptr;
    C* stateC = nullptr;
};

TEST_F(FSMCore, EnterStayExitOrder) {
    fsm.TickTime(0.1f);  // no current state: nothing
    EXPECT_EQ(fsm.CurState(), nullptr);
    fsm.SwitchState<A>();
    fsm.TickTime(0.5f);
    fsm.SwitchState(typeid(B));
    fsm.TickTime(0.25f);
    fsm.SwitchState<B>();  // to itself: exit and enter again
    EXPECT_EQ(journal, (std::vector<std::string>{"enter 1", "stay 1 0.50", "stay 1 done", "exit 1", "enter 2",
                                                 "stay 2 0.25", "stay 2 done", "exit 2", "enter 2"}));
    EXPECT_EQ(fsm.CurState(), stateB);
}

// Enter runs before the machine records the new state as current. The inner switch therefore still
// sees A, and the outer one sets B last, although C was entered after it.
TEST_F(FSMCore, SwitchInsideEnterIsOverwrittenByTheOuterSwitch) {
    fsm.SwitchState<A>();
    stateB->onEnter = [](::FSMCore& m) { m.SwitchState<C>(); };
    journal.clear();
    fsm.SwitchState<B>();
    // The inner switch exits A (still current) a second time, enters C, then B becomes current.
    EXPECT_EQ(journal, (std::vector<std::string>{"exit 1", "enter 2", "exit 1", "enter 3"}));
    EXPECT_EQ(fsm.CurState(), stateB);
}

// The rest of Stay still runs after the state's own Exit, as the last journal line shows, so the
// old state object must outlive the switch.
TEST_F(FSMCore, SwitchInsideStayTakesEffectAtOnce) {
    fsm.SwitchState<A>();
    stateA->onStay = [](::FSMCore& m) { m.SwitchState<C>(); };
    journal.clear();
    fsm.TickTime(1.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"stay 1 1.00", "exit 1", "enter 3", "stay 1 done"}));
    EXPECT_EQ(fsm.CurState(), stateC);
}

TEST_F(FSMCore, UnknownAndRepeatedStatesAreLoggedAndIgnored) {
    class Missing : public FSMState {};
    engine::Debug::ClearCapture();
    fsm.SwitchState<A>();
    journal.clear();
    fsm.SwitchState<Missing>();
    // A failed lookup happens before any hook runs, so A gets no Exit and remains current.
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(fsm.CurState(), stateA);
    EXPECT_TRUE(engine::Debug::CaptureContains("Can't Find FSM State by Type = ", engine::LogType::Error));
    EXPECT_TRUE(engine::Debug::CaptureContains("Missing", engine::LogType::Error));

    fsm.AddState(std::make_unique<B>());  // the first B stays registered
    EXPECT_TRUE(
        engine::Debug::CaptureContains("FSMCore Add Error : Repeat State by Type ", engine::LogType::Error));
    fsm.SwitchState<B>();
    EXPECT_EQ(fsm.CurState(), stateB);
}

TEST_F(FSMCore, CustomDataIsTheOwnerUntilItIsDestroyed) {
    ::FSMCore fsm;
    EXPECT_EQ(fsm.customData(), nullptr);
    engine::GameObject* owner = engine::GameObject::Create("Soldier");
    fsm.SetCustomData(owner);
    EXPECT_EQ(fsm.customData(), owner);
    EXPECT_EQ(dynamic_cast<engine::Transform*>(fsm.customData()), nullptr);  // of another type: none
    // From here owner dangles and must not be used; the machine itself has to notice that the
    // object is gone.
    engine::Object::DestroyImmediate(owner);
    EXPECT_EQ(fsm.customData(), nullptr);
}

}  // namespace

}  // namespace fsmcore_test
