/*
 * Drives a hero whose strikes, dash and laser all deal damage by weapon contact and can heal it.
 * Contacts of its own weapons arrive in OnWeaponEnter, while those of the laser go to LaserAttack;
 * both compute damage from Attack, then call HealFrom and CheckHitDeath. Skill numbers come from
 * the configuration row through SkillParam for owned skills and through RowParam regardless of
 * ownership. CustomAwake must have built laserAttack before a laser can be shot, and Update
 * advances the sweep and, in the AI camp, the hero's controller. The sea variant reuses all this
 * with its own AI and target filter.
 */
#include "units/special/H_VizoreRod.h"

#include <algorithm>
#include <limits>

#include "battle/BaseWeapon.h"
#include "battle/BattleHelper.h"
#include "battle/BattleManager.h"
#include "battle/HeroSkillAgent.h"
#include "battle/HeroSkills/VizoreRod_S1.h"
#include "battle/HeroSkills/VizoreRod_S4.h"
#include "battle/StateKeyRegistry.h"
#include "boot/AssetsManager.h"
#include "core/EnumExtension.h"
#include "core/LogMgr.h"
#include "engine/anim/Animator.h"
#include "engine/base/NetFormat.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "units/special/H_VizoreRodPVP.h"
#include "units/special/VizoreRodLine.h"

namespace {

// Given to both skill weapons as damageCount, which puts their hit limit out of practical reach.
constexpr int kNoHitLimit = std::numeric_limits<int>::max();

// The row of the skill in the hero's configuration; none without it.
const SoldierSkillConfig* VizoreRodRow(const BaseSoldier* hero, int skill) {
    // Agent, configuration or skill may each be missing, and each gap ends in null. The result
    // points into the configuration, so callers read it at once and do not keep it.
    const HeroSkillAgent* agent = hero->heroSkillAgent.get();
    const HeroConfig* config = agent ? agent->hSkillConfig().get() : nullptr;
    const HeroSkillData* data = config ? config->GetSkill(skill) : nullptr;
    return data ? &data->skillDetail : nullptr;
}

}  // namespace

H_VizoreRod::LaserAttack::LaserAttack(BattleCamp camp_, HostWeapon* weapon_, H_VizoreRod* hero)
    : LaserSweep(camp_, weapon_, hero), mSun(hero) {}

void H_VizoreRod::LaserAttack::StartLaser(float s, float e, float sweepTime) {
    LaserSweep::StartLaser(s, e, sweepTime);
    if (engine::GameObject* effect = mSun->S4_Effect.get()) effect->SetActive(true);
}

// Reset also calls this when no sweep was started, so it has to work with the effect already off
// or absent.
void H_VizoreRod::LaserAttack::EndLayser() {
    LaserSweep::EndLayser();
    Hide(mSun->S4_Effect.get());
}

void H_VizoreRod::LaserAttack::OnWeaponEnter(HostWeapon* dmgWeapon, engine::Collider* other) {
    if (!dmgWeapon || !dmgWeapon->canDamage()) return;
    BaseSoldier* victim = BaseWeapon::SoldierOf(other);
    if (!victim || victim->soldierCamp == mSun->soldierCamp || !mSun->soldierProperty) return;
    // A missing parameter counts as 0, so the contact deals and heals nothing. Attack 100 with
    // parameter 1.5 deals 150.
    const BigNumber damage = mSun->soldierProperty->Attack * BigNumber(mSun->SkillParam(4, 0).value_or(0));
    victim->onGetDamage(damage, DamageType::Real);
    dmgWeapon->UpdateDamageCount();
    mSun->HealFrom(damage);
    if (!mSun->LaserEffect.empty())
        if (engine::GameObject* effect =
                AssetsManager::Instance()->ApplyEffect(mSun->LaserEffect, mSun->LaserEffectDuration)) {
            effect->transform()->position(victim->transform()->position());
            effect->SetActive(true);
        }
    // Comes after onGetDamage, so the check sees the victim's health with this hit taken.
    mSun->CheckHitDeath(victim);
}

// Constructor and destructor are defined here because the unique_ptr members need the complete
// types of what they own to delete them.
H_VizoreRod::H_VizoreRod() = default;
H_VizoreRod::~H_VizoreRod() = default;

void H_VizoreRod::CustomAwake() {
    NearSoldier::CustomAwake();
    for (HostWeapon* w : {S1_Weapon.get(), S2_Weapon.get()})
        if (w) {
            w->SetHost(this);
            w->damageCount = kNoHitLimit;
        }
    laserAttack = std::make_unique<LaserAttack>(soldierCamp, laserWeapon.get(), this);
}

void H_VizoreRod::Update() {
    NearSoldier::Update();
    const float frame = engine::Time::deltaTime();
    // The sweep moves before the controller acts, so a laser the controller starts in this frame
    // is first advanced in the next.
    if (laserAttack) laserAttack->Tick(frame);
    if (hero_pvp_ai) hero_pvp_ai->Tick(frame);
}

std::unique_ptr<BaseAI> H_VizoreRod::GetAI() {
    return std::make_unique<H_VizoreRodAI>();
}

void H_VizoreRod::onBattleBegin() {
    // The key is built from GetAIName, so a variant with another AI enters its own states. A hero
    // owning skill 3 opens with that skill's state instead of the march.
    SwitchState(GetAIName() + (Owns(3) ? "+SkillState3" : "+MarchState"));
    if (soldierCamp == BattleCamp::AI) {
        // Built anew for each battle and dropped by Reset; in other camps the pointer stays null
        // and Update skips it.
        hero_pvp_ai = std::make_unique<H_VizoreRodPVP>();
        hero_pvp_ai->SetUp(this);
    }
}

bool H_VizoreRod::onAlert() {
    return BowLine::Alert(this);
}

bool H_VizoreRod::Chooses(const BaseSoldier* other) const {
    return !other->isDead();
}

// Picks the nearest hostile that Chooses accepts, or null when there is none. Squared distances
// suffice for comparing: 3 against 4 becomes 9 against 16. The strict test keeps the earlier entry
// on a tie.
BaseSoldier* H_VizoreRod::onSelectTarget() {
    const engine::Vector3 at = transform()->position();
    BaseSoldier* kept = nullptr;
    float kept2 = 0;
    for (const SoldierRegistry::Placed& p :
         BattleManager::Instance()->GetHostilitySoldiers(soldierCamp).Positions()) {
        if (!Chooses(p.soldier)) continue;
        const float d2 = (p.position - at).sqrMagnitude();
        if (!kept || d2 < kept2) {
            kept = p.soldier;
            kept2 = d2;
        }
    }
    return kept;
}

void H_VizoreRod::onDead(bool switchDead) {
    BaseSoldier::onDead(switchDead);
    if (switchDead) SwitchState(StateKey("DeadState"));
}

std::shared_ptr<BaseSkill> H_VizoreRod::GetHeroSkill(int skill_id) {
    // Only skills 1 and 4 have fired logic. Skill 2 works through its weapon's contacts and skill
    // 3 through HealFrom, so both get null here.
    if (skill_id != 1 && skill_id != 4) return nullptr;
    // A fired skill without the parameters it reads is refused: it gets no logic.
    for (size_t i = 0; i < (skill_id == 1 ? 2u : 3u); ++i)
        if (!RowParam(skill_id, i)) return nullptr;
    if (skill_id == 1) return std::make_shared<HeroSkills::VizoreRod_S1>();
    return std::make_shared<HeroSkills::VizoreRod_S4>();
}

void H_VizoreRod::ResetAnimaTrigger() {
    NearSoldier::ResetAnimaTrigger();
    engine::Animator* animator = modelAnimator.get();
    if (!animator) return;
    // "any2attack2" too: the third strike fires it, and a stale one would replay that strike.
    for (const char* trigger : {"any2attack0", "any2attack1", "any2attack2", "any2skill1_1", "any2skill1_2",
                                "any2skill2", "any2skill3", "any2skill4_1", "any2skill4_2"})
        animator->ResetTrigger(trigger);
}

void H_VizoreRod::Reset() {
    NearSoldier::Reset();
    for (HostWeapon* w : {S1_Weapon.get(), S2_Weapon.get()})
        if (w) {
            w->InactiveWeapon();
            w->damageCount = kNoHitLimit;
        }
    Hide(S1_Effect.get());
    Hide(S3_Effect.get());
    // Ends a sweep cut off by the reset, so that Update does not carry it into the next life.
    if (laserAttack) laserAttack->EndLayser();
    for (engine::GameObject* e :
         {AttackEffect1.get(), AttackEffect2.get(), AttackEffect3.get(), Heal_Effect.get(), RunEffect.get()})
        Hide(e);
    // The strike combo starts over from its first blow.
    attackCounter = 0;
    hero_pvp_ai.reset();
}

void H_VizoreRod::OnWeaponEnter(HostWeapon* dmgWeapon, engine::Collider* other) {
    // Contacts turned away here or by the camp test below use up no hit and give no healing.
    if (!dmgWeapon || !dmgWeapon->canDamage() || !soldierProperty) return;
    BaseSoldier* victim = BaseWeapon::SoldierOf(other);
    if (!victim || victim->soldierCamp == soldierCamp) return;
    const BigNumber& attack = soldierProperty->Attack;
    BigNumber damage = attack;
    // Only the normal strikes scale against airborne victims; on the ground they deal plain
    // Attack. A weapon with any other usage than the three named also deals plain Attack.
    if (dmgWeapon->weaponUsage == "Default") {
        if (victim->inAir)
            if (const auto* stats = GetProperty<H_VizoreRodProp>())
                damage = attack * BigNumber(stats->air_rate);
    } else if (dmgWeapon->weaponUsage == "Skill1") {
        // An anti-charge victim stops the dash: the hero goes to the skill's end state and this
        // contact deals no damage, heals nothing and is not counted. Once the dash is over, the
        // same victim is hurt normally.
        if (BattleHelper::isSoldierAntiCharge(victim) && Dashing()) {
            SwitchState(GetAIName() + "+SkillState1_End");
            return;
        }
        damage = attack * BigNumber(SkillParam(1, 0).value_or(0));
    } else if (dmgWeapon->weaponUsage == "Skill2") {
        damage = attack * BigNumber(SkillParam(2, 0).value_or(0));
    }
    // The healing is based on the damage computed here, not on what the victim loses after its own
    // reductions.
    HealFrom(damage);
    victim->onGetDamage(damage, nearDamageType);
    dmgWeapon->UpdateDamageCount();
    PlayHitSound();
    PlayHitEffect(other);
    CheckHitDeath(victim);
}

void H_VizoreRod::ShootLaser(float s, float e, float time) {
    if (laserAttack) laserAttack->StartLaser(s, e, time);
}

std::optional<float> H_VizoreRod::SkillParam(int skill, size_t i) {
    // An unowned skill returns none before RowParam runs, so it logs no error; callers then use 0
    // or skip their work.
    if (!heroSkillAgent || !heroSkillAgent->HasSkill(skill)) return std::nullopt;
    return RowParam(skill, i);
}

std::optional<float> H_VizoreRod::RowParam(int skill, size_t i) {
    const SoldierSkillConfig* row = VizoreRodRow(this, skill);
    double value = 0;
    // The parameter is stored as text, so a value that does not parse is treated like a missing
    // one.
    if (row && i < row->skillCustomParams.size() &&
        engine::NetFormat::TryParseDouble(row->skillCustomParams[i].param, value))
        return static_cast<float>(value);
    // One error per skill, not per parameter: once parameter 0 of a skill is reported, a missing
    // parameter 2 stays silent. This keeps lookups made on every hit from flooding the log.
    if (std::find(loggedSkills_.begin(), loggedSkills_.end(), skill) == loggedSkills_.end()) {
        loggedSkills_.push_back(skill);
        Fennick::LogMgr::LogError(EnumExtension::GetName(soldierType) + ": skill " + std::to_string(skill) +
                                  (row ? " has no parameter " + std::to_string(i) : " has no row"));
    }
    return std::nullopt;
}

float H_VizoreRod::SkillDuration(int skill) const {
    const SoldierSkillConfig* row = VizoreRodRow(this, skill);
    return row ? row->skillDuration : 0;
}

void H_VizoreRod::HealFrom(const BigNumber& damage) {
    // Parameter 0 of skill 3 is the share healed: 0.1 of 200 damage restores 20. Without the skill
    // neither health nor the effect changes.
    const std::optional<float> share = SkillParam(3, 0);
    if (!share || !soldierProperty) return;
    soldierProperty->RecoverHealth(damage * BigNumber(*share));
    Restart(Heal_Effect.get());
}

bool H_VizoreRod::Dashing() const {
    // Tests the state's type, not its name, so every state derived from DashStateBase counts as
    // dashing.
    return dynamic_cast<const VizoreRodLine::DashStateBase*>(cFSM.CurState()) != nullptr;
}

void H_VizoreRod::Restart(engine::GameObject* effect) {
    if (!effect) return;
    // Activating an object that is already active does nothing, so it goes off first to make the
    // effect play from the start.
    effect->SetActive(false);
    effect->SetActive(true);
}

void H_VizoreRod::Hide(engine::GameObject* effect) {
    if (effect) effect->SetActive(false);
}

std::unique_ptr<BaseAI> H_VizoreRod_Sea::GetAI() {
    return std::make_unique<H_VizoreRod_SeaAI>();
}

// The inherited onSelectTarget calls this for each hostile, so this filter alone keeps hidden
// units from being chosen.
bool H_VizoreRod_Sea::Chooses(const BaseSoldier* other) const {
    return !other->isDead() && !other->isInvisable;
}
