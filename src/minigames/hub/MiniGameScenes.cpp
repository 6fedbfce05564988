/*
 * Gives the scene manager a Build function for both of the hub's scene names, so a scene can be
 * built once its name is requested.
 */
#include "minigames/hub/MiniGameScenes.h"

#include "engine/core/SceneManager.h"
#include "minigames/cogmarch/CogmarchScene.h"
#include "minigames/hub/MiniGameManager.h"
#include "minigames/zizuzevur/ZizUzevurScene.h"

void MiniGameScenes::RegisterScenes() {
    engine::SceneManager::RegisterScene(MiniGameManager::kZizUzevurScene, ZizUzevurScene::Build);
    engine::SceneManager::RegisterScene(MiniGameManager::kCogmarchScene,
                                        MiniGame::Cogmarch::CogmarchScene::Build);
}
