// The engine's preference store: typed values by key in the current runtime's profile.
// Writes land in memory at once and reach the file on Save, at the end of a frame once they
// have waited about a second of real time (Time::realtimeSinceStartup), or when the runtime
// goes away. A runtime without a profile folder keeps its preferences in memory only.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

class PlayerPrefs {
public:
    static void SetInt(const std::string& key, int32_t value);
    static int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetString(const std::string& key, std::string value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    // A value of another type than the one asked for reads as the default, but HasKey sees it.
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Commits every pending change now, in one transaction.
    static void Save();
    // Commits and closes the file; the next use opens it again.
    static void Close();
    // Opens the store now. Why the profile's file cannot be used (it is locked by another
    // process, or cannot be created or written), naming the file; empty when it can, or when the
    // runtime has no profile folder. A program must not play on a store that answers here.
    static std::string Problem();
};

}  // namespace engine
