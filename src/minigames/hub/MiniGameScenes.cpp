#include "minigames/hub/MiniGameScenes.h"

#include <string>

#include "core/LogMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/PrefabLoader.h"
#include "minigames/hub/MiniGameManager.h"
#include "minigames/zizuzevur/ZizUzevurScene.h"
#include "ui/UIMgr.h"

namespace {

void BuildMiniGamePlaceholder() {
    UIMgr::Instance();
    engine::GameObject* root = engine::PrefabLoader::Instantiate(MiniGameScenes::kSceneTemplate);
    if (!root) {
        Fennick::LogMgr::LogError(std::string("MiniGameScenes: no template ") +
                                  MiniGameScenes::kSceneTemplate);
        return;
    }
    root->name(MiniGameScenes::kRootName);
    engine::Transform* back = root->transform()->Find("Canvas/BtnBack");
    if (auto* button = back ? back->gameObject()->GetComponent<engine::Button>() : nullptr)
        button->onClick().AddListener([] { MiniGameManager::Instance()->BackToMain(); });
}

}  // namespace

void MiniGameScenes::RegisterScenes() {
    engine::SceneManager::RegisterScene(MiniGameManager::kZizUzevurScene, ZizUzevurScene::Build);
    engine::SceneManager::RegisterScene(MiniGameManager::kCogmarchScene, BuildMiniGamePlaceholder);
}
