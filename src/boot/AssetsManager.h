// The battle asset manager, as far as the comic player needs it so far: the comic templates
// cached by their object's name. Pools, soldier and sound caches come with the asset loading.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}
class UI_Comics;

class AssetsManager : public Singleton<AssetsManager> {
public:
    std::map<std::string, engine::Ref<UI_Comics>> comicsAssets;  ///< template name -> comic

    // Stores the comic under its object's name unless one is stored; nothing for none. `asset`,
    // the loaded template that carries it, is held so the cache keeps the template alive.
    void CacheComicAssets(UI_Comics* comic, std::shared_ptr<engine::GameObject> asset = nullptr);
    // The cached comic, or null.
    UI_Comics* ApplyComic(const std::string& comicName) const;

    // Per frame from the game root; nothing to do.
    void Tick() {}

private:
    std::vector<std::shared_ptr<engine::GameObject>> heldAssets_;
};
