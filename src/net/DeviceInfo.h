// Static answers about the device and the app. The game-server client sends the device id and
// the app version as its "deviceId" and "appVersion" headers.
#pragma once

#include <string>
#include <string_view>

class DeviceInfo {
public:
    // Preference key of the device id: made once, so the header stays the same across requests
    // and runs (a wiped store makes a new one).
    static constexpr const char* kDeviceIdKey = "DeviceInfo.deviceId";
    static constexpr const char* kAppVersion = "1.0.11";
    static constexpr const char* kChannel = "tptp";  ///< distribution channel of this build

    // The stored device id; a new GUID ("D" form, lower case) on first use, stored at once.
    static std::string getDeviceId();
    static std::string getAppVersion() { return kAppVersion; }
    static std::string getChannel() { return kChannel; }
    static std::string getDataFromMeta(const std::string& /*key*/) { return ""; }

    // The first "digits, any one character, digits" in the operating system's description
    // ("Linux 6.1.0-18-amd64" gives "6.1"); "0.1" when there is none.
    static std::string getPlatformVersion();
    static std::string getPlatformVersion(std::string_view osDescription);
    // Version 14.5 or later. A version whose first two parts are not integers is not.
    static bool isAbove145();
    static bool isAbove145(std::string_view platformVersion);
    static void transferToGooglePlay() {}

    static std::string OperatingSystem();  ///< system name and release, "Linux 6.1.0-18-amd64"

    static void ResetForTests();

private:
    static inline std::string deviceId_;  ///< the id of this run, kept should the store refuse writes
};
