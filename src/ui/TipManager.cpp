/*
 * Funnels the notice overloads into Raise, which logs and records the request, opens the reward
 * overlay and, in its callback, spawns a toast from a named pool, places it and hands the content
 * to Tips::Show. The pool name also picks the prefab: Tip for plain text, Tip1 for a title and
 * icon.
 */
#include "ui/TipManager.h"

#include "core/LogMgr.h"
#include "data/LocalizationHelper.h"
#include "engine/base/NetFormat.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpawnPool.h"
#include "engine/ui/Sprite.h"
#include "platform/ADHelper.h"
#include "ui/Tips.h"
#include "ui/UIMgr.h"
#include "ui/UI_RewardPanel.h"

void TipManager::ShowNotification(const std::string& message, float duration) {
    Raise("Tip", "", message, nullptr, duration);
}

void TipManager::ShowNotification(const std::string& title, const std::string& message,
                                  std::shared_ptr<engine::Sprite> sprite, float duration) {
    Raise("Tip1", title, message, std::move(sprite), duration);
}

void TipManager::ShowADNotification() {
    std::string text = LocalizationHelper::GetWord("广告加载中");
    const float wait = ADHelper::Instance()->GetNextADResetTime();
    // The cast cuts the fraction off: 12.7 s left reads 12s.
    if (wait > 0)
        text = engine::NetFormat::Format("{0}: {1}s", LocalizationHelper::GetWord("广告等待中"),
                                         static_cast<int>(wait));
    ShowNotification(text, normalDuration);
}

void TipManager::ShowNotification(const std::string& title, const std::string& message, int targetId,
                                  float duration) {
    auto icon = engine::Resources::Load<engine::Sprite>(ObjectIconPath + std::to_string(targetId));
    Raise("Tip1", title, message, std::move(icon), duration);
}

void TipManager::Raise(const std::string& pool, const std::string& title, const std::string& message,
                       std::shared_ptr<engine::Sprite> icon, float duration) {
    Fennick::LogMgr::LogNormal("TipManager.ShowNotification", message, duration);
    // Recorded before the overlay opens, so a toast that then fails to appear is in the list too.
    shown_.push_back({message, duration, title});
    std::string path = "Prefabs/Item/" + pool;
    // Captures by value, since the callback can run after the caller's strings are gone.
    UIMgr::Instance()->TryAsyncOpenUI<UI_RewardPanel>("", true, [=](UI_RewardPanel* panel) {
        if (!panel) return;
        // The pool is created from its prefab on first need; if that fails the toast is dropped,
        // and the next request tries again.
        if (!engine::SpawnPool::Exists(pool) && !engine::SpawnPool::Create(pool, path)) return;
        engine::GameObject* go = engine::SpawnPool::Spawn(pool, panel->transform(), {0, 0, 0});
        if (!go) return;
        if (auto* rect = go->transformAs<engine::RectTransform>()) {
            rect->anchoredPosition3D({0, 200, 200});
            // The offsets come after the position, which would shift both edges. They put the
            // sides 50 units inside the left and right anchors and keep y.
            rect->offsetMin({50, rect->offsetMin().y});
            rect->offsetMax({-50, rect->offsetMax().y});
        }
        go->SetActive(true);
        go->transform()->SetAsLastSibling();
        if (Tips* tips = go->GetComponent<Tips>()) tips->Show({title, message, icon, duration, path});
    });
}
