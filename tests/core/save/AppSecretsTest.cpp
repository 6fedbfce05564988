// The settings of the build: a value that cannot work is named before the start-up goes on.
#include "core/AppSecrets.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/EngineFixture.h"

namespace app_secrets_test {

namespace {

class AppSecrets : public testsupport::EngineTest {
protected:
    // Set overrides are static, so they are dropped on both sides of a test and can't reach
    // another one.
    void SetUp() override {
        EngineTest::SetUp();
        ::AppSecrets::ResetForTests();
    }
    void TearDown() override {
        ::AppSecrets::ResetForTests();
        EngineTest::TearDown();
    }
};

TEST_F(AppSecrets, ASaveKeyThatIsNotSixteenBytesIsNamedAsAProblem) {
    EXPECT_EQ(::AppSecrets::Problem(), std::nullopt) << "the shipped settings work";
    // The length is counted in bytes, not characters: é takes two bytes in UTF-8, so 16 of them
    // make 32 and are refused.
    struct Case {
        const char* what;
        std::string key;
        bool works;
    } cases[] = {
        {"16 ASCII characters", "0123456789abcdef", true},
        {"15", "0123456789abcde", false},
        {"17", "0123456789abcdefg", false},
        {"empty", "", false},
        {"16 characters, 32 bytes", "éééééééééééééééé", false},
    };
    for (const Case& c : cases) {
        ::AppSecrets::Set("SaveAesKey", c.key);
        std::optional<std::string> problem = ::AppSecrets::Problem();
        EXPECT_EQ(!problem, c.works) << c.what;
        if (problem) {
            EXPECT_NE(problem->find("SaveAesKey"), std::string::npos) << *problem;
            EXPECT_NE(problem->find("16 bytes"), std::string::npos) << *problem;
            // The message may name the setting but must not quote the key. An empty text is found
            // in any string, so the empty case looks for a byte that the message won't contain.
            EXPECT_EQ(problem->find(c.key.empty() ? "\x01" : c.key), std::string::npos) << "never the value";
        }
    }
}

}  // namespace

}  // namespace app_secrets_test
