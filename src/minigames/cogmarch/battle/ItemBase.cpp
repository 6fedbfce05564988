/*
 * Runs one base from skin to fall. InitSkin loads the config row and the pictures, SetHp fills the
 * health, and Attacked lowers it and calls OnDie when it reaches 0. An enemy base then goes
 * straight to HandleEnemyDie, while ours first passes through the controller's GameOver, whose
 * answer either restores full health or continues to the same end. The position getters give
 * troops, bullets and effects their points, each falling back to the base's own position when its
 * node is not set.
 */
#include "minigames/cogmarch/battle/ItemBase.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "boot/AssetsLoaderMgr.h"
#include "core/LogMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Timer.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/ShortcutExtensions.h"
#include "engine/ui/Camera.h"
#include "minigames/cogmarch/AudioMgr.h"
#include "minigames/cogmarch/CogmarchGameCtrl.h"
#include "minigames/cogmarch/CogmarchGameEffectCtrl.h"
#include "minigames/cogmarch/DataMgr.h"

namespace MiniGame::Cogmarch {

namespace {
constexpr float kGoldDrop2 = 2.0f;  ///< the second gold point below the first, in world units of the field
constexpr float kShake = 10.0f;
}  // namespace

void ItemBase::InitSkin(int skinId, bool isShowHp) {
    // cfg is still the row of the previous skin here, so this reset is skipped on the first call.
    if (cfg && sprDown) sprDown->AnimationState().SetAnimation(0, "default", false);
    if (sprTop) sprTop->SetActive(cfg && !cfg->sprTop.empty());
    ShowHp(isShowHp);
    // The same skin needs no new load, and the lines above have already put the animation, the top
    // and the bar back. cfg is tested as well because id starts at 0 without any row loaded.
    if (skinId == id && cfg) return;
    id = skinId;
    cfg = DataMgr::Instance()->GetAgeLockSpendCfgId(id);
    SetSkeletonSkin(skinId);
    UpdatePosition();
    if (!cfg->sprTop.empty()) {
        if (sprTop) sprTop->SetActive(true);
        Fennick::LogMgr::LogNormal("待加载顶部贴图");
    } else if (sprTop) {
        sprTop->SetActive(false);
    }
}

void ItemBase::SetSkeletonSkin(int skinId) {
    engine::Ref<ItemBase> self(this);
    if (sprDown) {
        if (cfg && !cfg->sprDown.empty()) sprDown->Skeleton().SetSkin(cfg->sprDown);
        sprDown->AnimationState().SetAnimation(0, "default", false);
        // A building drawn as a picture shows its skin's.
        AssetsLoaderMgr* loader = AssetsLoaderMgr::Instance();
        // Without a figure the skeleton draws the building itself, so no picture is loaded.
        if (!sprDown->figure() || !loader) return;
        loader->LoadAssetAsync<engine::Sprite>(std::string(kSkinPicture) + std::to_string(skinId) + ".png",
                                               [self](std::shared_ptr<engine::Sprite> s) {
                                                   if (self && s && self->sprDown)
                                                       self->sprDown->figure(std::move(s));
                                               });
        return;
    }
    if (!sprSpriteRender) return;
    AssetsLoaderMgr::Instance()->LoadAssetAsync<engine::Sprite>(
        std::string(kSkinPicture) + std::to_string(skinId) + ".png",
        [self](std::shared_ptr<engine::Sprite> s) {
            if (self && s && self->sprSpriteRender) self->sprSpriteRender->sprite(std::move(s));
        });
}

void ItemBase::UpdatePosition() {
    // When the skeleton sits on the base's own object, zeroing its position would move the whole
    // base.
    if (sprDown && sprDown->gameObject() != gameObject()) sprDown->transform()->localPosition({0, 0, 0});
}

void ItemBase::SetHp(float value) {
    hp = hpMax = value;
    if (value > 0) {
        ShowHp(true);
        ShowFill();
    } else {
        ShowHp(false);
    }
}

void ItemBase::ShowHp(bool show) {
    if (hpHolder) hpHolder->SetActive(show);
}

float ItemBase::Fill() const {
    return hpMax > 0 ? std::clamp(hp / hpMax, 0.0f, 1.0f) : 0;
}

void ItemBase::ShowFill() {
    if (sprPro) {
        engine::Transform* t = sprPro->transform();
        engine::Vector3 s = t->localScale(), p = t->localPosition();
        // At half health the scale is 0.5 and x becomes -0.25, so the fill covers -0.5 to 0.
        s.x = Fill();
        p.x = (s.x - 1) / 2;  // the fill is authored 1 wide, centred: keep its left end
        t->localScale(s);
        t->localPosition(p);
    }
    // The label rounds to the nearest whole number, so a base with 0.4 HP left reads 0 but still
    // stands.
    if (labHp) labHp->text(std::to_string(static_cast<long long>(std::lround(hp))));
}

void ItemBase::Attacked(float damage, bool showEffect) {
    // A fallen base takes no more hits, which keeps OnDie to one call per fall. A revive raises hp
    // and opens it to damage again.
    if (hp <= 0) return;
    CogmarchGameCtrl* ctrl = CogmarchGameCtrl::Instance();
    // Reported before the subtraction, while hp is still the old value: a hit of 25 on 10 HP is
    // recorded as 10.
    if (ctrl && ctrl->GameData) ctrl->GameData->AttBase(this, std::min(hp, damage));
    hp -= damage;
    if (showEffect && ctrl && ctrl->EffectCtrl) {
        const engine::Vector3 at = GetHpWorldPos();
        ctrl->EffectCtrl->AniLab({at.x, at.y}, 1);
    }
    hp = std::max(hp, 0.0f);
    ShowFill();
    if (hp <= 0) OnDie();
}

void ItemBase::OnDie() {
    Fennick::LogMgr::LogNormal("播放基地死亡音效 待处理");
    if (auto* audio = AudioMgr::Instance()) audio->PlayEffect("Destroy", CogmarchParameter::EffectVolume);
    if (campType != CogmarchCampType::OurSide) return HandleEnemyDie(true);
    CogmarchGameCtrl* ctrl = CogmarchGameCtrl::Instance();
    if (!ctrl) return;
    engine::Ref<ItemBase> self(this);
    // The answer may arrive after the base is gone, hence the check on self. HandleEnemyDie gets
    // false here, which tells OnEndGame1 that our side fell.
    ctrl->GameOver([self](bool revived) {
        if (!self) return;
        if (!revived) return self->HandleEnemyDie(false);
        self->hp = self->hpMax;
        self->ShowFill();
    });
}

void ItemBase::HandleEnemyDie(bool isEnemy) {
    if (sprTop) sprTop->SetActive(false);
    if (sprDown) sprDown->AnimationState().SetAnimation(0, "animation", false);
    CogmarchGameCtrl* ctrl = CogmarchGameCtrl::Instance();
    if (!ctrl) return;
    if (engine::Camera* camera = ctrl->SceneCameara()) {
        // The moves go to absolute local heights, 10, then -10, then 0, in 0.2 seconds altogether,
        // so the camera ends at local y 0.
        auto shake = engine::DOTween::Sequence();
        shake->Append(engine::DOLocalMoveY(camera->transform(), kShake, 0.05f));
        shake->Append(engine::DOLocalMoveY(camera->transform(), -kShake, 0.1f));
        shake->Append(engine::DOLocalMoveY(camera->transform(), 0, 0.05f));
    }
    // The end comes in two steps: OnEndGame now, and OnEndGame1 with the result after kEndDelay,
    // which leaves time for the fall animation.
    ctrl->OnEndGame();
    Fennick::LogMgr::LogNormal("基地死亡动画播放完毕执行Complete逻辑 待处理");
    engine::Ref<CogmarchGameCtrl> owner(ctrl);
    engine::Timer::Register(
        kEndDelay,
        [owner, isEnemy] {
            if (owner) owner->OnEndGame1(isEnemy);
        },
        false, false, ctrl);
}

std::vector<engine::Vector2> ItemBase::PointsOf(const engine::PolygonCollider2D* c) {
    std::vector<engine::Vector2> out;
    if (!c) return out;
    const engine::Vector2 o = c->offset();
    for (const engine::Vector2& p : c->points()) {
        // The collider offset is added in local space, so the object's scale and rotation act on
        // it as on the points.
        const engine::Vector3 w = c->transform()->TransformPoint({p.x + o.x, p.y + o.y, 0});
        out.push_back({w.x, w.y});
    }
    return out;
}

engine::Vector3 ItemBase::GetOutWorldPos() const {
    engine::Vector3 p = transform()->position();
    // The local offset is added as it stands, without the base's scale or rotation, unlike in
    // GetAttWorldPos. With an offset of 2 and an x scale of -1, this point lies at +2 and the
    // other at -2.
    if (ndOut) {
        p.x += ndOut->localPosition().x;
        p.y += ndOut->localPosition().y;
    }
    return p;
}

engine::Vector3 ItemBase::GetAttWorldPos() const {
    return ndOut ? transform()->TransformPoint(ndOut->localPosition()) : transform()->position();
}

engine::Vector3 ItemBase::GetHpWorldPos() const {
    return labHp ? labHp->transform()->position() : transform()->position();
}

engine::Vector3 ItemBase::GetGoldWorldPos1() const {
    if (sprPro && sprPro->transform()->parent()) return sprPro->transform()->parent()->position();
    return hpHolder ? hpHolder->transform()->position() : transform()->position();
}

engine::Vector3 ItemBase::GetGoldWorldPos2() const {
    engine::Vector3 p = GetGoldWorldPos1();
    p.y -= kGoldDrop2;
    return p;
}

}  // namespace MiniGame::Cogmarch
