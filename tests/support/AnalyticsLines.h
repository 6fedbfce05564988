// What reached the analytics SDK stand-in, for the game test programs: the lines of one kind
// with their event and properties. Reading launches the stand-in first when nothing did, so the
// events it held come out in order. Header-only.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"
#include "engine/sdk/AnalyticsSdk.h"

namespace testsupport {

struct AnalyticsLine {
    std::string eventId;
    std::string data;  ///< the properties as JSON text
};

inline std::vector<AnalyticsLine> AnalyticsLines(std::string_view kind = "track") {
    if (!engine::AnalyticsSdk::Started())
        engine::AnalyticsSdk::Launch("test-token", "tester", engine::AnalyticsSdk::RunMode::Normal, "test");
    std::vector<AnalyticsLine> out;
    for (const std::string& text : engine::AnalyticsSdk::Lines()) {
        nlohmann::ordered_json line = nlohmann::ordered_json::parse(text);
        if (line["kind"] != kind) continue;
        out.push_back({line["event"].get<std::string>(), engine::DumpJson(line["properties"])});
    }
    return out;
}

// The game root's play-time reports of each whole second, which every test running frames with a
// root gets besides the lines it looks at.
inline bool IsPlayTimeReport(const AnalyticsLine& line) {
    return line.eventId == "game_time" || line.eventId == "online_estimate";
}

}  // namespace testsupport
