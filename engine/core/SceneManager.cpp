/*
 * Forwards scene requests to the current runtime's world, which holds the builders, the active
 * scene and the listeners, so nothing is stored here. It also completes the operation objects that
 * loads and unloads hand back.
 */
#include "engine/core/SceneManager.h"

#include "engine/base/AssetPath.h"
#include "engine/core/World.h"

namespace engine {

void AsyncOperation::Finish() {
    // Makes a second call harmless: the callback runs at most once, and it already sees the
    // operation as done.
    if (done_) return;
    progress_ = 1.0f;
    done_ = true;
    if (completed) completed(*this);
}

void SceneManager::RegisterScene(const std::string& name, std::function<void()> builder) {
    World::Current().RegisterScene(name, std::move(builder));
}

bool SceneManager::HasScene(const std::string& name) {
    return World::Current().HasScene(name);
}

std::string SceneManager::FindScene(std::string_view name) {
    std::string wanted = AssetPath::Lower(name);
    // Returns the registered spelling, not the caller's; if two names differ only in case, the
    // first listed wins.
    for (const std::string& scene : World::Current().SceneNames())
        if (AssetPath::Lower(scene) == wanted) return scene;
    return {};
}

void SceneManager::LoadScene(const std::string& name) {
    World::Current().LoadScene(name, false);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, bool additive) {
    return World::Current().LoadScene(name, additive);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    return World::Current().UnloadScene(name);
}

Scene SceneManager::GetActiveScene() {
    World& w = World::Current();
    return {w.activeScene(), w.activeSceneName()};
}

int SceneManager::GetActiveSceneHandle() {
    return World::Current().activeScene();
}

int SceneManager::AddSceneLoaded(std::function<void(const std::string&)> fn) {
    auto& list = World::Current().sceneLoaded();
    list.push_back(std::move(fn));
    return static_cast<int>(list.size());
}

void SceneManager::RemoveSceneLoaded(int id) {
    auto& list = World::Current().sceneLoaded();
    // Ids are 1-based positions: id 3 clears index 2. The slot stays, because erasing it would
    // shift the ids after it, so whoever walks the list must skip empty functions.
    if (id >= 1 && id <= static_cast<int>(list.size())) list[static_cast<size_t>(id - 1)] = nullptr;
}

}  // namespace engine
