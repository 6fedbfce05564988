/*
 * Runs a troop from its drop off the gear tape to its death. InitData sets the stats, DoTransform
 * carries one of ours along the tape until LeaveTape hands it to the run data, and DoMove then
 * steers it or starts an attack. An attack goes from AttackIng through DoAttack to AttackAfter,
 * and the end of the clip brings back Move. Damage arrives through Attacked; at 0 HP OnDie plays
 * the death and DoDieAniEnd removes the troop. Buffs in addState alter speed, looks and stats
 * along the way, and the long-range type replaces only the strike.
 */
#include "minigames/cogmarch/battle/ItemTroop.h"

#include <cmath>
#include <string>

#include "boot/AssetsLoaderMgr.h"
#include "core/LogMgr.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Timer.h"
#include "minigames/cogmarch/AudioMgr.h"
#include "minigames/cogmarch/CogmarchDataManager.h"
#include "minigames/cogmarch/CogmarchGameCtrl.h"
#include "minigames/cogmarch/CogmarchGameEffectCtrl.h"
#include "minigames/cogmarch/DataMgr.h"
#include "minigames/cogmarch/battle/CogmarchSoldierManager.h"
#include "minigames/cogmarch/battle/ItemBase.h"
#include "minigames/cogmarch/battle/ItemHp.h"
#include "minigames/cogmarch/board/CogmarchLevelDataManager.h"
#include "minigames/cogmarch/player/PlayerMgr.h"

namespace MiniGame::Cogmarch {

namespace {

using Drug = CogmarchGameData::AttributeDrugType;
constexpr float kTrickSpeed = 1.5f;
constexpr float kFlashTime = 0.1f;
constexpr float kDieDelay = 0.01f;
constexpr float kIdleFade = 0.5f;
constexpr float kSteerFar = 2.0f;
constexpr float kSteerLevel = 0.1f;

// Null while there is no controller, so callers check the result before using it.
CogmarchGameData* RunData() {
    CogmarchGameCtrl* ctrl = CogmarchGameCtrl::Instance();
    return ctrl ? ctrl->GameData.get() : nullptr;
}

CogmarchGameEffectCtrl* Effects() {
    CogmarchGameCtrl* ctrl = CogmarchGameCtrl::Instance();
    return ctrl ? ctrl->EffectCtrl.get() : nullptr;
}

float Sign(float v) {
    return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f);
}

// A skeleton on the troop's own object is switched off instead, so the troop stays active.
void ShowObject(engine::SkeletonAnimation* s, bool show) {
    if (!s) return;
    if (s->gameObject()->GetComponent<ItemTroop>())
        s->enabled(show);
    else
        s->gameObject()->SetActive(show);
}

}  // namespace

void ItemTroop::Awake() {
    if (auto* body = BodyCollider()) body->enabled(true);
}

void ItemTroop::OnEnable() {
    // Handles are dropped in OnDestroy and not on disable, so this flag keeps a second enable from
    // registering the same listeners again.
    if (_registered) return;
    _registered = true;
    auto* bus = Fennick::EventManager::Instance();
    engine::Ref<ItemTroop> self(this);
    _handles.push_back(bus->RegisterEvent(CogmarchEventName::ChangeSpeed, [self] {
        if (self && self->spAni) self->spAni->timeScale(PlayerMgr::Instance()->AddSpeed());
    }));
    _handles.push_back(bus->RegisterEvent(CogmarchEventName::pausedGame, [self](bool paused) {
        // Pausing uses the animation state's own scale, while the game speed sits on the
        // component. Resuming with 1 therefore does not lose the speed set above.
        if (self && self->spAni) self->spAni->AnimationState().TimeScale(paused ? 0.0f : 1.0f);
    }));
}

void ItemTroop::OnDestroy() {
    // The bus can already be gone when the scene is torn down.
    if (auto* bus = Fennick::EventManager::Instance())
        for (const Fennick::EventHandle& h : _handles) bus->RemoveEvent(h);
    _handles.clear();
}

engine::Rigidbody2D* ItemTroop::Body() const {
    return gameObject()->GetComponent<engine::Rigidbody2D>();
}

engine::CircleCollider2D* ItemTroop::BodyCollider() const {
    return gameObject()->GetComponent<engine::CircleCollider2D>();
}

// The order matters: base stats first, then old buffs cleared, then the run's bonuses, then the
// bar, which shows the finished numbers. For an enemy, waveTroopData must be set before this call,
// since the difficulty is read from it.
void ItemTroop::InitData(int troopType, CogmarchCampType camp) {
    currentState = CogmarchTroopStateType::Move;
    campType = camp;
    // Drawn below zero, so the troop's lane runs from its starting height down to at most 1 unit
    // beneath it, and troops spread out instead of walking in one row.
    _topY = engine::Random::Range(-1.0f, -0.01f);
    moveY = 0;
    if (camp == CogmarchCampType::Enemy) {
        cfg = CogmarchDataManager::Instance()->GetSoldierConfigById(troopType);
        // Wave 0 means no scaling. With a factor of 1.5, a row with 100 HP and 10 attack gives 150
        // and 15.
        const float hard = waveTroopData.waveID != 0
                               ? CogmarchLevelDataManager::Instance()->GetHard(waveTroopData.waveID)
                               : 1;
        hp = hpMax = cfg ? cfg->hp * hard : 1;
        attack = cfg ? cfg->atk * hard : 0;
    } else {
        cfg = DataMgr::Instance()->GetSoldierCfgById(troopType);
        hp = hpMax = cfg ? static_cast<float>(cfg->hp) : 1;
        attack = cfg ? static_cast<float>(cfg->atk) : 0;
        const int kind = cfg ? std::max(1, cfg->SoldType) : 1;
        auto* soldiers = CogmarchSoldierManager::Instance();
        if (auto kindData = soldiers->GetSoldierData(kind); kindData && kindData->soldierLevelCfg) {
            // The level row replaces the soldier row's value and does not add to it. HP and attack
            // are tested apart, so a row may set just one of them.
            if (kindData->soldierLevelCfg->HP) hp = hpMax = *kindData->soldierLevelCfg->HP;
            if (kindData->soldierLevelCfg->ATK) attack = *kindData->soldierLevelCfg->ATK;
        }
        soldiers->AddNum(kind);
    }
    // The table holds thousandths: 2500 becomes a speed of 2.5.
    bulletSpeed = cfg ? cfg->shotSpeed / 1000.0f : 0;
    // For kind 2 of age 3 the name is Shoot3_Hit. Other troops leave hitSoundName as it was.
    if (cfg && cfg->SoldType == 2 && cfg->age >= 1 && cfg->age <= 3)
        hitSoundName = "Shoot" + std::to_string(cfg->age) + "_Hit";
    Fennick::LogMgr::LogNormal("attackConstTime时间未配置 默认0.35f");
    attackConstTime = 0.35f;
    critical = dodge = keepTime = 0;
    CleanStart();
    CogmarchGameData* data = RunData();
    if (camp == CogmarchCampType::OurSide) {
        if (data) critical = data->GetBuffValue(Drug::BuffType05);
        if (ndHp) ndHp->localScale({1, 1, 1});
        // The flat bonus goes in before the percentage, so it is multiplied too: 100 HP with 20
        // extra and a buff of 0.5 gives 180, where the other order would give 170.
        hp = hpMax = hp + (cfg ? cfg->hpAdd : 0);
        if (data) {
            hp = hpMax = hp * (1 + data->GetBuffValue(Drug::BuffType02));
            attack *= 1 + data->GetBuffValue(Drug::BuffType01);
        }
    } else if (ndHp) {
        ndHp->localScale({-1, 1, 1});  // cancels the enemy's own mirroring
    }
    if (hpctrl) {
        hpctrl->SetHp(hp, hpMax, campType);
    } else if (!_hpLoading && ndHp) {
        Fennick::LogMgr::LogNormal("初始化血条");
        // Stops a second InitData from starting another load, and so a second bar, while the first
        // is still on its way.
        _hpLoading = true;
        engine::Ref<ItemTroop> self(this);
        AssetsLoaderMgr::Instance()->LoadAssetAsync<engine::GameObject>(
            kHpTemplate, [self](std::shared_ptr<engine::GameObject> tpl) {
                if (!self) return;
                self->_hpLoading = false;
                if (!tpl || !self->ndHp || self->hpctrl) return;
                engine::GameObject* bar = engine::Instantiate(tpl.get(), self->ndHp.get(), false);
                bar->transform()->localPosition({0, 0, 0});
                bar->SetActive(true);
                self->hpctrl.reset(bar->GetComponent<ItemHp>());
                // Uses the troop's values at this moment, so damage taken while the bar was
                // loading shows. It also passes the real camp, which picks the fill that later
                // calls with None rely on.
                if (self->hpctrl) self->hpctrl->SetHp(self->hp, self->hpMax, self->campType);
            });
    }
    if (spAni) {
        // Brings the skeleton back in case an earlier death or Trick had hidden it.
        ShowObject(spAni.get(), true);
        spAni->timeScale(PlayerMgr::Instance()->AddSpeed());
        spAni->AnimationState().TimeScale(1);
        spAni->Skeleton().A(1);
        objectWidth = spAni->skeletonDataAsset() ? spAni->skeletonDataAsset()->width : 1;
    } else {
        objectWidth = 1;
    }
    const char* first = camp == CogmarchCampType::OurSide ? AniState::idle : AniState::walk;
    if (spAni) spAni->AnimationState().SetAnimation(0, first, true);
    currentAnimation = first;
    if (auto* body = Body()) body->simulated(true);
}

void ItemTroop::CleanStart() {
    for (TroopBuff& b : addState)
        if (b.node) engine::Object::Destroy(b.node.get());
    addState.clear();
}

void ItemTroop::SetTransform(const CogmarchGearTape& tape) {
    _tapeData = tape;
    dropState = 0;
    transformVec = {0, 0};
    // The body collider stays off for the whole ride on the tape; LeaveTape turns it on again.
    if (auto* body = BodyCollider()) body->enabled(false);
}

// Moves the troop by hand through three phases of dropState: 0 falls on to the tape, 1 rides it to
// the left, 2 falls off its end. transformVec.y counts downward and transformVec.x leftward, which
// is why both are subtracted from the position.
void ItemTroop::DoTransform(float dt) {
    auto* tables = CogmarchDataManager::Instance();
    const float g =
        static_cast<float>(tables->GetParamCfgValue(static_cast<int>(GameParamType::FreeFallAcc), 5));
    engine::Vector3 p = transform()->localPosition();
    float x = p.x, y = p.y;
    auto fall = [&] {
        const float vy = transformVec.y;
        transformVec.y = vy + g * dt;
        // Uses the speed from before this step, which is exact for a constant pull. With g 5,
        // starting at rest and dt 0.1, the troop drops 0.025 and leaves with a speed of 0.5.
        y = p.y - (0.5f * g * dt * dt + vy * dt);
    };
    if (dropState == 0) {
        fall();
        if (y < _tapeData.top) {
            // A troop already past the left end has no tape beneath it, so it goes on falling and
            // keeps its speed.
            if (x < _tapeData.left) {
                dropState = 2;
            } else {
                transformVec.y = 0;
                dropState = 1;
                transformVec.x = static_cast<float>(
                    tables->GetParamCfgValue(static_cast<int>(GameParamType::LeftSpeed1), 2));
                y = _tapeData.top;
            }
        }
    } else if (dropState == 1) {
        y = _tapeData.top;
        x = p.x - transformVec.x * dt;
        // The troop tips over a little after its centre passes the edge: with a width of 1 and the
        // edge at 0, once x is below -0.1.
        if (x + 0.1f * objectWidth < _tapeData.left) {
            transformVec.y = 0;
            transformVec.x =
                static_cast<float>(tables->GetParamCfgValue(static_cast<int>(GameParamType::FlySpeed), 2));
            dropState = 2;
        }
    } else {
        fall();
        x = p.x - transformVec.x * dt;
        // Drawn anew each step, so troops land at slightly different heights. Below the minimum
        // less the full offset, landing is certain.
        const float r = engine::Random::Range(0.0f, MAX_Y_POSITION_RANDOM_OFFSET);
        if (y < MIN_Y_POSITION - r) {
            // The position must be written first, because LeaveTape copies the transform's place
            // into the physics body.
            transform()->localPosition({x, y, p.z});
            LeaveTape({x, y, p.z});
            return;
        }
    }
    transform()->localPosition({x, y, p.z});
}

void ItemTroop::LeaveTape(engine::Vector3 at) {
    if (CogmarchGameData* data = RunData()) {
        auto& tape = data->transmitList;
        for (auto it = tape.begin(); it != tape.end(); ++it)
            if (it->get() == this) {
                // Erasing spoils the iterator, so the loop has to stop here.
                tape.erase(it);
                break;
            }
        data->AddTroop(this);
    }
    if (auto* body = Body()) {
        // Puts the body where the hand-made movement ended and clears its speed, so physics does
        // not carry on from an older state.
        body->position({transform()->position().x, transform()->position().y});
        body->velocity({0, 0});
    }
    (void)at;
    if (auto* collider = BodyCollider()) collider->enabled(true);
    Fennick::LogMgr::LogNormal("播放ItemTroop move 动画");
}

// Both results may be set, either or both may be null, and callers try the troop before the base.
// DoMove and the DoAttack methods share this choice, so movement and strike follow the same rules.
void ItemTroop::ChooseTargets(ItemTroop*& next, ItemBase*& base) const {
    next = nullptr;
    base = nullptr;
    CogmarchGameData* data = RunData();
    if (!data) return;
    next = data->GetNextTroop(this);
    base = data->GetBase(this);
    if (!next || !base) return;
    if (std::fabs(next->GetHpWorldPos().x - base->GetOutWorldPos().x) >= CogmarchParameter::RoleOutDistance)
        return;
    // The other troop stands within RoleOutDistance of the base's exit. In Normal mode, or for an
    // enemy troop in any mode, the base then takes priority and the troop is dropped as a target.
    if (data->gameModle == CogmarchGameData::CogmarchGameModel::Normal || campType == CogmarchCampType::Enemy)
        next = nullptr;
}

float ItemTroop::RadiusOf(const engine::CircleCollider2D* c) const {
    return c ? c->radius() : 0;
}

void ItemTroop::DoMove(float dt, bool /*forceUpdate*/) {
    // While keepTime runs, everything below waits, including an attack already begun.
    if (keepTime > 0) {
        keepTime -= dt;
        return;
    }
    if (currentState == CogmarchTroopStateType::AttackIng) {
        if (attackTime > 0) {
            attackTime -= dt;
            // The strike lands when the countdown ends, 0.35 seconds into the clip with the value
            // set in InitData. DoAttack changes the state, so it runs once per swing.
            if (attackTime <= 0) DoAttack();
        }
        return;
    }
    // AttackAfter waits for the clip to end and Die for removal; neither moves.
    if (currentState != CogmarchTroopStateType::Move) return;
    ItemTroop* next = nullptr;
    ItemBase* base = nullptr;
    ChooseTargets(next, base);
    CogmarchGameData* data = RunData();
    const auto mode = data ? data->gameModle : CogmarchGameData::CogmarchGameModel::Normal;
    const float ownX = GetHpWorldPos().x;
    const float baseDx = base ? std::fabs(ownX - base->GetOutWorldPos().x) : 0;
    // A tricked troop never starts an attack. It walks up to its target and stands there,
    // measuring with the radius of its hit circle and not its attack circle.
    if (HoldsBuff(CogmarchTroopBuffStateType::Trick)) {
        const float reach = RadiusOf(ndAtted.get()) + CogmarchParameter::BaseHitDistance;
        if (next) {
            if (CheckCircleCollision(GetAttedCircle(), next->GetAttedCircle()) || (base && baseDx < reach))
                return SetAnimation(AniState::idle, false);
            Steer(next->GetWorldPosition(), true, dt);
        } else if (base) {
            if (baseDx < reach) return SetAnimation(AniState::idle, false);
            Steer(base->GetOutWorldPos(), false, dt);
        } else {
            Wander(dt);
        }
        return;
    }
    const float reach = RadiusOf(ndAtt.get());
    if (next) {
        if (CheckCircleCollision(GetAttedCircle(), next->GetAttedCircle())) return DoAttackAnimation();
        // In Normal mode a base in reach is enough to begin the attack, even when the next troop
        // is still too far away.
        if (mode == CogmarchGameData::CogmarchGameModel::Normal && base &&
            baseDx < reach + CogmarchParameter::BaseHitDistance)
            return DoAttackAnimation();
        if ((mode == CogmarchGameData::CogmarchGameModel::Normal ||
             mode == CogmarchGameData::CogmarchGameModel::Boss) &&
            std::fabs(ownX - next->GetHpWorldPos().x) < reach)
            return DoAttackAnimation();
        Steer(next->GetWorldPosition(), true, dt);
    } else if (base) {
        if (baseDx < reach + CogmarchParameter::BaseHitDistance) return DoAttackAnimation();
        Steer(base->GetOutWorldPos(), false, dt);
    } else {
        Wander(dt);
    }
}

void ItemTroop::Steer(engine::Vector3 target, bool limitLane, float dt) {
    const engine::Vector3 q = GetWorldPosition();
    const float dx = target.x - q.x, dy = target.y - q.y;
    float sy = 0;
    // Far from the target only the lane decides the vertical move; within 2 units the target's
    // height does. With _topY -0.4 and a target 5 ahead and 0.5 higher, the troop heads down, and
    // once it is close it heads up. The level margin of 0.1 stops it jittering around the right
    // height.
    if (std::fabs(dx) > kSteerFar) {
        sy = std::fabs(dy) < kSteerLevel || _topY == 0 ? 0 : Sign(_topY);
        limitLane = true;
    } else {
        sy = std::fabs(dy) < kSteerLevel ? 0 : (dy >= 0 ? 1.0f : -1.0f);
    }
    Step(CampSign(), sy, limitLane, dt);
}

void ItemTroop::Wander(float dt) {
    Step(CampSign(), Sign(_topY), true, dt);
}

// moveY sums the vertical steps since the start, and a limited troop stays between 0 and _topY.
// With _topY -0.5 and moveY at -0.52, further downward steps are cut but upward ones pass. The
// test looks at moveY before the step, so one step may overshoot.
void ItemTroop::Step(float sx, float sy, bool limitLane, float dt) {
    const float factor = HoldsBuff(CogmarchTroopBuffStateType::Trick) ? kTrickSpeed : 1.0f;
    dri = {sx * CogmarchParameter::SpeedX * dt * factor, sy * CogmarchParameter::SpeedY * dt * factor, 0};
    if (limitLane) {
        if (_topY < 0) {
            if (moveY > 0 || (moveY < _topY && dri.y < 0)) dri.y = 0;
        } else if (_topY > 0) {
            if (moveY < 0 || (moveY > _topY && dri.y > 0)) dri.y = 0;
        } else if (std::fabs(moveY) > 0.1f) {
            dri.y = 0;
        }
    }
    // One NaN added to the position or to moveY would stay there for good, so the whole step is
    // dropped.
    if (std::isnan(dri.x) || std::isnan(dri.y)) return;
    transform()->position(transform()->position() + dri);
    moveY += dri.y;
    // Called before currentAnimation changes, because SetAnimation skips a state equal to the
    // current one.
    SetAnimation(AniState::walk, true);
    if (!HoldsBuff(CogmarchTroopBuffStateType::Trick)) currentAnimation = AniState::walk;
}

// Leaves currentAnimation to the callers. Idle has no clip here: the track fades to empty. Die may
// play on a separate skeleton, and the other states run on spAni.
void ItemTroop::SetAnimation(const std::string& state, bool loop) {
    if (state == AniState::idle) {
        if (spAni) spAni->AnimationState().SetEmptyAnimation(0, kIdleFade);
        return;
    }
    engine::Ref<ItemTroop> self(this);
    auto listen = [self](const std::shared_ptr<engine::TrackEntry>& entry) {
        if (entry)
            entry->Complete.AddListener([self](engine::TrackEntry* e) {
                if (self) self->OnAnimationComplete(e);
            });
    };
    if (state == AniState::die) {
        engine::SkeletonAnimation* skeleton = dieSpine ? dieSpine.get() : spAni.get();
        // With no skeleton there is no clip to wait for, so the end runs at once and the troop is
        // still removed.
        if (!skeleton) return DoDieAniEnd();
        if (dieSpine && spAni) ShowObject(spAni.get(), false);
        ShowObject(skeleton, true);
        listen(skeleton->AnimationState().SetAnimation(0, AniState::die, false));
        return;
    }
    if (!spAni || state == currentAnimation) return;
    auto entry = spAni->AnimationState().SetAnimation(0, state, loop);
    // The attack needs its end reported, as that is what returns the troop to Move. DoAttackAniEnd
    // sets the current state to idle, so the next attack gets past the check above and adds a
    // fresh listener.
    if (state == AniState::atk) listen(entry);
}

void ItemTroop::OnAnimationComplete(engine::TrackEntry* entry) {
    if (!entry) return;
    if (entry->animationName() == AniState::atk)
        DoAttackAniEnd();
    else if (entry->animationName() == AniState::die)
        DoDieAniEnd();
}

void ItemTroop::DoAttackAnimation() {
    currentState = CogmarchTroopStateType::AttackIng;
    SetAnimation(AniState::atk, true);
    currentAnimation = AniState::atk;
    attackTime = attackConstTime;
    if (cfg && !cfg->voidField.empty()) {
        Fennick::LogMgr::LogNormal("播放攻击音效 待处理");
        if (auto* audio = AudioMgr::Instance()) audio->PlaySound(cfg->voidField);
    }
}

// A critical hit multiplies the attack by the base factor plus the buff: with a factor of 2 and a
// buff of 0.5, an attack of 10 gives 25.
float ItemTroop::DamageRoll(bool& isCritical) const {
    float damage = attack;
    isCritical = engine::Random::value() <= critical;
    if (isCritical) {
        CogmarchGameData* data = RunData();
        damage *= CogmarchParameter::CriticalNum + (data ? data->GetBuffValue(Drug::buffType06) : 0);
    }
    return damage;
}

void ItemTroop::PlayAttackSound(const std::string& sound) const {
    if (sound.empty()) return;
    // At raised game speed the name gets an x in front, so Hit becomes xHit; the plain name is
    // passed along as the last argument.
    const std::string name = PlayerMgr::Instance()->AddSpeed() > 1 ? "x" + sound : sound;
    Fennick::LogMgr::LogNormal("播放音效" + name + "待处理 ");
    if (auto* audio = AudioMgr::Instance()) audio->PlayAudioFromPath1("cogmarchaudio", name, sound);
}

void ItemTroop::DoAttack() {
    // The troop may have run out of health between the start of the swing and this moment.
    if (IsDie()) return OnDie();
    currentState = CogmarchTroopStateType::AttackAfter;
    if (cfg) PlayAttackSound(cfg->voidField);
    bool isCritical = false;
    const float damage = DamageRoll(isCritical);
    ItemTroop* next = nullptr;
    ItemBase* base = nullptr;
    // Chosen afresh, since the target that started the swing may have died or moved during the
    // countdown.
    ChooseTargets(next, base);
    // A close fighter hits another troop only when the two hit circles touch. Otherwise the base
    // gets its chance, and if that is out of reach too, the swing does nothing.
    if (next && CheckCircleCollision(GetAttedCircle(), next->GetAttedCircle()))
        return next->Attacked(damage, isCritical);
    if (base) {
        const Circle att = GetAttCircle();
        if (CheckPolygonCircleCollision(base->GetAttedPoints(), att.center, att.radius))
            base->Attacked(damage, isCritical);
    }
}

void ItemTroop::DoAttackAniEnd() {
    // A clip that ends late must not turn a dying troop back to Move.
    if (IsDie()) return;
    Fennick::LogMgr::LogNormal("DoAttackAniEnd 从攻击变为移动");
    currentState = CogmarchTroopStateType::Move;
    SetAnimation(AniState::idle, false);
    currentAnimation = AniState::idle;
}

void ItemTroop::DoAttackAniStop() {
    currentState = CogmarchTroopStateType::Move;
    // Goes to the skeleton directly, so walking restarts whatever currentAnimation says. Leaving
    // AttackIng also cancels a strike still counting down.
    if (spAni) spAni->AnimationState().SetAnimation(0, AniState::walk, true);
    currentAnimation = AniState::walk;
}

void ItemTroop::Attacked(float damage, bool isCritical) {
    if (currentState == CogmarchTroopStateType::Die) return;
    const float u = engine::Random::value();
    CogmarchGameEffectCtrl* effects = Effects();
    const engine::Vector3 at = GetHpWorldPos();
    // A dodge ends the hit before the colour flash and the damage, and shows its own label.
    if (u <= dodge) {
        Fennick::LogMgr::LogNormal("闪避 ", u, " ", dodge);
        if (effects) effects->AniLab({at.x, at.y}, 2);
        return;
    }
    if (isCritical && effects) effects->AniLab({at.x, at.y}, 1);
    // A frozen troop keeps its colour, so neither the flash nor the reset is started.
    if (!HoldsBuff(CogmarchTroopBuffStateType::Freeze) && spAni) {
        spAni->Skeleton().SetColor({1, 0, 0, 1});
        engine::Ref<ItemTroop> self(this);
        engine::Timer::Register(
            kFlashTime,
            [self] {
                if (self) self->ResetColor();
            },
            false, false, this);
    }
    hp = std::max(hp - damage, 0.0f);
    // None leaves the bar on the fill its camp chose at setup.
    if (hpctrl) hpctrl->SetHp(hp, hpMax, CogmarchCampType::None);
    if (hp <= 0) {
        if (hpctrl) hpctrl->gameObject()->SetActive(false);
        OnDie();
    }
}

void ItemTroop::ResetColor() {
    if (!spAni) return;
    // The Sentiment tint must outlast the flash, so the reset goes back to that red and not to
    // white.
    if (HoldsBuff(CogmarchTroopBuffStateType::Sentiment))
        spAni->Skeleton().SetColor(engine::Color::FromHex("fd0202").value_or(engine::Color::white()));
    else
        spAni->Skeleton().SetColor(engine::Color::white());
}

void ItemTroop::OnDie() {
    if (currentState == CogmarchTroopStateType::Die) return;
    // Set before anything else, so a further hit or a second call returns early and the death
    // effects and the drop come once.
    currentState = CogmarchTroopStateType::Die;
    CogmarchSoldierManager::Instance()->SubNum(cfg && cfg->SoldType != 0 ? cfg->SoldType : 1);
    if (CogmarchGameEffectCtrl* effects = Effects()) effects->AniDie(GetWorldPosition());
    if (auto* body = Body()) body->simulated(false);
    transform()->SetAsFirstSibling();
    if (!HoldsBuff(CogmarchTroopBuffStateType::Trick)) {
        engine::Ref<ItemTroop> self(this);
        engine::Timer::Register(
            kDieDelay,
            [self] {
                if (self) self->DelayedDieAnimation();
            },
            false, false, this);
    } else {
        // Trick hides the normal skeleton, so the death clip plays on the effect's node when the
        // buff has one with a skeleton. Without it there is nothing to wait for.
        TroopBuff* trick = GetBuff(CogmarchTroopBuffStateType::Trick);
        auto* skeleton =
            trick && trick->node ? trick->node->GetComponent<engine::SkeletonAnimation>() : nullptr;
        if (skeleton) {
            engine::Ref<ItemTroop> self(this);
            skeleton->AnimationState()
                .SetAnimation(0, AniState::die, false)
                ->Complete.AddListener([self](engine::TrackEntry*) {
                    if (self) self->DoDieAniEnd();
                });
        } else {
            DoDieAniEnd();
        }
    }
    if (CogmarchGameData* data = RunData()) data->DieTroopDrop(this);
}

void ItemTroop::DelayedDieAnimation() {
    SetAnimation(AniState::die, false);
    currentAnimation = AniState::die;
    if (auto* audio = AudioMgr::Instance())
        audio->PlaySound(campType == CogmarchCampType::OurSide ? "Die1" : "Die2");
}

void ItemTroop::DoDieAniEnd() {
    // Several paths lead here, such as the end of a clip and Die itself, and only the first may
    // remove the troop.
    if (_dead) return;
    _dead = true;
    Fennick::LogMgr::LogNormal("士兵死亡");
    CleanStart();
    // The run data must let go of the troop before its object is destroyed.
    if (CogmarchGameData* data = RunData()) data->DelTroop(this);
    Fennick::LogMgr::LogNormal("放回对象池 待处理");
    engine::Object::Destroy(gameObject());
}

// Kills without waiting for the clip. The delayed callbacks OnDie leaves behind check their
// reference, and _dead blocks a second removal.
void ItemTroop::Die() {
    hp = 0;
    OnDie();
    DoDieAniEnd();
}

void ItemTroop::AddBuff(CogmarchTroopBuffStateType type, float e) {
    // One buff of each type at most: a repeat is ignored and does not refresh or stack.
    if (GetBuff(type)) return;
    addState.push_back({type, {}, {}});
    switch (type) {
        case CogmarchTroopBuffStateType::Back:
            backLen = e;
            if (!IsDie()) DoAttackAniStop();
            break;
        case CogmarchTroopBuffStateType::Trick: {
            // Sets new full health from the old maximum and drops any damage taken: 50 of 200 with
            // e 0.5 becomes 100 of 100.
            hp = hpMax = hpMax * e;
            if (hpctrl) hpctrl->SetHp(hp, hpMax, CogmarchCampType::None);
            if (spAni) ShowObject(spAni.get(), false);
            if (CogmarchGameEffectCtrl* effects = Effects()) {
                engine::Ref<ItemTroop> self(this);
                effects->ShowFreezeEffect(CogmarchPrefabName::TrickEffectName, [self](
                                                                                   engine::GameObject* go) {
                    // The effect arrives through a callback, and the troop may be gone by then.
                    if (!self || !go) return;
                    go->transform()->SetParent(self->transform(), false);
                    go->transform()->localPosition({0, 0, 0});
                    go->SetActive(true);
                    self->SetBuff();
                    if (auto* skeleton = go->GetComponent<engine::SkeletonAnimation>()) {
                        skeleton->AnimationState().SetAnimation(0, AniState::walk, true);
                        skeleton->AnimationState().Complete.AddListener([self](engine::TrackEntry* entry) {
                            if (self && entry && entry->animationName() == AniState::die) self->DoDieAniEnd();
                        });
                    }
                });
            }
            break;
        }
        case CogmarchTroopBuffStateType::Sentiment:
        case CogmarchTroopBuffStateType::Powerful:
            // hp is raised first, while hpMax is still the old value, so the missing health stays
            // the same: 60 of 100 with e 0.2 becomes 80 of 120.
            hp += hpMax * e;
            hpMax *= 1 + e;
            attack *= 1 + e;
            if (hpctrl) hpctrl->SetHp(hp, hpMax, CogmarchCampType::None);
            if (type == CogmarchTroopBuffStateType::Sentiment)
                Fennick::LogMgr::LogNormal("播放激昂特效 待处理");
            break;
        // The entry in addState is all this case needs; Attacked reads it to skip the flash.
        case CogmarchTroopBuffStateType::Freeze:
            break;
    }
}

// The pointer leads into addState, so use it at once and do not keep it across CleanStart.
TroopBuff* ItemTroop::GetBuff(CogmarchTroopBuffStateType type) {
    for (TroopBuff& b : addState)
        if (b.type == type) return &b;
    return nullptr;
}

bool ItemTroop::HoldsBuff(CogmarchTroopBuffStateType type) const {
    for (const TroopBuff& b : addState)
        if (b.type == type) return true;
    return false;
}

void ItemTroop::SetBuff() {
    Fennick::LogMgr::LogNormal("设置Buff");
}

std::string ItemTroop::Uuid() const {
    return std::to_string(gameObject()->GetInstanceID());
}

engine::Vector3 ItemTroop::GetWorldPosition() const {
    return transform()->position();
}

engine::Vector3 ItemTroop::GetHpWorldPos() const {
    engine::Vector3 p = transform()->position();
    // The offset is added without the troop's scale or rotation. DoMove takes its horizontal
    // distances from this point.
    if (ndHp) {
        p.x += ndHp->localPosition().x;
        p.y += ndHp->localPosition().y;
    }
    return p;
}

engine::Vector3 ItemTroop::GetAttackWorldPosition() const {
    engine::Vector3 p = transform()->position();
    if (ndAtt) {
        p.x += ndAtt->transform()->localPosition().x;
        p.y += ndAtt->transform()->localPosition().y;
    }
    return p;
}

engine::Vector3 ItemTroop::GetIconWorldPos() const {
    return ndAtted ? ndAtted->transform()->position() : engine::Vector3{};
}

Circle ItemTroop::CircleOf(const engine::CircleCollider2D* c) {
    if (!c) return {};
    const engine::Vector2 o = c->offset();
    const engine::Vector3 w = c->transform()->TransformPoint({o.x, o.y, 0});
    // The centre follows the transform, but the radius is the collider's own number, not scaled.
    return {{w.x, w.y}, c->radius()};
}

bool ItemTroop::CheckCircleCollision(const Circle& a, const Circle& b) {
    // Circles that just touch count as a hit.
    return engine::Vector2::Distance(a.center, b.center) <= a.radius + b.radius;
}

bool ItemTroop::CheckPolygonCircleCollision(const std::vector<engine::Vector2>& points, engine::Vector2 c,
                                            float r) {
    const size_t n = points.size();
    if (n == 0) return false;
    bool inside = false;
    for (size_t i = 0; i < n; ++i) {
        const engine::Vector2 a = points[i], b = points[(i + 1) % n];
        // Each edge includes one end in height and excludes the other, so a ray through a shared
        // corner is not counted twice. A level edge fails both tests, so the division never meets
        // zero.
        if (((c.y >= a.y && c.y < b.y) || (c.y < a.y && c.y >= b.y)) &&
            c.x < a.x + (c.y - a.y) * (b.x - a.x) / (b.y - a.y))
            inside = !inside;
    }
    if (inside) return true;
    for (size_t i = 0; i < n; ++i) {
        const engine::Vector2 a = points[i], b = points[(i + 1) % n];
        const engine::Vector2 ab = b - a;
        const float len2 = engine::Vector2::Dot(ab, ab);
        // Two equal points in a row have no direction and would divide by zero.
        if (len2 <= 0) continue;
        // Clamping keeps the nearest point on the edge. For an edge from (0,0) to (4,0) and a
        // centre at (5,1), t is 1.25 and becomes 1, so the nearest point is (4,0); the squared
        // distance is 2, a hit for radius 1.5 but not for 1.
        const float t = std::clamp(engine::Vector2::Dot(c - a, ab) / len2, 0.0f, 1.0f);
        const engine::Vector2 d = c - (a + ab * t);
        if (engine::Vector2::Dot(d, d) <= r * r) return true;
    }
    return false;
}

int ItemTroop::GetDieMuscle(int defaultValue) const {
    if (!cfg || cfg->coin.size() < 2) return defaultValue;
    // The first number is the amount and the second the chance: {5, 0.3} gives 5 in about three of
    // ten deaths and otherwise 0. The default serves only rows without both numbers.
    return engine::Random::value() < static_cast<float>(cfg->coin[1]) ? cfg->coin[0] : 0;
}

void ItemTroopLong::Awake() {
    ItemTroop::Awake();
    // The bullet node stays hidden on the troop; shots are made by the controller in DoAttack.
    if (ndBullut) ndBullut->SetActive(false);
}

void ItemTroopLong::DoAttack() {
    if (IsDie()) return OnDie();
    currentState = CogmarchTroopStateType::AttackAfter;
    if (cfg) PlayAttackSound(cfg->voidField1);
    bool isCritical = false;
    const float damage = DamageRoll(isCritical);
    ItemTroop* next = nullptr;
    ItemBase* base = nullptr;
    ChooseTargets(next, base);
    if (next) {
        // Touching troops are hit directly without a bullet. This comes before the wider test,
        // which would normally accept them too.
        if (CheckCircleCollision(GetAttedCircle(), next->GetAttedCircle())) {
            Fennick::LogMgr::LogNormal("直接攻击");
            return next->Attacked(damage, isCritical);
        }
        if (CheckCircleCollision(GetAttCircle(), next->GetAttedCircle())) {
            Fennick::LogMgr::LogNormal("发射子弹");
            if (auto* ctrl = CogmarchGameCtrl::Instance())
                ctrl->ShootBullt(this, damage, 1, next->gameObject(), isCritical, bulletSpeed, hitSoundName);
            return;
        }
    }
    // The same horizontal test DoMove uses to stop and attack, so a troop that halted for the base
    // can also fire at it. The 2 marks a base as target, where a troop is sent with 1.
    if (base && std::fabs(GetHpWorldPos().x - base->GetOutWorldPos().x) <
                    RadiusOf(ndAtt.get()) + CogmarchParameter::BaseHitDistance)
        if (auto* ctrl = CogmarchGameCtrl::Instance())
            ctrl->ShootBullt(this, damage, 2, base->gameObject(), isCritical, bulletSpeed, hitSoundName);
}

}  // namespace MiniGame::Cogmarch
