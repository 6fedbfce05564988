// What the game client posted, as its request log shows it: the log switched on for a scope and
// the bodies of the POSTs to one path read back from the captured log. Header-only, for the game
// test programs alone.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Debug.h"
#include "platform/AppCfg.h"

namespace testsupport {

// The request log on while it lives.
struct RequestLogOn {
    RequestLogOn() { Fennick::AppCfg::isHttpLog = true; }
    ~RequestLogOn() { Fennick::AppCfg::isHttpLog = false; }
    RequestLogOn(const RequestLogOn&) = delete;
    RequestLogOn& operator=(const RequestLogOn&) = delete;
};

namespace requestlog_detail {
inline const std::string kPostHead = "POST -> ";
inline const std::string kPlain = "原始数据: ";

// The logged messages of the POSTs to a path, in send order, each with where its address line
// ends. The address may be the bare path while no server is known.
inline std::vector<std::pair<std::string, size_t>> PostMessages(const std::string& path) {
    std::vector<std::pair<std::string, size_t>> found;
    for (const engine::LogEntry& line : engine::Debug::Captured()) {
        const std::string& m = line.message;
        size_t at = m.find(kPostHead);
        if (at == std::string::npos) continue;
        size_t end = m.find('\n', at);
        const std::string address = m.substr(at + kPostHead.size(), end - at - kPostHead.size());
        if (address != path && !address.ends_with("/" + path)) continue;
        found.emplace_back(m, end);
    }
    return found;
}
}  // namespace requestlog_detail

// The bodies of the POSTs to a path, in send order, as the request log shows them (with
// Fennick::AppCfg::isHttpLog on).
inline std::vector<std::string> PostedBodies(const std::string& path) {
    using namespace requestlog_detail;
    std::vector<std::string> bodies;
    for (const auto& [m, end] : PostMessages(path)) {
        size_t from = m.find(kPlain, end);
        if (from == std::string::npos) continue;
        from += kPlain.size();
        bodies.push_back(m.substr(from, m.find('\n', from) - from));
    }
    return bodies;
}

// One header of each POST to a path, in send order, as the request log shows it ("" where a
// request lacks it).
inline std::vector<std::string> PostedHeader(const std::string& path, const std::string& name) {
    using namespace requestlog_detail;
    const std::string key = "   " + name + ": ";
    std::vector<std::string> values;
    for (const auto& [m, end] : PostMessages(path)) {
        const size_t stop = m.find(kPlain, end);
        size_t from = m.find(key, end);
        if (from == std::string::npos || from > stop) {
            values.emplace_back();
            continue;
        }
        from += key.size();
        values.push_back(m.substr(from, m.find('\n', from) - from));
    }
    return values;
}

// One member of each POST body to a path, in send order (null where a body lacks it).
inline std::vector<nlohmann::ordered_json> PostedField(const std::string& path, const std::string& key) {
    std::vector<nlohmann::ordered_json> values;
    for (const std::string& text : PostedBodies(path)) {
        nlohmann::ordered_json body = nlohmann::ordered_json::parse(text, nullptr, false);
        values.push_back(body.is_object() && body.contains(key) ? body[key] : nlohmann::ordered_json());
    }
    return values;
}

}  // namespace testsupport
