/*
 * Log lines of four kinds go through one Write, which echoes each to stderr while echo is on and
 * then records it in a bounded capture. One process-wide Sink holds the capture, the echo switch
 * and a pool of retired strings. The query calls scan the capture from the front, so they see just
 * what has survived trimming and the last clear.
 */
#include "engine/base/Debug.h"

#include <cstdio>

namespace engine {
namespace {

constexpr size_t kCaptureLimit = 20000;

struct Sink {
    std::vector<LogEntry> captured;
    std::vector<std::string> spare;  ///< texts of dropped entries, whose room new ones reuse
    bool echo = true;
};

// Built on the first call, so logging works even from another file's static initialisers.
Sink& sink() {
    static Sink s;
    return s;
}

const char* prefix(LogType type) {
    switch (type) {
        case LogType::Log:
            return "";
        case LogType::Warning:
            return "[warning] ";
        case LogType::Error:
            return "[error] ";
        case LogType::Exception:
            return "[exception] ";
    }
    return "";
}

}  // namespace

void Debug::Write(LogType type, std::string_view message) {
    Sink& s = sink();
    if (s.echo) {
        std::fprintf(stderr, "%s%.*s\n", prefix(type), static_cast<int>(message.size()), message.data());
    }
    // At 20000 entries the oldest 10000 go at once, so the rest are shifted down once per 10000
    // writes rather than on each. The texts must move to `spare` before the erase destroys them.
    if (s.captured.size() >= kCaptureLimit) {
        auto dropped = s.captured.begin() + kCaptureLimit / 2;
        for (auto it = s.captured.begin(); it != dropped; ++it) s.spare.push_back(std::move(it->message));
        s.captured.erase(s.captured.begin(), dropped);
    }
    // A long-running program logs without allocating once the capture is full.
    std::string text;
    if (!s.spare.empty()) {
        text = std::move(s.spare.back());
        s.spare.pop_back();
    }
    text.assign(message);
    s.captured.push_back({type, std::move(text)});
}

void Debug::Log(std::string_view message) {
    Write(LogType::Log, message);
}
void Debug::LogWarning(std::string_view message) {
    Write(LogType::Warning, message);
}
void Debug::LogError(std::string_view message) {
    Write(LogType::Error, message);
}
void Debug::LogException(const std::exception& e) {
    Write(LogType::Exception, e.what());
}
void Debug::LogException(std::string_view what) {
    Write(LogType::Exception, what);
}

// A live reference: a later Write may reallocate or trim the vector, so iterators and entry
// references must not be kept across it.
const std::vector<LogEntry>& Debug::Captured() {
    return sink().captured;
}
void Debug::ClearCapture() {
    sink().captured.clear();
}
void Debug::SetEcho(bool toStderr) {
    sink().echo = toStderr;
}

// An empty needle matches as soon as one entry of that type exists.
bool Debug::CaptureContains(std::string_view needle, LogType type) {
    for (const auto& e : sink().captured)
        if (e.type == type && e.message.find(needle) != std::string::npos) return true;
    return false;
}

bool Debug::CaptureContains(std::string_view needle) {
    for (const auto& e : sink().captured)
        if (e.message.find(needle) != std::string::npos) return true;
    return false;
}

size_t Debug::CaptureCount(LogType type) {
    size_t n = 0;
    for (const auto& e : sink().captured) n += e.type == type;
    return n;
}

}  // namespace engine
