// The keys under which the platform layer keeps values in the preference store.
#pragma once

namespace Fennick {

struct CustomLocalKey {
    static constexpr const char* LocalKey_BuildVersion =
        "onlinetindel_BuildVersion";  ///< content version last seen
    static constexpr const char* LocalKey_UserOpenid = "onlinetindel_UserOpenid";    ///< login cache
    static constexpr const char* LocalKey_UserUnionid = "onlinetindel_UserUnionid";  ///< login cache
    static constexpr const char* LocalKey_CDNDomain = "onlinetindel_CDNDomain";      ///< CDN override
};

}  // namespace Fennick
