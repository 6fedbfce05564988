/*
 * Two buttons end a campaign battle without playing it out: a win first rewrites the war record,
 * then both paths initialise the war manager and load the main scene.
 */
#include "warmap/UI_BattleTest.h"

#include "economy/GameManager.h"
#include "engine/core/SceneManager.h"
#include "warmap/WarData.h"
#include "warmap/WarManager.h"

void UI_BattleTest::Awake() {
    engine::Ref<UI_BattleTest> self(this);
    if (win_btn)
        win_btn->onClick().AddListener([self] {
            if (self) self->OnWin();
        });
    if (fail_btn)
        fail_btn->onClick().AddListener([self] {
            if (self) self->OnFail();
        });
}

void UI_BattleTest::OnWin() {
    GameManager* root = GameManager::Instance();
    std::shared_ptr<WarData> war = root ? root->getWarData() : nullptr;
    if (war) {
        war->curArea = war->curBattleArea;
        // The won tile loses its enemy entry and becomes occupied; without a record a win does
        // just what a loss does.
        war->enemyTransDict.erase(war->curBattleArea);
        war->areaOccupyDict[war->curBattleArea] = true;
    }
    WarManager::Instance()->Init(false);
    engine::SceneManager::LoadScene("Main");
}

void UI_BattleTest::OnFail() {
    WarManager::Instance()->Init(false);
    engine::SceneManager::LoadScene("Main");
}
