/*
 * Swaps the level and play screens on the hub's start and back events and hands out the game's
 * sprites. A live instance listens on the event bus, and the back event ends that instance through
 * a timer. Both sprite setters go through ILoadSprite, which answers from cache_, joins a load
 * already running through pending_, or starts one.
 */
#include "minigames/zizuzevur/EDGameCtrl.h"

#include "boot/AssetsLoaderMgr.h"
#include "core/EventManager.h"
#include "core/LogMgr.h"
#include "engine/core/Object.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Timer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture2D.h"
#include "minigames/hub/MiniGameManager.h"
#include "minigames/hub/UI_MiniGameLevel.h"
#include "minigames/zizuzevur/EDEvent.h"
#include "minigames/zizuzevur/UI_ZizUzevur.h"
#include "minigames/zizuzevur/UI_ZizUzevurResurgence.h"
#include "ui/UIMgr.h"

void EDGameCtrl::OnGetNewInstance() {
    current_ = this;
    auto* bus = Fennick::EventManager::Instance();
    bus->RegisterEvent<&EDGameCtrl::OnMiniGameNotifyStartOver>(MiniGameManager::kStartOverEvent, this);
    bus->RegisterEvent<&EDGameCtrl::OnMiniGameNotifyBackOver>(MiniGameManager::kBackOverEvent, this);
}

void EDGameCtrl::OnDestroyInstance() {
    // A newer instance may already hold the slot, so it is cleared only while it still points
    // here.
    if (current_ == this) current_ = nullptr;
    auto* bus = Fennick::EventManager::Instance();
    bus->RemoveEvent<&EDGameCtrl::OnMiniGameNotifyStartOver>(MiniGameManager::kStartOverEvent, this);
    bus->RemoveEvent<&EDGameCtrl::OnMiniGameNotifyBackOver>(MiniGameManager::kBackOverEvent, this);
}

void EDGameCtrl::OnMiniGameNotifyStartOver() {
    UIMgr::Instance()->DisposeUI<UI_MiniGameLevel>();
    UIMgr::TryAsyncOpen<UI_ZizUzevur>();
}

void EDGameCtrl::OnMiniGameNotifyBackOver() {
    UIMgr::Instance()->DisposeUI<UI_ZizUzevur>();
    UIMgr::Instance()->DisposeUI<UI_ZizUzevurResurgence>();
    // Ended after this dispatch: taking the handlers off inside it would skip the next listener.
    engine::Timer::Register(
        0,
        [target = this] {
            // The instance may have ended before the timer fires, so the captured pointer is only
            // compared until it is known to be the live one.
            if (current_ == target) target->DestroyInstance();
        },
        false, true);
}

void EDGameCtrl::BackToLevelUI() {
    UIMgr::Instance()->CloseUI<UI_ZizUzevurResurgence>("", true);
    UIMgr::Instance()->DisposeUI<UI_ZizUzevurResurgence>();
    Fennick::EventManager::Instance()->DispatchEvent(EDEvent::ClearGame);
    UIMgr::TryAsyncOpen<UI_MiniGameLevel>();
}

void EDGameCtrl::BackToMain() {
    MiniGameManager::Instance()->BackToMain();
}

void EDGameCtrl::SetImageSprite(engine::Image* image, const std::string& path) {
    if (!image) return;
    // An image without a picture draws as a white box: it shows once its picture arrives.
    if (!image->sprite()) image->enabled(false);
    engine::Ref<engine::Image> target(image);
    ILoadSprite(path, [target](std::shared_ptr<engine::Sprite> sprite) {
        // After a failed load, an image that had no sprite stays hidden and one that had a sprite
        // keeps it.
        if (!target || !sprite) return;
        target->sprite(sprite);
        target->enabled(true);
    });
}

void EDGameCtrl::SetSpriteRendererSprite(engine::SpriteRenderer* renderer, const std::string& path) {
    if (!renderer) return;
    engine::Ref<engine::SpriteRenderer> target(renderer);
    ILoadSprite(path, [target](std::shared_ptr<engine::Sprite> sprite) {
        if (target && sprite) target->sprite(sprite);
    });
}

void EDGameCtrl::ILoadSprite(const std::string& path, SpriteCallback callback) {
    // A hit calls back before this method returns. A stored null is a hit too, so a failed path is
    // not loaded again.
    if (auto it = cache_.find(path); it != cache_.end()) {
        if (callback) callback(it->second);
        return;
    }
    auto [waiting, first] = pending_.try_emplace(path);
    waiting->second.push_back(std::move(callback));
    // Only the request that created the entry starts a load; later ones for the same path wait in
    // its list.
    if (!first) return;
    const std::string address = kSpriteRoot + path;
    AssetsLoaderMgr::Instance()->LoadAssetAsync<engine::Texture2D>(
        address, [path, address](std::shared_ptr<engine::Texture2D> texture) {
            EDGameCtrl* self = EDGameCtrl::Instance();
            std::shared_ptr<engine::Sprite> sprite;
            if (texture) {
                sprite = engine::Sprite::Create(
                    texture,
                    {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())},
                    {0.5f, 0.5f}, 100);
                sprite->name(path);
            } else {
                Fennick::LogMgr::LogError("ZizUzevur: no picture at ", address);
            }
            // The result is cached and the list taken out of pending_ before the callbacks run:
            // one that asks for the same path again gets a hit, and one that asks for a new path
            // cannot disturb the list being walked.
            self->cache_[path] = sprite;
            std::vector<SpriteCallback> callbacks = std::move(self->pending_[path]);
            self->pending_.erase(path);
            for (SpriteCallback& cb : callbacks)
                if (cb) cb(sprite);
        });
}
