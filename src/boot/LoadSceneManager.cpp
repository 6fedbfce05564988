#include "boot/LoadSceneManager.h"

void LoadSceneManager::CancelLoadScene() {
    if (!curloadTask_) return;
    StopCoroutine(curloadTask_);
    curloadTask_ = engine::Coroutine();
}
