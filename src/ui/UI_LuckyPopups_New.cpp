/*
 * Awake stamps the creation time, SetCoe arms the countdown and Update ends the popup.
 */
#include "ui/UI_LuckyPopups_New.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void UI_LuckyPopups_New::Awake() {
    createdAt_ = engine::Time::realtimeSinceStartup();
}

void UI_LuckyPopups_New::SetCoe(float time, std::function<void()> close) {
    destroyTime = time;
    onClose = std::move(close);
    inShow = true;
}

void UI_LuckyPopups_New::Update() {
    // Time counts from Awake, not from SetCoe: a destroyTime of 3 set one second after creation
    // leaves two seconds.
    if (!inShow || engine::Time::realtimeSinceStartup() - createdAt_ < destroyTime) return;
    // Cleared before onClose, so the callback runs once per SetCoe.
    inShow = false;
    gameObject()->SetActive(false);
    if (onClose) onClose();
    engine::Object::Destroy(gameObject());
}
