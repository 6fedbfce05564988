// A fresh engine per test with every core runtime singleton and static holder reset before
// and after, and the log capture cleared.
#pragma once

#include <string>
#include <string_view>

#include "core/EventManager.h"
#include "core/LogMgr.h"
#include "core/TaskCoroutineManager.h"
#include "core/TimerManager.h"
#include "core/TimerManager_New.h"
#include "engine/base/Debug.h"
#include "platform/AnalyticsCtrl.h"
#include "platform/AppCfg.h"
#include "support/EngineFixture.h"

namespace runtime_tests {

inline void ResetRuntimeStatics() {
    Fennick::LogMgr::ResetForTests();
    Fennick::EventManager::ResetForTests();
    Fennick::TaskCoroutineManager::ResetForTests();
    TimerManager::ResetForTests();
    TimerManager_New::ResetForTests();
    AnalyticsCtrl::ResetForTests();
    AnalyticsCfg::ResetForTests();
    Fennick::AppCfg::ResetForTests();
}

class RuntimeTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ResetRuntimeStatics();
        engine::Debug::ClearCapture();
    }
    void TearDown() override {
        EngineTest::TearDown();
        ResetRuntimeStatics();
    }
    // How many captured lines of the type contain the text.
    static size_t Logged(std::string_view needle, engine::LogType type) {
        size_t n = 0;
        for (const auto& e : engine::Debug::Captured())
            if (e.type == type && e.message.find(needle) != std::string::npos) ++n;
        return n;
    }
};

}  // namespace runtime_tests
