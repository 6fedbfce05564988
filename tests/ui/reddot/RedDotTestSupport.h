// A fresh red-dot package per test: new model, manager and flags, started as the game root does.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/base/Debug.h"
#include "support/EngineFixture.h"
#include "ui/RedDot/GameModel.h"
#include "ui/RedDot/ObjectPool.h"
#include "ui/RedDot/RedDotManager.h"
#include "ui/RedDot/RedDotModel.h"

namespace reddottest {

using namespace RedDotSystem;

// The singletons outlive a single test, so they are reset on both sides of it, while the engine is
// up.
class RedDotTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Reset();
        // Drops what set-up logged, so a test's log checks see its own messages.
        engine::Debug::ClearCapture();
    }
    void TearDown() override {
        Reset();
        EngineTest::TearDown();
    }
    static void Reset() {
        RedDotModel::ResetForTests();
        RedDotManager::ResetForTests();
        GameModel::ResetForTests();
        // Comes after the model's reset, since a destroyed trie hands a node back to this pool.
        ObjectPool::Singleton().clearAll();
    }
    // The game root's start-up.
    void Start() {
        // Units must be registered before the calculation over them runs.
        RedDotModel::Singleton().Init();
        RedDotManager::Singleton().Init(initData);
        RedDotManager::Singleton().DoAllRedDotUnitCaculate();
    }
    void Tick(int frames) {
        for (int i = 0; i < frames; ++i) initData->InvokeUpdate();
    }

    // Starts empty. Tick calls through it, so Start has to come first.
    std::unique_ptr<RedDotManagerInitData> initData;
};

}  // namespace reddottest
