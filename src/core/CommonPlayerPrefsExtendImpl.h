// The one backend: forwards every operation to the engine's preference store.
#pragma once

#include "core/IPlayerPrefs.h"

class CommonPlayerPrefsExtendImpl : public IPlayerPrefs {
public:
    bool SetInt(const std::string& key, int32_t value) override;
    int32_t GetInt(const std::string& key, int32_t defaultValue) override;
    void SetFloat(const std::string& key, float value) override;
    float GetFloat(const std::string& key, float defaultValue) override;
    void SetString(const std::string& key, const std::string& value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) override;
    void DeleteKey(const std::string& key) override;
    // Removes every key; the argument is the facade's business.
    void DeleteAll(bool autoReset) override;
    void Save() override;
    bool HasKey(const std::string& key) override;
};
