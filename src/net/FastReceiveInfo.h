// The mail service's answer to a claim of several attachments: each named mail under the list
// that says what became of it.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Reflect.h"
#include "net/Pack.h"

namespace HttpBodyData {

struct FastReceiveDataInfo {
    std::string id;  ///< mail id
    int packId = 0;
    int resultCode = 0;
    std::string resultMsg;
    Pack pack;
    ENGINE_FIELDS(id, packId, resultCode, resultMsg, pack)
};

struct FastReceiveInfo {
    std::vector<FastReceiveDataInfo> success;  ///< claimed now
    std::vector<FastReceiveDataInfo> failure;  ///< unknown, deleted or expired
    std::vector<FastReceiveDataInfo> ignore;   ///< nothing left to claim
    ENGINE_FIELDS(success, failure, ignore)
};

}  // namespace HttpBodyData
