#include "social/UI_ArenaResult.h"

#include "battle/BattleManager.h"
#include "core/LogMgr.h"
#include "ui/UIMgr.h"

void UI_ArenaResult::Awake() {
    if (close_btn)
        close_btn->onClick().AddListener([] {
            UIMgr::Instance()->DisposeUI("UI_ArenaResult");
            BattleManager::Instance()->ExitBattleScene(false, false);
        });
}

void UI_ArenaResult::SubmitArenaWin() {
    Fennick::LogMgr::LogNormal("UI_ArenaResult SubmitArenaWin");
    ++winsSubmitted;
}
