// The Cogmarch scene over the shipped tables, built as the hub builds it, with its controller
// ready (tables loaded, handlers registered), a player at level 1, the scene camera and the
// game's screen root.
#pragma once

#include <gtest/gtest.h>

#include "CogmarchFixture.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiRoot.h"
#include "minigames/cogmarch/CogmarchGameCtrl.h"
#include "minigames/cogmarch/CogmarchGameEffectCtrl.h"
#include "minigames/cogmarch/CogmarchScene.h"
#include "minigames/cogmarch/battle/ItemBase.h"
#include "minigames/cogmarch/battle/ItemTroop.h"
#include "minigames/cogmarch/board/CogmarchGrid.h"
#include "minigames/cogmarch/board/CogmarchLevelDataManager.h"
#include "minigames/cogmarch/ui/UI_CogmarchShop.h"
#include "support/EngineFixture.h"

namespace cogmarchtest {

class RunTest : public testsupport::EngineTest {
protected:
    using Stage = MiniGame::Cogmarch::CogmarchGameStage;

    void SetUp() override {
        EngineTest::SetUp();
        ResetCogmarch();
        engine::Debug::ClearCapture();
        engine::UiRoot::Create();  // the game's screen root with its event system, kept across scenes
        MiniGame::Cogmarch::CogmarchScene::Build();
        ctrl = MiniGame::Cogmarch::CogmarchGameCtrl::Instance();
        ASSERT_NE(ctrl, nullptr);
        for (int i = 0; i < 60 && !ctrl->Loaded(); ++i) Frames(1);
        ASSERT_TRUE(ctrl->Loaded());
        data = ctrl->GameData.get();
    }
    void TearDown() override {
        ResetCogmarch();
        EngineTest::TearDown();
    }

    MiniGame::Cogmarch::CogmarchLevelDataManager* level() const {
        return MiniGame::Cogmarch::CogmarchLevelDataManager::Instance();
    }
    // The start button, then the shop that the run opens first.
    void StartRun() {
        ctrl->btnStart->onClick().Invoke();
        Frames(1);
    }
    void Play() { ctrl->gearShop->OnPlayClicked(); }
    // A troop of a camp standing on the field at (x, y), not on any list.
    MiniGame::Cogmarch::ItemTroop* Troop(MiniGame::Cogmarch::CogmarchCampType camp, float x, float y = 0) {
        engine::GameObject* go = engine::GameObject::Create("troop", ctrl->ndTroop.get());
        go->transform()->position({x, y, 0});
        auto* troop = go->AddComponent<MiniGame::Cogmarch::ItemTroop>();
        troop->campType = camp;
        return troop;
    }

    MiniGame::Cogmarch::CogmarchGameCtrl* ctrl = nullptr;
    MiniGame::Cogmarch::CogmarchGameData* data = nullptr;
};

}  // namespace cogmarchtest
