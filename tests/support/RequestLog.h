// What the game client posted, as its request log shows it: the log switched on for a scope and
// the bodies of the POSTs to one path read back from the captured log. Header-only, for the game
// test programs alone.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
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

// The bodies of the POSTs to a path, in send order, as the request log shows them (with
// Fennick::AppCfg::isHttpLog on). The address may be the bare path while no server is known.
inline std::vector<std::string> PostedBodies(const std::string& path) {
    const std::string head = "POST -> ";
    const std::string plain = "原始数据: ";
    std::vector<std::string> bodies;
    for (const engine::LogEntry& line : engine::Debug::Captured()) {
        const std::string& m = line.message;
        size_t at = m.find(head);
        if (at == std::string::npos) continue;
        size_t end = m.find('\n', at);
        const std::string address = m.substr(at + head.size(), end - at - head.size());
        if (address != path && !address.ends_with("/" + path)) continue;
        size_t from = m.find(plain, end);
        if (from == std::string::npos) continue;
        from += plain.size();
        bodies.push_back(m.substr(from, m.find('\n', from) - from));
    }
    return bodies;
}

// One header of each POST to a path, in send order, as the request log shows it ("" where a
// request lacks it).
inline std::vector<std::string> PostedHeader(const std::string& path, const std::string& name) {
    const std::string head = "POST -> ";
    const std::string plain = "原始数据: ";
    const std::string key = "   " + name + ": ";
    std::vector<std::string> values;
    for (const engine::LogEntry& line : engine::Debug::Captured()) {
        const std::string& m = line.message;
        size_t at = m.find(head);
        if (at == std::string::npos) continue;
        size_t end = m.find('\n', at);
        const std::string address = m.substr(at + head.size(), end - at - head.size());
        if (address != path && !address.ends_with("/" + path)) continue;
        const size_t stop = m.find(plain, end);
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
