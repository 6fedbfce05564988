#include "hub/AvatarFrameConfig.h"

#include "engine/base/JsonReflect.h"
#include "engine/core/Resources.h"

ENGINE_REGISTER_ASSET(AvatarFrameConfig);

const AvatarFrame* AvatarFrameConfig::GetAvatarFrameById(int id) const {
    for (const AvatarFrame& f : AvatarFrames)
        if (f.id == id) return &f;
    return nullptr;
}
