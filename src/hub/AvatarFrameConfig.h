// The avatar frames in table order.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Reflect.h"

struct AvatarFrame {
    int id = 0;
    std::string name;
    std::string path;  ///< the frame image under "Sprites/AvatarFrame/"
    ENGINE_FIELDS(id, name, path)
};

class AvatarFrameConfig {
public:
    static constexpr const char* AssetPath = "Config/AvatarFrame/AvatarFrameConfig";

    std::vector<AvatarFrame> AvatarFrames;

    // The first frame with that id, or none.
    const AvatarFrame* GetAvatarFrameById(int id) const;
    // The first frame with that image path, or none.
    const AvatarFrame* GetAvatarFrameByPath(const std::string& path) const;

    ENGINE_FIELDS(AvatarFrames)
};
