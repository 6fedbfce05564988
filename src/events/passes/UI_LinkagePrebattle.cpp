/*
 * Hands the guest skills to the hero and starts the crossover battle, or leaves it. Both paths
 * finish by disposing this screen. skillList must be filled before the begin button is pressed,
 * since OnBegin reads it then.
 */
#include "events/passes/UI_LinkagePrebattle.h"

#include "battle/BaseSoldier.h"
#include "battle/BattleGameScene.h"
#include "battle/BattleManager.h"
#include "battle/HeroSkillAgent.h"
#include "ui/UIMgr.h"

void UI_LinkagePrebattle::Awake() {
    engine::Ref<UI_LinkagePrebattle> self(this);
    if (beginBtn)
        beginBtn->onClick().AddListener([self] {
            if (self) self->OnBegin();
        });
    if (quitBtn)
        quitBtn->onClick().AddListener([self] {
            if (self) self->OnQuit();
        });
}

void UI_LinkagePrebattle::OnBegin() {
    BattleManager* mgr = BattleManager::Instance();
    // Skills are added before InitBattle starts the fight. Without a hero or its skill agent they
    // are dropped and the battle still begins.
    if (BaseSoldier* hero = mgr->GetHeroSoldierInScene(BattleCamp::PC); hero && hero->heroSkillAgent)
        for (int skill : skillList) hero->heroSkillAgent->AddSkill(skill);
    if (BattleGameScene* scene = mgr->GameSceneRoot()) scene->HidePlaceArea();
    mgr->InitBattle(true);
    UIMgr::Instance()->DisposeUI("UI_LinkagePrebattle");
}

void UI_LinkagePrebattle::OnQuit() {
    BattleManager::Instance()->ExitBattleScene(false, true);
    UIMgr::Instance()->DisposeUI("UI_LinkagePrebattle");
}
