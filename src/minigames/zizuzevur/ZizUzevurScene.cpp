/*
 * Assembles the scene from a template in a fixed order: the UI manager, the component types, then
 * the objects. The same registration function is also handed to DataCheck during static
 * initialisation, before Build is ever called, so a component added there reaches both the loader
 * and the check.
 */
#include "minigames/zizuzevur/ZizUzevurScene.h"

#include <string>

#include "core/LogMgr.h"
#include "data/Config.h"
#include "data/ConfigManager.h"
#include "data/DataCheck.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PrefabLoader.h"
#include "engine/ui/TemplateFields.h"
#include "minigames/zizuzevur/EDEntityEnemy.h"
#include "minigames/zizuzevur/EDEntityLevel.h"
#include "minigames/zizuzevur/EDEntityPlayer.h"
#include "minigames/zizuzevur/EDGM.h"
#include "minigames/zizuzevur/EDGame.h"
#include "minigames/zizuzevur/EDPlayerParent.h"
#include "ui/UIMgr.h"

void ZizUzevurScene::RegisterComponents() {
    engine::PrefabLoader::RegisterComponent<EDEntityLevel>();
    engine::PrefabLoader::RegisterComponent<EDEntityPlayer>();
    engine::PrefabLoader::RegisterComponent<EDEntityEnemy>();
    engine::PrefabLoader::RegisterComponent<EDPlayerParent>();
    engine::PrefabLoader::RegisterComponent<EDGame>();
    engine::PrefabLoader::RegisterComponent<EDGM>();
}

void ZizUzevurScene::Build() {
    UIMgr::Instance();
    // The loader must know these types before it instantiates a template that uses them.
    RegisterComponents();
    engine::GameObject* root = engine::PrefabLoader::Instantiate(kSceneTemplate);
    if (!root) {
        Fennick::LogMgr::LogError(std::string("ZizUzevur scene: no template ") + kSceneTemplate);
        return;
    }
    root->name(kRootName);
    std::shared_ptr<Config> config = ConfigManager::GetConfig();
    // The root gets the debug component only when a configuration exists and has the cheat button
    // on; a missing configuration counts as off.
    if (config && config->openCheatButton) root->AddComponent<EDGM>();
}

namespace {

// The check of the templates knows this scene's components too.
const bool kZizUzevurComponentsChecked =
    (DataCheck::AddComponents(&ZizUzevurScene::RegisterComponents), true);

}  // namespace
