/*
 * Each reporting call builds a JSON object and hands it to the runtime's one state object, whose
 * Emit stamps it and either holds or writes it. A written line goes two ways: into a text buffer
 * that Flush appends to the file, and into an in-memory list for reading back. Launch switches
 * from holding to writing and then drains the held lines. The device id takes its own path, with
 * its own file in the profile.
 */
#include "engine/sdk/AnalyticsSdk.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/base/DateTime.h"
#include "engine/base/Debug.h"
#include "engine/base/Guid.h"
#include "engine/base/Json.h"
#include "engine/core/Runtime.h"
#include "engine/net/LogScrubber.h"
#include "engine/sdk/SdkStandIns.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// One runtime's SDK: the held events, the text not yet in the file and what was written.
class AnalyticsSdkState {
public:
    AnalyticsSdkState() {
        Runtime& rt = Runtime::Current();
        if (!rt.ProfileDir().empty())
            path_ = (std::filesystem::path(rt.ProfileDir()) / AnalyticsSdk::kFileName).string();
        profile_ = rt.ProfileDir();
        // The hook captures this, so the state must keep its address and outlive the last frame
        // end that runs the hook.
        rt.AddFrameEndHook([this] { Flush(); });
    }
    ~AnalyticsSdkState() {
        Flush();
        if (!started && !held_.empty())
            Debug::Log("AnalyticsSdk: never launched; " + std::to_string(held_.size()) + " events dropped");
    }

    bool started = false;

    void Emit(const char* kind, const std::string& event, Json properties) {
        Json line;
        // Stamped when the event is reported, not when it is written, so times in the file can
        // step back: a Track at 10:00:01 followed by a Launch at 10:00:05 puts the 10:00:05 launch
        // line first.
        line["time"] = DateTime::UtcNow().ToString("yyyy-MM-dd'T'HH:mm:ss.fff'Z'");
        line["kind"] = kind;
        line["event"] = event;
        // A null value, such as a default-constructed Json, is recorded as {}.
        line["properties"] = properties.is_null() ? Json::object() : std::move(properties);
        if (!started) {
            held_.push_back(std::move(line));
            return;
        }
        Write(line);
    }
    // The launch line, then every event held until now.
    void Launch(Json properties) {
        // Read before the flag is set, because started must already be true when Emit runs or the
        // launch line itself would be held. A repeated Launch writes another launch line and has
        // nothing left to drain.
        const bool first = !started;
        started = true;
        Emit("launch", "", std::move(properties));
        if (!first) return;
        for (const Json& line : held_) Write(line);
        held_.clear();
    }
    void Flush() {
        // Without a profile there is no file, so the buffer is dropped here to keep it from
        // growing each frame; the lines list still has the text.
        if (pending_.empty() || path_.empty()) {
            pending_.clear();
            return;
        }
        // Append mode keeps the lines of earlier runs, and binary mode keeps each line end a
        // single '\n' on every platform.
        std::ofstream out(path_, std::ios::app | std::ios::binary);
        out << pending_;
        if (!out) Debug::LogError("AnalyticsSdk: cannot write " + path_);
        pending_.clear();
    }
    // Tries memory, then the profile's file, then a new id. A missing file and an empty first line
    // both leave deviceId_ empty, which is what triggers making one.
    std::string DeviceId() {
        if (!deviceId_.empty()) return deviceId_;
        const std::filesystem::path file = profile_.empty()
                                               ? std::filesystem::path()
                                               : std::filesystem::path(profile_) / "analytics_device_id";
        if (!file.empty()) {
            std::ifstream in(file);
            std::getline(in, deviceId_);
        }
        if (deviceId_.empty()) {
            deviceId_ = Guid::NewGuid().ToString("N");
            if (!file.empty()) std::ofstream(file) << deviceId_ << "\n";
        }
        return deviceId_;
    }

    // Never lowered, unlike the list below: after three writes and a ClearLinesForTests, written
    // is 3 and lines is empty.
    size_t written = 0;
    std::vector<std::string> lines;

private:
    // A line counts as written once it is buffered, before it reaches the file.
    void Write(const Json& line) {
        std::string text = DumpJson(line);
        pending_ += text;
        pending_ += '\n';
        lines.push_back(std::move(text));
        ++written;
    }

    std::string path_;
    std::string profile_;
    std::string pending_;
    std::string deviceId_;
    std::vector<Json> held_;
};

AnalyticsSdkState& Sdk() {
    return Runtime::Current().Module<AnalyticsSdkState>();
}

}  // namespace

void AnalyticsSdk::SetSilentPeriod(int seconds) {
    // Only recorded; the seconds delay no write here.
    Sdk().Emit("silent_period", "", Json{{"seconds", seconds}});
}

void AnalyticsSdk::Launch(const std::string& accessToken, const std::string& clientId, RunMode mode,
                          const std::string& channel) {
    Json properties;
    properties["token"] = accessToken.empty() ? "none" : "given";
    properties["client"] = LogScrubber::IdentityDigest(clientId);
    properties["mode"] = mode == RunMode::Debug ? "debug" : "normal";
    properties["channel"] = channel;
    Sdk().Launch(std::move(properties));
}

void AnalyticsSdk::EnableAutoTrack(const Json& extraProperties) {
    Sdk().Emit("auto_track", "", extraProperties);
}

// Does not depend on Launch: before it, the event is held, yet the callback still runs at once,
// inside this call.
void AnalyticsSdk::Initialize(const std::string& clientId, const std::string& nickname, int version,
                              const std::string& openId, bool syncAttribution,
                              const InitializeCallback& callback) {
    const std::string answer = SdkStandIns::GetString("analytics.initialize", "success");
    Json properties;
    properties["client"] = LogScrubber::IdentityDigest(clientId);
    properties["nickname"] = nickname;
    properties["version"] = version;
    properties["openId"] = LogScrubber::IdentityDigest(openId);
    properties["syncAttribution"] = syncAttribution;
    properties["answer"] = answer;
    // Emitted before the callback, so events that the callback reports come after this one.
    Sdk().Emit("initialize", "", std::move(properties));
    if (answer == "success") {
        // Either callback may be left empty and is then skipped; success passes an empty object as
        // the response.
        if (callback.onSuccess) callback.onSuccess(Json::object());
    } else if (callback.onFailed) {
        callback.onFailed(answer);
    }
}

void AnalyticsSdk::Track(const std::string& eventName, const Json& properties) {
    // Emit takes its own copy, so the caller may change the properties afterwards without altering
    // a held event.
    Sdk().Emit("track", eventName, properties);
}
void AnalyticsSdk::TimeEvent(const std::string& eventName) {
    // Records the mark alone; no duration is computed for a later Track of the same name.
    Sdk().Emit("time_event", eventName, Json::object());
}
void AnalyticsSdk::UserSet(const Json& properties) {
    Sdk().Emit("user_set", "", properties);
}
void AnalyticsSdk::UserSetOnce(const Json& properties) {
    // Repeats are not filtered: two calls for the same property give two lines.
    Sdk().Emit("user_set_once", "", properties);
}
void AnalyticsSdk::UserAdd(const Json& properties) {
    Sdk().Emit("user_add", "", properties);
}
void AnalyticsSdk::SetSuperProperties(const Json& properties) {
    // Recorded as a line of its own and not merged into the properties of later events.
    Sdk().Emit("super_properties", "", properties);
}
void AnalyticsSdk::Logout() {
    // Changes no state: later events are still written, and the device id stays the same.
    Sdk().Emit("logout", "", Json::object());
}

std::string AnalyticsSdk::GetDeviceId() {
    return Sdk().DeviceId();
}

void AnalyticsSdk::TrackNativeAppAdShowEvent(const std::string& adUnionType, const std::string& adPlacementId,
                                             const std::string& adSourceId, const std::string& adType,
                                             const std::string& adnType, float ecpm) {
    Json properties;
    properties["adUnionType"] = adUnionType;
    properties["adPlacementId"] = adPlacementId;
    properties["adSourceId"] = adSourceId;
    properties["adType"] = adType;
    properties["adnType"] = adnType;
    // JSON holds this as a double, so 0.5f stays exact while 0.1f becomes about 0.100000001.
    properties["ecpm"] = ecpm;
    Sdk().Emit("ad_show", "", std::move(properties));
}

void AnalyticsSdk::TrackConversion(const std::string& eventName, const Json& properties) {
    Sdk().Emit("conversion", eventName, properties);
}

void AnalyticsSdk::Flush() {
    Sdk().Flush();
}

bool AnalyticsSdk::Started() {
    return Sdk().started;
}
size_t AnalyticsSdk::Written() {
    return Sdk().written;
}
const std::vector<std::string>& AnalyticsSdk::Lines() {
    // Refers to the live list, so it grows with later events; copy it to keep a snapshot.
    return Sdk().lines;
}
void AnalyticsSdk::ClearLinesForTests() {
    Sdk().lines.clear();
}

void AnalyticsSdkBehaviour::OnApplicationQuit() {
    // Lines reported after the last frame's end would otherwise wait for the state's destructor.
    AnalyticsSdk::Flush();
}

}  // namespace engine
