/*
 * Checks a timeline that adds each tick to a clock and fires the actions whose time has been
 * reached. Registered events are kept apart from the entries of the current run: starting a run
 * takes a fresh copy, and entries leave it once a tick has fired them. Reaching totalTime ends the
 * run, even with entries still waiting. The usual order is to register events and set totalTime,
 * call PlaySequence, then Tick until isEnd.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/Sequence.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

namespace fsm_sequence_test {

namespace {

// Named after the class under test; the class itself is ::Sequence here.
class Sequence : public testsupport::EngineTest {
protected:
    ::Sequence::Action Record(const std::string& name) {
        return [this, name](engine::Object*) { fired.push_back(name); };
    }
    ::Sequence seq;
    std::vector<std::string> fired;
};

// An attack run as a unit state builds it: animation at 0, the shot at half the interval.
class AttackSequence : public ::Sequence {
public:
    explicit AttackSequence(std::vector<std::string>& out) : out_(out) {}
    // Must run before PlaySequence, since a time added during a run waits for the next one.
    void InitSequence() override {
        totalTime = 1.0f;
        AddEvent(0.0f, [this](engine::Object*) { out_.push_back("anim"); });
        AddEvent(0.5f, [this](engine::Object*) { out_.push_back("shoot"); });
    }

private:
    // A reference, so the vector must outlive the sequence.
    std::vector<std::string>& out_;
};

// totalTime keeps its default here, and a tick of 0 is enough to end the run. The event at 0.1 is
// never reached.
TEST_F(Sequence, ZeroLengthRunFiresWhatIsDueAndEnds) {
    seq.AddEvent(0.0f, Record("a"));
    seq.AddEvent(0.1f, Record("b"));
    EXPECT_FALSE(seq.isPlaying());
    seq.Tick(1.0f);  // idle: nothing
    EXPECT_TRUE(fired.empty());
    seq.PlaySequence();
    seq.Tick(0.0f);
    EXPECT_EQ(fired, (std::vector<std::string>{"a"}));
    EXPECT_TRUE(seq.isEnd());
    EXPECT_FALSE(seq.isPlaying());
    seq.Tick(1.0f);  // ended: nothing
    EXPECT_EQ(fired.size(), 1u);
}

// Events with equal times share one entry, placed where that time was first registered. At 0.6 the
// entry for 0.5 thus fires both its actions before the one for 0.2.
TEST_F(Sequence, DueEventsFireInRegistrationOrder) {
    seq.totalTime = 1.0f;
    seq.AddEvent(0.5f, Record("0.5 first"));
    seq.AddEvent(0.2f, Record("0.2"));
    seq.AddEvent(0.5f, Record("0.5 second"));
    seq.PlaySequence();
    seq.Tick(0.6f);
    EXPECT_EQ(fired, (std::vector<std::string>{"0.5 first", "0.5 second", "0.2"}));
    seq.Tick(0.3f);
    EXPECT_EQ(fired.size(), 3u);  // each fires once per run
    EXPECT_FALSE(seq.isEnd());
    EXPECT_FLOAT_EQ(seq.GetTimerCount(), 0.9f);
}

TEST_F(Sequence, AddingWhilePlaying) {
    seq.totalTime = 2.0f;
    seq.AddEvent(1.0f, Record("old"));
    seq.PlaySequence();
    seq.Tick(0.5f);
    seq.AddEvent(1.0f, Record("same time"));  // shares the live entry: fires in this run
    seq.AddEvent(0.8f, Record("new time"));   // waits for the next run
    // The clock reaches 1.1, past both 1.0 and 0.8, yet the entry for 0.8 is not part of this run.
    // After Reset a single tick to 1.0 fires all three, without another PlaySequence.
    seq.Tick(0.6f);
    EXPECT_EQ(fired, (std::vector<std::string>{"old", "same time"}));
    seq.Reset();
    seq.Tick(1.0f);
    EXPECT_EQ(fired, (std::vector<std::string>{"old", "same time", "old", "same time", "new time"}));
}

TEST_F(Sequence, PlayWhilePlayingChangesNothing) {
    seq.totalTime = 1.0f;
    seq.AddEvent(0.5f, Record("a"));
    seq.PlaySequence();
    seq.Tick(0.6f);
    seq.PlaySequence();
    EXPECT_FLOAT_EQ(seq.GetTimerCount(), 0.6f);
    seq.Tick(0.6f);
    EXPECT_EQ(fired.size(), 1u);
    EXPECT_TRUE(seq.isEnd());
    seq.PlaySequence();  // an ended sequence starts a new run with a fresh copy
    EXPECT_FALSE(seq.isEnd());
    EXPECT_EQ(seq.GetTimerCount(), 0.0f);
    seq.Tick(0.5f);
    EXPECT_EQ(fired.size(), 2u);
}

// ForceEnd moves the clock to the end but fires nothing itself. The next tick, even of 0, fires
// what is due by 2.0; the event at 3.0 lies beyond and is dropped.
TEST_F(Sequence, ForceEndFiresTheRestOnTheNextTick) {
    seq.totalTime = 2.0f;
    seq.AddEvent(0.5f, Record("a"));
    seq.AddEvent(1.5f, Record("b"));
    seq.AddEvent(3.0f, Record("past the end"));
    seq.PlaySequence();
    seq.ForceEnd();
    EXPECT_FALSE(seq.isEnd());
    seq.Tick(0.0f);
    EXPECT_EQ(fired, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(seq.isEnd());
}

// Entries are removed after the whole pass, so an exception leaves them all in place with the
// clock at 1.0. The retry therefore fires the first action a second time, and actions before a
// throwing one must tolerate repetition.
TEST_F(Sequence, ThrowingActionStopsTheTickAndItsEntriesStayDue) {
    seq.totalTime = 5.0f;
    int calls = 0;
    seq.AddEvent(0.1f, Record("before"));
    seq.AddEvent(0.2f, [&](engine::Object*) {
        if (++calls == 1) throw std::runtime_error("boom");
    });
    seq.AddEvent(0.3f, Record("after"));
    seq.PlaySequence();
    EXPECT_THROW(seq.Tick(1.0f), std::runtime_error);
    EXPECT_EQ(fired, (std::vector<std::string>{"before"}));
    seq.Tick(0.0f);
    EXPECT_EQ(fired, (std::vector<std::string>{"before", "before", "after"}));
    EXPECT_EQ(calls, 2);
}

TEST_F(Sequence, SubclassTimelineAndTheEndNoticedByTheOwner) {
    std::vector<std::string> out;
    AttackSequence attack(out);
    attack.InitSequence();
    attack.PlaySequence();
    // The owner's step: tick until the run has ended, noticing the end one step later.
    int steps = 0;
    // Steps of 0.25 fire anim in the first and shoot in the second; the fourth brings the clock to
    // 1.0 and ends the run.
    while (!attack.isEnd()) {
        attack.Tick(0.25f);
        ++steps;
    }
    EXPECT_EQ(out, (std::vector<std::string>{"anim", "shoot"}));
    EXPECT_EQ(steps, 4);
}

TEST_F(Sequence, ActionsReceiveTheCustomData) {
    ::Sequence seq;
    engine::GameObject* owner = engine::GameObject::Create("Army");
    std::vector<engine::Object*> seen;
    seq.AddEvent(0.0f, [&](engine::Object* o) { seen.push_back(o); });
    seq.SetCustomData(owner);
    seq.PlaySequence();
    seq.Tick(0.0f);
    EXPECT_EQ(seen, (std::vector<engine::Object*>{owner}));
}

}  // namespace

}  // namespace fsm_sequence_test
