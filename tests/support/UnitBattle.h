// Unit battles for the unit suites, all through the headless battle runner (a friend battle on
// "Scene_grass_plain", or with `atSea` an arena battle on "Scene_ocean_plain"): armies given as lists of id,
// position in the side's group, attack, health and attack-speed rate, a recorder listening, and the test's
// own steps before the start and before each frame. Standing targets (a test unit without a mover) can stand
// in for any id.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "battle/BattleGameScene.h"
#include "battle/BattleManager.h"
#include "battle/BattleRunner.h"
#include "battle/GroupSerializeData.h"
#include "battle/SoldierGroup.h"
#include "boot/AssetsManager.h"
#include "core/Utils.h"
#include "engine/render/ScreenTestSupport.h"
#include "engine/ui/Screen.h"
#include "support/BattleHolders.h"
#include "support/BattleRecorder.h"
#include "support/BattleTestUnit.h"

namespace testsupport {

struct Placement {
    std::string id;
    engine::Vector3 pos;  ///< in the side's group: the player's faces +z from z −10, the enemy's −z from z 10
    double atk = 10;
    double hp = 100;
    double atkSpd = 1;
};

class UnitBattleTest : public uitest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        engine::Screen::SetResolution(750, 1334);
        BattleGameScene::RegisterScenes();
        BaseSoldier::RegisterComponents();
        engine::PrefabLoader::RegisterComponent<TestUnit>();
        SoundMgr::ResetForTests();  // records the plays a test reads
    }
    void TearDown() override {
        recorder.reset();
        battletest::ResetBattleHolders();
        ScreenTest::TearDown();
    }

    // A test unit without a mover as the template of `id` on both sides: it stands and takes hits.
    void StandingTarget(const std::string& id) {
        engine::GameObject* standing = ParseUnitFixture("StandingUnit.json");
        standing->SetActive(false);
        // Kept across the scene the runner loads.
        engine::Object::DontDestroyOnLoad(
            battletest::MakeTemplate(standing, id, SoldierAssetType::Player)->gameObject());
    }
    // The enemy side's template of `id` as the pools' template on the player's side too.
    static void EnemyTemplateOnBothSides(const std::string& id) {
        BaseSoldier* enemy = AssetsManager::Instance()->GetSoldierAsset(SoldierAssetType::Enemy, id);
        ASSERT_NE(enemy, nullptr) << id;
        AssetsManager::Instance()->AddSoldierCache(SoldierAssetType::Player, enemy->soldierType, enemy);
    }
    // A unit of the player's side at the world point (its group stands at z −10).
    static Placement PlayerAt(const std::string& id, engine::Vector3 world, double atk, double hp,
                              double atkSpd = 1) {
        return {id, {world.x, world.y, world.z + 10}, atk, hp, atkSpd};
    }
    // A unit of the enemy side at the world point (its group stands at z 10, turned round).
    static Placement EnemyAt(const std::string& id, engine::Vector3 world, double atk, double hp) {
        return {id, {-world.x, world.y, 10 - world.z}, atk, hp};
    }
    // The army file's soldiers as placements, stats included.
    static std::vector<Placement> ArmyOf(const std::string& file) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        GroupSerializeData army;
        EXPECT_TRUE(GroupSerializeData::FromJson(text.str(), army).ok) << file;
        std::vector<Placement> out;
        for (const SoldierSerializeData& s : army.soldierDatas) {
            const auto at = Utils::StringToVector3(s.soliderPos).value_or(engine::Vector3());
            out.push_back({s.soliderID, at, s.soliderAtk, s.soliderHp, s.soldierAtkSpd});
        }
        return out;
    }
    // The army of the list, in its order.
    static GroupSerializeData Army(const std::vector<Placement>& units) {
        GroupSerializeData army;
        for (const Placement& p : units) {
            SoldierSerializeData s;
            s.soliderID = p.id;
            s.soliderPos =
                std::to_string(p.pos.x) + "," + std::to_string(p.pos.y) + "," + std::to_string(p.pos.z);
            s.soliderAtk = p.atk;
            s.soliderHp = p.hp;
            s.soldierLevel = 1;
            s.soldierAtkSpd = p.atkSpd;
            army.soldierDatas.push_back(s);
        }
        return army;
    }
    // The player's army against the enemy's; both sides take the listed stats before the start.
    ::BattleRunner::Result Fight(const std::vector<Placement>& pc, const std::vector<Placement>& ai,
                                 double seconds = 30, double frameDelta = 1.0 / 30.0, int seed = 1) {
        ::BattleRunner::Options options;
        options.battle = atSea ? "PVP:lists" : "FRIENDBATTLE:lists";
        options.army = Army(pc);
        options.enemyArmy = Army(ai);
        options.army->inSea = options.enemyArmy->inSea = atSea;
        options.seed = seed;
        options.seconds = seconds;
        options.frameDelta = frameDelta;
        options.onPlaced = [&] {
            Stats(BattleCamp::PC, pc);
            Stats(BattleCamp::AI, ai);
            if (onPlaced) onPlaced();
        };
        options.onFrame = [&](double t) {
            recorder->Snapshot();
            if (onFrame) onFrame(t);
        };
        recorder = std::make_unique<BattleRecorder>();
        return ::BattleRunner::Run(*runtime, options);
    }
    // The side's soldiers in army order, the dead included.
    std::vector<BaseSoldier*> Side(BattleCamp camp) {
        std::vector<BaseSoldier*> out;
        BattleGameScene* scene = BattleManager::Instance()->GameSceneRoot();
        engine::Transform* root = !scene                   ? nullptr
                                  : camp == BattleCamp::PC ? scene->PCGroup.get()
                                                           : scene->AIGroup.get();
        SoldierGroup* group =
            root && root->childCount() > 0 ? root->GetChild(0)->GetComponent<SoldierGroup>() : nullptr;
        if (group)
            for (const auto& s : group->soldiers)
                if (s) out.push_back(s.get());
        return out;
    }
    // Frames after the battle, as the game goes on drawing the field.
    void After(double seconds, double frameDelta = 1.0 / 30.0) {
        runtime->RunSeconds(seconds, frameDelta);
        if (recorder) recorder->Snapshot();
    }

    std::unique_ptr<BattleRecorder> recorder;
    bool atSea = false;                           ///< the next battles are fought at sea
    std::function<void()> onPlaced;               ///< after the listed stats, before the start
    std::function<void(double seconds)> onFrame;  ///< before each battle frame

    // The listed stats on the side's soldiers, in army order.
    void Stats(BattleCamp camp, const std::vector<Placement>& units) {
        std::vector<BaseSoldier*> side = Side(camp);
        for (size_t i = 0; i < side.size() && i < units.size(); ++i) {
            side[i]->SetSoldierAtk(units[i].atk);
            side[i]->SetSoldierHp(units[i].hp);
            // As the army reader: a rate not above 0 reads as 1.
            side[i]->SetSoldierAtkSpdMod(
                static_cast<float>(GroupSerializeData::ValidAtkSpd(units[i].atkSpd)));
            side[i]->soldierProperty->ResetHealth();
        }
    }
};

}  // namespace testsupport
