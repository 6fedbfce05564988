// Typed lookup of a descendant's component by path, logging what is missing.
#pragma once

#include <string>
#include <string_view>

#include "core/LogMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"

class SceneObjectExt {
public:
    // The T on the descendant at childPath ("a/b" steps through the child a); null, with
    // "查找不到物体{0}的子物体{1}" when there is no such descendant or with
    // "物体{0}/{1}身上没有{2}组件" when it has no T.
    template <class T>
    static T* GetComponent(const engine::GameObject* obj, std::string_view childPath) {
        if (!engine::IsAlive(obj)) return nullptr;
        return FindIn<T>(obj->transform(), obj->name(), childPath);
    }

    // The shared lookup, from the owner's transform and under the owner's name.
    template <class T>
    static T* FindIn(const engine::Transform* root, const std::string& ownerName,
                     std::string_view childPath) {
        engine::Transform* child = root->Find(childPath);
        if (!child) {
            Fennick::LogMgr::LogError("查找不到物体" + ownerName + "的子物体" + std::string(childPath));
            return nullptr;
        }
        T* component = child->gameObject()->GetComponent<T>();
        if (!component)
            Fennick::LogMgr::LogError("物体" + ownerName + "/" + std::string(childPath) + "身上没有" +
                                      engine::TypeName<T>() + "组件");
        return component;
    }
};
