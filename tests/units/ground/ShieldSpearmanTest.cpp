/*
 * Checks the shield spearman C11: how its charge immunity, the Still skill and the open shield
 * combine, and how often its shield effect may restart under repeated hits. The second test hits
 * the unit from the frame hook and counts shield sounds in the recorder to see each restart.
 */
#include "units/ground/ShieldSpearman.h"

#include <gtest/gtest.h>

#include <string>

#include "MeleeLineBattle.h"

namespace shieldspearman_test {

using meleeline_test::kFrame;

class ShieldSpearman : public meleeline_test::MeleeLineBattle {};

// The two halvings multiply: a Remote hit of 100 under Still gives 100 x 0.5 x 0.5 = 25. Near
// damage is lowered by Still alone, and Dash is dropped whether Still is on or not.
TEST_F(ShieldSpearman, DropsChargesThenStillThenTheOpenShield) {
    // C11: shield open, dmgRduRate 0.5; Still row [2, 0.5].
    ExpectHealthLost("C11", {{DamageType::Remote, 100, true, 25},
                             {DamageType::Remote, 100, false, 50},
                             {DamageType::Dash, 100, false, 0},
                             {DamageType::Dash, 100, true, 0},
                             {DamageType::Near, 100, true, 50},
                             {DamageType::Explosion, 100, false, 100}});
}

TEST_F(ShieldSpearman, RunsTheSpearmansAIAndRestartsItsShieldFromHalfASecond) {
    int sounds = 0;
    double first = -1;
    std::vector<std::pair<double, int>> seen;  ///< sounds after each hit
    onFrame = [&](double) {
        BaseSoldier* s = First();
        const double now = engine::Time::time();
        if (first < 0) first = now;
        for (double at : {0.0, 0.2, 0.4, 0.7, 0.9}) {
            // A window one frame wide, shifted by 1e-9 against rounding, so that each listed time
            // gives one hit.
            if (now - first >= at - 1e-9 && now - first < at + kFrame - 1e-9) {
                s->onGetDamage(BigNumber(10), DamageType::Remote);
                seen.push_back({at, 0});
            }
        }
        // The full count is taken anew each frame and stored with the latest hit, so a sound that
        // starts in a later frame still counts for the hit before it.
        sounds = 0;
        for (const auto& r : recorder->sounds) sounds += r.name == "Sound/Shield1";
        if (!seen.empty()) seen.back().second = sounds;
    };
    Fight({Mine("C11", {0, 0, -10})}, {TargetAt({0, 0, 40})}, 1.2, kFrame);
    auto* s = dynamic_cast<::ShieldSpearman*>(First());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetAIName(), "SpearmanAI");
    EXPECT_TRUE(s->curStateName.starts_with("SpearmanAI+")) << s->curStateName;
    // Shown at 0; not restarted at 0.2 and 0.4; restarted at 0.7 (played 0.7 s); not at 0.9.
    ASSERT_EQ(seen.size(), 5u);
    const int expected[] = {1, 1, 1, 2, 2};
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i].second, expected[i]) << seen[i].first;
    EXPECT_TRUE(s->shieldEffect->activeSelf());
    // Without an effect nothing shows and nothing plays.
    s->shieldEffect = nullptr;
    s->onShield();
    int after = 0;
    for (const auto& r : recorder->sounds) after += r.name == "Sound/Shield1";
    // Still the two sounds from the fight, so the call without an effect added none.
    EXPECT_EQ(after, 2);
}

}  // namespace shieldspearman_test
