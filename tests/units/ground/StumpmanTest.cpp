/*
 * Checks the stump unit, whose AI has no states: it stands where it was placed, can be killed, and
 * leaves a log entry when something asks for its idle state. StumpTemplate has to run before
 * Fight, since the battle takes G41 from the template made there. The log capture is cleared at a
 * chosen moment in each test, so that the entries counted belong to the phase under test.
 */
#include "units/ground/Stumpman.h"

#include <gtest/gtest.h>

#include <string>

#include "MeleeLineBattle.h"
#include "engine/base/Debug.h"

namespace stumpman_test {

using meleeline_test::kFrame;

class Stumpman : public meleeline_test::MeleeLineBattle {
protected:
    // No authored type uses the class: the fixture template stands in for G41.
    void StumpTemplate() {
        engine::GameObject* stump = testsupport::ParseUnitFixture("Stumpman.json");
        ASSERT_NE(stump, nullptr);
        // Inactive, so that the template itself takes no part in a battle.
        stump->SetActive(false);
        engine::Object::DontDestroyOnLoad(
            battletest::MakeTemplate(stump, "G41", SoldierAssetType::Player)->gameObject());
    }
    static size_t Logged(const std::string& text) {
        size_t n = 0;
        for (const engine::LogEntry& e : engine::Debug::Captured())
            n += e.message.find(text) != std::string::npos;
        return n;
    }
};

TEST_F(Stumpman, StandsWithoutStatesAndDiesByTheBaseRules) {
    StumpTemplate();
    // Cleared before the fight, because the expected entry is written while the unit is being set
    // up.
    engine::Debug::ClearCapture();
    engine::Vector3 placed;
    onPlaced = [&] { placed = First()->transform()->position(); };
    const auto result =
        Fight({PlayerAt("G41", {0, 0, -10}, 10, 30)}, {EnemyAt("A1", {0, 0, -7}, 20, 100)}, 20, kFrame);
    BaseSoldier* s = First();
    EXPECT_EQ(s->GetAIName(), "BaseAI");
    EXPECT_TRUE(s->isDead());
    EXPECT_EQ(result.winner, "AI");
    EXPECT_NEAR(engine::Vector3::Distance(s->transform()->position(), placed), 0, 0.3);
    // Taken from the pool, it was reset: the idle switch found no state.
    EXPECT_GE(Logged("Can't find state = BaseAI+IdleState"), 1u);
    EXPECT_TRUE(recorder->SwitchesOf(s).empty());
}

TEST_F(Stumpman, LogsTheMissingStateAtTheBattlesEnd) {
    StumpTemplate();
    // Cleared once the units stand, which drops the set-up entries; what is found later must come
    // from the battle or its end.
    onPlaced = [] { engine::Debug::ClearCapture(); };
    // The swordsman A1 does the killing, as the stump cannot attack; the stump only has to be
    // alive at the end.
    const auto result = Fight({PlayerAt("G41", {0, 0, -10}, 10, 30), PlayerAt("A1", {2, 0, -10}, 50, 1000)},
                              {TargetAt({2, 0, -8.8f}, 30)}, 20, kFrame);
    ASSERT_EQ(result.winner, "PC");
    After(0.5, kFrame);
    EXPECT_FALSE(First()->isDead());
    EXPECT_GE(Logged("Can't find state = BaseAI+IdleState"), 1u);
}

}  // namespace stumpman_test
