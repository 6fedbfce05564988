#include "boot/AssetsManager.h"

#include "engine/core/GameObject.h"
#include "ui/UI_Comics.h"

void AssetsManager::CacheComicAssets(UI_Comics* comic, std::shared_ptr<engine::GameObject> asset) {
    if (!engine::IsAlive(comic)) return;
    const std::string& name = comic->gameObject()->name();
    if (comicsAssets.count(name) && comicsAssets[name]) return;
    comicsAssets[name] = comic;
    if (asset) heldAssets_.push_back(std::move(asset));
}

UI_Comics* AssetsManager::ApplyComic(const std::string& comicName) const {
    auto it = comicsAssets.find(comicName);
    return it == comicsAssets.end() ? nullptr : it->second.get();
}
