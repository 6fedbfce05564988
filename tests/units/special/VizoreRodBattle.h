// What the crossover hero's suites share: one hero against standing targets, its skills added
// from its hero configuration before the start, rows of that configuration changed for one test
// and put back after it, and the states the hero went through.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "battle/HeroConfig.h"
#include "battle/HeroSkillAgent.h"
#include "support/UnitBattle.h"
#include "units/special/H_VizoreRod.h"

namespace vizorerod_test {

using testsupport::Placement;

inline constexpr const char* kStanding = "G42";
inline constexpr double kFrame = 1.0 / 60.0;

class VizoreRodBattle : public testsupport::UnitBattleTest {
protected:
    void SetUp() override {
        UnitBattleTest::SetUp();
        StandingTarget(kStanding);
    }
    void TearDown() override {
        for (auto& [config, kept] : changed) *config = kept;
        changed.clear();
        UnitBattleTest::TearDown();
    }
    void Again() {
        battletest::ResetBattleHolders();
        StandingTarget(kStanding);
    }

    static Placement Foe(engine::Vector3 world, double hp = 1e9) { return EnemyAt(kStanding, world, 1, hp); }
    static Placement Friend(engine::Vector3 world, double hp = 1e9) {
        return PlayerAt(kStanding, world, 1, hp);
    }
    static Placement Hero(const std::string& id, engine::Vector3 world, double atkSpd = 1, double atk = 100,
                          double hp = 1000) {
        return PlayerAt(id, world, atk, hp, atkSpd);
    }
    static Placement EnemyHero(const std::string& id, engine::Vector3 world, double atkSpd = 1,
                               double atk = 100, double hp = 1000) {
        Placement p = EnemyAt(id, world, atk, hp);
        p.atkSpd = atkSpd;
        return p;
    }

    // The skills added to the hero before the start, and the rows' edits (put back after the test).
    std::vector<int> skills;
    std::function<void(HeroConfig&)> editConfig;
    BaseSoldier* hero = nullptr;
    H_VizoreRod* Rod() { return static_cast<H_VizoreRod*>(hero); }

    // The hero is the first of `camp`'s side.
    void Arm(BattleCamp camp) {
        hero = Side(camp).at(0);
        HeroSkillAgent* agent = hero->heroSkillAgent.get();
        ASSERT_NE(agent, nullptr);
        ASSERT_NE(agent->hSkillConfig(), nullptr);
        HeroConfig& config = *agent->hSkillConfig();
        bool kept = false;
        for (const auto& c : changed) kept = kept || c.first == &config;
        if (!kept) changed.emplace_back(&config, config);
        if (editConfig) editConfig(config);
        agent->Clear();
        for (int id : skills) agent->AddSkill(id);
    }
    ::BattleRunner::Result HeroFight(const std::vector<Placement>& pc, const std::vector<Placement>& ai,
                                     double seconds, BattleCamp camp = BattleCamp::PC,
                                     std::function<void()> placed = nullptr) {
        onPlaced = [this, camp, placed] {
            Arm(camp);
            if (placed) placed();
        };
        return Fight(pc, ai, seconds, kFrame);
    }
    static void Params(HeroConfig& config, int id, std::vector<std::string> values, float duration = -1) {
        for (HeroSkillData& row : config.heroSkills)
            if (row.skillID == id) {
                row.skillDetail.skillCustomParams.clear();
                for (const std::string& v : values) row.skillDetail.skillCustomParams.push_back({"p", v});
                if (duration >= 0) row.skillDetail.skillDuration = duration;
            }
    }
    // The hero's switches into keys ending with one of the suffixes, in order.
    std::vector<std::pair<double, std::string>> Entries(const std::vector<std::string>& suffixes) const {
        std::vector<std::pair<double, std::string>> out;
        for (const auto& s : recorder->SwitchesOf(hero))
            for (const std::string& suffix : suffixes)
                if (s.state.ends_with(suffix)) out.emplace_back(s.time, suffix);
        return out;
    }
    static void ExpectLength(double switchedAfter, double length) {
        EXPECT_GE(switchedAfter, length - 1e-3);
        EXPECT_LE(switchedAfter, length + 2 * kFrame + 1e-3);
    }

private:
    std::vector<std::pair<HeroConfig*, HeroConfig>> changed;
};

}  // namespace vizorerod_test
