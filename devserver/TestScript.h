// What the tests of a client tell a server started with --test-routes: for a path, the answers
// of its next requests, in order (a failure code, an HTTP status, a body that is no envelope, a
// stall), how often each path was asked, and the test clock's offset. Shared by the serving threads behind
// its own lock.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "devserver/Router.h"

namespace devserver {

class TestScript {
public:
    struct Answer {
        std::optional<int> code;  ///< answered with this envelope code; none: the path's own handler answers
        std::string message;
        nlohmann::ordered_json data;
        int httpStatus = 200;
        std::optional<std::string> rawBody;  ///< sent instead of the envelope
        int stallMs = 0;                     ///< waited before answering
        bool failCommit = false;             ///< the path's own handler answers, but its commit fails
    };

    // Reads {"path", "answers": [{"code", "message", "data", "status", "raw", "stallMs",
    // "failCommit"}, ...]};
    // the answers replace those still queued for the path. False for a malformed script.
    bool Queue(const nlohmann::ordered_json& script, std::string& error);
    // Counts a request of the path and takes its next scripted answer, if any.
    std::optional<Answer> Next(const std::string& path);
    nlohmann::ordered_json Hits() const;  ///< {path: requests so far}

    // The test clock: seconds added to the server's clock for every dated rule and the time it
    // answers; "test/clock" moves it.
    std::int64_t ClockOffset() const { return clockOffset_.load(); }
    std::int64_t AdvanceClock(std::int64_t seconds) { return clockOffset_ += seconds; }

    // Waits, unless the server stops first.
    void Stall(int ms);
    void Stop();

private:
    mutable std::mutex mutex_;
    std::condition_variable stopped_;
    bool stopping_ = false;
    std::map<std::string, std::deque<Answer>> answers_;
    std::map<std::string, int> hits_;
    std::atomic<std::int64_t> clockOffset_{0};
};

}  // namespace devserver
