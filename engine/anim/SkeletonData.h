// A skeleton as authored under assets/Skeletons/ (a JSON design asset): its skins, the size of
// its drawn box and its animations with their durations. There are no bones: the skeletal
// animation stand-in plays names over time and draws the box. The format is in assets/README.md.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/base/Reflect.h"

namespace engine {

struct SkeletonAnimationData {
    std::string name;
    float duration = 1;  ///< seconds at time scale 1
    ENGINE_FIELDS(name, duration)
};

struct SkeletonData {
    std::vector<std::string> skins;  ///< the first is the setup skin
    float width = 1, height = 1;     ///< the drawn box, in units; its bottom centre is the origin
    std::vector<SkeletonAnimationData> animations;
    ENGINE_FIELDS(skins, width, height, animations)

    const SkeletonAnimationData* FindAnimation(const std::string& name) const;
    bool HasSkin(const std::string& skin) const;
    // Logs the first time a missing animation is asked for (answers whether this was the first).
    bool NoteMissing(const std::string& animation) const;

private:
    mutable std::set<std::string> missingLogged_;
};

}  // namespace engine
