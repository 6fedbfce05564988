// A ledger change sent the way the journal sends its entries (tips, resend on, the read-back
// after a success) but outside it: for tests that seed or spend the server's values as a client.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "engine/base/JsonReflect.h"
#include "net/ApiService.h"
#include "net/GlobalMgr.h"

namespace testsupport {

inline void LedgerChange(GlobalMgr::ModifyMap change, const std::string& getType,
                         std::function<void(bool)> result = nullptr, std::string requestId = {}) {
    nlohmann::ordered_json body;
    body["modifyMap"] = engine::json::Write(change);
    body["getType"] = getType;
    GlobalMgr::Instance()->PostChangeReply(
        ApiService::UpdateUserInfo, std::move(body),
        [result = std::move(result)](const HttpEnvelope& e) {
            if (result) result(e.code == ResultCode::Success);
        },
        std::move(requestId));
}

}  // namespace testsupport
