#include "battle/SectorCollider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineFixture.h"

namespace sector_collider_test {

class SectorCollider : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* go = engine::GameObject::Create("sector");
        sector = go->AddComponent<::SectorCollider>();
        sector->angle = 180;
        sector->distance = 5;
        sector->height = 2;
        sector->AddTriggerEnter([this](engine::Collider* c) { Note("enter", c); });
        sector->AddTriggerStay([this](engine::Collider* c) { Note("stay", c); });
        sector->AddTriggerExit([this](engine::Collider* c) { Note("exit", c); });
    }

    void Note(const char* what, engine::Collider* c) {
        log.push_back(std::string(what) + " " + c->gameObject()->name());
    }
    // One frame of one fixed step.
    void Step() { Frames(1, 0.02); }

    ::SectorCollider* sector = nullptr;
    std::vector<std::string> log;
};

TEST_F(SectorCollider, PointsInTheSector) {
    const std::pair<engine::Vector3, bool> cases[] = {
        {{1, 0, 0}, true},       // the right edge (−angle/2) is inside
        {{-1, 0, 0}, false},     // the left edge (angle/2) is not
        {{0, 0, 5}, true},       // straight ahead at exactly `distance`
        {{0, 0, 5.01f}, false},  //
        {{0, 1, 3}, true},       // the top of the height band
        {{0, 1.01f, 3}, false},  //
        {{0, -1, 3}, true},      // its bottom
        {{0, 0, -1}, false},     // behind
        {{0, 0, 0}, true},       // the sector's own position
    };
    for (const auto& [p, inside] : cases)
        EXPECT_EQ(sector->InSector(p), inside) << p.x << "," << p.y << "," << p.z;

    sector->angle = 30;  // the turn toward forward is positive when clockwise seen from above
    sector->transform()->localEulerAngles({0, 90, 0});  // facing +x
    EXPECT_TRUE(sector->InSector({3, 0, -0.5f}));
    EXPECT_TRUE(sector->InSector({3, 0, 0.5f}));
    EXPECT_FALSE(sector->InSector({3, 0, 1}));
}

TEST_F(SectorCollider, EnterStayExitEachFixedStep) {
    engine::GameObject* ball = engine::GameObject::Create("ball");
    ball->AddComponent<engine::SphereCollider>()->radius(0.1f);
    ball->transform()->position({0, 0, 8});
    Step();
    ball->transform()->position({0, 0, 3});
    Step();
    Step();
    ball->transform()->position({0, 0, -3});
    Step();
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"enter ball", "stay ball", "exit ball"}));

    // A box whose centre is behind but whose front corners reach in counts as inside.
    engine::GameObject* box = engine::GameObject::Create("box");
    auto* c = box->AddComponent<engine::BoxCollider>();
    c->size({0.5f, 0.5f, 2.2f});
    box->transform()->position({0, 0, -1});
    log.clear();
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"enter box"}));
}

TEST_F(SectorCollider, SwitchingItOffAndOnForgetsWithoutExit) {
    engine::GameObject* ball = engine::GameObject::Create("ball");
    ball->AddComponent<engine::SphereCollider>()->radius(0.1f);
    ball->transform()->position({0, 0, 2});
    Step();
    sector->enabled(false);
    EXPECT_TRUE(sector->enterCollider.empty());
    Step();
    sector->enabled(true);
    Step();
    sector->gameObject()->SetActive(false);
    sector->gameObject()->SetActive(true);
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"enter ball", "enter ball", "enter ball"}));
}

}  // namespace sector_collider_test
