/*
 * Runs a battle unit: Awake gathers its components and makes its AI, skill and mover, and Update
 * then ticks states, skill and pushes. Subclasses change the unit through the GetAI, GetSkill and
 * CustomAwake hooks. State switches go through SwitchState, which turns a dead unit away from
 * everything but its death states. Reset brings a used unit back to a frozen idle one.
 */
#include "battle/BaseSoldier.h"

#include <algorithm>
#include <cmath>

#include "battle/AntiChargeSoldier.h"
#include "battle/BasePVPAI.h"
#include "battle/BaseSkill.h"
#include "battle/BattleFigure.h"
#include "battle/BattleGameScene.h"
#include "battle/BattleHelper.h"
#include "battle/BattleManager.h"
#include "battle/BattleTrace.h"
#include "battle/BombWeapon.h"
#include "battle/ContinousSkill.h"
#include "battle/DragCamera.h"
#include "battle/ElectricWeapon.h"
#include "battle/ExplosionWeapon.h"
#include "battle/FallDownWeapon.h"
#include "battle/FormationManager.h"
#include "battle/GunShootWeapon.h"
#include "battle/HeroSkillAgent.h"
#include "battle/HostWeapon.h"
#include "battle/ICircleBodySize.h"
#include "battle/IRectBodySize.h"
#include "battle/ISoldierBodySize.h"
#include "battle/ISoldierMove.h"
#include "battle/NavMove.h"
#include "battle/NearSoldier.h"
#include "battle/NormalLevelAI.h"
#include "battle/NormalPVPAI.h"
#include "battle/Obs_AntiAir.h"
#include "battle/Obs_AntiDash.h"
#include "battle/Obs_AntiMissile.h"
#include "battle/Obs_AntiSpeed.h"
#include "battle/Obs_AntiWeapon.h"
#include "battle/ParabolaWeapon.h"
#include "battle/PressRaycast.h"
#include "battle/RemoteSoldier.h"
#include "battle/RemoteSoldierProperty.h"
#include "battle/SectorCollider.h"
#include "battle/SettorWeaponAttach.h"
#include "battle/ShieldSoldier.h"
#include "battle/SoldierGroup.h"
#include "battle/SoldierIndex.h"
#include "battle/SoldierProperty.h"
#include "battle/StateKeyRegistry.h"
#include "battle/StraightExWeapon.h"
#include "battle/StraightWeapon.h"
#include "battle/ThroughWeapon.h"
#include "battle/TrackWeapon.h"
#include "battle/UIHeroItem.h"
#include "battle/UI_Battle.h"
#include "battle/UI_BattleFormation_New.h"
#include "battle/UI_BattleFormation_SelectSoldierPanel.h"
#include "battle/UI_BattleFormation_SoldierItem_New.h"
#include "battle/UI_LosePanel.h"
#include "battle/UI_WinPanel.h"
#include "core/LogMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Renderer.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/TemplateFields.h"
#include "military/CrusadeManager.h"
#include "net/NetTime.h"
#include "units/ground/TweenAnima.h"
#include "units/ground/UnitComponents.h"

BaseSoldier::~BaseSoldier() = default;

// Lists the component types that prefabs of the battle may hold; the units' own types follow
// through UnitComponents::Register.
void BaseSoldier::RegisterComponents() {
    engine::PrefabLoader::RegisterComponent<BaseSoldier>();
    engine::PrefabLoader::RegisterComponent<SoldierProperty>();
    engine::PrefabLoader::RegisterComponent<RemoteSoldierProperty>();
    engine::PrefabLoader::RegisterComponent<NavMove>();
    engine::PrefabLoader::RegisterComponent<ICircleBodySize>();
    engine::PrefabLoader::RegisterComponent<IRectBodySize>();
    engine::PrefabLoader::RegisterComponent<SectorCollider>();
    engine::PrefabLoader::RegisterComponent<SoldierIndex>();
    engine::PrefabLoader::RegisterComponent<SoldierGroup>();
    engine::PrefabLoader::RegisterComponent<BattleGameScene>();
    engine::PrefabLoader::RegisterComponent<BasePVPAI>();
    engine::PrefabLoader::RegisterComponent<NormalLevelAI>();
    engine::PrefabLoader::RegisterComponent<NormalPVPAI>();
    engine::PrefabLoader::RegisterComponent<DragCamera>();
    engine::PrefabLoader::RegisterComponent<PressRaycast>();
    engine::PrefabLoader::RegisterComponent<UI_Battle>();
    engine::PrefabLoader::RegisterComponent<UI_BattleFormation_New>();
    engine::PrefabLoader::RegisterComponent<UI_WinPanel>();
    engine::PrefabLoader::RegisterComponent<UI_LosePanel>();
    engine::PrefabLoader::RegisterComponent<UI_BattleFormation_SoldierItem_New>();
    engine::PrefabLoader::RegisterComponent<UI_BattleFormation_SelectSoldierPanel>();
    engine::PrefabLoader::RegisterComponent<UIHeroItem>();
    engine::PrefabLoader::RegisterComponent<FormationManager>();
    engine::PrefabLoader::RegisterComponent<HostWeapon>();
    engine::PrefabLoader::RegisterComponent<DepartWeapon>();
    engine::PrefabLoader::RegisterComponent<FiredWeapon>();
    engine::PrefabLoader::RegisterComponent<ExplosionWeapon>();
    engine::PrefabLoader::RegisterComponent<DotWeapon>();
    engine::PrefabLoader::RegisterComponent<ParabolaWeapon>();
    engine::PrefabLoader::RegisterComponent<CannonballWeapon>();
    engine::PrefabLoader::RegisterComponent<FallDownWeapon>();
    engine::PrefabLoader::RegisterComponent<GunShootWeapon>();
    engine::PrefabLoader::RegisterComponent<StraightWeapon>();
    engine::PrefabLoader::RegisterComponent<StraightExWeapon>();
    engine::PrefabLoader::RegisterComponent<ThroughWeapon>();
    engine::PrefabLoader::RegisterComponent<TrackWeapon>();
    engine::PrefabLoader::RegisterComponent<ElectricWeapon>();
    engine::PrefabLoader::RegisterComponent<SettorWeaponAttach>();
    engine::PrefabLoader::RegisterComponent<NearSoldier>();
    engine::PrefabLoader::RegisterComponent<RemoteSoldier>();
    engine::PrefabLoader::RegisterComponent<ShieldSoldier>();
    engine::PrefabLoader::RegisterComponent<AntiChargeSoldier>();
    engine::PrefabLoader::RegisterComponent<BombWeapon>();
    engine::PrefabLoader::RegisterComponent<Obs_AntiAir>();
    engine::PrefabLoader::RegisterComponent<Obs_AntiSpeed>();
    engine::PrefabLoader::RegisterComponent<Obs_AntiDash>();
    engine::PrefabLoader::RegisterComponent<Obs_AntiMissile>();
    engine::PrefabLoader::RegisterComponent<Obs_AntiWeapon>();
    UnitComponents::Register();
}

void BaseSoldier::Awake() {
    if (engine::GameObject* model = soliderModel.get())
        if (auto* animator = model->GetComponent<engine::Animator>()) modelAnimator = animator;
    // Assigned only when found, so a reference that was already set is not overwritten by null.
    if (auto* body = GetComponent<engine::Rigidbody>()) rigibody = body;
    if (auto* collider = GetComponent<engine::Collider>()) modelCollider = collider;
    if (engine::GameObject* model = soliderModel.get())
        modelInitPostion = model->transform()->localPosition();
    soldierBodySize = GetComponent<ISoldierBodySize>();
    if (!soldierProperty) soldierProperty = GetComponent<SoldierProperty>();
    // A property that already names a host keeps it; only an empty one is given this soldier.
    if (SoldierProperty* property = soldierProperty.get(); property && !property->hostSoldier)
        property->hostSoldier = this;
    // The machine gets its soldier before InitAI adds the states, so the data is there from the
    // first state on.
    cFSM.SetCustomData(this);
    soliderAI = GetAI();
    if (soliderAI) soliderAI->InitAI(cFSM);
    // Cleared first, so a second run would not list renderers twice. Inactive children are
    // included; SetMaterial and SetLayer work on this list.
    renderers.clear();
    if (engine::GameObject* model = soliderModel.get())
        for (engine::Renderer* renderer : model->GetComponentsInChildren<engine::Renderer>(true)) {
            renderer->receiveShadows(false);
            renderers.emplace_back(renderer);
        }
    soldierSkill = GetSkill();
    // Without a NavMove soldierMove stays as it was; while it is empty MoveTo returns false and
    // the other move calls do nothing.
    if (auto* mover = GetComponent<NavMove>()) {
        soldierMove = mover;
        mover->InitMove(this);
    }
    if (isHero) heroSkillAgent = std::make_shared<HeroSkillAgent>(this);
    // Runs after the AI, skill, mover and hero agent exist, so an override can use them.
    CustomAwake();
    BattleFigure::Dress(*this);
}

void BaseSoldier::Update() {
    // The delay is counted in real time, not in scaled game time. Until it has passed a dead unit
    // goes on ticking, which lets its death state play.
    if (isDead() && inactiveOnDead && NetTime::realtimeSinceStartup() - _lastDeadTime >= deadDispearTime) {
        gameObject()->SetActive(false);
        return;
    }
    // Only the states wait for battle; the skill, pushes and onInvisable below run outside it as
    // well.
    if (BattleManager::Instance()->InBattle()) cFSM.TickTime(engine::Time::deltaTime());
    // Named again only after a switch: building the key every frame cost more than the states.
    if (FSMState* state = cFSM.CurState();
        state && soliderAI && (state != namedState_ || soliderAI.get() != namedAI_)) {
        curStateName = StateKeyRegistry::Key(typeid(*soliderAI), typeid(*state));
        namedState_ = state;
        namedAI_ = soliderAI.get();
    }
    if (soldierSkill) soldierSkill->Tick();
    UpdatePushPosition();
    onInvisable();
}

std::unique_ptr<BaseAI> BaseSoldier::GetAI() {
    return std::make_unique<BaseAI>();
}

// The dead keep their state, so a body does not stand up when the battle ends.
void BaseSoldier::onBattleEnd() {
    if (!isDead()) SwitchState(StateKey("IdleState"));
}

void BaseSoldier::onGetDamage(const BigNumber& atk_dmg, DamageType damageType) {
    if (SoldierProperty* property = soldierProperty.get()) property->Damage(damageType, atk_dmg);
}

// Takes the body out of physics and lets the death animation move the model through root motion.
// The state is not switched here; switchDead is just passed on to the callback.
void BaseSoldier::onDead(bool switchDead) {
    if (engine::Rigidbody* body = rigibody.get()) body->isKinematic(true);
    if (engine::Collider* collider = modelCollider.get()) collider->enabled(false);
    if (engine::Animator* animator = modelAnimator.get()) animator->applyRootMotion(true);
    // Starts the delay after which Update deactivates the object.
    _lastDeadTime = NetTime::realtimeSinceStartup();
    if (onDeadCB) {
        // Moved out and cleared before the call, so it fires once per death and a callback set
        // from inside the call is not wiped afterwards.
        DeadCallback callback = std::move(onDeadCB);
        onDeadCB = nullptr;
        callback(switchDead, this);
    }
}

void BaseSoldier::onUseSkill(engine::Vector3 targetPos) {
    // Stored even when there is no skill, so the last target can be read either way.
    skillTargetPos = targetPos;
    if (soldierSkill) soldierSkill->onUseSkill(this, targetPos);
}

std::shared_ptr<BaseSkill> BaseSoldier::GetSkill() {
    return std::make_shared<BaseSkill>();
}

// An animator trigger stays set until a transition uses it, so a leftover one could start an old
// animation later; this clears the four.
void BaseSoldier::ResetAnimaTrigger() {
    engine::Animator* animator = modelAnimator.get();
    if (!animator) return;
    for (const char* trigger : {"any2attack", "any2run", "any2idle", "any2die"})
        animator->ResetTrigger(trigger);
}

// False means the order was not taken: the unit is being pushed, is frozen or has no mover. True
// says only that the mover got the target, not that it can be reached.
bool BaseSoldier::MoveTo(engine::Vector3 target) {
    if (inPushPostion || isFreezeMove || !soldierMove) return false;
    soldierMove->Move(target);
    return true;
}

void BaseSoldier::StopMove() {
    if (soldierMove) soldierMove->Stop();
}

void BaseSoldier::EnableMove(bool enabled) {
    if (soldierMove) soldierMove->EnableMove(enabled);
}

void BaseSoldier::SetMaterial(const std::shared_ptr<engine::Material>& material) {
    for (const auto& renderer : renderers)
        if (engine::Renderer* r = renderer.get()) r->material(material);
}

// A hero has one rate for both attack and health; for other units the rate depends on the type and
// on which stat is asked.
BigNumber BaseSoldier::PlayerStatRate(bool attack) const {
    if (isHero) return CrusadeManager::Instance()->GetMilitaryRate();
    return attack ? BattleHelper::GetGaintAtkRate(soldierType) : BattleHelper::GetGaintHpRate(soldierType);
}

void BaseSoldier::SetSoldierAtk(const BigNumber& atk) {
    SoldierProperty* property = soldierProperty.get();
    if (!property) return;
    // The base value stays without the player's rate. With 100 and a rate of 1.5 a player's unit
    // gets BaseAttack 100 and Attack 150. Calling again starts from the argument, so rates do not
    // pile up. The camp must be set before.
    property->BaseAttack = atk;
    property->Attack = soldierCamp == BattleCamp::PC ? atk * PlayerStatRate(true) : atk;
}

void BaseSoldier::SetSoldierHp(const BigNumber& hp) {
    SoldierProperty* property = soldierProperty.get();
    if (!property) return;
    // Works as in SetSoldierAtk, with the health rate; Health is overwritten, so damage already
    // taken is lost.
    property->BaseHealth = hp;
    property->Health = soldierCamp == BattleCamp::PC ? hp * PlayerStatRate(false) : hp;
}

void BaseSoldier::SetSoldierAtkSpdMod(float addRate) {
    SoldierProperty* property = soldierProperty.get();
    if (!property) return;
    // Assigned before the card bonus is added, so repeated calls do not add up. With addRate 0.1
    // and a card rate of 1.25, a player's unit ends at 0.1 + 0.25 = 0.35.
    property->AtkSpdModRate = addRate;
    // The card rate is 1 plus the bonus; only the bonus adds.
    if (soldierCamp == BattleCamp::PC)
        property->AtkSpdModRate += static_cast<float>(BattleHelper::GetGaintATKSPDRate(soldierType) - 1);
}

// Readies a used unit for another battle. It stays frozen afterwards, so FreezeMove(false) is
// needed before it can walk.
void BaseSoldier::Reset() {
    if (auto* continuous = dynamic_cast<ContinousSkill*>(soldierSkill.get())) continuous->onSkillEnd(this);
    // The property is reset before the switch to IdleState, which SwitchState refuses while
    // isDead() still holds.
    if (SoldierProperty* property = soldierProperty.get()) property->Reset();
    curTarget = nullptr;
    FreezeMove(true);
    if (HasStateMachine()) SwitchState(StateKey("IdleState"));
    if (engine::Animator* animator = modelAnimator.get()) {
        // Undoes what onDead switched: root motion off, collider on and body no longer kinematic.
        animator->applyRootMotion(false);
        animator->CrossFade("Idle", 0, 0, 0);
    }
    if (engine::Collider* collider = modelCollider.get()) collider->enabled(true);
    if (engine::Rigidbody* body = rigibody.get()) body->isKinematic(false);
    if (engine::GameObject* model = soliderModel.get()) {
        // Only the model's local pose is restored; the soldier's own position is left to the
        // caller.
        model->transform()->localPosition(modelInitPostion);
        model->transform()->localRotation(engine::Quaternion::identity());
    }
    inPushPostion = false;
    // The death callback is dropped too, so whoever wants to hear of the next death must set it
    // after Reset.
    onDeadCB = nullptr;
    if (isHero && heroSkillAgent) heroSkillAgent->Clear();
}

std::string BaseSoldier::GetAIName() const {
    return soliderAI ? StateKeyRegistry::ShortName(typeid(*soliderAI)) : std::string();
}

// Builds the AI's short class name, '+' and the state, as in "SomeAI+IdleState"; without an AI the
// key starts with '+'. The reference is to one string shared by all soldiers and overwritten by
// the next call, so copy it to keep it.
const std::string& BaseSoldier::StateKey(std::string_view state) const {
    static std::string key;
    key.clear();
    if (soliderAI) key += StateKeyRegistry::ShortName(typeid(*soliderAI));
    key += '+';
    key += state;
    return key;
}

void BaseSoldier::SwitchState(const std::string& state) {
    // Finds only keys that BaseAI::AddState or another caller has registered; an unknown key is
    // logged and the current state stays.
    const std::type_info* type = StateKeyRegistry::Find(state);
    if (!type) {
        Fennick::LogMgr::LogError("Can't find state = " + state);
        return;
    }
    SwitchState(*type);
}

void BaseSoldier::SwitchState(const std::type_info& stateType) {
    // Goes by the class name: a dead unit may enter only states whose type name contains "Dead",
    // so a new death state must have it in its name.
    if (isDead() && engine::TypeNameOf(stateType).find("Dead") == std::string::npos) return;
    // The listener hears of a switch before it happens, and not of those refused above.
    if (BattleTrace::Listener* trace = BattleTrace::listener()) trace->OnSwitch(this, stateType);
    cFSM.SwitchState(stateType);
}

void BaseSoldier::TriggerAnima(const std::string& anima, float speed) {
    engine::Animator* animator = modelAnimator.get();
    if (!animator) return;
    if (BattleTrace::Listener* trace = BattleTrace::listener()) trace->OnTrigger(this, anima, speed);
    // The speed is set on the whole animator and stays until it is changed again, so it also
    // affects the animations that follow.
    animator->speed(speed);
    animator->SetTrigger(anima);
}

void BaseSoldier::LookAt(engine::Vector3 dir) {
    // The height difference is dropped, so the unit turns about the vertical axis only and does
    // not tilt.
    dir.y = 0;
    if (dir.sqrMagnitude() < 1e-10f) return;  // no direction to face
    // Measured from the z axis towards x: a direction of (0, 0, 1) gives 0 degrees and (1, 0, 0)
    // gives 90.
    transform()->rotation(engine::Quaternion::Euler(0, std::atan2(dir.x, dir.z) * engine::kRad2Deg, 0));
}

void BaseSoldier::LookAt(const engine::Transform* target) {
    if (target) LookAt(target->position() - transform()->position());
}

// A frozen unit becomes an obstacle for others, a free one walks by its mover. What was on is
// switched off first in both directions, so the mover and the obstacle do not overlap here.
void BaseSoldier::FreezeMove(bool isfreeze) {
    auto* obstacle = GetComponent<engine::NavMeshObstacle>();
    engine::Rigidbody* body = rigibody.get();
    isFreezeMove = isfreeze;
    if (isfreeze) {
        EnableMove(false);
        if (obstacle) obstacle->enabled(true);
        if (body) body->constraints(engine::RigidbodyConstraints::FreezeAll);
    } else {
        if (obstacle) obstacle->enabled(false);
        // Leaves x and z free, so the unit can slide on the ground but neither rise, sink nor turn
        // through physics.
        if (body)
            body->constraints(engine::RigidbodyConstraints::FreezePositionY |
                              engine::RigidbodyConstraints::FreezeRotation);
        EnableMove(true);
    }
}

void BaseSoldier::SetMoveSpeed(float speed) {
    if (soldierMove) soldierMove->SetSpeed(speed);
}

void BaseSoldier::PushPosition(engine::Vector3 push_dir, float distance, float time) {
    // A push during another is ignored, not queued or added.
    if (!canBePush || inPushPostion) return;
    pushTime = time;
    pushTimer = 0;
    inPushPostion = true;
    pushStartPosition = transform()->position();
    // The direction is not normalised, so its length scales the distance: (0.6, 0, 0.8) with 5
    // moves 3 along x and 4 along z, while (2, 0, 0) with 5 moves 10. Its y is ignored.
    pushEndPosition = pushStartPosition + engine::Vector3(push_dir.x * distance, 0, push_dir.z * distance);
}

void BaseSoldier::UpdatePushPosition() {
    // A unit that dies during a push stops where it is; the flag stays set until Reset clears it.
    if (isDead() || !inPushPostion) return;
    pushTimer += engine::Time::deltaTime();
    // A push time of 0 fails this test at the first update and jumps straight to the end, so the
    // division never sees 0. With a time of 0.2 and 0.05 passed, t is 0.25.
    if (pushTimer < pushTime) {
        float t = std::clamp(pushTimer / pushTime, 0.0f, 1.0f);
        transform()->position(engine::Vector3::Lerp(pushStartPosition, pushEndPosition, t));
    } else {
        // The last step sets the exact end point, whatever the frame time overshot.
        transform()->position(pushEndPosition);
        inPushPostion = false;
    }
}

void BaseSoldier::AnimaShow() {
    // The tween is looked up or added at the first call and then reused.
    if (!tweenAnima) {
        tweenAnima = GetComponent<TweenAnima>();
        if (!tweenAnima) tweenAnima = gameObject()->AddComponent<TweenAnima>();
    }
    tweenAnima->DoAnima(0.01f, {1.7f, 1}, {0.1f, 0.1f});
}

float BaseSoldier::GetBodyDistance(engine::Vector3 ref_pos) const {
    // A unit without a body size counts as a point and reports 0.
    return soldierBodySize ? soldierBodySize->GetBodyDistance(ref_pos) : 0.0f;
}

float BaseSoldier::MaxBodyDistance() const {
    return soldierBodySize ? soldierBodySize->MaxBodyDistance() : 0.0f;
}

void BaseSoldier::SetLayer(const std::string& layer) {
    SetLayer(engine::LayerMask::NameToLayer(layer));
}

void BaseSoldier::SetLayer(int layer) {
    // Changes only the objects holding the model's renderers; the soldier's own object keeps its
    // layer unless it is one of them.
    for (const auto& renderer : renderers)
        if (engine::Renderer* r = renderer.get()) r->gameObject()->layer(layer);
}
