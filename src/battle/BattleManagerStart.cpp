// The battle manager's start of a battle and its soldier registry: registration, the begin with
// its counts and timed card effects, living weapons, the queries and the skill firing.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/BaseSoldier.h"
#include "battle/BattleFigure.h"
#include "battle/BattleGameScene.h"
#include "battle/BattleManager.h"
#include "battle/HeroConfig.h"
#include "battle/HeroSkillAgent.h"
#include "battle/SkillConfig.h"
#include "battle/SoldierGroup.h"
#include "battle/SoldierProperty.h"
#include "battle/UI_Battle.h"
#include "boot/LowEndDeviceAdapter.h"
#include "cards/CardManager.h"
#include "core/BitMaskOptions.h"
#include "core/EnumExtension.h"
#include "core/LogMgr.h"
#include "data/ConfigManager.h"
#include "engine/base/NetFormat.h"
#include "engine/core/GameObject.h"
#include "engine/core/ParticleSystem.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "military/CrusadeManager.h"
#include "tutorial/GuideManager.h"
#include "tutorial/UI_Guide3.h"
#include "ui/UIMgr.h"

namespace {

// Key of the card additions for the timed attack boost; coe1 is its duration, coe2 the gain added
// to a rate of 1.
constexpr int kEffectAttackBoost = 58;
// Key of the additions for the delayed healing; coe1 is the wait, coe2 the share of health
// restored.
constexpr int kEffectRecovery = 59;

}  // namespace

// Gathers the groups now and does the rest in the HUD's callback, since registration needs the HUD
// for health bars. The battle therefore has not begun when this returns. If the HUD comes back
// null, the battle still starts without it.
void BattleManager::InitBattle(bool collect_pc_types) {
    pcSoldierGroups.clear();
    aiSoldGroups.clear();
    // Reset here and not in RegisterSoldider, which only adds: registering the same groups again
    // without this would double the counts.
    pcBattleSoldierCounts.clear();
    if (BattleGameScene* scene = GameSceneRoot()) {
        if (scene->PCGroup)
            for (SoldierGroup* g : scene->PCGroup->gameObject()->GetComponentsInChildren<SoldierGroup>(true))
                pcSoldierGroups.emplace_back(g);
        if (scene->AIGroup)
            for (SoldierGroup* g : scene->AIGroup->gameObject()->GetComponentsInChildren<SoldierGroup>(true))
                aiSoldGroups.emplace_back(g);
    }
    // The callback may run after the manager is gone; the Ref lets it notice and stop.
    engine::Ref<BattleManager> self(this);
    UIMgr::Instance()->TryAsyncOpenUI<UI_Battle>("", true, [self, collect_pc_types](UI_Battle* ui) {
        BattleManager* mgr = self.get();
        if (!mgr) return;
        // Has to be set before registration, because RegisterGroups reaches the HUD through this
        // field.
        mgr->battleUI = ui;
        mgr->RegisterSoldider(collect_pc_types);
        if (ui) {
            // After registration, which fills the type list and the registry that GetHeroSoldier
            // searches.
            ui->SetBattleSkill(mgr->pcBattleSoldierTypes);
            BaseSoldier* hero = mgr->GetHeroSoldier(BattleCamp::PC);
            ui->SetHeroSkill(hero ? hero->heroSkillAgent.get() : nullptr);
            engine::Ref<UI_Battle> hud(ui);
            // Holds the HUD through a Ref, because a soldier can die after the HUD has closed.
            mgr->onSoldierDieCountdown = [hud](SoldierType type, int count) {
                if (UI_Battle* live = hud.get()) live->HandleSoldierDieCountdown(type, count);
            };
        }
        if (mgr->CurBattleMode == BattleMode::CRUSADE)
            CrusadeManager::Instance()->SetBattleSoldierTypes(mgr->pcBattleSoldierTypes);
        if (BattleGameScene* scene = mgr->GameSceneRoot()) scene->InitIgnoreObsMap(mgr->pcBattleSoldierTypes);
        // Last, so the HUD, the type lists and the scene's map are ready before soldiers are told
        // that the battle begins.
        mgr->BeginBattle();
    });
}

// Puts the soldiers of one side into its registry and hooks up their death callback. Heroes are
// registered and, on the player's side, counted, but stay out of the type lists.
void BattleManager::RegisterGroups(const std::vector<engine::Ref<SoldierGroup>>& groups, bool pc,
                                   bool collect_pc_types) {
    engine::Ref<BattleManager> self(this);
    auto onDead = [self](bool switchDead, BaseSoldier* soldier) {
        if (BattleManager* mgr = self.get()) mgr->OnSoldierDead(switchDead, soldier);
    };
    for (const engine::Ref<SoldierGroup>& g : groups) {
        SoldierGroup* group = g.get();
        if (!group) continue;
        for (const engine::Ref<BaseSoldier>& s : group->soldiers) {
            BaseSoldier* soldier = s.get();
            if (!soldier) continue;
            if (UI_Battle* ui = battleUI.get()) ui->RegisterHealthBar(soldier);
            if (pc) {
                pcTotalSoldiers.Add(soldier);
                soldier->onDeadCB = onDead;
                if (collect_pc_types && !soldier->isHero &&
                    std::find(pcBattleSoldierTypes.begin(), pcBattleSoldierTypes.end(),
                              soldier->soldierType) == pcBattleSoldierTypes.end())
                    pcBattleSoldierTypes.push_back(soldier->soldierType);
                // A missing type starts from 0, so the count after the loop is the number fielded,
                // which OnSoldierDead counts down.
                ++pcBattleSoldierCounts[soldier->soldierType];
            } else {
                aiTotalSoldiers.Add(soldier);
                soldier->onDeadCB = onDead;
                // The map is keyed by group type, so the soldier type has to be searched among the
                // values; one already listed is not entered under a second group.
                const bool listed =
                    std::any_of(aiBattleSoldierTypes.begin(), aiBattleSoldierTypes.end(),
                                [&](const auto& e) { return e.second == soldier->soldierType; });
                if (!soldier->isHero && !listed)
                    aiBattleSoldierTypes[soldier->soldierGroupType] = soldier->soldierType;
            }
        }
    }
}

// Registers the whole field from scratch, dropping the previous battle's soldiers and living
// weapons. With collect_pc_types false the player's type list stays as an earlier call left it.
void BattleManager::RegisterSoldider(bool collect_pc_types) {
    RecyleAllLivingWeapon();
    pcTotalSoldiers.clear();
    if (collect_pc_types) pcBattleSoldierTypes.clear();
    RegisterGroups(pcSoldierGroups, true, collect_pc_types);
    aiTotalSoldiers.clear();
    aiBattleSoldierTypes.clear();
    RegisterGroups(aiSoldGroups, false, false);
}

// Adds one soldier to a running battle. It does not touch the deciding counts or the per-type
// counts; AddSpecialSoldierCount is the separate step for the former.
void BattleManager::RegisterSoldider(BattleCamp camp, BaseSoldier* soldier) {
    if (!engine::IsAlive(soldier)) return;
    const bool pc = camp == BattleCamp::PC;
    SoldierRegistry& registry = pc ? pcTotalSoldiers : aiTotalSoldiers;
    // A soldier already registered stops here, or its health would enter the total twice.
    if (!registry.Add(soldier)) return;
    BattleFigure::Face(*soldier);
    if (CurBattleMode != BattleMode::WORLDBOSS && soldier->soldierProperty) {
        BigNumber& total = pc ? PCTotalHealth : AITotalHealth;
        // Keeps the health ratio honest: with 400 of 1000 left, a newcomer of 200 makes it 600 of
        // 1200, or 0.5. Without the added total it would read 0.6.
        total = total + soldier->soldierProperty->Health;
    }
    engine::Ref<BattleManager> self(this);
    soldier->onDeadCB = [self](bool switchDead, BaseSoldier* who) {
        if (BattleManager* mgr = self.get()) mgr->OnSoldierDead(switchDead, who);
    };
    if (pc) {
        if (std::find(pcBattleSoldierTypes.begin(), pcBattleSoldierTypes.end(), soldier->soldierType) ==
            pcBattleSoldierTypes.end())
            pcBattleSoldierTypes.push_back(soldier->soldierType);
        return;
    }
    const bool listed = std::any_of(aiBattleSoldierTypes.begin(), aiBattleSoldierTypes.end(),
                                    [&](const auto& e) { return e.second == soldier->soldierType; });
    if (!listed) aiBattleSoldierTypes[soldier->soldierGroupType] = soldier->soldierType;
}

// Tells whether a soldier's survival keeps its side in the battle. On land, units in the air do
// not count; at sea, it is those marked isInvisable that do not.
bool BattleManager::IsBattleDeciding(const BaseSoldier& soldier) const {
    if (!soldier.endBattleSpecial) return false;
    return inSea ? !soldier.isInvisable : !soldier.inAir;
}

// Adds to the caller's count and total without clearing them, so several groups can be summed;
// BeginBattle zeroes both first.
void BattleManager::BeginGroup(SoldierGroup& group, float& special, BigNumber& total) {
    for (const engine::Ref<BaseSoldier>& s : group.soldiers) {
        BaseSoldier* soldier = s.get();
        if (!soldier) continue;
        if (IsBattleDeciding(*soldier)) special += 1;
        soldier->onBattleBegin();
        // Read after onBattleBegin, so a health change made there is part of the total.
        if (soldier->soldierProperty) total = total + soldier->soldierProperty->Health;
    }
}

// Counts the deciding soldiers and total health of both sides, then starts the timed card effects.
// The groups must already be registered, since the boost works on the registry.
void BattleManager::BeginBattle() {
    pcSpecialSoldierCount = 0;
    inBattle_ = true;
    PCTotalHealth = BigNumber::Zero();
    for (const engine::Ref<SoldierGroup>& g : pcSoldierGroups) {
        SoldierGroup* group = g.get();
        if (!group) continue;
        BeginGroup(*group, pcSpecialSoldierCount, PCTotalHealth);
        Fennick::LogMgr::LogNormal("total pc special count = " +
                                   engine::NetFormat::Format("{0}", pcSpecialSoldierCount));
        // Captured before the timed boost raises any attack, so the boosted values reach neither
        // the stored formation nor the arena upload.
        lastPlayerBattleGroup = group->SerializeData(true);
        if (CurBattleMode == BattleMode::PVP) UploadBattle(lastPlayerBattleGroup);
    }
    aiSpecialSoldierCount = 0;
    AITotalHealth = BigNumber::Zero();
    for (const engine::Ref<SoldierGroup>& g : aiSoldGroups)
        if (SoldierGroup* group = g.get()) BeginGroup(*group, aiSpecialSoldierCount, AITotalHealth);
    if (BattleGameScene* scene = GameSceneRoot()) scene->InitPVPAI();
    CheckBattleTickEffect();
}

// Raises the side's deciding count for a soldier that arrives after BeginBattle. There is no check
// for repeats, so call it once per soldier.
void BattleManager::AddSpecialSoldierCount(BaseSoldier* soldier) {
    if (!engine::IsAlive(soldier) || !soldier->endBattleSpecial) return;
    (soldier->soldierCamp == BattleCamp::PC ? pcSpecialSoldierCount : aiSpecialSoldierCount) += 1;
}

// Sums the cards of each effect into one timer. Boosts of 10 s with 0.2 and 5 s with 0.3 give 15 s
// at rate 1.5: attack 100 becomes 150 now and returns to 100 in onAtkUpOver. The healing is not
// spread out but comes once, when its timer ends.
void BattleManager::CheckBattleTickEffect() {
    CardManager* cards = CardManager::Instance();
    atkTickRate = 0;
    // Forgets the soldiers raised in a previous battle, so the end of this boost cannot lower
    // them.
    atkBoosted_.clear();
    const std::vector<AdditionData> boosts = cards->GetAdditionList(kEffectAttackBoost);
    if (!boosts.empty()) {
        // The rate starts at 1 because the coefficients are gains on top of the normal attack.
        double duration = 0, rate = 1;
        for (const AdditionData& e : boosts) {
            duration += e.coe1();
            rate += e.coe2();
        }
        engine::Ref<BattleManager> self(this);
        atkUpTick.BeginTick(
            static_cast<float>(duration),
            [self](TickData& t) {
                if (self) self->onAtkUpTick(t);
            },
            [self](TickData& t) {
                if (self) self->onAtkUpOver(t);
            },
            false);
        if (UI_Battle* ui = battleUI.get()) {
            if (ui->tickAtkIcon) ui->tickAtkIcon->SetActive(true);
            if (ui->tickAtkIcon_Fill) ui->tickAtkIcon_Fill->fillAmount(0);
        }
        // Kept for onAtkUpOver, which must divide by the same factor; 0 means that no boost is
        // running.
        atkTickRate = static_cast<float>(rate);
        const BigNumber factor(rate);
        pcTotalSoldiers.ForEach([&](BaseSoldier* s) {
            if (!s->soldierProperty) return;
            s->SetSoldierAtk(factor * s->soldierProperty->BaseAttack);
            // Only soldiers really raised are remembered; they alone are lowered again.
            atkBoosted_.emplace_back(s);
        });
    }
    hpRecTickRate = 0;
    const std::vector<AdditionData> recoveries = cards->GetAdditionList(kEffectRecovery);
    if (!recoveries.empty()) {
        // Here the share starts at 0, not 1, since it is a part of health to restore and not a
        // factor.
        double duration = 0, share = 0;
        for (const AdditionData& e : recoveries) {
            duration += e.coe1();
            share += e.coe2();
        }
        engine::Ref<BattleManager> self(this);
        recHpTick.BeginTick(
            static_cast<float>(duration), nullptr,
            [self](TickData& t) {
                if (self) self->onRecoverHp(t);
            },
            false);
        hpRecTickRate = static_cast<float>(share);
    }
}

// Fills the icon with the elapsed part, so 3 s of 15 shows 0.2. The test on TickTime keeps a zero
// duration from being a divisor.
void BattleManager::onAtkUpTick(TickData& tick) {
    UI_Battle* ui = battleUI.get();
    if (!ui || !ui->tickAtkIcon_Fill || tick.TickTime <= 0) return;
    ui->tickAtkIcon_Fill->fillAmount(static_cast<float>(tick.currentTimer / tick.TickTime));
}

void BattleManager::onAtkUpOver(TickData& /*tick*/) {
    if (atkTickRate <= 0) return;
    // Only those the boost raised and still registered: a soldier summoned meanwhile kept its
    // base attack and must not be lowered.
    const BigNumber factor(atkTickRate);
    for (const engine::Ref<BaseSoldier>& s : atkBoosted_) {
        BaseSoldier* soldier = s.get();
        if (!soldier || !pcTotalSoldiers.Contains(soldier) || !soldier->soldierProperty) continue;
        // The boost wrote its result into the base attack, so dividing by the factor takes it out
        // again.
        soldier->SetSoldierAtk(soldier->soldierProperty->BaseAttack / factor);
    }
    atkBoosted_.clear();
    if (UI_Battle* ui = battleUI.get(); ui && ui->tickAtkIcon) ui->tickAtkIcon->SetActive(false);
}

// Heals by a share of full health, not of what is left: 0.15 of 800 restores 120 however wounded
// the soldier is. The dead are passed over, so the effect revives nobody.
void BattleManager::onRecoverHp(TickData& /*tick*/) {
    const BigNumber share(hpRecTickRate);
    pcTotalSoldiers.ForEach([&](BaseSoldier* s) {
        if (s->isDead() || !s->soldierProperty) return;
        s->soldierProperty->RecoverHealth(share * s->soldierProperty->Health);
    });
}

// Living weapons go into a registry of their own per camp. They are not in the soldier registries,
// so they affect neither victory nor the health ratios.
void BattleManager::RegisterLivingWeapon(BaseSoldier* weapon) {
    if (!engine::IsAlive(weapon)) return;
    livingWeaponSoldier[weapon->soldierCamp].Add(weapon);
    BattleFigure::Face(*weapon);
}

// Returns the weapons hostile to the given camp, so PC gets the AI's. The pointer leads into the
// manager's own map and is null when that side has registered none; the caller does not own it.
SoldierRegistry* BattleManager::GetHLivingWeapon(BattleCamp camp) {
    const BattleCamp hostile = camp == BattleCamp::PC ? BattleCamp::AI : BattleCamp::PC;
    auto it = livingWeaponSoldier.find(hostile);
    return it == livingWeaponSoldier.end() ? nullptr : &it->second;
}

// isDead selects the state to look for: false asks for a living enemy of the group, true for a
// dead one still registered.
bool BattleManager::ContainHostilitySoldierGroup(BattleCamp camp, SoldierGroupType group, bool isDead) {
    return GetHostilitySoldiers(camp).FindIf([&](BaseSoldier* s) {
        return s->soldierGroupType == group && s->isDead() == isDead;
    }) != nullptr;
}

// Searches the registry, so it finds nothing before registration; GetHeroSoldierInScene serves
// that time.
BaseSoldier* BattleManager::GetHeroSoldier(BattleCamp camp) {
    SoldierRegistry& own = camp == BattleCamp::PC ? pcTotalSoldiers : aiTotalSoldiers;
    return own.FindIf([](BaseSoldier* s) { return s->isHero; });
}

// Looks at the group's direct children in the scene, so it needs no registration, but a hero
// nested deeper is not found.
BaseSoldier* BattleManager::GetHeroSoldierInScene(BattleCamp camp) {
    SoldierGroup* group = SideGroup(camp == BattleCamp::PC);
    if (!group) return nullptr;
    engine::Transform* t = group->transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (auto* s = t->GetChild(i)->GetComponent<BaseSoldier>(); s && s->isHero) return s;
    return nullptr;
}

// The index is the child order under the group's transform, not the position in its soldier list.
// Out of range gives null, as does a child that is no soldier.
BaseSoldier* BattleManager::FindSoldierByGroupIndex(BattleCamp camp, int index) {
    SoldierGroup* group = SideGroup(camp == BattleCamp::PC);
    if (!group || index < 0 || index >= group->transform()->childCount()) return nullptr;
    return group->transform()->GetChild(index)->GetComponent<BaseSoldier>();
}

// Current health of the living over the total summed at the start and on later joins. The dead
// stay in the total: with 300 and 200 left of 1000, the ratio is 0.5.
float BattleManager::HpRatio(SoldierRegistry& registry, const BigNumber& total) {
    if (!(total > BigNumber::Zero())) return 0;  // no total yet: nothing to divide by
    BigNumber living = BigNumber::Zero();
    registry.ForEach([&](BaseSoldier* s) {
        if (!s->isDead() && s->soldierProperty) living = living + s->soldierProperty->CurHealth();
    });
    // Divides as BigNumber and converts only the ratio, because the raw sums may be too large for
    // a double.
    return static_cast<float>((living / total).ToDouble());
}

float BattleManager::GetPCHpRatio() {
    return HpRatio(pcTotalSoldiers, PCTotalHealth);
}

float BattleManager::GetAIHpRatio() {
    return HpRatio(aiTotalSoldiers, AITotalHealth);
}

void BattleManager::SetPCSoldierLayer(const std::string& layer) {
    pcTotalSoldiers.ForEach([&](BaseSoldier* s) { s->SetLayer(layer); });
}

void BattleManager::SetAISoldierLayer(const std::string& layer) {
    aiTotalSoldiers.ForEach([&](BaseSoldier* s) { s->SetLayer(layer); });
}

std::vector<BaseSoldier*> BattleManager::LivingOfType(BattleCamp camp, SoldierType type) {
    std::vector<BaseSoldier*> out;
    LivingOfType(camp, type, out);
    return out;
}

// Fills the caller's list after clearing it, which keeps its capacity, so a list used again and
// again seldom allocates. AIUseSkill relies on this.
void BattleManager::LivingOfType(BattleCamp camp, SoldierType type, std::vector<BaseSoldier*>& out) {
    out.clear();
    (camp == BattleCamp::PC ? pcTotalSoldiers : aiTotalSoldiers).ForEach([&](BaseSoldier* s) {
        if (s->soldierType == type && !s->isDead()) out.push_back(s);
    });
}

// Decides whether a skill is aimed or fired at once. An id below 1 means the unit's own skill,
// otherwise a hero skill. With a hint configured it shows the mask and marker and leaves the
// firing to RealUseSkill; without one, or without a configuration, it fires here.
UseSkillResult BattleManager::ShowSkillHint(SoldierType soldierType, int heroSkillId) {
    const SoldierSkillConfig* config = nullptr;
    if (ConfigManager* configs = ConfigManager::Instance()) {
        if (heroSkillId < 1) {
            if (configs->skillConfig) config = configs->skillConfig->GetSkillConfig(soldierType);
        } else if (std::shared_ptr<HeroConfig> hero = configs->GetHeroConfig(soldierType)) {
            if (const HeroSkillData* skill = hero->GetSkill(heroSkillId)) config = &skill->skillDetail;
        }
    }
    // Tested before the choice is stored, so a request without living casters leaves the previous
    // selection alone.
    if (LivingOfType(BattleCamp::PC, soldierType).empty()) return UseSkillResult::NoSoldier;
    // RealUseSkill takes no arguments and reads these two fields, so they must be set before it
    // can run.
    curSkillSoldierType = soldierType;
    curHeroSkillID = heroSkillId;
    if (config && config->showSkillHint) {
        if (UI_Battle* ui = battleUI.get()) ui->ShowSkillMask();
        if (BattleGameScene* scene = GameSceneRoot(); scene && scene->skillUsed)
            scene->skillUsed->gameObject()->SetActive(true);
        return UseSkillResult::Succeed;
    }
    RealUseSkill();
    if (UI_Battle* ui = battleUI.get()) ui->ReccoverSkillScale(true);
    return UseSkillResult::DriectUse;
}

// Fires the skill stored by ShowSkillHint at the marker's position. The casters are looked up
// again, since some may have died while the player was aiming.
void BattleManager::RealUseSkill() {
    UI_Battle* ui = battleUI.get();
    // The war guide's aimed skill: the guide ends as the skill is really used.
    if (GuideManager::CurrentGuide() == GuideType::Guide3 && ui && ui->hollowOutMask &&
        ui->hollowOutMask->activeSelf())
        if (auto* guide = UIMgr::Instance()->FindUI<UI_Guide3>(UI_Guide3::kGuideName)) guide->CompleteGuide();
    if (ui && ui->hollowOutMask) ui->hollowOutMask->SetActive(false);
    const std::vector<BaseSoldier*> casters = LivingOfType(BattleCamp::PC, curSkillSoldierType);
    if (ui) ui->HideSkillMask();
    BattleGameScene* scene = GameSceneRoot();
    engine::Transform* marker = scene ? scene->skillUsed.get() : nullptr;
    if (marker) marker->gameObject()->SetActive(false);
    // The mask and marker are already hidden by now, so the aiming ends even with nobody left to
    // cast; no cooldown starts in that case.
    if (casters.empty()) return;
    engine::Time::timeScale(battleTimeScale_);
    // Aims slightly above the marker. A hidden marker keeps its position, so it can still be read
    // here.
    const engine::Vector3 point =
        (marker ? marker->position() : engine::Vector3()) + engine::Vector3(0, 0.1f, 0);
    for (BaseSoldier* s : casters) {
        // An earlier caster's skill may have removed a later one from this list.
        if (!engine::IsAlive(s)) continue;
        if (curHeroSkillID < 1)
            s->onUseSkill(point);
        else if (s->heroSkillAgent)
            s->heroSkillAgent->onUseHeroSkill(curHeroSkillID, point);
    }
    ui = battleUI.get();  // a skill may have ended the battle meanwhile
    if (!ui) return;
    // One cooldown per use, however many soldiers cast; it is keyed by soldier type or by hero
    // skill id, as the skill was chosen.
    if (curHeroSkillID < 1)
        ui->SetSkillUnderCD(curSkillSoldierType);
    else
        ui->SetHeroSkillUnderCD(curHeroSkillID);
}

void BattleManager::AIUseSkill(SoldierType soldierType, engine::Vector3 point) {
    // Taken out of the kept list while it runs: a skill that asks again gets a list of its own.
    std::vector<BaseSoldier*> casters = std::move(aiCasters_);
    // Clears whatever the borrowed list still held before filling it.
    LivingOfType(BattleCamp::AI, soldierType, casters);
    for (BaseSoldier* s : casters)
        if (engine::IsAlive(s)) s->onUseSkill(point);
    // Gives the storage back for the next call. After a nested call this replaces the inner list,
    // which is no longer needed.
    aiCasters_ = std::move(casters);
}

// Does the one-time work on an effect ahead of its use, so that OnHandleEffect finds the adapter
// already in place.
void BattleManager::PrepareEffect(engine::ParticleSystem* effect) {
    if (!engine::IsAlive(effect)) return;
    if (!effect->GetComponent<Tolvex::LowEndDeviceAdapter>())
        effect->gameObject()->AddComponent<Tolvex::LowEndDeviceAdapter>();
    effect->ReserveParticles();
}

void BattleManager::OnHandleEffect(engine::ParticleSystem* effect) {
    if (!engine::IsAlive(effect)) return;
    auto* adapter = effect->GetComponent<Tolvex::LowEndDeviceAdapter>();
    // An effect that never went through PrepareEffect gets its adapter here, and one that has it
    // is not given a second.
    if (!adapter) adapter = effect->gameObject()->AddComponent<Tolvex::LowEndDeviceAdapter>();
    adapter->OnAdd(Fennick::BitMaskOptions::Option_1);
}
