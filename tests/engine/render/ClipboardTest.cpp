#include "engine/render/Clipboard.h"

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace clipboard_test {

namespace {

class Clipboard : public testsupport::EngineTest {};

TEST_F(Clipboard, HeadlessRoundTripStaysInTheRuntime) {
    EXPECT_EQ(engine::Clipboard::GetText(), "");
    EXPECT_TRUE(engine::Clipboard::SetText("玩家 ID: 42"));
    EXPECT_EQ(engine::Clipboard::GetText(), "玩家 ID: 42");
    // A new runtime starts with an empty clipboard.
    runtime = std::make_unique<engine::Runtime>();
    EXPECT_EQ(engine::Clipboard::GetText(), "");
}

}  // namespace

}  // namespace clipboard_test
