#include "minigames/cogmarch/CogmarchGameEffectCtrl.h"

#include "core/LogMgr.h"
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

}  // namespace MiniGame::Cogmarch
