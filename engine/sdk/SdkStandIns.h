// The settings that steer the platform SDK stand-ins: which platform the engine stands in for and
// what the fake SDKs answer. "Settings/SdkStandIns.json" under the asset root, overridden key by
// key (objects member by member) by a file of the same name in the profile folder, so one profile
// can run the store host on its stand-ins. Read once per runtime.
#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace engine {

class SdkStandIns {
public:
    static constexpr const char* kFileName = "SdkStandIns.json";

    // The merged settings of the current runtime: always an object (empty when neither file reads).
    static const nlohmann::ordered_json& Settings();
    // A member by its path of keys joined by "." ("ads.fill"); the fallback when it is missing
    // or of another type.
    static std::string GetString(std::string_view path, std::string fallback = {});
    static bool GetBool(std::string_view path, bool fallback);
    static long long GetInt(std::string_view path, long long fallback);
    static double GetNumber(std::string_view path, double fallback);
    // Merges a JSON object text over this runtime's settings, as a profile file would (tests).
    static void Override(std::string_view jsonText);

    // How the stand-ins answer later, as an SDK's thread would hand its answer to the main
    // thread: fn runs at the start of the first frame at least `realSeconds` of real time from
    // now (0: the next frame), in the order they came due.
    static void After(double realSeconds, std::function<void()> fn);
};

}  // namespace engine
