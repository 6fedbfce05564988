// The app's constants and the addresses built from them, above all the base address of the
// remote configuration files. Values the build must not carry in code (the client id, the CDN
// addresses, the package id, the display name) are settings (AppSecrets).
#pragma once

#include <string>

namespace Fennick {

struct AppCfg {
    static constexpr const char* BundlePath = "Assets/Bundles/";  ///< asset root
    static constexpr const char* DefaultUserName = "无名氏";      ///< a player without a name
    static constexpr const char* Version = "v1_0_11";             ///< configuration folder version
    static constexpr const char* PlatformName = "taptap";         ///< platform folder name
    static constexpr const char* AppName = "onlinetindel";        ///< product tag, root of the save keys
    static constexpr const char* GSName = "tolvex";               ///< the makers' folder on the CDN
    static constexpr int IntVersion = 1;                          ///< sent with the guide event

    // The store client id (setting "AppId"); also the suffix of every account open id.
    static std::string AppId();
    static std::string OpenidSuffix() { return AppId(); }
    static std::string DefaultADVideoId();  ///< not read: the remote defaultADVideoId serves
    static std::string PackageName();       ///< the app's Android package id
    static std::string AppNameCN();         ///< the app's Chinese display name
    static std::string CDNDomainLocal();    ///< a LAN address of the makers' CDN; not read
    static std::string CDNDomainRemote();   ///< the CDN's base address

    // The base of ConfigUrl: CDNDomainRemote until start-up replaces it.
    static std::string CDNDomain();
    static void CDNDomain(std::string domain);
    // CDNDomain + "/" + GSName + "/onlinetindel/taptap/v1_0_11".
    static std::string ConfigUrl();

    static inline std::string CdnURL;      ///< the remote cdnURL: base of the bundle list
    static inline std::string CatalogURL;  ///< the remote catalogURL
    static bool isLog;                     ///< full logging: the remote logLevel is 1
    static bool isHttpLog;                 ///< HTTP request logs: the remote debugLogLevel is 1

    static void ResetForTests();
};

}  // namespace Fennick
