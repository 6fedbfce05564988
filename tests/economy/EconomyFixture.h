// The game test runtime with the design tables loaded and a game root holding a fresh player
// record, as the economy tests need them.
#pragma once

#include "core/SaveDataMgr.h"
#include "data/ConfigManager.h"
#include "data/player/GameTest.h"
#include "economy/GameManager.h"
#include "engine/core/GameObject.h"

namespace economytest {

// A save manager that starts from the store, as a new process's does: the live one (with its
// cache of records) goes.
inline void FreshSaveManager() {
    if (SaveDataMgr* live = SaveDataMgr::HeldInstance()) engine::Object::DestroyImmediate(live->gameObject());
    SaveDataMgr::ResetForTests();
}

class EconomyTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        tables = engine::GameObject::Create("ConfigManager")->AddComponent<::ConfigManager>();
        tables->LoadData();
        MakeRoot();
    }

    ::ConfigManager* tables = nullptr;
};

}  // namespace economytest
