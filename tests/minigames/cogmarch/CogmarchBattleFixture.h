// Troops built as the templates build them (a skeleton with "idle", "walk", "atk" 0.6 s and "die"
// 0.8 s, the attack and body circles, the HP anchor) standing on the field of a ready scene, and a
// frame step that drives them as the running controller does.
#pragma once

#include <memory>
#include <vector>

#include "CogmarchRunFixture.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "minigames/cogmarch/battle/ItemTroop.h"

namespace cogmarchtest {

class BattleTest : public RunTest {
protected:
    using Camp = MiniGame::Cogmarch::CogmarchCampType;

    void SetUp() override {
        RunTest::SetUp();
        skeleton = std::make_shared<engine::SkeletonData>();
        skeleton->skins = {"default"};
        skeleton->animations = {{"idle", 1}, {"walk", 0.5f}, {"atk", 0.6f}, {"die", 0.8f}};
    }

    engine::SkeletonAnimation* Skeleton(engine::GameObject* parent, const char* name) {
        auto* s =
            engine::GameObject::Create(name, parent->transform())->AddComponent<engine::SkeletonAnimation>();
        s->skeletonDataAsset(skeleton);
        return s;
    }
    engine::CircleCollider2D* Circle(engine::GameObject* parent, const char* name, float r) {
        auto* c =
            engine::GameObject::Create(name, parent->transform())->AddComponent<engine::CircleCollider2D>();
        c->isTrigger(true);
        c->radius(r);
        return c;
    }
    static constexpr float kLaneY = -6.5f;  ///< the height of the bases' exits
    // A troop of table row 1 at (x, y) on its camp's list, at a level lane, 100 HP and 10 attack.
    template <class T = MiniGame::Cogmarch::ItemTroop>
    T* Make(Camp camp, float x, float y = kLaneY, bool listed = true) {
        engine::GameObject* go = engine::GameObject::Create("troop", ctrl->ndTroop.get());
        go->transform()->position({x, y, 0});
        if (camp == Camp::Enemy) go->transform()->localScale({-1, 1, 1});
        go->AddComponent<engine::Rigidbody2D>()->gravityScale(0);
        go->AddComponent<engine::CircleCollider2D>()->radius(0.15f);
        auto* troop = go->AddComponent<T>();
        troop->spAni = Skeleton(go, "spine");
        troop->dieSpine = Skeleton(go, "dieSpine");
        troop->dieSpine->gameObject()->SetActive(false);
        troop->ndHp = engine::GameObject::Create("ndHp", go->transform())->transform();
        troop->ndHp->localPosition({0, 1, 0});
        troop->ndAtt = Circle(go, "ndAtt", 0.3f);
        troop->ndAtted = Circle(go, "ndAtted", 0.3f);
        troop->InitData(1, camp);
        troop->topY(0);
        troop->hp = troop->hpMax = 100;
        troop->attack = 10;
        troop->critical = 0;
        if (listed) data->AddTroop(troop);
        return troop;
    }
    // One running frame of `dt`: every listed troop moves, then the engine (skeletons) steps.
    void Step(float dt) {
        for (auto* list : {&data->ourSideList, &data->enemyList})
            for (engine::Ref<MiniGame::Cogmarch::ItemTroop> t : std::vector(*list))
                if (t) t->DoMove(dt, false);
        ctrl->DoMoveBullt(dt);
        Frames(1, dt);
    }

    std::shared_ptr<engine::SkeletonData> skeleton;
};

}  // namespace cogmarchtest
