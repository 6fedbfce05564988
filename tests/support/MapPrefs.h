// A preference store in a map, so a test can see and steer every key. Header-only, for the game
// test programs alone.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/IPlayerPrefs.h"

namespace testsupport {

// Keeps preferences as text in one public map, so a test can plant or read a key directly, and the
// typed setters and getters meet there. Numbers are turned to text on the way in and parsed on the
// way out; a missing key gives the caller's default. Save has nothing to write.
class MapPrefs : public IPlayerPrefs {
public:
    std::map<std::string, std::string> values;

    bool SetInt(const std::string& k, int32_t v) override { return values[k] = std::to_string(v), true; }
    // The default covers only a missing key: text that does not start with a number makes
    // std::stoi throw. A key set by SetFloat(0.5f) holds "0.500000" and reads here as 0.
    int32_t GetInt(const std::string& k, int32_t d) override {
        auto it = values.find(k);
        return it == values.end() ? d : std::stoi(it->second);
    }
    void SetFloat(const std::string& k, float v) override { values[k] = std::to_string(v); }
    float GetFloat(const std::string& k, float d) override {
        auto it = values.find(k);
        return it == values.end() ? d : std::stof(it->second);
    }
    void SetString(const std::string& k, const std::string& v) override { values[k] = v; }
    std::string GetString(const std::string& k, const std::string& d) override {
        auto it = values.find(k);
        return it == values.end() ? d : it->second;
    }
    void DeleteKey(const std::string& k) override { values.erase(k); }
    void DeleteAll(bool) override { values.clear(); }
    void Save() override {}
    bool HasKey(const std::string& k) override { return values.count(k) > 0; }
};

}  // namespace testsupport
