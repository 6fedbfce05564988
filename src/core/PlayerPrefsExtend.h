// The game's only way to the preference store: a replaceable backend, transparent splitting of
// very long strings into chunks under "[PPEsplit]" keys, and a process-wide write freeze.
// Lengths are counted in UTF-16 code units, as the stored format was defined.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/IPlayerPrefs.h"

class PlayerPrefsExtend {
public:
    static constexpr int strValueMaxLen = 9999999;
    static constexpr const char* strKeyStartStr = "[PPEsplit]";

    static void SetInt(const std::string& key, int32_t value);
    static int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void Save();
    static void DeleteAll(bool autoReset);
    static void SetIsNotSetData(bool flag);
    static bool isNotSetData();

    static IPlayerPrefs& Backend();
    static void SetBackend(std::unique_ptr<IPlayerPrefs> backend);
    // Back to the first-use state: the engine backend, writes not frozen.
    static void ResetForTests();

private:
    static void OldSetString(const std::string& key, const std::string& value);
    static std::string OldGetString(const std::string& key, const std::string& defaultValue);
    static void OldDeleteKey(const std::string& key);
    static std::string ChunkKey(size_t index, const std::string& key);
    // Chunk count of a stored marker value, or -1 when the value is not a marker.
    static long MarkerCount(const std::string& value);
};
