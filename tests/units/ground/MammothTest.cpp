/*
 * Plays boss battles and checks the attack cycle from what the recorder noted: triggers, sounds,
 * camera shakes and damage, each stamped with its time. Attacks() cuts those records into one
 * entry per attack for two of the tests; the other two read the recorder directly. The onPlaced
 * hook must be set before Fight, which runs the battle, and looped cases call Again() before the
 * next one.
 */
#include "units/ground/Mammoth.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BossBattle.h"
#include "battle/HostWeapon.h"

namespace mammoth_test {

using boss_test::kFrame;

// The fixture has the same name as the class it tests, so in this namespace the game's own type
// must be written ::Mammoth.
class Mammoth : public boss_test::BossBattle {
protected:
    ::Mammoth* Beast() { return static_cast<::Mammoth*>(Boss()); }

    // What each attack did, from its start to the next.
    struct Attack {
        std::string trigger;
        bool trumpet = false;
        std::vector<std::string> hitSounds;
        int shakes = 0;
        int hits = 0;
    };
    // Attack i runs from starts[i] up to, but not including, starts[i + 1], so a record on the
    // boundary counts once, for the later attack. The last attack has no end and is left out: five
    // starts give four entries.
    std::vector<Attack> Attacks() {
        std::vector<double> starts;
        for (const auto& e : Entries(Beast(), {"+AttackState"})) starts.push_back(e.time);
        std::vector<Attack> out;
        // Written as i + 1 < size because size() - 1 would wrap round to a huge number when there
        // are no starts.
        for (size_t i = 0; i + 1 < starts.size(); ++i) {
            const double from = starts[i], to = starts[i + 1];
            Attack a;
            for (const auto& t : recorder->triggers)
                if (t.soldier.get() == Beast() && t.time >= from && t.time < to &&
                    t.name.starts_with("any2attack"))
                    a.trigger = t.name;
            for (const auto& s : recorder->sounds) {
                if (s.time < from || s.time >= to) continue;
                if (s.name == ::Mammoth::kTrumpet && s.track == SoldierGroupType::None) a.trumpet = true;
                if (s.track == SoldierGroupType::Near) a.hitSounds.push_back(s.name);
            }
            for (double t : recorder->shakes) a.shakes += t >= from && t < to;
            for (const auto& d : recorder->damage) a.hits += d.time >= from && d.time < to;
            out.push_back(a);
        }
        return out;
    }
};

TEST_F(Mammoth, AlternatesItsClipsWithTheTrumpetOnTheSecondAndTheHitSoundOnTheFirst) {
    Fight({TargetAt({0, 0, -2.4f})}, {BossAt("Z0", {0, 0, 0}, 2)}, 10, kFrame);
    const auto attacks = Attacks();
    ASSERT_GE(attacks.size(), 4u);
    for (size_t i = 0; i < attacks.size(); ++i) {
        SCOPED_TRACE(i);
        const bool second = i % 2 == 1;
        EXPECT_EQ(attacks[i].trigger, second ? "any2attack1" : "any2attack0");
        EXPECT_EQ(attacks[i].trumpet, second);
        EXPECT_EQ(attacks[i].hitSounds.size(), second ? 0u : 1u);
        EXPECT_EQ(attacks[i].hits, 1);
        EXPECT_EQ(attacks[i].shakes, 1);
    }
}

TEST_F(Mammoth, KeepsItsCountOfAttacksThroughAReset) {
    onPlaced = [&] {
        ::Mammoth* m = Beast();
        // Three is odd, so a count that survives the reset opens with any2attack1; one put back to
        // zero would open with any2attack0, as a fresh mammoth does.
        m->atkAnima = 3;
        m->Reset();
        // The reset took the battle's stats too.
        m->SetSoldierHp(BigNumber(1e6));
        m->SetSoldierAtk(BigNumber(50));
        m->SetSoldierAtkSpdMod(2);
        m->soldierProperty->ResetHealth();
    };
    Fight({TargetAt({0, 0, -2.4f})}, {BossAt("Z0", {0, 0, 0}, 2)}, 4, kFrame);
    const auto attacks = Attacks();
    ASSERT_GE(attacks.size(), 2u);
    EXPECT_EQ(attacks[0].trigger, "any2attack1");
    EXPECT_TRUE(attacks[0].trumpet);
    EXPECT_EQ(attacks[1].trigger, "any2attack0");
}

TEST_F(Mammoth, ShakesTheCameraOnceAtTheEndOfEveryAttackHitOrNot) {
    for (const bool hits : {true, false}) {
        SCOPED_TRACE(hits);
        onPlaced = [&] {
            // A weapon without its host reports no contact: every strike misses.
            if (!hits) Beast()->weapon->hostSoldier = nullptr;
        };
        Fight({TargetAt({0, 0, -2.4f})}, {BossAt("Z0", {0, 0, 0}, 2)}, 6, kFrame);
        const auto starts = Entries(Beast(), {"+AttackState"});

        ASSERT_GE(starts.size(), 3u);
        // The last battle's units still swing while the scene changes: their shakes come first.
        std::vector<double> shakes;
        for (double t : recorder->shakes)
            if (t >= starts[0].time) shakes.push_back(t);
        // The battle may end before the last attack reaches its shake, so one fewer than the
        // starts is enough.
        ASSERT_GE(shakes.size(), starts.size() - 1);
        // Shakes and starts pair up by index, so a surplus or lost shake shifts the later pairs
        // and fails them. 11.0 / 30 is about 0.367 s, with two frames (0.033 s) of slack.
        for (size_t i = 0; i + 1 < starts.size(); ++i)
            EXPECT_NEAR(shakes[i] - starts[i].time, 11.0 / 30, 2 * kFrame) << i;
        EXPECT_EQ(recorder->damage.empty(), !hits);
        Again();
    }
}

TEST_F(Mammoth, PicksItsHitSoundAmongTheFirstTwoEntriesOnly) {
    struct Case {
        std::vector<std::string> sounds;
        std::vector<std::string> allowed;
    };
    for (const Case& c :
         {Case{{"Sound/Hammer1"}, {"Sound/Hammer1"}},
          Case{{"Sound/Hammer1", "Sound/Shield1", "Sound/Sword1"}, {"Sound/Hammer1", "Sound/Shield1"}}}) {
        SCOPED_TRACE(c.sounds.size());
        onPlaced = [&] { Beast()->HitSounds = c.sounds; };
        Fight({TargetAt({0, 0, -2.4f})}, {BossAt("Z0", {0, 0, 0}, 4)}, 12, kFrame);
        std::vector<std::string> played;
        for (const auto& s : recorder->sounds)
            if (s.track == SoldierGroupType::Near) played.push_back(s.name);
        // The first test finds a hit sound on every other attack, so six sounds take at least
        // eleven attacks.
        ASSERT_GE(played.size(), 6u);
        for (const std::string& name : played)
            EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), name), c.allowed.end()) << name;
        // The reverse check: with three entries, hearing nothing but Hammer1 would pass the loop
        // above but fails here.
        for (const std::string& name : c.allowed)
            EXPECT_NE(std::find(played.begin(), played.end(), name), played.end()) << name << " never played";
        Again();
    }
}

}  // namespace mammoth_test
