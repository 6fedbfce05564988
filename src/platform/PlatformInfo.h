// The host platform's description: its id, name, environment, logical size and system name, and
// the factors from engine units to host units that native widgets placed over the UI need.
#pragma once

#include <array>
#include <span>
#include <string>

#include "core/EnumExtension.h"
#include "engine/base/Reflect.h"

namespace Fennick {

// The environment; its name names the remote publish configuration file.
enum class PlatformEnvVersionType { Develop = 0, Trial = 1, Release = 2 };
std::span<const EnumMember<PlatformEnvVersionType>> EnumMembers(PlatformEnvVersionType);

struct PlatformInfo {
    std::string appid;  ///< host app id
    std::string name;   ///< host name ("taptap", "editor")
    PlatformEnvVersionType envVersionType = PlatformEnvVersionType::Release;
    std::string myAppVersion;
    std::array<int, 2> size{0, 0};               ///< the host's logical screen width and height
    std::string sysName;                         ///< host system name; empty or holding "ios" on iOS
    std::array<float, 2> posRatio{1.0f, 1.0f};   ///< host size / device screen pixels, per axis
    std::array<float, 2> sizeRatio{1.0f, 1.0f};  ///< host size / UI canvas size, per axis
    ENGINE_FIELDS(appid, name, envVersionType, myAppVersion, size, sysName, posRatio, sizeRatio)
};

}  // namespace Fennick
