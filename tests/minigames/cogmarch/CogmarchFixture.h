// Cogmarch tables over an assets root of the test's own: fixture files written by the test, the
// loader and sound player of a fresh engine, and every Cogmarch singleton fresh per test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "boot/AssetsLoaderMgr.h"
#include "core/EventManager.h"
#include "engine/base/Debug.h"
#include "minigames/cogmarch/CogmarchDataManager.h"
#include "minigames/cogmarch/DataMgr.h"
#include "minigames/cogmarch/battle/CogmarchSoldierManager.h"
#include "minigames/cogmarch/board/CogmarchLevelDataManager.h"
#include "minigames/cogmarch/player/PlayerMgr.h"
#include "minigames/cogmarch/player/PoolMgr.h"
#include "support/EngineFixture.h"
#include "ui/SoundMgr.h"

namespace cogmarchtest {

inline void ResetCogmarch() {
    MiniGame::Cogmarch::CogmarchDataManager::ResetForTests();
    MiniGame::Cogmarch::DataMgr::ResetForTests();
    MiniGame::Cogmarch::PlayerMgr::ResetForTests();
    MiniGame::Cogmarch::CogmarchSoldierManager::ResetForTests();
    MiniGame::Cogmarch::CogmarchLevelDataManager::ResetForTests();
    MiniGame::Cogmarch::PoolMgr::ResetForTests();
    Fennick::EventManager::ResetForTests();
    AssetsLoaderMgr::ResetForTests();
    SoundMgr::ResetForTests();
}

class CogmarchTest : public testsupport::EngineTest {
protected:
    engine::RuntimeOptions Options() override {
        engine::RuntimeOptions o;
        o.assetsRoot = assets.str();
        return o;
    }
    void SetUp() override {
        EngineTest::SetUp();
        ResetCogmarch();
        engine::Debug::ClearCapture();
    }
    void TearDown() override {
        ResetCogmarch();
        EngineTest::TearDown();
    }

    // Writes a file under the assets root.
    void Write(const std::string& relative, const std::string& text) const {
        std::filesystem::path p = assets.path() / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    void WriteTable(const std::string& file, const std::string& text) const {
        Write("NewConfig/MiniGame/Cogmarch/" + file, text);
    }
    // The eight files of the load chain, small and consistent.
    void WriteChain() const {
        WriteTable("GearCfg.json", R"([{"ID":6,"Type":2,"CRB":7},{"ID":7,"Type":2}])");
        WriteTable("LevelCfg.json", R"([{"id":1,"time1":5,"battle1":"1,2"}])");
        WriteTable("EnemyCfg.json", R"([{"id":1,"name1":"a","gold":[10,5]}])");
        WriteTable("PointerCfg.json", R"([{"ID":1,"Value":90,"enumKey":"PointerAngleSpeed","enumValue":1}])");
        WriteTable("GearParameterCfg.json",
                   R"({"6":{"id":6,"enumKey":"LevelUPMeatReward","enumValue":6,"value":15},)"
                   R"("12":{"id":12,"enumKey":"ReliveNum","enumValue":12,"value":" 3, 5,8"}})");
        for (int age = 1; age <= 3; ++age)
            WriteTable("base" + std::to_string(age) + ".json",
                       R"([{"level":1,"hp":)" + std::to_string(100 * age) + R"(,"spend":5}])");
    }
    // Runs the load chain to its end; the answer it called back with.
    bool Load() {
        std::optional<bool> done;
        MiniGame::Cogmarch::CogmarchDataManager::Instance()->LoadConfig([&](bool ok) { done = ok; });
        for (int i = 0; i < 40 && !done; ++i) Frames(1);
        EXPECT_TRUE(done.has_value()) << "the load chain never called back";
        return done.value_or(false);
    }

    testsupport::TempDir assets;
};

}  // namespace cogmarchtest
