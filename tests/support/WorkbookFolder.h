// Runs each test in a fresh folder holding "Documents/", the importers' workbook folder, with the
// workbook reader's cache emptied around it. Header-only, for the game test programs alone.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/ExcelUtils.h"
#include "engine/base/Debug.h"
#include "support/EngineFixture.h"

namespace testsupport {

class WorkbookFolder : public ::testing::Test {
protected:
    void SetUp() override {
        old_ = std::filesystem::current_path();
        std::filesystem::create_directories(dir_.path() / "Documents");
        std::filesystem::current_path(dir_.path());
        ::ExcelUtils::ResetForTests();
        engine::Debug::ClearCapture();
    }
    void TearDown() override {
        ::ExcelUtils::ResetForTests();
        std::filesystem::current_path(old_);
    }
    static std::string Doc(const std::string& name) { return "Documents/" + name + ".xlsx"; }

    TempDir dir_;
    std::filesystem::path old_;
};

}  // namespace testsupport
