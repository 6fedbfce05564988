// The polled keyboard, mouse and touches: edges last one frame, held state until released.
#include "engine/core/Input.h"

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace input_test {

namespace {

using engine::KeyCode;
using engine::TouchPhase;
using In = engine::Input;

// The fixture hides the name engine::Input, hence the alias In.
class Input : public testsupport::EngineTest {};

TEST_F(Input, KeyAndButtonEdgesHoldForOneFrame) {
    In::QueueKey(KeyCode::Space, true);
    EXPECT_FALSE(In::GetKey(KeyCode::Space));  // applied at the start of the next frame
    Frames(1);
    EXPECT_TRUE(In::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(In::GetKey(KeyCode::Space));
    EXPECT_TRUE(In::anyKeyDown());
    // Nothing is queued for this frame: the down edge goes, while the held state stays until a
    // release arrives.
    Frames(1);
    EXPECT_FALSE(In::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(In::GetKey(KeyCode::Space));
    In::QueueKey(KeyCode::Space, false);
    Frames(1);
    EXPECT_TRUE(In::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(In::GetKey(KeyCode::Space));

    // A press and release in one frame: both edges, not held.
    In::QueueMouseMove({10, 20});
    In::QueueMouseButton(0, true);
    In::QueueMouseButton(0, false);
    // Within a frame scrolls add up, 1 + 2 = 3, and texts are joined in the order they were
    // queued.
    In::QueueScroll({0, 1});
    In::QueueScroll({0, 2});
    In::QueueText("中");
    In::QueueText("a");
    Frames(1);
    EXPECT_TRUE(In::GetMouseButtonDown(0));
    EXPECT_TRUE(In::GetMouseButtonUp(0));
    EXPECT_FALSE(In::GetMouseButton(0));
    EXPECT_EQ(In::mousePosition(), (engine::Vector3{10, 20, 0}));
    EXPECT_EQ(In::mouseScrollDelta(), (engine::Vector2{0, 3}));
    EXPECT_EQ(In::inputString(), "中a");
    // Scroll and text belong to a single frame and are emptied by the next, even with no new
    // events.
    Frames(1);
    EXPECT_EQ(In::mouseScrollDelta(), (engine::Vector2{0, 0}));
    EXPECT_EQ(In::inputString(), "");
    // A button that had no events reads as not held.
    EXPECT_FALSE(In::GetMouseButton(7));
}

TEST_F(Input, TouchesMoveThroughTheirPhases) {
    In::QueueTouch(1, TouchPhase::Began, {100, 100});
    In::QueueTouch(2, TouchPhase::Began, {300, 300});
    Frames(1);
    ASSERT_EQ(In::touchCount(), 2);
    EXPECT_EQ(In::GetTouch(0).phase, TouchPhase::Began);
    // A finger with no event in a frame turns Stationary; it isn't dropped.
    Frames(1);
    EXPECT_EQ(In::GetTouch(0).phase, TouchPhase::Stationary);
    In::QueueTouch(1, TouchPhase::Moved, {110, 130});
    Frames(1);
    EXPECT_EQ(In::GetTouch(0).phase, TouchPhase::Moved);
    // The delta is the move since the last position: 110 - 100 and 130 - 100.
    EXPECT_EQ(In::GetTouch(0).deltaPosition, (engine::Vector2{10, 30}));
    In::QueueTouch(1, TouchPhase::Ended, {110, 130});
    Frames(1);
    EXPECT_EQ(In::GetTouch(0).phase, TouchPhase::Ended);
    // An ended touch is visible for one frame and then removed, so finger 2 moves from index 1 to
    // 0. Code that follows a finger must go by fingerId, not by index.
    Frames(1);
    ASSERT_EQ(In::touchCount(), 1);
    EXPECT_EQ(In::GetTouch(0).fingerId, 2);
    EXPECT_EQ(In::GetTouch(5).fingerId, 0);  // out of range: a default touch

    // A tap within one frame still shows its beginning.
    In::QueueTouch(3, TouchPhase::Began, {5, 5});
    // Two phases of one finger in the same frame are spread over two frames; otherwise the end
    // would overwrite the beginning. Finger 2 is still down at index 0, so this one is at index 1.
    In::QueueTouch(3, TouchPhase::Ended, {5, 5});
    Frames(1);
    EXPECT_EQ(In::GetTouch(1).phase, TouchPhase::Began);
    Frames(1);
    EXPECT_EQ(In::GetTouch(1).phase, TouchPhase::Ended);
}

TEST_F(Input, ThePumpRunsBeforeTheQueueIsApplied) {
    int pumps = 0;
    // The pump runs inside the frame, so a key it queues is already down in that same frame.
    In::SetEventPump([&] {
        ++pumps;
        In::QueueKey(KeyCode::A, true);
    });
    Frames(1);
    EXPECT_EQ(pumps, 1);
    EXPECT_TRUE(In::GetKeyDown(KeyCode::A));
    // The pump holds a reference to the local pumps and queues A again on each call, so it has to
    // go before the next frame and before this test returns. The reset then releases A, which had
    // no key-up.
    In::SetEventPump({});
    In::ResetInputAxes();
    Frames(1);
    EXPECT_FALSE(In::GetKey(KeyCode::A));
}

}  // namespace

}  // namespace input_test
