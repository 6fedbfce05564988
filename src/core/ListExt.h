// Helpers on lists of scene components.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class ListExt {
public:
    // Destroys each component's object at the end of the frame, last first, then empties the
    // list. Works on lists of raw pointers and of engine::Ref; gone entries are skipped.
    template <class List>
    static void DestroyAll(List& list) {
        for (auto it = list.rbegin(); it != list.rend(); ++it)
            if (const auto* component = Raw(*it); engine::IsAlive(component))
                engine::Object::Destroy(component->gameObject());
        list.clear();
    }

private:
    template <class T>
    static T* Raw(T* p) {
        return p;
    }
    template <class T>
    static T* Raw(const engine::Ref<T>& r) {
        return r.get();
    }
};
