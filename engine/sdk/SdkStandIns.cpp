#include "engine/sdk/SdkStandIns.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "engine/base/Debug.h"
#include "engine/base/Json.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/TextAsset.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

struct SdkStandInsState {
    bool loaded = false;
    Json settings = Json::object();
};

// The stand-ins' delayed answers, run by a frame-start hook of the runtime.
class SdkStandInTimers {
public:
    // The hook captures this, so the object must keep its address for as long as the hook can run.
    SdkStandInTimers() {
        Runtime::Current().AddFrameStartHook([this] { RunDue(); });
    }
    void Add(double realSeconds, std::function<void()> fn) {
        // Strictly after now: an answer never arrives inside the call that asked.
        due_.push_back({Time::realtimeSinceStartup() + realSeconds, seq_++, std::move(fn)});
    }

private:
    struct Due {
        double at;
        // Breaks ties between equal times, so that answers run in the order they were asked for.
        long seq;
        std::function<void()> fn;
    };
    void RunDue() {
        const double now = Time::realtimeSinceStartup();
        // Due entries are moved out before any of them runs, since a callback may call After and
        // change due_. What it adds waits for a later frame, even with a delay of 0.
        std::vector<Due> ready;
        for (auto it = due_.begin(); it != due_.end();) {
            // The small margin lets an entry count as due despite floating-point rounding.
            if (it->at <= now + 1e-9) {
                ready.push_back(std::move(*it));
                it = due_.erase(it);
            } else {
                ++it;
            }
        }
        // Overdue answers run by due time, not by the order of asking: one due at 4.8 runs before
        // one due at 5.0 that was added earlier.
        std::sort(ready.begin(), ready.end(),
                  [](const Due& a, const Due& b) { return a.at != b.at ? a.at < b.at : a.seq < b.seq; });
        for (Due& d : ready)
            if (d.fn) d.fn();
    }
    std::vector<Due> due_;
    long seq_ = 0;
};

// Objects merge member by member; any other value replaces what was there.
void MergeStandInSettings(Json& into, const Json& over) {
    for (auto it = over.begin(); it != over.end(); ++it) {
        // A missing key is created as null here and then assigned. Merging
        // {"publisher":{"age":12}} over {"publisher":{"init":0,"age":18}} keeps init 0 and changes
        // age to 12; arrays are replaced whole.
        Json& slot = into[it.key()];
        if (slot.is_object() && it->is_object())
            MergeStandInSettings(slot, *it);
        else
            slot = *it;
    }
}

// Text that does not parse or is not an object is logged and leaves the settings untouched.
void MergeStandInText(Json& into, std::string_view text, const std::string& source) {
    Json doc;
    if (JsonResult r = ParseJson(text, doc); !r) {
        Debug::LogError("SdkStandIns: " + source + " does not read: " + r.error);
        return;
    }
    if (!doc.is_object()) {
        Debug::LogError("SdkStandIns: " + source + " is not a JSON object");
        return;
    }
    MergeStandInSettings(into, doc);
}

SdkStandInsState& StandInState() {
    SdkStandInsState& state = Runtime::Current().Module<SdkStandInsState>();
    if (state.loaded) return state;
    // Set before reading, so a missing or unreadable file is reported once and not on each lookup.
    // Later changes to the files are not picked up in this runtime.
    state.loaded = true;
    if (auto asset = Resources::Load<TextAsset>("Settings/SdkStandIns"))
        MergeStandInText(state.settings, asset->text(), "Settings/SdkStandIns.json");
    else
        Debug::LogWarning("SdkStandIns: the settings file Settings/SdkStandIns.json is missing");
    const std::string& profile = Runtime::Current().ProfileDir();
    if (profile.empty()) return state;
    const std::filesystem::path path = std::filesystem::path(profile) / SdkStandIns::kFileName;
    std::error_code ec;
    // The error_code form reports a missing or unreachable path as false instead of throwing, so
    // the profile file is optional.
    if (!std::filesystem::is_regular_file(path, ec)) return state;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    MergeStandInText(state.settings, text.str(), path.string());
    return state;
}

// Follows one object key per dot: "publisher.age" finds "publisher", then "age" inside it. A
// missing key, or a step into something that is not an object, gives null.
const Json* FindStandInSetting(std::string_view path) {
    const Json* node = &StandInState().settings;
    while (!path.empty()) {
        const size_t dot = path.find('.');
        const std::string key(path.substr(0, dot));
        if (!node->is_object()) return nullptr;
        auto it = node->find(key);
        if (it == node->end()) return nullptr;
        node = &*it;
        path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
    }
    return node;
}

}  // namespace

const Json& SdkStandIns::Settings() {
    return StandInState().settings;
}

std::string SdkStandIns::GetString(std::string_view path, std::string fallback) {
    const Json* v = FindStandInSetting(path);
    return v && v->is_string() ? v->get<std::string>() : fallback;
}

bool SdkStandIns::GetBool(std::string_view path, bool fallback) {
    const Json* v = FindStandInSetting(path);
    return v && v->is_boolean() ? v->get<bool>() : fallback;
}

// Only JSON integers count: 18 is returned, while 18.0 or "18" gives the fallback. GetNumber
// accepts both 18 and 18.0.
long long SdkStandIns::GetInt(std::string_view path, long long fallback) {
    const Json* v = FindStandInSetting(path);
    return v && v->is_number_integer() ? v->get<long long>() : fallback;
}

double SdkStandIns::GetNumber(std::string_view path, double fallback) {
    const Json* v = FindStandInSetting(path);
    return v && v->is_number() ? v->get<double>() : fallback;
}

// Going through StandInState loads the files first, so they cannot later overwrite the override.
void SdkStandIns::Override(std::string_view jsonText) {
    MergeStandInText(StandInState().settings, jsonText, "an override");
}

void SdkStandIns::After(double realSeconds, std::function<void()> fn) {
    Runtime::Current().Module<SdkStandInTimers>().Add(realSeconds, std::move(fn));
}

// The setting is read on each call, so an override takes effect at once.
RuntimePlatform Application::platform() {
    const std::string name = SdkStandIns::GetString("runningPlatform");
    if (name.empty()) return RuntimePlatform::LinuxPlayer;
    if (auto named = ParseRuntimePlatform(name)) return *named;
    Debug::LogError("SdkStandIns: unknown runningPlatform " + name + "; the host's own stands");
    return RuntimePlatform::LinuxPlayer;
}

}  // namespace engine
