#include "events/passes/UI_ActivityResult.h"

#include "battle/BattleManager.h"
#include "core/Utils.h"

void UI_ActivityResult::Awake() {
    if (confirm_btn)
        confirm_btn->onClick().AddListener([] { BattleManager::Instance()->ExitBattleScene(false, false); });
}

void UI_ActivityResult::OnEnable() {
    if (!tvScore) return;
    BattleManager* mgr = BattleManager::HeldInstance();
    if (!mgr || mgr->CurBattleMode != BattleMode::WORLDBOSS) return;
    tvScore->text(Utils::GetNumberString(mgr->GetWolrdBossResult().totalDamage, 2));
}
