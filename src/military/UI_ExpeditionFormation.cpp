#include "military/UI_ExpeditionFormation.h"

#include "battle/BattleGameScene.h"
#include "battle/BattleManager.h"
#include "ui/UIMgr.h"

void UI_ExpeditionFormation::Awake() {
    engine::Ref<UI_ExpeditionFormation> self(this);
    if (beginBattle_btn)
        beginBattle_btn->onClick().AddListener([self] {
            if (self) self->OnBeginBattle();
        });
    if (quit_btn)
        quit_btn->onClick().AddListener([self] {
            if (self) self->OnQuit();
        });
}

void UI_ExpeditionFormation::OnBeginBattle() {
    BattleManager* mgr = BattleManager::Instance();
    if (BattleGameScene* scene = mgr->GameSceneRoot()) scene->HidePlaceArea();
    UIMgr::Instance()->CloseUI("UI_ExpeditionFormation", true);
    mgr->InitBattle(true);
}

void UI_ExpeditionFormation::OnQuit() {
    BattleManager::Instance()->ExitBattleScene(false, false);
}
