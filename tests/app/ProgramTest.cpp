// The tindels program as a user runs it: flags, exit codes and the state dump.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <string>

#include "BuildPaths.h"
#include "support/EngineFixture.h"

namespace {

struct Result {
    int status = -1;
    std::string out;
};

Result RunProgram(const std::string& args) {
    Result r;
    std::string cmd = std::string(TINDELS_APP_BIN) + " " + args + " 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf{};
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
    int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

TEST(Program, HeadlessFramesDumpState) {
    testsupport::TempDir profile;
    Result r = RunProgram("--headless --fast --frames 120 --dump-state --profile " + profile.str());
    ASSERT_EQ(r.status, 0);
    auto j = nlohmann::json::parse(r.out, nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << r.out;
    EXPECT_EQ(j["frameCount"], 120);
    EXPECT_NEAR(j["time"].get<double>(), 2.0, 1e-3);
}

TEST(Program, SecondsCountUnscaledTime) {
    testsupport::TempDir profile;
    Result r = RunProgram("--headless --fast --seconds 1 --dump-state --profile " + profile.str());
    ASSERT_EQ(r.status, 0);
    auto j = nlohmann::json::parse(r.out, nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << r.out;
    EXPECT_EQ(j["frameCount"], 60);
}

TEST(Program, BadFlagsGiveUsageAndCodeTwo) {
    for (const char* args : {"--bogus", "--frames", "--frames abc", "--seconds -1"}) {
        Result r = RunProgram(args);
        EXPECT_EQ(r.status, 2) << args;
    }
}

}  // namespace
