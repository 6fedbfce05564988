/*
 * Checks that AppCfg builds the configuration URL from a CDN domain and a fixed path, taking the
 * domain from a setting until CDNDomain is called with another one. The default is checked first,
 * because the replacement stays in force for later reads.
 */
#include "platform/AppCfg.h"

#include <gtest/gtest.h>

#include "platform/CustomLocalKey.h"
#include "platform/host/PlatformFixture.h"

namespace platformtest {
namespace {

class AppCfg : public PlatformTest {};

TEST_F(AppCfg, ConfigUrlFollowsTheCdnDomainFromTheSettingUntilReplaced) {
    // The setting is a loopback address without a server, so a run without a CDN fails at once.
    EXPECT_EQ(Fennick::AppCfg::CDNDomainRemote(), "http://127.0.0.1:9");
    EXPECT_EQ(Fennick::AppCfg::ConfigUrl(), "http://127.0.0.1:9/tolvex/onlinetindel/taptap/v1_0_11");
    // The new domain brings a path of its own, and /cdn is kept in front of the fixed part.
    Fennick::AppCfg::CDNDomain("http://127.0.0.1:4711/cdn");
    EXPECT_EQ(Fennick::AppCfg::ConfigUrl(), "http://127.0.0.1:4711/cdn/tolvex/onlinetindel/taptap/v1_0_11");
    EXPECT_EQ(Fennick::AppCfg::OpenidSuffix(), "mvtnzoeqhrdjsyklui");
    EXPECT_EQ(Fennick::AppCfg::AppId(), Fennick::AppCfg::OpenidSuffix());
    EXPECT_EQ(Fennick::AppCfg::IntVersion, 1);
    EXPECT_STREQ(Fennick::CustomLocalKey::LocalKey_BuildVersion, "onlinetindel_BuildVersion");
    // Only that a value is present matters; the settings may differ between set-ups.
    for (const char* setting : {"PackageName", "AppNameCN", "DefaultADVideoId", "CDNDomainLocal"})
        EXPECT_FALSE(AppSecrets::Get(setting).empty()) << setting;
}

}  // namespace
}  // namespace platformtest
