// The server-kept currencies (the ledger). For now only the change request that the reward
// helpers send: it is recorded and answered when the test or the server step completes it.
#pragma once

#include <functional>
#include <string>
#include <vector>

enum class UserInfoType { Diamond = 1, ExpeditionPoint = 2, ArenaPoint = 3, GiantPoint = 4 };

enum class UpdateMode { Gain = 1, Consume = 2 };

struct ModifyUserInfoBody {
    int type = 0;  ///< a UserInfoType value
    int num = 0;
    int mode = 0;  ///< an UpdateMode value

    ModifyUserInfoBody() = default;
    ModifyUserInfoBody(int t, int n, int m) : type(t), num(n), mode(m) {}
    ModifyUserInfoBody(UserInfoType t, int n, UpdateMode m)
        : type(static_cast<int>(t)), num(n), mode(static_cast<int>(m)) {}
    bool operator==(const ModifyUserInfoBody&) const = default;
};

class GlobalMgr {
public:
    struct GainRequest {
        std::vector<ModifyUserInfoBody> modifyMap;
        std::function<void(bool)> result;
        std::string getType;
    };

    // Sends a list of gains in one request; result gets the outcome on a later frame.
    static void GainReward(std::vector<ModifyUserInfoBody> modifyMap, std::function<void(bool)> result,
                           const std::string& getType);

    // Requests not yet answered, oldest first.
    static const std::vector<GainRequest>& Pending() { return pending_; }
    // Answers the oldest pending request.
    static void CompletePending(bool success);
    static void ResetForTests() { pending_.clear(); }

private:
    static inline std::vector<GainRequest> pending_;
};
