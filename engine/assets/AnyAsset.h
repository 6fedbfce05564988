// An asset of whatever type its location holds: loading as AnyAsset reads a location as its
// natural type (Resources::NaturalTypeOf: a template as GameObject, a picture as Texture2D, a clip
// as AudioClip, a text or table as TextAsset) and hands it over with that type.
#pragma once

#include <memory>
#include <typeinfo>

namespace engine {

struct AnyAsset {
    static constexpr const char* kTypeName = "engine.Object";

    std::shared_ptr<void> object;
    const std::type_info* type = &typeid(void);

    // The asset as a T; null when it is another type.
    template <class T>
    std::shared_ptr<T> As() const {
        if (!object || *type != typeid(T)) return nullptr;
        return std::static_pointer_cast<T>(object);
    }
};

}  // namespace engine
