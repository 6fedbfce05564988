// When the game runs in low graphics quality: a marker file switched by the settings screen,
// else the device's memory (Android) or its model (elsewhere).
#pragma once

#include <string>
#include <vector>

#include "engine/base/Reflect.h"
#include "net/SPlatform.h"

struct QualityConfig {
    static constexpr const char* AssetPath = "Config/QualityConfig";

    bool Enable = false;
    std::vector<std::string> lowQualityDevices;  ///< device model names
    int LowMemory = 2048;                        ///< megabytes

    // On Android the marker file means low quality; otherwise InLowQualityList decides.
    bool isLowQuality(const std::string& deviceModel, SPlatform platform = SPlatform::Editor,
                      int systemMemoryMB = 0) const;
    // Android: memory below LowMemory; elsewhere: the model is in the list.
    bool InLowQualityList(const std::string& deviceModel, SPlatform platform = SPlatform::Editor,
                          int systemMemoryMB = 0) const;
    bool SyncLowQualitySwitch() const;

    // The profile folder followed by "/LowQuality.mark"; empty while the profile lives in memory.
    static std::string LQS_Path();
    // Creates the marker, empty, when it does not exist.
    static void SwitchLowQuality();
    // Deletes the marker when it exists.
    static void SwitchHighQuality();

    ENGINE_FIELDS(Enable, lowQualityDevices, LowMemory)
};
