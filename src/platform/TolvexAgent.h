// The in-house agent of the ads mediation package, so far only its start with the ads app key;
// the agent's operations and its event hub come with the ads adapter.
#pragma once

#include <string>

#include "core/LogMgr.h"
#include "core/Singleton.h"

class TolvexAgent : public Singleton<TolvexAgent> {
public:
    void init(const std::string& /*appKey*/) { Fennick::LogMgr::LogNormal("TolvexAgent init"); }
};
