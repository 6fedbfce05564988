// Behaviour helpers: typed child lookup by path and the per-object real-time countdown.
#pragma once

#include <functional>
#include <string_view>

#include "core/SceneObjectExt.h"
#include "engine/core/MonoBehaviour.h"

class MonoExt {
public:
    // SceneObjectExt::GetComponent from the behaviour's object, logged under its name.
    template <class T>
    static T* GetComponent(const engine::MonoBehaviour* behaviour, std::string_view childPath) {
        if (!engine::IsAlive(behaviour)) return nullptr;
        return SceneObjectExt::FindIn<T>(behaviour->transform(), behaviour->name(), childPath);
    }

    // Arms the object's MonoTimer (added when missing): onFinish once, `countdown` real seconds
    // from now. Arming again replaces the pending countdown; disabling the object drops it.
    static void RegisterTimer(engine::MonoBehaviour* behaviour, float countdown,
                              std::function<void()> onFinish);
};
