// Each runtime has its own modules, found again however lookups of several runtimes interleave
// and whatever address a later runtime gets.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Runtime.h"

namespace runtime_module_test {

namespace {

struct Tally {
    int count = 0;
};
struct Unused {};

TEST(RuntimeModule, EachRuntimeFindsItsOwnModules) {
    auto first = std::make_unique<engine::Runtime>();
    Tally* firstTally = &first->Module<Tally>();
    firstTally->count = 5;
    {
        engine::Runtime second;
        EXPECT_EQ(second.FindModule<Tally>(), nullptr);
        second.Module<Tally>().count = 7;
        for (int i = 0; i < 2; ++i) {  // alternating lookups
            EXPECT_EQ(&first->Module<Tally>(), firstTally);
            EXPECT_EQ(first->FindModule<Tally>()->count, 5);
            EXPECT_EQ(second.Module<Tally>().count, 7);
            EXPECT_EQ(second.FindModule<Tally>()->count, 7);
        }
        EXPECT_EQ(second.FindModule<Unused>(), nullptr);
    }
    EXPECT_EQ(first->FindModule<Tally>(), firstTally);
    first.reset();
    // Often at the address of the one just destroyed.
    auto third = std::make_unique<engine::Runtime>();
    EXPECT_EQ(third->FindModule<Tally>(), nullptr);
    EXPECT_EQ(third->Module<Tally>().count, 0);
}

}  // namespace

}  // namespace runtime_module_test
