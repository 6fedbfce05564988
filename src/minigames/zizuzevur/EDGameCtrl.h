// ZizUzevur's controller: the swaps between the level screen and the play screen, the end of
// the game when the hub returns to the main scene, and the game's pictures, each loaded once.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"

namespace engine {
class Image;
class Sprite;
class SpriteRenderer;
}  // namespace engine

class EDGameCtrl : public Singleton<EDGameCtrl> {
public:
    static constexpr const char* kSpriteRoot = "Assets/Bundles/NewSprites/ZizUzevur/";
    using SpriteCallback = std::function<void(std::shared_ptr<engine::Sprite>)>;

    void OnMiniGameNotifyStartOver();
    void OnMiniGameNotifyBackOver();
    void BackToLevelUI();
    void BackToMain();
    // Assign the picture once it arrives, unless the target is gone by then.
    void SetImageSprite(engine::Image* image, const std::string& path);
    void SetSpriteRendererSprite(engine::SpriteRenderer* renderer, const std::string& path);
    // The picture under the game's folder (pivot centre, 100 pixels per unit); null when the
    // texture does not load.
    void ILoadSprite(const std::string& path, SpriteCallback callback);

    // Pictures of this run, loaded or failed (null).
    const std::map<std::string, std::shared_ptr<engine::Sprite>>& Cache() const { return cache_; }

protected:
    void OnGetNewInstance() override;
    void OnDestroyInstance() override;

private:
    std::map<std::string, std::shared_ptr<engine::Sprite>> cache_;
    std::map<std::string, std::vector<SpriteCallback>> pending_;
    static inline EDGameCtrl* current_ = nullptr;  ///< the live instance, for the deferred end
};
