/*
 * Answers lookups in a skeleton's authored animations and skins, and remembers which missing names
 * were asked for.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>

#include "engine/base/JsonReflect.h"
#include "engine/core/Resources.h"

ENGINE_REGISTER_ASSET(engine::SkeletonData);

namespace engine {

const SkeletonAnimationData* SkeletonData::FindAnimation(const std::string& name) const {
    for (const auto& a : animations)
        if (a.name == name) return &a;
    return nullptr;
}

bool SkeletonData::HasSkin(const std::string& skin) const {
    return std::find(skins.begin(), skins.end(), skin) != skins.end();
}

// True only on the first call for a name; the set is mutable so that const data can record it.
bool SkeletonData::NoteMissing(const std::string& animation) const {
    return missingLogged_.insert(animation).second;
}

}  // namespace engine
