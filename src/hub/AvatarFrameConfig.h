// The avatar-frame table: numbered frames in table order with their groups, and its lookups.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Reflect.h"

struct AvatarFrame {
    static constexpr const char* kFolder = "Sprites/AvatarFrame/";

    std::string name;     ///< shop rewards name a frame by it
    int id = 0;           ///< the player record stores frames by it
    std::string path;     ///< the frame image under "Sprites/AvatarFrame/"
    std::string gainWay;  ///< text key: how to obtain the frame
    std::string group;    ///< family of frames awarded together ("Arena", "Battle", ...)
    int condition = 0;    ///< kept for the table's users

    std::string FullPath() const { return kFolder + path; }

    ENGINE_FIELDS(name, id, path, gainWay, group, condition)
};

class AvatarFrameConfig {
public:
    static constexpr const char* AssetPath = "Config/AvatarFrame/AvatarFrameConfig";

    std::vector<AvatarFrame> AvatarFrames;

    // The rows of that group in ascending id; callers pick the n-th frame of a group by it.
    std::vector<AvatarFrame> GetAllAFByGroup(const std::string& group) const;
    // The first row in table order whose field equals the argument exactly, or none.
    const AvatarFrame* GetAvatarFrameById(int id) const;
    const AvatarFrame* GetAvatarFrameByPath(const std::string& path) const;
    const AvatarFrame* GetAvatarFrameByName(const std::string& name) const;

    ENGINE_FIELDS(AvatarFrames)
};

// Frame helpers live on the table and the record; this holder has no members.
class AvatarFrameUtil {};
