// The publisher's Android SDK stand-in behind the Java class "QerraSdkManager": "initSdk",
// "login", "logout" and "bindGameUserId", each answering its listener once with {code, res}.
// A login's res is the login result JSON of the device's account (uniqueId) with isAdult and
// age from the settings ("publisher": {"init": 0, "login": 0, "bind": 0, "isAdult": 1,
// "age": 18}; a code other than 0 fails). Tests may script the next raw answer of a method.
#pragma once

#include <string>
#include <vector>

#include "engine/sdk/JavaBridge.h"

namespace engine {

class PublisherSdk {
public:
    static constexpr const char* kJavaClass = "QerraSdkManager";

    // The account the device logs in with (the program sets it from its login identity).
    static void SetAccount(std::string uniqueId);
    // The next answer of `method` is this text as it stands (JSON or not).
    static void ScriptAnswer(const std::string& method, std::string rawText);
    // The methods called so far, in order.
    static const std::vector<std::string>& Calls();

    static bool HandleJavaCall(const std::string& method, const std::vector<JavaArg>& args);
};

}  // namespace engine
