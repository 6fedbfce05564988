#include "minigames/cogmarch/battle/ItemTroop.h"

#include <string>

#include "boot/AssetsLoaderMgr.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/SpriteRenderer.h"
#include "minigames/cogmarch/CogmarchGameCtrl.h"
#include "minigames/cogmarch/DataMgr.h"
#include "minigames/cogmarch/battle/ItemBase.h"
#include "minigames/cogmarch/gears/CogmarchGearCtrl.h"

namespace MiniGame::Cogmarch {

void ItemTroop::InitData(int troopType, CogmarchCampType camp) {
    campType = camp;
    cfg = DataMgr::Instance()->GetSoldierCfgById(troopType);
    hpMax = hp = cfg && cfg->hp > 0 ? static_cast<float>(cfg->hp) : 1;
    currentState = CogmarchTroopStateType::Move;
    auto* picture = GetComponent<engine::SpriteRenderer>();
    if (picture && !picture->sprite() && cfg)
        picture->sprite(AssetsLoaderMgr::Instance()->LoadSpriteOrPlaceholder(
            std::string(CogmarchGearCtrl::kSkinFolder) + cfg->icon + ".png"));
}

void ItemTroop::SetTransform(const CogmarchGearTape& tape) {
    _tapeData = tape;
    dropState = 1;
}

void ItemTroop::DoTransform(float deltaTime) {
    if (dropState != 1 || IsDie()) return;
    engine::Vector3 p = transform()->localPosition();
    p.x -= kTapeSpeed * deltaTime;  // the belt runs down to the lane on the left
    if (p.x <= _tapeData.left) {
        p.x = _tapeData.left;
        dropState = 2;
        if (auto* ctrl = CogmarchGameCtrl::Instance()) {
            // Off the belt's end down onto our lane.
            if (ItemBase* base = ctrl->ndOurSideBase.get()) {
                engine::Transform* parent = transform()->parent();
                const engine::Vector3 lane = base->GetOutWorldPos();
                p.y = parent ? parent->InverseTransformPoint(lane).y : lane.y;
            }
            auto& tapeList = ctrl->GameData->transmitList;
            for (auto it = tapeList.begin(); it != tapeList.end(); ++it)
                if (it->get() == this) {
                    tapeList.erase(it);
                    break;
                }
            ctrl->GameData->AddTroop(this);
        }
    }
    transform()->localPosition(p);
}

void ItemTroop::DoMove(float deltaTime, bool /*forceUpdate*/) {
    if (IsDie() || dropState != 2) return;
    const float dir = campType == CogmarchCampType::Enemy ? -1.0f : 1.0f;
    engine::Vector3 p = transform()->position();
    p.x += dir * kMarchSpeed * deltaTime;
    // So far a troop halts at the door of the base it marches on.
    auto* ctrl = CogmarchGameCtrl::Instance();
    if (ItemBase* target = ctrl ? ctrl->GameData->GetBase(this) : nullptr) {
        const float door = target->GetOutWorldPos().x;
        if ((dir > 0 && p.x > door) || (dir < 0 && p.x < door)) p.x = door;
    }
    transform()->position(p);
}

void ItemTroop::AddBuff(CogmarchTroopBuffStateType type, float /*e*/) {
    _buffs |= 1u << static_cast<int>(type);
}

bool ItemTroop::HasBuff(CogmarchTroopBuffStateType type) const {
    return (_buffs & (1u << static_cast<int>(type))) != 0;
}

void ItemTroop::Die() {
    if (currentState == CogmarchTroopStateType::Die) return;
    currentState = CogmarchTroopStateType::Die;
    hp = 0;
    if (auto* ctrl = CogmarchGameCtrl::Instance()) {
        ctrl->GameData->DieTroopDrop(this);
        ctrl->GameData->DelTroop(this);
    }
    gameObject()->SetActive(false);
}

std::string ItemTroop::Uuid() const {
    return std::to_string(gameObject()->GetInstanceID());
}

engine::Vector3 ItemTroop::GetWorldPosition() const {
    return transform()->position();
}

int ItemTroop::GetDieMuscle(int defaultValue) const {
    if (!cfg || cfg->coin.size() < 2) return defaultValue;
    return engine::Random::value() < static_cast<float>(cfg->coin[1]) ? cfg->coin[0] : 0;
}

}  // namespace MiniGame::Cogmarch
