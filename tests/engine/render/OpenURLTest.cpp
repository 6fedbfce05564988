/*
 * Runs a table of addresses through Application::OpenURL and checks, for each one, the returned
 * verdict and, on refusal, the logged error. The accepted addresses are gathered in table order
 * and compared at the end with the engine's own record.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Debug.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

namespace open_url_test {

namespace {

class OpenURL : public testsupport::EngineTest {};

// Headless, an address is recorded, not opened; only web addresses are taken at all.
TEST_F(OpenURL, OnlyWebAddressesAreTakenAndHeadlessTheyAreOnlyRecorded) {
    struct Case {
        const char* url;
        bool taken;
    } cases[] = {
        {"https://dl.tindels.invalid/app.apk", true},
        {"http://127.0.0.1:8080/x?a=1&b=2", true},
        {"HTTPS://Upper.invalid/", true},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"https://a.invalid/\nrm -rf /", false},
        {"", false},
    };
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        // Emptied for each case, or the error left by one refused address would satisfy the check
        // for the next.
        engine::Debug::ClearCapture();
        EXPECT_EQ(engine::Application::OpenURL(c.url), c.taken) << c.url;
        if (c.taken)
            expected.push_back(c.url);
        else
            EXPECT_TRUE(engine::Debug::CaptureContains("not a web address", engine::LogType::Error)) << c.url;
    }
    // Compared whole: a refused address that was recorded, or an accepted one missing, altered or
    // out of order, fails here.
    EXPECT_EQ(engine::Application::openedURLs(), expected);
}

}  // namespace

}  // namespace open_url_test
