// Scenes are registered builders, loaded by name through an asynchronous operation.
// Loading (single) destroys the old scene's objects, except those kept across loads.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation() const { return allowActivation_; }
    void allowSceneActivation(bool v) { allowActivation_ = v; }
    // Called once when the operation is done.
    std::function<void(AsyncOperation&)> completed;

    // Engine side.
    void SetProgress(float p) { progress_ = p; }
    void Finish();

private:
    float progress_ = 0;
    bool done_ = false;
    bool allowActivation_ = true;
};

struct Scene {
    int handle = 0;
    std::string name;
    bool IsValid() const { return handle != 0; }
};

class SceneManager {
public:
    static void RegisterScene(const std::string& name, std::function<void()> builder);
    static bool HasScene(const std::string& name);
    // The registered scene whose name equals `name` without regard to ASCII case; empty when none.
    static std::string FindScene(std::string_view name);
    // Both complete on a later frame; a load of an unknown scene logs an error and answers null.
    static void LoadScene(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, bool additive = false);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
    static Scene GetActiveScene();
    // The active scene's handle alone, without copying its name.
    static int GetActiveSceneHandle();
    // Called after each scene has loaded, with its name. Returns an id for removal.
    static int AddSceneLoaded(std::function<void(const std::string&)> fn);
    static void RemoveSceneLoaded(int id);
};

}  // namespace engine
