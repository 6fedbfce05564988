/*
 * Answers which device this is and how new its system is. The id comes from the preferences and is
 * made when none is stored there; the version check cuts a version out of uname's text and
 * compares its first two parts as numbers.
 */
#include "net/DeviceInfo.h"

#include <sys/utsname.h>

#include <charconv>
#include <regex>

#include "core/PlayerPrefsExtend.h"
#include "engine/base/Guid.h"

std::string DeviceInfo::getDeviceId() {
    std::string stored = PlayerPrefsExtend::GetString(kDeviceIdKey);
    if (!stored.empty()) return deviceId_ = stored;
    // An id already made in this run is written again rather than replaced, so the answer holds
    // within a run even when the store comes back empty.
    if (deviceId_.empty()) deviceId_ = engine::Guid::NewGuid().ToString("D");
    PlayerPrefsExtend::SetString(kDeviceIdKey, deviceId_);
    return deviceId_;
}

std::string DeviceInfo::OperatingSystem() {
    utsname name{};
    if (uname(&name) != 0) return "";
    return std::string(name.sysname) + " " + name.release;
}

std::string DeviceInfo::getPlatformVersion() {
    return getPlatformVersion(OperatingSystem());
}

std::string DeviceInfo::getPlatformVersion(std::string_view osDescription) {
    static const std::regex pattern(R"(\d{1,}.\d{1,})");
    std::match_results<std::string_view::const_iterator> match;
    if (std::regex_search(osDescription.begin(), osDescription.end(), match, pattern)) return match.str();
    return "0.1";
}

bool DeviceInfo::isAbove145() {
    return isAbove145(getPlatformVersion());
}

bool DeviceInfo::isAbove145(std::string_view platformVersion) {
    auto part = [](std::string_view text, int& out) {
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
        // The whole part must be a number: "5b" stops short of the text's end and fails.
        return ec == std::errc() && end == text.data() + text.size() && !text.empty();
    };
    size_t dot = platformVersion.find('.');
    if (dot == std::string_view::npos) return false;
    std::string_view second = platformVersion.substr(dot + 1);
    second = second.substr(0, second.find('.'));
    int major = 0, minor = 0;
    if (!part(platformVersion.substr(0, dot), major) || !part(second, minor)) return false;
    // "14.5.1" gives 14 and 5 and passes; "14.4" fails, "15.0" passes on the major part alone.
    return major > 14 || (major == 14 && minor > 4);
}

void DeviceInfo::ResetForTests() {
    deviceId_.clear();
}
