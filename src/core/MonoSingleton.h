// Scene-object singletons: a component that survives scene loads, found in the loaded scenes or
// created on first use. `MonoSingleton<T>` is the game's flavour, `Fennick::MonoSingleton<T>` the
// framework's (which runs onGetInstance on every access that finds or creates the object).
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

template <class T>
class MonoSingleton : public engine::MonoBehaviour {
public:
    // The held instance while it lives; else any live T in the loaded scenes; else a new object
    // named after T's full name carrying a T.
    static T* Instance() {
        if (T* held = _singleton.get()) return held;
        _singleton = engine::FindObjectOfType<T>();
        if (!_singleton) {
            engine::GameObject* go = engine::GameObject::Create(engine::TypeName<T>());
            _singleton = go->AddComponent<T>();
        }
        return _singleton.get();
    }
    // The held instance, without lookup or creation; null when none lives.
    static T* HeldInstance() { return _singleton.get(); }

    // Destroys (at the end of the frame) the object named after T's full name, if there is one,
    // and forgets the held instance in any case.
    static void Close() {
        if (engine::GameObject* go = engine::GameObject::Find(engine::TypeName<T>()))
            engine::Object::Destroy(go);
        _singleton.reset();
    }

    static void ResetForTests() { _singleton.reset(); }

    // The creation step: takes over the held instance (also from an earlier live object),
    // keeps the object across scene loads and runs onGetInstance. Overrides call this first.
    void Awake() override {
        _singleton = static_cast<T*>(this);
        engine::Object::DontDestroyOnLoad(gameObject());
        onGetInstance();
    }

protected:
    virtual void onGetInstance() {}

private:
    static inline engine::Ref<T> _singleton;
};

namespace Fennick {

template <class T>
class MonoSingleton : public engine::MonoBehaviour {
public:
    // As the game's flavour, then, whenever this access found or created the object, runs
    // onGetInstance on it and keeps it across scene loads. An access that creates the object
    // therefore runs onGetInstance twice: once inside the creation step, once here.
    static T* Instance() {
        if (T* held = _singleton.get()) return held;
        T* found = engine::FindObjectOfType<T>();
        if (!found) {
            engine::GameObject* go = engine::GameObject::Create(engine::TypeName<T>());
            found = go->AddComponent<T>();
        }
        _singleton = found;
        if (!found) return nullptr;
        static_cast<MonoSingleton*>(found)->onGetInstance();
        engine::Object::DontDestroyOnLoad(found->gameObject());
        return found;
    }
    static T* HeldInstance() { return _singleton.get(); }

    // Destroys the held instance's object (at the end of the frame) and forgets it; with none
    // held, nothing.
    static void Close() {
        T* held = _singleton.get();
        if (!held) return;
        engine::Object::Destroy(held->gameObject());
        _singleton.reset();
    }

    static void ResetForTests() { _singleton.reset(); }

    // The creation step reads Instance (which finds this very component when nothing is held),
    // then runs OnAwake; derived classes extend OnAwake instead.
    void Awake() final {
        Instance();
        OnAwake();
    }
    virtual void OnAwake() {}

protected:
    virtual void onGetInstance() {}

private:
    static inline engine::Ref<T> _singleton;
};

}  // namespace Fennick
