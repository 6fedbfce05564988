// The payload of a share link from the mini-game host: who shared, of which kind, with what data.
// It travels as JSON; a launch from the link carries it under its kind's query key.
#pragma once

#include <optional>
#include <string>

#include "engine/base/Reflect.h"

namespace Fennick {

struct ShareQueryItem {
    std::string openId;               ///< the sharer's login open id
    std::string type;                 ///< the kind of share (ShareQueryKey)
    std::optional<std::string> data;  ///< extra data; invitations set none (written as null)
    ENGINE_FIELDS(openId, type, data)
};

// The kinds of share.
struct ShareQueryKey {
    static constexpr const char* InviteFriend = "InviteFriend";
};

}  // namespace Fennick
