// Keys, tokens and ids of the build, read once from the settings file "Settings/AppSecrets"
// under the asset root. Values are never logged; a missing key reads as empty with a warning
// naming only the key.
#pragma once

#include <optional>
#include <string>

class AppSecrets {
public:
    static std::string Get(const std::string& name);
    static bool Has(const std::string& name);
    // Why a setting cannot work (the save key must be 16 bytes long, as AES-128 takes it),
    // naming the setting and its file; none when every setting can. The start-up stops on it.
    static std::optional<std::string> Problem();
    // Tests and the program can replace a value (for example the desktop open id from --open-id).
    static void Set(const std::string& name, std::string value);
    static void ResetForTests();
};
