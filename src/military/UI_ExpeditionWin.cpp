#include "military/UI_ExpeditionWin.h"

#include "battle/BattleManager.h"

void UI_ExpeditionWin::Awake() {
    if (continue_btn)
        continue_btn->onClick().AddListener([] { BattleManager::Instance()->ExitBattleScene(true, false); });
}
