// A fresh engine runtime per test, on the manual clock, with an in-memory preference store
// unless a profile folder is asked for.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/World.h"

namespace testsupport {

// A temporary folder removed at destruction.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { runtime = std::make_unique<engine::Runtime>(Options()); }
    void TearDown() override { runtime.reset(); }
    virtual engine::RuntimeOptions Options() { return {}; }

    void Frames(int n, double delta = 1.0 / 60.0) { runtime->RunFrames(n, delta); }
    void Seconds(double s, double delta = 1.0 / 60.0) { runtime->RunSeconds(s, delta); }
    engine::World& world() { return runtime->GetWorld(); }

    std::unique_ptr<engine::Runtime> runtime;
};

}  // namespace testsupport
