// The controller's bullets: shots of the ranged troops, their flight and their release.
#include <cmath>
#include <string>

#include "boot/AssetsLoaderMgr.h"
#include "core/LogMgr.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/SpriteRenderer.h"
#include "minigames/cogmarch/AudioMgr.h"
#include "minigames/cogmarch/CogmarchGameCtrl.h"
#include "minigames/cogmarch/battle/BulletData.h"
#include "minigames/cogmarch/battle/ItemBase.h"
#include "minigames/cogmarch/battle/ItemTroop.h"
#include "minigames/cogmarch/player/PoolMgr.h"

namespace MiniGame::Cogmarch {

namespace {

// Hits the troop or base on the object; anything else takes nothing.
void HitTarget(engine::GameObject* target, float damage, bool isCritical) {
    if (!target) return;
    if (auto* troop = target->GetComponent<ItemTroop>())
        troop->Attacked(damage, isCritical);
    else if (auto* base = target->GetComponent<ItemBase>())
        base->Attacked(damage, isCritical);
}

void GiveBack(engine::GameObject* bullet) {
    auto* data = bullet->GetComponent<BulletData>();
    if (!data) return;
    if (auto* pool = PoolMgr::Instance())
        pool->FreeNode(data->poolName, bullet);
    else
        engine::Object::Destroy(bullet);
}

}  // namespace

void CogmarchGameCtrl::ShootBullt(ItemTroopLong* shooter, float damage, int attackType,
                                  engine::GameObject* target, bool isCritical, float speed,
                                  const std::string& hitSoundName) {
    if (!shooter || GameData->GameStage() == CogmarchGameStage::End) return;
    if (static_cast<int>(bulltList.size()) + bulletsLoading >= kBulletMax)
        return HitTarget(target, damage, isCritical);
    const std::string name = "troopbullt" + std::to_string(shooter->GetCfgId());
    engine::Ref<CogmarchGameCtrl> self(this);
    engine::Ref<ItemTroopLong> from(shooter);
    engine::Ref<engine::GameObject> aim(target);
    const CogmarchCampType camp = shooter->CampType();
    // The bullet leaves from the shooter's bullet point as it stands now.
    engine::Vector3 muzzle = shooter->transform()->position();
    if (shooter->ndBullut)
        muzzle = shooter->transform()->TransformPoint(shooter->ndBullut->transform()->localPosition());
    ++bulletsLoading;
    AssetsLoaderMgr::Instance()->LoadAssetAsync<engine::GameObject>(
        std::string(kBulletFolder) + name + ".json",
        [self, aim, camp, muzzle, name, damage, attackType, isCritical, speed,
         hitSoundName](std::shared_ptr<engine::GameObject> tpl) {
            if (!self) return;
            --self->bulletsLoading;
            if (!tpl) {
                Fennick::LogMgr::LogError("CogmarchGameCtrl: no bullet template ", name);
                return HitTarget(aim.get(), damage, isCritical);
            }
            engine::GameObject* go = engine::Instantiate(tpl.get(), self->ndBullet.get(), false);
            go->transform()->position(muzzle);
            go->SetActive(true);
            if (auto* sprite = go->GetComponent<engine::SpriteRenderer>()) sprite->enabled(true);
            if (go->transform()->childCount() > 0)
                go->transform()->GetChild(0)->gameObject()->SetActive(false);
            auto* data = go->GetComponent<BulletData>();
            if (!data) data = go->AddComponent<BulletData>();
            data->damage = damage;
            data->target = aim;
            data->attackType = attackType;
            data->campType = camp;
            data->poolName = name;
            data->isCritical = isCritical;
            data->speed = speed;
            data->hitSoundName = hitSoundName;
            self->bulltList.emplace_back(go);
        });
}

void CogmarchGameCtrl::DoMoveBullt(float dt) {
    constexpr float kHitDistance = 2 * CogmarchParameter::BulletRadius;
    for (size_t i = 0; i < bulltList.size();) {
        engine::GameObject* bullet = bulltList[i].get();
        BulletData* data =
            bullet && bullet->activeInHierarchy() ? bullet->GetComponent<BulletData>() : nullptr;
        engine::GameObject* target = data ? data->target.get() : nullptr;
        ItemTroop* troop = target ? target->GetComponent<ItemTroop>() : nullptr;
        ItemBase* base = target && !troop ? target->GetComponent<ItemBase>() : nullptr;
        const bool dead = troop ? troop->IsDie() : (base ? base->IsDie() : true);
        if (!data || dead || !target->activeInHierarchy()) {
            if (bullet) FreeBullt(bullet, false);
            bulltList.erase(bulltList.begin() + static_cast<long>(i));
            continue;
        }
        engine::Vector3 aim;
        if (troop) {
            aim = troop->transform()->position();
        } else {
            aim = base->ndBullutAtted ? base->ndBullutAtted->position() : base->transform()->position();
            Fennick::LogMgr::LogNormal("基地目标位置= ", aim.x, ",", aim.y);
        }
        engine::Vector3 p = bullet->transform()->position();
        const engine::Vector2 d{aim.x - p.x, aim.y - p.y};
        const float distance = d.magnitude();
        if (distance >= kHitDistance) {
            const engine::Vector2 dir = distance > 1e-5f ? d / distance : engine::Vector2{};
            p.x += dir.x * data->speed * dt;
            p.y += dir.y * data->speed * dt;
            bullet->transform()->position(p);
            const float len = dir.magnitude();
            float angle = 0;
            if (len >= 1e-15f) {
                angle = std::acos(std::clamp(dir.x / len, -1.0f, 1.0f)) * 180.0f / 3.14159265f;
                if (dir.y < 0) angle = -angle;
            }
            bullet->transform()->localEulerAngles({0, 0, angle});
            ++i;
            continue;
        }
        HitTarget(target, data->damage, data->isCritical);
        if (auto* audio = AudioMgr::Instance()) audio->PlaySound(data->hitSoundName);
        FreeBullt(bullet, true);
        bulltList.erase(bulltList.begin() + static_cast<long>(i));
    }
}

void CogmarchGameCtrl::FreeBullt(engine::GameObject* bullet, bool playEffect) {
    if (!bullet) return;
    if (!playEffect) return GiveBack(bullet);
    bullet->transform()->localEulerAngles({0, 0, 0});
    if (auto* sprite = bullet->GetComponent<engine::SpriteRenderer>()) sprite->enabled(false);
    if (bullet->transform()->childCount() == 0) return GiveBack(bullet);
    engine::Transform* effect = bullet->transform()->GetChild(0);
    effect->gameObject()->SetActive(true);
    auto* data = bullet->GetComponent<BulletData>();
    engine::Vector3 scale = effect->localScale();
    scale.x = data && data->campType == CogmarchCampType::Enemy ? -1.0f : 1.0f;
    effect->localScale(scale);
    auto* skeleton = effect->gameObject()->GetComponent<engine::SkeletonAnimation>();
    if (!skeleton) return GiveBack(bullet);
    engine::Ref<engine::GameObject> keep(bullet);
    skeleton->AnimationState()
        .SetAnimation(0, "animation", false)
        ->Complete.AddListener([keep](engine::TrackEntry*) {
            if (keep) GiveBack(keep.get());
        });
}

}  // namespace MiniGame::Cogmarch
