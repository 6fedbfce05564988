#include "minigames/cogmarch/CogmarchGameEffectCtrl.h"

#include "boot/AssetsLoaderMgr.h"
#include "core/LogMgr.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Timer.h"
#include "engine/tween/ShortcutExtensions.h"
#include "minigames/cogmarch/CogmarchGameCtrl.h"
#include "minigames/cogmarch/board/CogmarchLevelDataManager.h"

namespace MiniGame::Cogmarch {

void CogmarchGameEffectCtrl::DropGold(int amount) {
    if (goldEffectCount < kShownGoldDrops) {
        ++goldEffectCount;
        goldInFlight += amount;
        return;
    }
    if (auto* ctrl = CogmarchGameCtrl::Instance()) ctrl->GameData->goldNum += amount;
}

void CogmarchGameEffectCtrl::PlayGoldEffect(engine::Vector3 /*worldPos*/, int /*goldToDrop*/, int amount) {
    Fennick::LogMgr::LogNormal("播放金币收集特效 待处理");
    DropGold(amount);
}

void CogmarchGameEffectCtrl::AniGold(engine::Vector3 /*worldPos*/, int goldValue, int /*param*/) {
    Fennick::LogMgr::LogNormal("添加金币数量 音效 特效 待处理");
    DropGold(goldValue);
}

void CogmarchGameEffectCtrl::AniMuscle(engine::Vector3 /*worldPos*/, int muscleValue, int /*param*/) {
    if (muscleValue <= 0) return;
    CogmarchLevelDataManager::Instance()->AddGearMuscle(muscleValue, true);
    Fennick::LogMgr::LogNormal("添加肌肉动画 待处理");
}

int CogmarchGameEffectCtrl::StopAllGoldEffects() {
    const int sum = goldInFlight;
    goldInFlight = 0;
    goldEffectCount = 0;
    return sum;
}

void CogmarchGameEffectCtrl::OnEndGame() {
    Fennick::LogMgr::LogNormal("结束游戏，清理特效");
}

void CogmarchGameEffectCtrl::AniLab(engine::Vector2 worldPos, int effectType) {
    engine::GameObject* label = nullptr;
    if (!labPool.empty()) {
        label = labPool.back().get();
        labPool.pop_back();
    }
    if (!label) {
        label = engine::GameObject::Create("lab", transform());
        label->AddComponent<engine::SpriteRenderer>()->sprite(
            AssetsLoaderMgr::Instance()->LoadSpriteOrPlaceholder(
                "assets/bundles/newsprites/cogmarch/lab.png"));
    }
    label->name("lab" + std::to_string(effectType));
    label->transform()->position({worldPos.x, worldPos.y, 0});
    label->SetActive(true);
    engine::DOLocalMoveY(label->transform(), label->transform()->localPosition().y + kLabelRise, kLabelTime);
    engine::Ref<CogmarchGameEffectCtrl> self(this);
    engine::Ref<engine::GameObject> keep(label);
    engine::Timer::Register(
        kLabelTime,
        [self, keep] {
            if (!self || !keep) return;
            keep->SetActive(false);
            self->labPool.push_back(keep);
        },
        false, false, this);
}

void CogmarchGameEffectCtrl::ShowFreezeEffect(const std::string& effectName,
                                              std::function<void(engine::GameObject*)> action) {
    engine::Ref<CogmarchGameEffectCtrl> self(this);
    AssetsLoaderMgr::Instance()->LoadAssetAsync<engine::GameObject>(
        std::string(CogmarchGameCtrl::kTroopFolder) + effectName + ".json",
        [self, action](std::shared_ptr<engine::GameObject> tpl) {
            if (!self || !action) return;
            action(tpl ? engine::Instantiate(tpl.get(), self->transform(), false) : nullptr);
        });
}

}  // namespace MiniGame::Cogmarch
