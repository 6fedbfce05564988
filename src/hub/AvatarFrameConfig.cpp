#include "hub/AvatarFrameConfig.h"

#include "engine/base/JsonReflect.h"
#include "engine/core/Resources.h"

ENGINE_REGISTER_ASSET(AvatarFrameConfig);

const AvatarFrame* AvatarFrameConfig::GetAvatarFrameById(int id) const {
    for (const AvatarFrame& f : AvatarFrames)
        if (f.id == id) return &f;
    return nullptr;
}

const AvatarFrame* AvatarFrameConfig::GetAvatarFrameByPath(const std::string& path) const {
    for (const AvatarFrame& f : AvatarFrames)
        if (f.path == path) return &f;
    return nullptr;
}
