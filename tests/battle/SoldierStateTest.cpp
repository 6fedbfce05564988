/*
 * Checks how soldier states are found, entered and timed. An AI registers its state types in a
 * unit's state machine, a switch by type or by an "AI+State" key enters one, and an animation
 * state then plays a timeline whose events fire as the machine is ticked. The events write to a
 * shared journal, so a test compares the order of what happened with what it expected. One attack
 * state builds a timeline for each entry and another keeps its own, and much of the code proves
 * that the kept one behaves like a new one. The journal and the hit hook are globals, so tests
 * clear them before relying on them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "battle/BaseAI.h"
#include "battle/BaseSoldier.h"
#include "battle/CFSM.h"
#include "battle/SoldierAnimaState.h"
#include "battle/SoldierProperty.h"
#include "battle/SoldierSequence.h"
#include "battle/SoldierState.h"
#include "battle/StateKeyRegistry.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "support/BattleTestUnit.h"
#include "support/EngineFixture.h"
#include "tests/support/AllocationCounter.h"

namespace soldier_state_test {

// Written by the timeline events below, in firing order. It outlives a test, so tests clear it at
// the point from which they want to compare.
std::vector<std::string> journal;

// A swing: two events due at 0.5, registered in this order, and one at 0.
class SwingSequence : public SoldierSequence {
public:
    void InitSequence() override {
        SoldierSequence::InitSequence();
        totalTime = 1;
        // The later time is registered first on purpose: a tick that covers both times shows
        // whether firing follows the clock or the order of registration.
        AddEvent(0.5f, [](engine::Object*) { journal.push_back("hit"); });
        AddEvent(0, [](engine::Object*) { journal.push_back("any2attack"); });
        AddEvent(0.5f, [](engine::Object*) { journal.push_back("sound"); });
    }
};

// Runs at the reused swing's hit; a test sets it to throw or to enter the state again.
std::function<void(BaseSoldier*)> onHit;

// A swing with a field of its own: "any2attack" at 0, "hit <n>" at 0.5 counting this timeline's hits.
class CountingSwing : public SoldierSequence {
public:
    // InitSequence does not set this back, so reading "hit 1" after a reused entry shows that the
    // kept timeline got its fields restored as well as its clock.
    int hits = 0;
    void InitSequence() override {
        SoldierSequence::InitSequence();
        totalTime = 1;
        AddEvent(0, [](engine::Object*) { journal.push_back("any2attack"); });
        // The event captures its own timeline, so each object counts its own hits. The journal is
        // written before the hook runs, and a hook that throws still leaves its "hit" entry
        // behind.
        AddEvent(0.5f, [this](engine::Object* data) {
            journal.push_back("hit " + std::to_string(++hits));
            if (onHit) onHit(static_cast<BaseSoldier*>(data));
        });
    }
};

// Each use makes a nested type of its own, so two AIs can both have an IdleState that typeid tells
// apart. It is used above the fixture, where SoldierState still means the global base class;
// further down the fixture hides that name.
#define SOLDIER_STATE_TEST_PLAIN(Name) \
    class Name : public SoldierState {};

// Every state the battle switches to by name, and a timed attack.
class FullAI : public testsupport::SkillStatesAI {
public:
    class AttackState : public SoldierAnimaState {
    public:
        int ends = 0;
        // Addresses noted for comparison between entries. They own nothing and must not be
        // followed, since the timeline may be gone by then.
        std::vector<SoldierSequence*> timelines;
        // A new object on each call, which is what gives this state a fresh timeline on every
        // entry.
        std::shared_ptr<SoldierSequence> GetSequence() override { return std::make_shared<SwingSequence>(); }
        // The base version runs first because it puts this entry's timeline into animaSequence;
        // read earlier, the address would be that of the entry before.
        void InitSequence(BaseSoldier* s) override {
            SoldierAnimaState::InitSequence(s);
            timelines.push_back(animaSequence.get());
        }
        void OnSequenceend() override { ++ends; }
    };
    // The same, keeping its timeline between entries.
    class ReusingAttackState : public SoldierAnimaState {
    public:
        int ends = 0;
        std::vector<SoldierSequence*> timelines;
        bool againAtEnd = false;  ///< the end hook enters this state once more
        std::shared_ptr<SoldierSequence> GetSequence() override { return ReuseSequence<CountingSwing>(); }
        void InitSequence(BaseSoldier* s) override {
            SoldierAnimaState::InitSequence(s);
            timelines.push_back(animaSequence.get());
        }
        void OnSequenceend() override {
            ++ends;
            if (!againAtEnd) return;
            // Cleared before the switch, so the end of the second run does not enter the state a
            // third time.
            againAtEnd = false;
            soldier->cFSM.SwitchState<ReusingAttackState>();
        }
    };

    // Adds to the shared skill states instead of replacing them, so FullAI also has the inherited
    // ones, such as MarchState and FloatDead.
    void InitAI(CFSM& cFSM) override {
        SkillStatesAI::InitAI(cFSM);
        AddState<AttackState>(cFSM);
        AddState<ReusingAttackState>(cFSM);
    }
};

// A unit with a few of them.
class SmallAI : public BaseAI {
public:
    SOLDIER_STATE_TEST_PLAIN(IdleState)
    SOLDIER_STATE_TEST_PLAIN(DeadState)
    SOLDIER_STATE_TEST_PLAIN(TargetState)
    void InitAI(CFSM& cFSM) override {
        AddState<IdleState>(cFSM);
        AddState<DeadState>(cFSM);
        AddState<TargetState>(cFSM);
        AddState<IdleState>(cFSM);  // repeated: logged, the first kept
    }
};

// One unit type per AI, so a test picks the set of states by naming the AI.
template <class AI>
class Unit : public BaseSoldier {
public:
    std::unique_ptr<BaseAI> GetAI() override { return std::make_unique<AI>(); }
};

class SoldierState : public testsupport::EngineTest {
protected:
    // The property component is added before the unit, so the unit finds it in place when it is
    // added itself.
    template <class AI>
    Unit<AI>* Make() {
        engine::GameObject* go = engine::GameObject::Create("unit");
        go->AddComponent<SoldierProperty>();
        return go->AddComponent<Unit<AI>>();
    }
    template <class S>
    static bool In(BaseSoldier* s) {
        return s->cFSM.CurState() && typeid(*s->cFSM.CurState()) == typeid(S);
    }
};

TEST_F(SoldierState, EveryKeyTheBattleBuildsResolvesForEachAIThatHasTheState) {
    engine::Debug::ClearCapture();
    // Building a unit is what registers its AI's keys, so both are made before any lookup.
    // SmallAI's repeated IdleState also produces the message expected below.
    Make<FullAI>();
    Make<SmallAI>();
    EXPECT_TRUE(engine::Debug::CaptureContains("FSMCore Add Error : Repeat State by Type "));
    const char* suffixes[] = {"+IdleState",
                              "+DeadState",
                              "+FloatDead",
                              "+TargetState",
                              "+VolleyState",
                              "+DashState",
                              "+DashSwapState",
                              "+LieDownState",
                              "+MoveToState",
                              "+AreaShootState",
                              "+PinpointBombingState",
                              "+SkillState1",
                              "+SkillState4"};
    for (const char* suffix : suffixes) {
        // Most of these states are declared in a base of FullAI, yet they must be found under
        // FullAI's name, because the battle builds its keys from the name of the unit's own AI.
        const std::type_info* type = StateKeyRegistry::Find(std::string("FullAI") + suffix);
        ASSERT_NE(type, nullptr) << suffix;
        EXPECT_EQ("+" + StateKeyRegistry::ShortName(*type), suffix);
    }
    // The same suffix leads to a different type for each AI, and a state that SmallAI lacks gives
    // null instead of another AI's type.
    EXPECT_EQ(StateKeyRegistry::Find("SmallAI+IdleState"), &typeid(SmallAI::IdleState));
    EXPECT_EQ(StateKeyRegistry::Find("SmallAI+DeadState"), &typeid(SmallAI::DeadState));
    EXPECT_EQ(StateKeyRegistry::Find("SmallAI+VolleyState"), nullptr);
    EXPECT_EQ(StateKeyRegistry::Find("FullAI+IdleState"), &typeid(FullAI::IdleState));
}

TEST_F(SoldierState, SwitchingByKeyAndByTypeWhileAliveAndDead) {
    // Made only to register SmallAI's keys. The switch to "SmallAI+IdleState" further down then
    // gets past the key lookup and fails in the machine, with a different message from that of an
    // unknown key.
    Make<SmallAI>();
    auto* unit = Make<FullAI>();
    EXPECT_EQ(unit->GetAIName(), "FullAI");
    EXPECT_EQ(unit->cFSM.customData(), unit);
    unit->SwitchState("FullAI+MarchState");
    EXPECT_TRUE(In<FullAI::MarchState>(unit));
    // The leading colons are needed because the fixture hides the global SoldierState.
    EXPECT_EQ(static_cast<::SoldierState*>(unit->cFSM.CurState())->soldier, unit);

    engine::Debug::ClearCapture();
    unit->SwitchState("FullAI+RunAwayState");
    EXPECT_TRUE(
        engine::Debug::CaptureContains("Can't find state = FullAI+RunAwayState", engine::LogType::Error));
    EXPECT_TRUE(In<FullAI::MarchState>(unit));
    unit->SwitchState("SmallAI+IdleState");  // a key of another AI: this machine lacks the type
    EXPECT_TRUE(engine::Debug::CaptureContains("Can't Find FSM State by Type = "));
    EXPECT_TRUE(In<FullAI::MarchState>(unit));

    unit->onBattleEnd();
    EXPECT_TRUE(In<FullAI::IdleState>(unit));

    // From here a switch to an ordinary state is refused silently, so the empty log matters as
    // much as the unchanged state. The two death states are still let through, by key and by type.
    unit->soldierProperty->isDead = true;
    engine::Debug::ClearCapture();
    unit->SwitchState("FullAI+MarchState");  // dropped without a message
    unit->onBattleEnd();
    EXPECT_TRUE(In<FullAI::IdleState>(unit));
    EXPECT_TRUE(engine::Debug::Captured().empty());
    unit->SwitchState("FullAI+FloatDead");
    EXPECT_TRUE(In<FullAI::FloatDead>(unit));
    unit->SwitchState<FullAI::DeadState>();
    EXPECT_TRUE(In<FullAI::DeadState>(unit));
}

TEST_F(SoldierState, AnimationStatesPlayAFreshTimelineOnEveryEntry) {
    journal.clear();
    auto* unit = Make<FullAI>();
    unit->SwitchState<FullAI::AttackState>();
    auto* attack = static_cast<FullAI::AttackState*>(unit->cFSM.CurState());
    EXPECT_EQ(attack->animaSequence->soldier, unit);
    // Time 0.25 has passed only the event at 0. The next tick brings it to 0.75, past both events
    // at 0.5, and the third to exactly 1, the total time.
    unit->cFSM.TickTime(0.25f);
    EXPECT_EQ(journal, (std::vector<std::string>{"any2attack"}));
    unit->cFSM.TickTime(0.5f);  // both events at 0.5, in registration order
    EXPECT_EQ(journal, (std::vector<std::string>{"any2attack", "hit", "sound"}));
    unit->cFSM.TickTime(0.25f);  // reaches the total time: ended, no end hook yet
    EXPECT_EQ(attack->ends, 0);
    unit->cFSM.TickTime(0.1f);
    unit->cFSM.TickTime(0.1f);
    EXPECT_EQ(attack->ends, 2);  // every frame once ended

    journal.clear();
    unit->SwitchState<FullAI::AttackState>();  // again: from 0, a new timeline
    ASSERT_EQ(attack->timelines.size(), 2u);
    EXPECT_NE(attack->timelines[0], attack->timelines[1]);
    // One tick of 0.6 makes both times due at once. Since 0.5 was registered before 0, "hit" and
    // "sound" come first, the reverse of the run above, where the event at 0 had a tick to itself.
    unit->cFSM.TickTime(0.6f);  // what is due fires in the order the times were registered
    EXPECT_EQ(journal, (std::vector<std::string>{"hit", "sound", "any2attack"}));
}

// However the last run was left, the kept timeline starts the next entry as a fresh one would.
TEST_F(SoldierState, AReusedTimelineStartsCleanOnEveryEntry) {
    using Attack = FullAI::ReusingAttackState;
    // A way to leave the state's first run. Every case then goes through the same second entry and
    // the same checks.
    struct Case {
        const char* name;
        std::function<void(BaseSoldier*, Attack*)> leave;
    };
    const Case cases[] = {
        {"ended",
         [](BaseSoldier* u, Attack*) {
             // Passes the total time of 1; the end hook waits for the following tick, so a second
             // one is needed to leave with the end already reported.
             u->cFSM.TickTime(1.1f);
             u->cFSM.TickTime(0.1f);
         }},
        {"mid-run", [](BaseSoldier* u, Attack*) { u->cFSM.TickTime(0.6f); }},
        {"before its first tick", [](BaseSoldier*, Attack*) {}},
        {"force-ended", [](BaseSoldier*, Attack* a) { a->animaSequence->ForceEnd(); }},
        {"after a throwing event",
         [](BaseSoldier* u, Attack*) {
             onHit = [](BaseSoldier*) { throw std::runtime_error("boom"); };
             EXPECT_THROW(u->cFSM.TickTime(0.6f), std::runtime_error);
             // Taken away at once, or the second entry's hit would throw too.
             onHit = nullptr;
         }},
        {"with events added while playing",
         [](BaseSoldier* u, Attack* a) {
             u->cFSM.TickTime(0.1f);
             a->animaSequence->AddEvent(0.5f, [](engine::Object*) { journal.push_back("added"); });
             // One added event shares the time of an existing one and the other brings a time of
             // its own. If either survived into the next entry "added" would show in the journal,
             // and a surviving total time of 5 would keep the run from ending at 1.
             a->animaSequence->AddEvent(0.3f, [](engine::Object*) { journal.push_back("added"); });
             a->animaSequence->totalTime = 5;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* unit = Make<FullAI>();
        unit->cFSM.SwitchState<Attack>();
        auto* attack = static_cast<Attack*>(unit->cFSM.CurState());
        c.leave(unit, attack);
        unit->cFSM.SwitchState<FullAI::IdleState>();
        journal.clear();
        // The first run may have called the end hook already, as in the "ended" case, so the check
        // below counts from here.
        const int ends = attack->ends;
        unit->cFSM.SwitchState<Attack>();
        ASSERT_EQ(attack->timelines.size(), 2u);
        EXPECT_EQ(attack->timelines[0], attack->timelines[1]);  // kept, not made anew
        const SoldierSequence& timeline = *attack->animaSequence;
        EXPECT_EQ(timeline.soldier, unit);
        EXPECT_TRUE(timeline.isPlaying());
        EXPECT_FALSE(timeline.isEnd());
        EXPECT_EQ(timeline.GetTimerCount(), 0.0f);
        // The ticks reach 0.25, 0.75, 1 and 1.1: the event at 0, the hit, the end, and one call of
        // the end hook.
        unit->cFSM.TickTime(0.25f);
        EXPECT_EQ(journal, (std::vector<std::string>{"any2attack"}));
        unit->cFSM.TickTime(0.5f);
        EXPECT_EQ(journal, (std::vector<std::string>{"any2attack", "hit 1"}));
        unit->cFSM.TickTime(0.25f);
        EXPECT_TRUE(timeline.isEnd());
        unit->cFSM.TickTime(0.1f);
        EXPECT_EQ(attack->ends, ends + 1);
        EXPECT_EQ(journal.size(), 2u);
    }
}

// The timeline being ticked is not reset under its own events: entering the state again from one
// of them gets a new timeline, while the old one finishes its tick.
TEST_F(SoldierState, AnEventEnteringItsStateAgainGetsANewTimeline) {
    using Attack = FullAI::ReusingAttackState;
    journal.clear();
    auto* unit = Make<FullAI>();
    unit->cFSM.SwitchState<Attack>();
    auto* attack = static_cast<Attack*>(unit->cFSM.CurState());
    // Due at the same time as the hit but registered after it, so it shows whether the old
    // timeline finishes its tick once the hit has switched states.
    attack->animaSequence->AddEvent(0.5f, [](engine::Object*) { journal.push_back("after the hit"); });
    bool entered = false;
    onHit = [&entered](BaseSoldier* self) {
        // The new timeline has a hit as well; without this guard that one would enter the state
        // yet again.
        if (entered) return;
        entered = true;
        self->cFSM.SwitchState<Attack>();
    };
    unit->cFSM.TickTime(0.6f);
    EXPECT_EQ(journal, (std::vector<std::string>{"any2attack", "hit 1", "after the hit"}));
    ASSERT_EQ(attack->timelines.size(), 2u);
    EXPECT_NE(attack->timelines[0], attack->timelines[1]);
    journal.clear();
    // The new timeline starts from 0 with its own count, hence "hit 1" again. "after the hit" is
    // missing because it was added to the old timeline alone.
    unit->cFSM.TickTime(0.6f);
    EXPECT_EQ(journal, (std::vector<std::string>{"any2attack", "hit 1"}));
    unit->cFSM.SwitchState<FullAI::IdleState>();
    // The hook holds a reference to a local of this test, so it must not outlive it.
    onHit = nullptr;
    unit->cFSM.SwitchState<Attack>();  // the new one is kept from here on
    ASSERT_EQ(attack->timelines.size(), 3u);
    EXPECT_EQ(attack->timelines[2], attack->timelines[1]);
}

// Unlike an event, the end hook runs outside the tick: a switch from it straight back keeps the timeline.
TEST_F(SoldierState, TheEndHookEnteringItsStateAgainKeepsTheTimeline) {
    using Attack = FullAI::ReusingAttackState;
    auto* unit = Make<FullAI>();
    unit->cFSM.SwitchState<Attack>();
    auto* attack = static_cast<Attack*>(unit->cFSM.CurState());
    attack->againAtEnd = true;
    // Reaches the total time exactly, which ends the timeline but leaves the end hook to the next
    // tick.
    unit->cFSM.TickTime(1.0f);
    journal.clear();
    unit->cFSM.TickTime(0.1f);  // the end hook
    ASSERT_EQ(attack->timelines.size(), 2u);
    EXPECT_EQ(attack->timelines[0], attack->timelines[1]);
    EXPECT_EQ(attack->ends, 1);
    unit->cFSM.TickTime(0.6f);
    EXPECT_EQ(journal, (std::vector<std::string>{"any2attack", "hit 1"}));
}

// Once a state has run, entering it and playing its timeline allocate nothing.
TEST_F(SoldierState, EnteringAStateWithAKeptTimelineAllocatesNothing) {
    // Room made in advance, and kept by clear(), so the journal does not grow while allocations
    // are counted. Its entries are short enough for the inline buffer of the common std::string
    // implementations.
    journal.reserve(16);
    auto* unit = Make<FullAI>();
    FullAI::ReusingAttackState* attack = nullptr;
    auto run = [unit, &attack] {
        unit->cFSM.SwitchState<FullAI::ReusingAttackState>();
        attack = static_cast<FullAI::ReusingAttackState*>(unit->cFSM.CurState());
        // Six ticks reach 1.5: the hit comes on the second, the end on the fourth, and the end
        // hook runs on the fifth and sixth. That is two calls a run, so four after both runs.
        for (int i = 0; i < 6; ++i) unit->cFSM.TickTime(0.25f);
        unit->cFSM.SwitchState<FullAI::IdleState>();
    };
    // The first run builds the timeline and may allocate; only the second is measured.
    run();
    journal.clear();
    attack->timelines.reserve(4);  // the test's own record
    const long long before = testsupport::allocationCount.load();
    run();
    EXPECT_EQ(testsupport::allocationCount.load() - before, 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"any2attack", "hit 1"}));
    EXPECT_EQ(attack->ends, 4);  // two frames after each end
}

TEST_F(SoldierState, StatesOfAMachineWithoutASoldierHaveNone) {
    CFSM machine;
    auto state = std::make_unique<FullAI::AttackState>();
    auto* attack = state.get();
    machine.AddState(std::move(state));
    // Custom data that is a plain game object and not a soldier. The state must notice this and
    // leave its soldier null, while its timeline is still made and played without one.
    engine::GameObject* notASoldier = engine::GameObject::Create("prop");
    machine.SetCustomData(notASoldier);
    machine.SwitchState<FullAI::AttackState>();
    EXPECT_EQ(attack->soldier, nullptr);
    EXPECT_EQ(attack->animaSequence->soldier, nullptr);
}

}  // namespace soldier_state_test
