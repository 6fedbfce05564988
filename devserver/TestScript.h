// What the tests of a client tell a server started with --test-routes: for a path, the answers
// of its next requests, in order (a failure code, an HTTP status, a body that is no envelope, a
// stall), and how often each path was asked. Shared by the serving threads behind its own lock.
#pragma once

#include <condition_variable>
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

    // Waits, unless the server stops first.
    void Stall(int ms);
    void Stop();

private:
    mutable std::mutex mutex_;
    std::condition_variable stopped_;
    bool stopping_ = false;
    std::map<std::string, std::deque<Answer>> answers_;
    std::map<std::string, int> hits_;
};

}  // namespace devserver
