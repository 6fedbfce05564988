// The backend behind PlayerPrefsExtend: the preference store's operations, replaceable.
#pragma once

#include <cstdint>
#include <string>

class IPlayerPrefs {
public:
    // Virtual, so deleting a backend through this interface runs the implementation's own
    // destructor.
    virtual ~IPlayerPrefs() = default;
    // Of the three setters only this one returns a result; SetFloat and SetString give their
    // callers nothing to test.
    virtual bool SetInt(const std::string& key, int32_t value) = 0;
    virtual int32_t GetInt(const std::string& key, int32_t defaultValue) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll(bool autoReset) = 0;
    virtual void Save() = 0;
    virtual bool HasKey(const std::string& key) = 0;
};
