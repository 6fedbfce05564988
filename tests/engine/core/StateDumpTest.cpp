#include "engine/core/StateDump.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class StateDump : public testing::Test {
protected:
    void SetUp() override { engine::StateDump::Clear(); }
    void TearDown() override { engine::StateDump::Clear(); }
};

// A provider that makes a singleton on first ask may register keys of its own mid-collection;
// enough of them to grow the list once broke the walk.
TEST_F(StateDump, AProviderThatRegistersOthersWhileCollectedLeavesTheWalkWhole) {
    engine::StateDump::Register("first", [] {
        for (int i = 0; i < 64; ++i)
            engine::StateDump::Register("late" + std::to_string(i), [] { return "0"; });
        return std::string("1");
    });
    engine::StateDump::Register("second", [] { return std::string("2"); });
    EXPECT_EQ(engine::StateDump::Collect(), "{\n  \"first\": 1,\n  \"second\": 2\n}");
    const std::string again = engine::StateDump::Collect();
    EXPECT_NE(again.find("\"late63\": 0"), std::string::npos)
        << "the late keys answer from the next collection";
}

TEST_F(StateDump, ALaterProviderOfAKeyReplacesTheFirstInItsPlace) {
    engine::StateDump::Register("a", [] { return std::string("1"); });
    engine::StateDump::Register("b", [] { return std::string("2"); });
    engine::StateDump::Register("a", [] { return std::string("3"); });
    EXPECT_EQ(engine::StateDump::Collect(), "{\n  \"a\": 3,\n  \"b\": 2\n}");
}

}  // namespace
