#include "net/GlobalMgr.h"

#include "core/LogMgr.h"

void GlobalMgr::GainReward(std::vector<ModifyUserInfoBody> modifyMap, std::function<void(bool)> result,
                           const std::string& getType) {
    Fennick::LogMgr::LogNormal("GlobalMgr.GainReward ", getType, " entries ",
                               static_cast<int>(modifyMap.size()));
    pending_.push_back({std::move(modifyMap), std::move(result), getType});
}

void GlobalMgr::CompletePending(bool success) {
    if (pending_.empty()) return;
    GainRequest request = std::move(pending_.front());
    pending_.erase(pending_.begin());
    if (request.result) request.result(success);
}
