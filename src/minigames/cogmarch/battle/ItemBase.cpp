#include "minigames/cogmarch/battle/ItemBase.h"

#include "engine/core/GameObject.h"

namespace MiniGame::Cogmarch {

namespace {
constexpr float kGoldDrop2 = 2.0f;  ///< the second gold point's distance below the first, world units
}

void ItemBase::InitSkin(int skinId, bool isShowHp) {
    ShowHp(isShowHp);
    id = skinId;
}

void ItemBase::SetHp(float value) {
    hp = hpMax = value;
    ShowHp(value > 0);
}

void ItemBase::ShowHp(bool show) {
    if (hpHolder) hpHolder->SetActive(show);
}

engine::Vector3 ItemBase::GetOutWorldPos() const {
    engine::Vector3 p = transform()->position();
    if (ndOut) {
        p.x += ndOut->localPosition().x;
        p.y += ndOut->localPosition().y;
    }
    return p;
}

engine::Vector3 ItemBase::GetGoldWorldPos1() const {
    return hpHolder ? hpHolder->transform()->position() : transform()->position();
}

engine::Vector3 ItemBase::GetGoldWorldPos2() const {
    engine::Vector3 p = GetGoldWorldPos1();
    p.y -= kGoldDrop2;
    return p;
}

}  // namespace MiniGame::Cogmarch
