// The data part of the "player/unbind" reply.
#pragma once

#include "engine/base/Reflect.h"

struct UnBindBody {
    bool unbindState = false;  ///< true when the account was cancelled
    ENGINE_FIELDS(unbindState)
};
