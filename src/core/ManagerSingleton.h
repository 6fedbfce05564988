// Base of the task manager: a CoroutineManager kept as one scene object per class, found in the
// loaded scenes or created on first use (marked to survive scene loads before T is added).
#pragma once

#include "core/CoroutineManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

namespace Fennick {

template <class T>
class ManagerSingleton : public CoroutineManager {
public:
    static T* Instance() {
        if (T* held = _Instance.get()) return held;
        _Instance = engine::FindObjectOfType<T>();
        if (!_Instance) {
            engine::GameObject* go = engine::GameObject::Create(engine::TypeName<T>());
            engine::Object::DontDestroyOnLoad(go);
            _Instance = go->AddComponent<T>();
        }
        return _Instance.get();
    }

    // Destroys the held instance's object at once (not at the end of the frame) and forgets it;
    // with none held, nothing.
    static void ReleaseInstance() {
        T* held = _Instance.get();
        if (!held) return;
        _Instance.reset();
        engine::Object::DestroyImmediate(held->gameObject());
    }

    static void ResetForTests() { _Instance.reset(); }

private:
    static inline engine::Ref<T> _Instance;
};

}  // namespace Fennick
