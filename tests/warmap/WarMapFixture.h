// The campaign map on an assets root of its own (the design tables, templates and pictures
// copied, level files written by the test), with the game root, its records and the manual clock.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "BuildPaths.h"
#include "core/SaveDataMgr.h"
#include "data/ConfigManager.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "economy/MainMissionData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/ScreenTestSupport.h"
#include "net/NetTime.h"
#include "support/EngineFixture.h"
#include "tutorial/GuideData.h"
#include "tutorial/GuideManager.h"
#include "ui/UIMgr.h"
#include "warmap/UI_War.h"
#include "warmap/WarData.h"
#include "warmap/WarManager.h"

namespace warmaptest {

namespace fs = std::filesystem;

inline fs::path SourceAssets() {
    // An environment variable that is set but empty counts as unset, and the compiled-in path is
    // used.
    if (const char* env = std::getenv("TINDELS_ASSETS"); env && *env) return env;
    return TINDELS_SOURCE_ASSETS;
}

// SetUp prepares the managers and records but writes no level, so a test calls WriteLevel before
// it lets the map load one.
class WarMapTest : public uitest::ScreenTest {
protected:
    engine::RuntimeOptions Options() override {
        const fs::path from = SourceAssets(), to = assets.path();
        // fs::copy throws when a source folder is absent. WriteLevel relies on this copy for
        // Config/War, since ofstream creates no folders.
        for (const char* dir : {"Config", "Prefabs", "REFU", "Settings", "NewGIF", "Sprites"})
            fs::copy(from / dir, to / dir, fs::copy_options::recursive);
        engine::RuntimeOptions o;
        o.assetsRoot = assets.str();
        return o;
    }
    void SetUp() override {
        ScreenTest::SetUp();
        // Pinned before the managers and records are made, so a time they read through NetTime is
        // the same in every run.
        NetTime::SetNowForTests(engine::DateTime(2026, 3, 1, 12, 0, 0));
        UIMgr::Instance();
        configs = engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();
        engine::Object::DontDestroyOnLoad(configs->gameObject());
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        engine::Object::DontDestroyOnLoad(root->gameObject());
        root->PlayerData = std::make_shared<PlayerData>();
        root->PlayerData->epoch = 1;
        // Loaded through the save manager, unlike the records built directly around it, so that
        // Reloaded can write it out and read it back.
        root->WarData = SaveDataMgr::Instance()->LoadPlayerData<WarData>();
        root->GuideData = std::make_shared<GuideData>();
        root->MainMissionData = std::make_shared<MainMissionData>();
    }
    void TearDown() override {
        SaveDataMgr::ResetForTests();
        // These flags are static and would otherwise carry over into the next test of the same
        // process.
        WarManager::exitFromBattle = false;
        WarManager::showArrow = false;
        NetTime::SetNowForTests(std::nullopt);
        UIMgr::ResetForTests();
        ScreenTest::TearDown();
        WarManager::ResetForTests();
        GuideManager::ResetForTests();
    }
    // Writes level n's file; the asset cache forgets the old text.
    void WriteLevel(int n, const std::string& text) {
        // The stream is a temporary, so the file is flushed and closed before the cache is
        // cleared. Binary mode keeps "\n" as written on each platform.
        std::ofstream(assets.path() / "Config/War" / ("war" + std::to_string(n) + ".txt"), std::ios::binary)
            << text;
        engine::Resources::ClearCache();
    }
    // Header lines and tile lines "row,col,tile[,tag,...]" numbered from 1.
    static std::string Level(const std::vector<std::string>& tiles, int mapType = 1) {
        std::string text = "id,row,col,tile,tag,param,enemyLevel,scene,mapType,rate\nlevel\n";
        for (size_t i = 0; i < tiles.size(); ++i) {
            std::string line = std::to_string(i + 1) + "," + tiles[i];
            // an untagged tile still has its (empty) tag field
            if (std::count(line.begin(), line.end(), ',') < 4 && !tiles[i].empty()) line += ",";
            // Only the first row carries the map type, in the ninth column. "1,1,land" becomes
            // "1,1,1,land,", is padded to eight commas and ends as "1,1,1,land,,,,,1". The first
            // tile may bring at most seven commas of its own, or the type lands past its column.
            if (i == 0) {
                size_t commas = static_cast<size_t>(std::count(line.begin(), line.end(), ','));
                for (; commas < 8; ++commas) line += ",";
                line += std::to_string(mapType);
            }
            text += line + (i + 1 < tiles.size() ? "\n" : "");
        }
        return text;
    }
    int Tiles() const {
        int n = 0;
        for (const auto& row : WarManager::Instance()->areaTrans)
            for (const auto& tile : row) n += tile ? 1 : 0;
        return n;
    }
    // Replaces root's record with a newly loaded one; a pointer taken earlier still shows the old
    // object.
    std::shared_ptr<WarData> Reloaded() {
        // Pending changes must be written before the manager is destroyed, or the load below would
        // miss them.
        SaveDataMgr::Instance()->WriteDirtyNow();
        if (SaveDataMgr* live = SaveDataMgr::HeldInstance())
            engine::Object::DestroyImmediate(live->gameObject());
        SaveDataMgr::ResetForTests();
        root->WarData = SaveDataMgr::Instance()->LoadPlayerData<WarData>();
        return root->WarData;
    }

    testsupport::TempDir assets;
    // Neither pointer owns its component; both belong to the game objects created in SetUp.
    ConfigManager* configs = nullptr;
    GameManager* root = nullptr;
};

}  // namespace warmaptest
