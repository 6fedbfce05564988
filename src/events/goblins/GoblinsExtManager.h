// The Goblins event's wheel, as far as the shop's ticket pack asks it so far: the tickets a pack
// adds. The event's work keeps them in its record and adds its wheel panel.
#pragma once

#include <string>

#include "core/LogMgr.h"
#include "core/Singleton.h"

class GoblinsExtManager : public Singleton<GoblinsExtManager> {
public:
    void AddTicket(int count, const std::string& reason) {
        tickets += count;
        Fennick::LogMgr::LogNormal("GoblinsExtManager.AddTicket ", count, " ", reason);
    }

    int tickets = 0;  ///< wheel tickets added so far
};
