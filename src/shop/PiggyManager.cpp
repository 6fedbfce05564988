#include "shop/PiggyManager.h"

#include <string>

#include "core/LogMgr.h"

int PiggyManager::SubmitActivityData(PiggyActivityType type) {
    ++submissions;
    Fennick::LogMgr::LogNormal("PiggyManager SubmitActivityData " + std::to_string(static_cast<int>(type)));
    return 0;
}
