/*
 * Arms a real-time countdown on a behaviour's object, reusing a MonoTimer already there, so
 * behaviours on one object share a single pending countdown.
 */
#include "core/MonoExt.h"

#include <utility>

#include "core/MonoTimer.h"

void MonoExt::RegisterTimer(engine::MonoBehaviour* behaviour, float countdown,
                            std::function<void()> onFinish) {
    if (!engine::IsAlive(behaviour)) return;
    engine::GameObject* go = behaviour->gameObject();
    MonoTimer* timer = go->GetComponent<MonoTimer>();
    if (!timer) timer = go->AddComponent<MonoTimer>();
    timer->RegisterTimer(countdown, std::move(onFinish));
}
