// Plain singletons: an ordinary object created on first use with its parameterless
// constructor. `Singleton<T>` is the game's flavour (released by DestroyInstance),
// `Fennick::Singleton<T>` the framework's (never released). Main thread only, no locking.
#pragma once

#include <memory>

template <class T>
class Singleton {
public:
    virtual ~Singleton() = default;

    static T* Instance() {
        if (!_Instance) {
            _Instance.reset(new T());
            static_cast<Singleton*>(_Instance.get())->OnGetNewInstance();
        }
        return _Instance.get();
    }

    // Runs OnDestroyInstance, then forgets the instance; the next Instance makes a new one.
    // The released object stays valid until the next release of this class, so a member
    // function that releases its own instance may finish safely.
    void DestroyInstance() {
        OnDestroyInstance();
        if (_Instance.get() == this) _retired = std::move(_Instance);
    }

    static void ResetForTests() {
        _Instance.reset();
        _retired.reset();
    }

protected:
    virtual void OnGetNewInstance() {}
    virtual void OnDestroyInstance() {}

private:
    static inline std::unique_ptr<T> _Instance;
    static inline std::unique_ptr<T> _retired;
};

namespace Fennick {

template <class T>
class Singleton {
public:
    virtual ~Singleton() = default;

    static T* Instance() {
        if (!_Instance) {
            _Instance.reset(new T());
            static_cast<Singleton*>(_Instance.get())->OnGetInstance();
        }
        return _Instance.get();
    }

    static void ResetForTests() { _Instance.reset(); }

protected:
    virtual void OnGetInstance() {}

private:
    static inline std::unique_ptr<T> _Instance;
};

}  // namespace Fennick
