/*
 * Reads the app's identity and CDN domains from AppSecrets on each call, and lets a domain set at
 * run time take the place of the remote one, which ConfigUrl then follows.
 */
#include "platform/AppCfg.h"

#include <optional>

#include "core/AppSecrets.h"

namespace Fennick {
namespace {
std::optional<std::string>& CdnDomainOverride() {
    // Built on first use, so it is ready even for a call made during static initialisation.
    static std::optional<std::string> domain;
    return domain;
}
}  // namespace

bool AppCfg::isLog = false;
bool AppCfg::isHttpLog = false;

std::string AppCfg::AppId() {
    return AppSecrets::Get("AppId");
}
std::string AppCfg::DefaultADVideoId() {
    return AppSecrets::Get("DefaultADVideoId");
}
std::string AppCfg::PackageName() {
    return AppSecrets::Get("PackageName");
}
std::string AppCfg::AppNameCN() {
    return AppSecrets::Get("AppNameCN");
}
std::string AppCfg::CDNDomainLocal() {
    return AppSecrets::Get("CDNDomainLocal");
}
std::string AppCfg::CDNDomainRemote() {
    return AppSecrets::Get("CDNDomainRemote");
}

std::string AppCfg::CDNDomain() {
    // Presence decides, not content: an override set to an empty string still wins.
    return CdnDomainOverride() ? *CdnDomainOverride() : CDNDomainRemote();
}
void AppCfg::CDNDomain(std::string domain) {
    CdnDomainOverride() = std::move(domain);
}

std::string AppCfg::ConfigUrl() {
    return CDNDomain() + "/" + GSName + "/" + AppName + "/" + PlatformName + "/" + Version;
}

void AppCfg::ResetForTests() {
    isLog = false;
    isHttpLog = false;
    CdnURL.clear();
    CatalogURL.clear();
    // Without an override, CDNDomain answers the remote domain again.
    CdnDomainOverride().reset();
}

}  // namespace Fennick
