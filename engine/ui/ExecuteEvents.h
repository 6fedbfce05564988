// Delivery of events to handler interfaces: to an object's enabled handlers, or to the nearest
// ancestor that has one.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {

class ExecuteEvents {
public:
    // The enabled handlers of kind T on the object.
    template <class T>
    static std::vector<T*> Handlers(const GameObject* go) {
        std::vector<T*> out;
        if (!IsAlive(go) || !go->activeInHierarchy()) return out;
        for (auto& c : go->components()) {
            if (c->IsDestroyed()) continue;
            auto* h = dynamic_cast<T*>(c.get());
            if (!h) continue;
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->isActiveAndEnabled()) continue;
            out.push_back(h);
        }
        return out;
    }

    template <class T>
    static bool CanHandle(const GameObject* go) {
        return !Handlers<T>(go).empty();
    }

    // Calls `fn` on each handler of kind T on the object; true when there was one.
    template <class T, class Data, class Fn>
    static bool Execute(GameObject* go, Data& data, Fn&& fn) {
        auto handlers = Handlers<T>(go);
        for (T* h : handlers) fn(h, data);
        return !handlers.empty();
    }

    // The object or nearest ancestor that handles T; null when none.
    template <class T>
    static GameObject* GetEventHandler(GameObject* go) {
        for (Transform* t = IsAlive(go) ? go->transform() : nullptr; t; t = t->parent())
            if (CanHandle<T>(t->gameObject())) return t->gameObject();
        return nullptr;
    }

    // Executes on the nearest handler at or above the object; answers the object that handled it.
    template <class T, class Data, class Fn>
    static GameObject* ExecuteHierarchy(GameObject* go, Data& data, Fn&& fn) {
        GameObject* target = GetEventHandler<T>(go);
        if (target) Execute<T>(target, data, fn);
        return target;
    }
};

}  // namespace engine
