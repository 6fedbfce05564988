/*
 * Answers frame lookups by scanning the table row by row: a group query returns sorted copies, a
 * single lookup a pointer into the table.
 */
#include "hub/AvatarFrameConfig.h"

#include <algorithm>

#include "engine/base/JsonReflect.h"
#include "engine/core/Resources.h"

ENGINE_REGISTER_ASSET(AvatarFrameConfig);

std::vector<AvatarFrame> AvatarFrameConfig::GetAllAFByGroup(const std::string& group) const {
    std::vector<AvatarFrame> out;
    for (const AvatarFrame& f : AvatarFrames)
        if (f.group == group) out.push_back(f);
    // Ids 7, 3, 5 come out as 3, 5, 7; rows that share an id keep their table order.
    std::stable_sort(out.begin(), out.end(),
                     [](const AvatarFrame& a, const AvatarFrame& b) { return a.id < b.id; });
    return out;
}

const AvatarFrame* AvatarFrameConfig::GetAvatarFrameById(int id) const {
    // The pointer refers to an element of AvatarFrames, so it must not be kept across a change to
    // that vector.
    for (const AvatarFrame& f : AvatarFrames)
        if (f.id == id) return &f;
    return nullptr;
}

const AvatarFrame* AvatarFrameConfig::GetAvatarFrameByPath(const std::string& path) const {
    for (const AvatarFrame& f : AvatarFrames)
        if (f.path == path) return &f;
    return nullptr;
}

const AvatarFrame* AvatarFrameConfig::GetAvatarFrameByName(const std::string& name) const {
    for (const AvatarFrame& f : AvatarFrames)
        if (f.name == name) return &f;
    return nullptr;
}
