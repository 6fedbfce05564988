// The id of one logical server change: made once when the change is first sent and kept on
// every resend of it (the 400 retries, the retry dialog, a re-login, a restart), so the server
// applies the change once and answers a repeat with the reply it stored.
#pragma once

#include <string>

class RequestId {
public:
    static constexpr const char* kHeader = "X-Request-Id";

    // 32 lower-case hex digits from the system's cryptographic generator.
    static std::string New();
};
