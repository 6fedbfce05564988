// ZizUzevur in its scene against a devserver of its own: the hub's table loaded, the scene
// entered from the hub, the award settings of the publish configuration set by the test.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "minigames/hub/MiniGameHubFixture.h"
#include "minigames/hub/UI_MiniGameLevel.h"
#include "minigames/zizuzevur/EDData.h"
#include "minigames/zizuzevur/EDEntityLevel.h"
#include "minigames/zizuzevur/EDGame.h"
#include "minigames/zizuzevur/EDGameCtrl.h"
#include "minigames/zizuzevur/EDPlayerParent.h"
#include "minigames/zizuzevur/UI_ZizUzevur.h"
#include "platform/SdkMgr.h"

namespace ziztest {

class ZizUzevurTest : public minigamehubtest::MiniGameHubTest {
protected:
    void SetUp() override {
        MiniGameHubTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        engine::Random::InitState(11);
        Fennick::RemotePublishCfg cfg;
        cfg.gameCfg = Fennick::RemoteGameCfg{};
        cfg.gameCfg->zizUzevurLevel = 6;
        cfg.gameCfg->zizUzevurId = 1;
        Fennick::SdkMgr::Instance()->remotePublishCfg = cfg;
        ASSERT_TRUE(Load());
        ASSERT_TRUE(Settle());
        hub->StartMiniGame(1);
        ASSERT_TRUE(SceneLoaded());
        ASSERT_TRUE(testsupport::PumpUntil([] { return Opened<::UI_MiniGameLevel>() != nullptr; }));
        game = engine::FindObjectOfType<EDGame>();
        ASSERT_NE(game, nullptr);
        chain = game->PlayerParent();
        ASSERT_NE(chain, nullptr);
    }
    void TearDown() override {
        EDGameCtrl::ResetForTests();
        EDData::ResetForTests();
        MiniGameHubTest::TearDown();
    }

    // Starts a level from the level screen, as a click would, and lets the play screen open.
    void StartLevel(int level = 1) {
        UIMgr::Find<::UI_MiniGameLevel>()->OnItemBtnStartClick(level);
        ASSERT_TRUE(testsupport::PumpUntil([] { return Opened<UI_ZizUzevur>() != nullptr; }));
        Frames(2);
    }
    std::vector<int> Levels() const {
        std::vector<int> out;
        for (EDEntityLevel* m : chain->Members()) out.push_back(m->level);
        return out;
    }
    // An enemy of that level placed at a point, away from the chain unless told.
    EDEntityLevel* Enemy(int level, engine::Vector3 at = {50, 50, 0}) {
        game->GenerateEnemy(level);
        auto* e = game->enemyParentTrans->GetChild(game->enemyParentTrans->childCount() - 1)
                      ->gameObject()
                      ->GetComponent<EDEntityLevel>();
        e->transform()->position(at);
        return e;
    }
    // Builds the chain of these levels by feeding enemies (no merge happens on the way when
    // the levels hold no three equal ones side by side).
    void Chain(const std::vector<int>& levels) {
        chain->Head()->Level(levels.front());
        for (size_t i = 1; i < levels.size(); ++i) {
            EDEntityLevel* e = Enemy(levels[i]);
            chain->GetNewUnderling(e);
        }
    }
    // A drag with the mouse from one screen point to another, a frame for each step.
    void Drag(engine::Vector2 from, engine::Vector2 to) {
        engine::Input::QueueMouseMove(from);
        engine::Input::QueueMouseButton(0, true);
        Frames(1);
        engine::Input::QueueMouseMove(to);
        Frames(1);
        engine::Input::QueueMouseButton(0, false);
        Frames(1);
    }
    int Pooled() const { return game->entityPoolTrans->childCount(); }

    EDGame* game = nullptr;
    EDPlayerParent* chain = nullptr;
};

}  // namespace ziztest
