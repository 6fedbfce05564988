/*
 * Supplies the environment names from one table.
 */
#include "platform/PlatformInfo.h"

#include <vector>

namespace Fennick {

// The argument only selects the overload; the static table outlives the call, so the returned span
// stays valid.
std::span<const EnumMember<PlatformEnvVersionType>> EnumMembers(PlatformEnvVersionType) {
    static const std::vector<EnumMember<PlatformEnvVersionType>> table = {
        {PlatformEnvVersionType::Develop, "Develop", {}},
        {PlatformEnvVersionType::Trial, "Trial", {}},
        {PlatformEnvVersionType::Release, "Release", {}},
    };
    return table;
}

}  // namespace Fennick
