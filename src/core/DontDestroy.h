// A scene object recorded as the one instance of its class when its creation step runs, and
// kept across scene loads. Instance neither looks up nor creates: it reads null until an object
// carrying T has been created, and again once that object is destroyed.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

template <class T>
class DontDestroy : public engine::MonoBehaviour {
public:
    static T* Instance() { return _instance.get(); }
    static void ResetForTests() { _instance.reset(); }

    // The creation step; overrides call this first.
    void Awake() override {
        _instance = static_cast<T*>(this);
        engine::Object::DontDestroyOnLoad(gameObject());
    }

private:
    static inline engine::Ref<T> _instance;
};
