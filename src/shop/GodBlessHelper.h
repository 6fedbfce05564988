// The blessing pack, as far as its purchase asks it so far: the re-query of the blessing state,
// counted until the blessing work asks the server.
#pragma once

#include "core/Singleton.h"

class GodBlessHelper : public Singleton<GodBlessHelper> {
public:
    void QueryBlessState() { ++queries; }

    int queries = 0;  ///< state queries asked so far
};
