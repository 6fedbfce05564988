/*
 * Holds per-path queues of scripted answers and request counts, both guarded by one mutex because
 * test calls and served requests arrive on different threads. Queue replaces a path's answers,
 * Next counts a request and consumes one answer, and Stall sleeps until its time is up or Stop is
 * called.
 */
#include "devserver/TestScript.h"

#include <chrono>

namespace devserver {

bool TestScript::Queue(const nlohmann::ordered_json& script, std::string& error) {
    auto path = script.find("path");
    auto list = script.find("answers");
    if (path == script.end() || !path->is_string() || list == script.end() || !list->is_array()) {
        error = "a script needs a path and a list of answers";
        return false;
    }
    // Built apart from answers_, so a script rejected at its third answer leaves the path's
    // earlier queue untouched.
    std::deque<Answer> queued;
    for (const auto& a : *list) {
        if (!a.is_object()) {
            error = "an answer is an object";
            return false;
        }
        Answer answer;
        // Without an integer code the optional stays empty, which leaves the answering to the
        // path's own handler.
        if (auto c = a.find("code"); c != a.end() && c->is_number_integer()) answer.code = c->get<int>();
        answer.message = a.value("message", "");
        if (auto d = a.find("data"); d != a.end()) answer.data = *d;
        answer.httpStatus = a.value("status", 200);
        if (auto r = a.find("raw"); r != a.end() && r->is_string()) answer.rawBody = r->get<std::string>();
        answer.stallMs = a.value("stallMs", 0);
        if (auto f = a.find("failCommit"); f != a.end() && f->is_boolean())
            answer.failCommit = f->get<bool>();
        if (answer.httpStatus < 100 || answer.httpStatus > 599 || answer.stallMs < 0) {
            error = "an answer's status or stall is out of range";
            return false;
        }
        queued.push_back(std::move(answer));
    }
    std::lock_guard lock(mutex_);
    answers_[path->get<std::string>()] = std::move(queued);
    return true;
}

std::optional<TestScript::Answer> TestScript::Next(const std::string& path) {
    std::lock_guard lock(mutex_);
    // Counted before the lookup, so requests that find no scripted answer show up in Hits too.
    ++hits_[path];
    auto it = answers_.find(path);
    if (it == answers_.end() || it->second.empty()) return std::nullopt;
    Answer next = std::move(it->second.front());
    it->second.pop_front();
    return next;
}

nlohmann::ordered_json TestScript::Hits() const {
    std::lock_guard lock(mutex_);
    nlohmann::ordered_json hits = nlohmann::ordered_json::object();
    for (const auto& [path, n] : hits_) hits[path] = n;
    return hits;
}

void TestScript::Stall(int ms) {
    std::unique_lock lock(mutex_);
    // Waiting releases the mutex, so other threads can still queue and take answers. The predicate
    // ignores spurious wakeups and ends the wait at once when the server is already stopping.
    stopped_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stopping_; });
}

void TestScript::Stop() {
    {
        // Setting the flag under the lock keeps a thread that has just tested it in Stall from
        // going to sleep after the notify and missing it.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stopped_.notify_all();
}

}  // namespace devserver
