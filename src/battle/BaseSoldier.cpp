#include "battle/BaseSoldier.h"

#include "battle/BaseSkill.h"
#include "battle/HeroSkillAgent.h"
#include "battle/ISoldierBodySize.h"
#include "battle/ISoldierMove.h"
#include "battle/SoldierProperty.h"
#include "battle/StateKeyRegistry.h"
#include "core/LogMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Renderer.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "net/NetTime.h"

BaseSoldier::~BaseSoldier() = default;

void BaseSoldier::Awake() {
    if (auto* body = GetComponent<engine::Rigidbody>()) rigibody = body;
    if (auto* collider = GetComponent<engine::Collider>()) modelCollider = collider;
    if (engine::GameObject* model = soliderModel.get())
        modelInitPostion = model->transform()->localPosition();
    soldierBodySize = GetComponent<ISoldierBodySize>();
    if (!soldierProperty) soldierProperty = GetComponent<SoldierProperty>();
    if (SoldierProperty* property = soldierProperty.get(); property && !property->hostSoldier)
        property->hostSoldier = this;
    cFSM.SetCustomData(this);
    soliderAI = GetAI();
    if (soliderAI) soliderAI->InitAI(cFSM);
    renderers.clear();
    if (engine::GameObject* model = soliderModel.get())
        for (engine::Renderer* renderer : model->GetComponentsInChildren<engine::Renderer>(true)) {
            renderer->receiveShadows(false);
            renderers.emplace_back(renderer);
        }
    soldierSkill = GetSkill();
    if (isHero) heroSkillAgent = std::make_shared<HeroSkillAgent>(this);
    CustomAwake();
}

std::unique_ptr<BaseAI> BaseSoldier::GetAI() {
    return std::make_unique<BaseAI>();
}

void BaseSoldier::onBattleEnd() {
    if (!isDead()) SwitchState(GetAIName() + "+IdleState");
}

void BaseSoldier::onGetDamage(const BigNumber& atk_dmg, DamageType damageType) {
    if (SoldierProperty* property = soldierProperty.get()) property->Damage(damageType, atk_dmg);
}

void BaseSoldier::onDead(bool switchDead) {
    if (engine::Rigidbody* body = rigibody.get()) body->isKinematic(true);
    if (engine::Collider* collider = modelCollider.get()) collider->enabled(false);
    _lastDeadTime = NetTime::realtimeSinceStartup();
    if (onDeadCB) {
        DeadCallback callback = std::move(onDeadCB);
        onDeadCB = nullptr;
        callback(switchDead, this);
    }
}

void BaseSoldier::onUseSkill(engine::Vector3 targetPos) {
    skillTargetPos = targetPos;
    if (soldierSkill) soldierSkill->onUseSkill(this, targetPos);
}

std::shared_ptr<BaseSkill> BaseSoldier::GetSkill() {
    return std::make_shared<BaseSkill>();
}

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

void BaseSoldier::Reset() {
    if (SoldierProperty* property = soldierProperty.get()) property->Reset();
    curTarget = nullptr;
    SwitchState(GetAIName() + "+IdleState");
    if (engine::Collider* collider = modelCollider.get()) collider->enabled(true);
    if (engine::Rigidbody* body = rigibody.get()) body->isKinematic(false);
    if (engine::GameObject* model = soliderModel.get()) {
        model->transform()->localPosition(modelInitPostion);
        model->transform()->localRotation(engine::Quaternion::identity());
    }
    inPushPostion = false;
    onDeadCB = nullptr;
    if (isHero && heroSkillAgent) heroSkillAgent->Clear();
}

std::string BaseSoldier::GetAIName() const {
    return soliderAI ? StateKeyRegistry::ShortName(typeid(*soliderAI)) : std::string();
}

void BaseSoldier::SwitchState(const std::string& state) {
    const std::type_info* type = StateKeyRegistry::Find(state);
    if (!type) {
        Fennick::LogMgr::LogError("Can't find state = " + state);
        return;
    }
    SwitchState(*type);
}

void BaseSoldier::SwitchState(const std::type_info& stateType) {
    if (isDead() && engine::TypeNameOf(stateType).find("Dead") == std::string::npos) return;
    cFSM.SwitchState(stateType);
}

bool BaseSoldier::isDead() const {
    const SoldierProperty* property = soldierProperty.get();
    return property && property->isDead;
}

float BaseSoldier::GetBodyDistance(engine::Vector3 ref_pos) const {
    return soldierBodySize ? soldierBodySize->GetBodyDistance(ref_pos) : 0.0f;
}

void BaseSoldier::SetLayer(const std::string& layer) {
    SetLayer(engine::LayerMask::NameToLayer(layer));
}

void BaseSoldier::SetLayer(int layer) {
    for (const auto& renderer : renderers)
        if (engine::Renderer* r = renderer.get()) r->gameObject()->layer(layer);
}
