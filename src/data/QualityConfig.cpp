/*
 * Decides on low quality from a marker file in the profile folder and from device data, with two
 * static switches that create or delete the file. The marker's presence is the whole setting:
 * SyncLowQualitySwitch looks at the disk on each call and nothing is cached.
 */
#include "data/QualityConfig.h"

#include <filesystem>
#include <fstream>

#include "engine/base/JsonReflect.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"

ENGINE_REGISTER_ASSET(QualityConfig);

bool QualityConfig::isLowQuality(const std::string& deviceModel, SPlatform platform,
                                 int systemMemoryMB) const {
    if (platform == SPlatform::Android && SyncLowQualitySwitch()) return true;
    return InLowQualityList(deviceModel, platform, systemMemoryMB);
}

bool QualityConfig::InLowQualityList(const std::string& deviceModel, SPlatform platform,
                                     int systemMemoryMB) const {
    // The limit itself is not low: with LowMemory at 2048, 2047 MB is low and 2048 MB is not.
    if (platform == SPlatform::Android) return systemMemoryMB < LowMemory;
    for (const std::string& model : lowQualityDevices)
        if (model == deviceModel) return true;
    return false;
}

bool QualityConfig::SyncLowQualitySwitch() const {
    std::string path = LQS_Path();
    std::error_code ec;
    // With the error_code form a disk error reads as no marker instead of throwing.
    return !path.empty() && std::filesystem::exists(path, ec);
}

std::string QualityConfig::LQS_Path() {
    if (!engine::Runtime::HasCurrent()) return {};
    const std::string& dir = engine::Runtime::Current().ProfileDir();
    return dir.empty() ? std::string() : dir + "/LowQuality.mark";
}

void QualityConfig::SwitchLowQuality() {
    std::string path = LQS_Path();
    std::error_code ec;
    if (path.empty() || std::filesystem::exists(path, ec)) return;
    // Opening for output creates the file and the destructor closes it; no content is needed.
    std::ofstream create(path, std::ios::binary);
}

void QualityConfig::SwitchHighQuality() {
    std::string path = LQS_Path();
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove(path, ec);
}
