/*
 * While armed, each fixed step adds its time to a count, and the step that reaches the limit hands
 * the object to AssetsManager and disarms.
 */
#include "core/PoolObjectMark.h"

#include "boot/AssetsManager.h"
#include "engine/core/Time.h"

void PoolObjectMark::EnableAutoRecyle(float time) {
    autoRecyleTime = time;
    autoRecyle = true;
}

void PoolObjectMark::onRecyle() {
    autoRecyle = false;
    autoRecyleTimer = 0;
}

void PoolObjectMark::FixedUpdate() {
    if (!autoRecyle) return;
    autoRecyleTimer += engine::Time::deltaTime();
    if (autoRecyleTimer < autoRecyleTime) return;
    AssetsManager::Instance()->RecyleAsset(gameObject());
    autoRecyle = false;
}
