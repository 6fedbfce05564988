/*
 * Checks how the battle manager keeps track of the soldiers of both sides and how its features
 * rely on that. Start registers the placed units, sums their health, counts their types and opens
 * the HUD; later arrivals come in through RegisterSoldider, and deaths take soldiers out again.
 * Card effects, skills, health bars and layers all work on the registered soldiers. Card additions
 * have to be in place before Start, because the timed effects begin with the battle. The distance
 * queries are tested on a registry of their own, against a plain walk over its positions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleSceneFixture.h"
#include "battle/HeroSkillAgent.h"
#include "battle/UI_Battle.h"
#include "boot/LowEndDeviceAdapter.h"
#include "engine/core/ParticleSystem.h"
#include "engine/core/Transform.h"

namespace battle_registry_test {

// A soldier that notes whether the battle ran when it began, and the skills it was told to use.
class Probe : public BaseSoldier {
public:
    // The base version is not called, so a probe only notes the flag and skips what an ordinary
    // soldier does at the start.
    void onBattleBegin() override { sawInBattle = BattleManager::Instance()->InBattle(); }
    void onUseSkill(engine::Vector3 targetPos) override {
        BaseSoldier::onUseSkill(targetPos);
        // The speed is noted at the moment of the call, since the test can only look after the
        // skill has fired. The initial -1 means that no skill was used.
        speedAtSkill = engine::Time::timeScale();
        ++skills;
    }
    bool sawInBattle = false;
    float speedAtSkill = -1;
    int skills = 0;
};

class BattleRegistry : public battletest::BattleSceneTest {
protected:
    // Builds by hand what Unit takes from a template. Type and group are set, and the property is
    // linked both ways, before the soldier joins its side, because the start reads them from
    // there.
    Probe* AddProbe(BattleCamp camp, SoldierType type) {
        auto* probe = engine::GameObject::Create("probe")->AddComponent<Probe>();
        probe->soldierType = type;
        probe->soldierGroupType = BattleHelper::SoldierType2GroupType(type);
        auto* property = probe->gameObject()->AddComponent<SoldierProperty>();
        probe->soldierProperty = property;
        property->hostSoldier = probe;
        Group(camp)->DirectAddSoldier(probe);
        probe->SetSoldierHp(100);
        // Comes after SetSoldierHp, so that the current health is filled from the new 100 and not
        // from an earlier value.
        property->ResetHealth();
        return probe;
    }
};

// The player's side is 100 + 150 + 1000 for the hero + 100 for the probe, so 1350; the enemy's is
// 80 + 70 + 500, so 650. The hero adds to the health, to the deciding count and to the count per
// type, but is left out of the list of fighting types and gets no skill button.
TEST_F(BattleRegistry, TheStartRegistersBothSidesAndCountsEveryType) {
    BaseSoldier* a = Unit("C11", BattleCamp::PC, 100);
    Unit("C11", BattleCamp::PC, 150);
    BaseSoldier* hero = Unit("_VizoreRod", BattleCamp::PC, 1000);
    Probe* probe = AddProbe(BattleCamp::PC, SoldierType::C21);
    Unit("A1", BattleCamp::AI, 80);
    Unit("A2", BattleCamp::AI, 70);
    Unit("_VizoreRod", BattleCamp::AI, 500);

    UI_Battle* ui = Start();
    ASSERT_NE(ui, nullptr) << "the HUD opened";
    EXPECT_TRUE(mgr->InBattle());
    EXPECT_TRUE(probe->sawInBattle) << "the battle runs before the soldiers begin";
    EXPECT_EQ(mgr->pcBattleSoldierTypes, (std::vector<SoldierType>{SoldierType::C11, SoldierType::C21}))
        << "each type once, in roster order, the hero's not";
    EXPECT_EQ(mgr->pcBattleSoldierCounts,
              (std::map<SoldierType, int>{
                  {SoldierType::C11, 2}, {SoldierType::C21, 1}, {SoldierType::_VizoreRod, 1}}));
    EXPECT_EQ(mgr->aiBattleSoldierTypes,
              (std::map<SoldierGroupType, SoldierType>{{SoldierGroupType::Near, SoldierType::A1},
                                                       {SoldierGroupType::Remote, SoldierType::A2}}));
    EXPECT_EQ(mgr->pcTotalSoldiers.size(), 4u);
    EXPECT_EQ(mgr->aiTotalSoldiers.size(), 3u);
    EXPECT_EQ(mgr->PCTotalHealth, BigNumber(1350)) << "summed at the start";
    EXPECT_EQ(mgr->AITotalHealth, BigNumber(650));
    EXPECT_FLOAT_EQ(mgr->pcSpecialSoldierCount, 4);
    EXPECT_EQ(mgr->lastPlayerBattleGroup.soldierDatas.size(), 4u);

    int bars = 0;
    for (SoldierRegistry* side : {&mgr->pcTotalSoldiers, &mgr->aiTotalSoldiers})
        side->ForEach([&](BaseSoldier* s) { bars += ui->HealthBarOf(s) ? 1 : 0; });
    EXPECT_EQ(bars, 7) << "every soldier got its bar";
    EXPECT_EQ(ui->ui_skills_map.size(), 2u) << "a button per fighting type";
    EXPECT_TRUE(ui->ui_skills_map.count(SoldierType::C11) && ui->ui_skills_map.count(SoldierType::C21));
    EXPECT_EQ(mgr->GetHeroSoldier(BattleCamp::PC), hero);
    EXPECT_EQ(mgr->GetHeroSoldierInScene(BattleCamp::PC), hero);
    // Group indices follow the order of placement, and an index past the end gives null.
    EXPECT_EQ(mgr->FindSoldierByGroupIndex(BattleCamp::PC, 0), a);
    EXPECT_EQ(mgr->FindSoldierByGroupIndex(BattleCamp::PC, 9), nullptr);

    // The last of a type that dies retires its skill button.
    Kill(probe);
    // A retired button stays in the map and is only marked as disposed, so a lookup still finds it
    // and has to check that mark.
    EXPECT_TRUE(ui->ui_skills_map.at(SoldierType::C21)->disposed());
    EXPECT_FALSE(ui->ui_skills_map.at(SoldierType::C11)->disposed());
    EXPECT_EQ(mgr->pcTotalSoldiers.size(), 3u);
    EXPECT_FLOAT_EQ(mgr->pcSpecialSoldierCount, 3);
    // The probe's 100 is gone from the current health, while the total stays as it was summed at
    // the start.
    EXPECT_FLOAT_EQ(mgr->GetPCHpRatio(), 1250.0f / 1350);
    // The camp is the side that asks, so AI looks among the player's soldiers.
    EXPECT_TRUE(mgr->ContainHostilitySoldierGroup(BattleCamp::AI, SoldierGroupType::Near, false));
    EXPECT_FALSE(mgr->ContainHostilitySoldierGroup(BattleCamp::AI, SoldierGroupType::Mount, false));
}

// In PVE a summon of 40 lifts the total from 500 to 540; a second registration that counted would
// give 580. Against a world boss the total stays at 500. No battle is started, as registration
// also works without one.
TEST_F(BattleRegistry, ASummonAddsHealthOutsideWorldBossBattles) {
    for (BattleMode mode : {BattleMode::WORLDBOSS, BattleMode::PVE}) {
        mgr->CurBattleMode = mode;
        // Set again for each mode, so that the summon of the round before does not count.
        mgr->AITotalHealth = BigNumber(500);
        BaseSoldier* summon = Unit("A1", BattleCamp::AI, 40);
        mgr->RegisterSoldider(BattleCamp::AI, summon);
        mgr->RegisterSoldider(BattleCamp::AI, summon);  // once only
        EXPECT_EQ(mgr->AITotalHealth, BigNumber(mode == BattleMode::WORLDBOSS ? 500 : 540))
            << EnumExtension::GetName(mode);
        EXPECT_TRUE(mgr->aiTotalSoldiers.Contains(summon));
    }
    BaseSoldier* plane = Unit("G31", BattleCamp::PC, 10);
    mgr->RegisterSoldider(BattleCamp::PC, plane);
    // A summon's type joins the list of fighting types even though it is left out of the counts
    // per type, so the two containers need not hold the same types.
    EXPECT_EQ(mgr->pcBattleSoldierTypes, (std::vector<SoldierType>{SoldierType::G31}));
    EXPECT_TRUE(mgr->pcBattleSoldierCounts.empty()) << "a summon's type is not counted";
    EXPECT_EQ(mgr->PCTotalHealth, BigNumber(10));
    EXPECT_EQ(mgr->GetPCHpRatio(), 1.0f);
    // The ratio divides by this total, so zero needs its own answer, which is 0.
    mgr->PCTotalHealth = BigNumber::Zero();
    EXPECT_EQ(mgr->GetPCHpRatio(), 0.0f) << "no total yet";
}

TEST_F(BattleRegistry, TheAttackBoostLastsOnGameTimeAndRestoresEveryBase) {
    // Each entry is a duration in seconds and a rate, and both are added up: 5 + 3 = 8 s and 0.2 +
    // 0.3 = 0.5, which gives the factor 1.5. Base attacks of 10 and 20 become 15 and 30.
    CardManager::Instance()->addition["58"] = {AdditionData{{}, {5, 0.2}}, AdditionData{{}, {3, 0.3}}};
    BaseSoldier* a = Unit("C11", BattleCamp::PC, 100, 10);
    BaseSoldier* b = Unit("C21", BattleCamp::PC, 100, 20);
    UI_Battle* ui = Start();
    ASSERT_NE(ui, nullptr);
    EXPECT_FLOAT_EQ(mgr->atkTickRate, 1.5f);
    EXPECT_EQ(a->soldierProperty->BaseAttack, BigNumber(15));
    EXPECT_EQ(b->soldierProperty->Attack, BigNumber(30));
    EXPECT_TRUE(ui->tickAtkIcon->activeSelf());
    Shot("UI_Battle_attack_boost");

    mgr->BattleTimeScale(2);  // 8 s of game time in 4 s
    Seconds(1);
    // Joins after 2 s of game time, in the middle of the boost. Its base of 10 must come through
    // unchanged; undoing a boost it never had would leave about 6.67.
    BaseSoldier* summon = Unit("C31", BattleCamp::PC, 100, 10);
    mgr->RegisterSoldider(BattleCamp::PC, summon);
    Seconds(1);
    // Two real seconds at speed 2 are 4 of the 8 s, so the icon is half full.
    EXPECT_NEAR(ui->tickAtkIcon_Fill->fillAmount(), 0.5f, 0.05f);
    Seconds(1.9);
    EXPECT_EQ(a->soldierProperty->BaseAttack, BigNumber(15)) << "7.8 s of game time: still raised";
    Seconds(0.2);
    // By now 8.2 s of game time have passed. The comparison leaves room for rounding on the way
    // back to 10, while the summon's base was never touched and can be compared exactly.
    EXPECT_TRUE(engine::Approximately(static_cast<float>(a->soldierProperty->BaseAttack.ToDouble()), 10.0f));
    EXPECT_TRUE(engine::Approximately(static_cast<float>(b->soldierProperty->BaseAttack.ToDouble()), 20.0f));
    EXPECT_EQ(summon->soldierProperty->BaseAttack, BigNumber(10))
        << "summoned mid-boost: never raised, not lowered";
    EXPECT_FALSE(ui->tickAtkIcon->activeSelf());
    // The rate keeps its value after the boost, so it cannot tell whether a boost is running.
    EXPECT_FLOAT_EQ(mgr->atkTickRate, 1.5f);
}

TEST_F(BattleRegistry, TheRecoveryHealsTheLivingOnceAndNeverAfterTheBattle) {
    // After 2 s each living soldier gains a quarter of its full health. 50 becomes 75, where a
    // quarter of the current health would give only 62.5.
    CardManager::Instance()->addition["59"] = {AdditionData{{}, {2, 0.25}}};
    BaseSoldier* a = Unit("C11", BattleCamp::PC, 100);
    BaseSoldier* b = Unit("C21", BattleCamp::PC, 100);
    Start();
    a->soldierProperty->CurHealth(BigNumber(50));
    b->soldierProperty->CurHealth(BigNumber(90));
    Seconds(2.1);
    EXPECT_EQ(a->soldierProperty->CurHealth(), BigNumber(75));
    EXPECT_EQ(b->soldierProperty->CurHealth(), BigNumber(100)) << "capped at full health";

    // An effect of one second that would set the health to 1. Ending the battle drops it before it
    // is due, so 75 is still there two seconds later.
    mgr->recHpTick.BeginTick(1, nullptr, [&](TickData&) { a->soldierProperty->CurHealth(BigNumber(1)); });
    mgr->InBattle(false);
    Seconds(2);
    EXPECT_EQ(a->soldierProperty->CurHealth(), BigNumber(75))
        << "an unfinished effect never fires after the end";
}

// A hinted skill takes two calls: ShowSkillHint only shows the marker, and RealUseSkill fires at
// the place the marker then has. A skill without a hint fires within the first call.
TEST_F(BattleRegistry, SkillsFireFromTheLivingAtTheMarker) {
    Probe* first = AddProbe(BattleCamp::PC, SoldierType::C21);  // a hinted skill
    Probe* second = AddProbe(BattleCamp::PC, SoldierType::C21);
    Probe* melee = AddProbe(BattleCamp::PC, SoldierType::C11);  // fires at once
    Probe* enemy = AddProbe(BattleCamp::AI, SoldierType::A2);
    UI_Battle* ui = Start();
    ASSERT_NE(ui, nullptr);
    BattleGameScene* scene = mgr->GameSceneRoot();

    Kill(second);
    // Neither the normal speed nor the pause, so the 2 noted by the probe proves that the earlier
    // speed was restored and not simply set to 1.
    mgr->BattleTimeScale(2);
    EXPECT_EQ(mgr->ShowSkillHint(SoldierType::C21, -1), UseSkillResult::Succeed);
    EXPECT_TRUE(ui->isShowSkillHint);
    EXPECT_TRUE(scene->skillUsed->gameObject()->activeSelf());
    mgr->PauseBattle();
    // The marker is moved after it is shown, as a player would drag it. The soldier receives this
    // point raised by 0.1, so (2, 0.1, 3).
    scene->skillUsed->position({2, 0, 3});
    ui->hollowOutMask->SetActive(true);
    // Firing also clears up: the hint, the marker and the mask are all off afterwards, and the
    // button is cooling down.
    mgr->RealUseSkill();
    EXPECT_EQ(first->skills, 1);
    EXPECT_EQ(second->skills, 0) << "the dead do not fire";
    EXPECT_FLOAT_EQ(first->speedAtSkill, 2) << "the speed is back before the skill fires";
    EXPECT_TRUE(engine::Approximately(first->skillTargetPos, {2, 0.1f, 3}));
    EXPECT_FALSE(ui->isShowSkillHint);
    EXPECT_FALSE(scene->skillUsed->gameObject()->activeSelf());
    EXPECT_FALSE(ui->hollowOutMask->activeSelf());
    const std::shared_ptr<UI_Skill> aimed = ui->ui_skills_map.at(SoldierType::C21);
    EXPECT_TRUE(aimed->underCD);
    EXPECT_FLOAT_EQ(aimed->skillCDTime, 15) << "the use cool-down replaced the first one";

    EXPECT_EQ(mgr->ShowSkillHint(SoldierType::C11, -1), UseSkillResult::DriectUse);
    EXPECT_EQ(melee->skills, 1);
    EXPECT_FLOAT_EQ(ui->ui_skills_map.at(SoldierType::C11)->skillCDTime, 20);

    // A button whose soldiers are all dead changes nothing.
    Kill(first);
    // Kept to show that a refused request does not replace the type chosen before it.
    const SoldierType pending = mgr->curSkillSoldierType;
    EXPECT_EQ(mgr->ShowSkillHint(SoldierType::C21, -1), UseSkillResult::NoSoldier);
    EXPECT_EQ(mgr->curSkillSoldierType, pending);
    EXPECT_FALSE(ui->isShowSkillHint);
    // A type that never took the field gets the same answer as one whose soldiers have all died.
    EXPECT_EQ(mgr->ShowSkillHint(SoldierType::G81, -1), UseSkillResult::NoSoldier);

    // The enemy's skill needs no marker and fires within this call.
    mgr->AIUseSkill(SoldierType::A2, {0, 0, 5});
    EXPECT_EQ(enemy->skills, 1);
    EXPECT_FLOAT_EQ(aimed->skillCDTime, 15) << "the commander keeps its own timing";
}

// Weapons are asked for by the side they threaten: both belong to AI, so they are found under PC.
// A side without any gets null and not an empty list, before the first registration as well as
// after the last recycling, so callers must check the pointer.
TEST_F(BattleRegistry, ADeadLivingWeaponGoesBackToItsPoolNextFrame) {
    EXPECT_EQ(mgr->GetHLivingWeapon(BattleCamp::PC), nullptr) << "no camp has weapons";
    Template("A1", SoldierAssetType::Enemy);
    BaseSoldier* missile = AssetsManager::Instance()->ApplyNewSoldier(SoldierAssetType::Enemy, "A1");
    BaseSoldier* alive = AssetsManager::Instance()->ApplyNewSoldier(SoldierAssetType::Enemy, "A1");
    missile->soldierCamp = alive->soldierCamp = BattleCamp::AI;
    mgr->RegisterLivingWeapon(missile);
    mgr->RegisterLivingWeapon(alive);
    // A repeated registration is ignored, so the list holds two and not three.
    mgr->RegisterLivingWeapon(alive);
    ASSERT_NE(mgr->GetHLivingWeapon(BattleCamp::PC), nullptr);
    EXPECT_EQ(mgr->GetHLivingWeapon(BattleCamp::PC)->size(), 2u);
    EXPECT_EQ(mgr->GetHLivingWeapon(BattleCamp::AI), nullptr) << "the player's camp has none";

    EXPECT_FALSE(mgr->InBattle());
    // Death only marks the weapon. It goes back to the pool on the next frame, and that works here
    // with no battle running.
    missile->soldierProperty->onDead(true);
    Frames(1);
    EXPECT_FALSE(missile->gameObject()->activeSelf()) << "recycled outside a battle too";
    EXPECT_TRUE(alive->gameObject()->activeSelf());
    EXPECT_EQ(mgr->GetHLivingWeapon(BattleCamp::PC)->size(), 1u);

    mgr->RecyleAllLivingWeapon();
    EXPECT_FALSE(alive->gameObject()->activeSelf());
    EXPECT_EQ(mgr->GetHLivingWeapon(BattleCamp::PC), nullptr);
}

// Soldiers may die while someone walks the registry. From the first soldier the second and fourth
// are killed, and the walk must leave them out; the third kills itself when its turn comes, and
// the walk must not lose its place. So two are visited, and one is left.
TEST_F(BattleRegistry, ADeathDuringAWalkKeepsTheWalkWhole) {
    std::vector<BaseSoldier*> pcs;
    for (int i = 0; i < 4; ++i) pcs.push_back(Unit("C11", BattleCamp::PC));
    Unit("A1", BattleCamp::AI);  // so the deaths end no battle
    Start();
    std::vector<BaseSoldier*> visited;
    mgr->GetHostilitySoldiers(BattleCamp::AI).ForEach([&](BaseSoldier* s) {
        visited.push_back(s);
        if (s == pcs[0]) {
            Kill(pcs[1]);
            Kill(pcs[3]);
            // A nested walk sees the registry without the dead.
            EXPECT_FALSE(mgr->ContainHostilitySoldierGroup(BattleCamp::AI, SoldierGroupType::Near, true));
        }
        if (s == pcs[2]) Kill(pcs[2]);  // the walker's own entry
    });
    EXPECT_EQ(visited, (std::vector<BaseSoldier*>{pcs[0], pcs[2]}));
    EXPECT_EQ(mgr->pcTotalSoldiers.size(), 1u);
    EXPECT_TRUE(mgr->pcTotalSoldiers.Contains(pcs[0]));
    // Three of the four C11 died, and the count per type followed each death inside the walk.
    EXPECT_EQ(mgr->pcBattleSoldierCounts.at(SoldierType::C11), 1);

    // Registration after the walk keeps its order and takes a returning soldier at the end.
    mgr->RegisterSoldider(BattleCamp::PC, pcs[1]);
    std::vector<BaseSoldier*> order;
    mgr->pcTotalSoldiers.ForEach([&](BaseSoldier* s) { order.push_back(s); });
    EXPECT_EQ(order, (std::vector<BaseSoldier*>{pcs[0], pcs[1]}));
}

// The near queries answer what a walk over every position answers: on a field of 8 m squares and
// on one so wide its squares grow, at exact distances, with a filter, and after a removal.
TEST_F(BattleRegistry, TheNearQueryAgreesWithAWalkOverEveryPosition) {
    struct Field {
        const char* what;
        float farX;  // one soldier far out, widening the field
    };
    // The outlying soldier stretches the field to 30 m or to 5000 m, which covers both the fixed
    // and the grown square size.
    for (const Field& f : {Field{"narrow", 30}, Field{"wide", 5000}}) {
        SCOPED_TRACE(f.what);
        ::SoldierRegistry registry;
        std::vector<BaseSoldier*> soldiers;
        for (int i = 0; i < 24; ++i) {
            BaseSoldier* s = Unit("A1", BattleCamp::PC);
            // Scattered but the same on every run, with x from -30 to 30 and z from -11 to 11;
            // soldier 1 stands at (7, 0, 0). Whole numbers make some distances exactly equal to
            // the ones asked for, which tests the edge itself.
            s->transform()->position(
                {static_cast<float>((i * 37) % 61 - 30), 0, static_cast<float>((i * 11) % 23 - 11)});
            soldiers.push_back(s);
        }
        soldiers.back()->transform()->position({f.farX, 0, 0});
        // Added after the last soldier has moved out, so the registry sees the finished field.
        for (BaseSoldier* s : soldiers) registry.Add(s);
        // The reference answer for AnyWithin. It is slow but uses no squares, so it cannot share a
        // mistake with the grid. The odd keys serve as a filter that turns down some soldiers
        // within the distance, so a query must go on searching after a rejection.
        auto walk = [&](engine::Vector3 at, float d, bool oddOnly) {
            for (const ::SoldierRegistry::Placed& p : registry.Positions())
                if ((p.position - at).sqrMagnitude() <= d * d &&
                    (!oddOnly || ::SoldierRegistry::KeyOf(p.soldier) % 2 != 0))
                    return true;
            return false;
        };
        auto accept = [](bool oddOnly) {
            // Captures oddOnly by value, because the returned predicate outlives this call.
            return [oddOnly](const ::SoldierRegistry::Placed& p) {
                return !oddOnly || ::SoldierRegistry::KeyOf(p.soldier) % 2 != 0;
            };
        };
        // The first in order within the distance plus its own reach.
        auto firstByWalk = [&](engine::Vector3 at, float d,
                               bool oddOnly) -> const ::SoldierRegistry::Placed* {
            for (const ::SoldierRegistry::Placed& p : registry.Positions()) {
                // Each soldier's own reach widens the distance for that soldier alone, so one
                // farther away can match where a nearer one does not. The small allowance in the
                // comparison decides cases right at the edge: with distance and reach both 0, it
                // still accepts up to 0.1 m.
                const float bound = d + p.reach;
                if ((p.position - at).sqrMagnitude() <= bound * bound * 1.001f + 0.01f && accept(oddOnly)(p))
                    return &p;
            }
            return nullptr;
        };
        for (int round = 0; round < 2; ++round) {
            if (round == 1) registry.Remove(soldiers[3]);  // taken again, the grid with it
            // 33 by 13 points with six distances and two filters make 5148 questions a round. The
            // points reach beyond x = 30 and z = 11, so empty squares at the border and outside
            // the crowd are asked about as well.
            for (int x = -48; x <= 48; x += 3)
                for (int z = -24; z <= 24; z += 4)
                    for (float d : {0.0f, 1.0f, 4.0f, 8.0f, 13.0f, 40.0f})
                        for (bool oddOnly : {false, true}) {
                            const engine::Vector3 at{static_cast<float>(x), 0, static_cast<float>(z)};
                            EXPECT_EQ(registry.AnyWithin(
                                          at, d,
                                          [&](const ::SoldierRegistry::Placed& p) {
                                              return !oddOnly || ::SoldierRegistry::KeyOf(p.soldier) % 2 != 0;
                                          }),
                                      walk(at, d, oddOnly))
                                << x << "," << z << " within " << d;
                            // Pointers are compared, so the answer must be the first match in the
                            // registry's order, not the nearest one, and must point to the same
                            // entries that Positions() returns.
                            EXPECT_EQ(registry.FirstWithin(at, d, accept(oddOnly)),
                                      firstByWalk(at, d, oddOnly))
                                << x << "," << z << " first within " << d;
                        }
        }
        // Squaring would turn -1 into 1 and could find somebody, so a negative distance has to be
        // refused before that.
        EXPECT_FALSE(
            registry.AnyWithin({0, 0, 0}, -1, [](const ::SoldierRegistry::Placed&) { return true; }));
        EXPECT_EQ(registry.FirstWithin({0, 0, 0}, -1, accept(false)), nullptr);
    }
}

TEST_F(BattleRegistry, EffectsAndLayersFollowTheRegistry) {
    BaseSoldier* a = Unit("C11", BattleCamp::PC);
    BaseSoldier* e = Unit("A1", BattleCamp::AI);
    Start();
    // Only the player's soldiers change layer; the enemy serves as the control.
    mgr->SetPCSoldierLayer("ForceHighLight");
    EXPECT_EQ(a->renderers[0]->gameObject()->layer(), engine::LayerMask::NameToLayer("ForceHighLight"));
    EXPECT_NE(e->renderers[0]->gameObject()->layer(), engine::LayerMask::NameToLayer("ForceHighLight"));

    auto* effect = engine::GameObject::Create("Blast")->AddComponent<engine::ParticleSystem>();
    BattleManager::OnHandleEffect(effect);
    // The second call must find the adapter added by the first. An effect handed in again and
    // again therefore still carries a single one.
    BattleManager::OnHandleEffect(effect);
    auto* adapter = effect->GetComponent<Tolvex::LowEndDeviceAdapter>();
    ASSERT_NE(adapter, nullptr);
    EXPECT_EQ(adapter->options, 1);
    EXPECT_EQ(effect->gameObject()->GetComponents<Tolvex::LowEndDeviceAdapter>().size(), 1u);
}

}  // namespace battle_registry_test
