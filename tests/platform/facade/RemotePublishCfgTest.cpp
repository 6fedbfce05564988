/*
 * Feeds small hand-written texts to SetPublicConfig and checks what the record holds afterwards,
 * with nothing fetched over the network. The first test reads a text with gaps and then one that
 * breaks off, with a reset of the manager in between so that the second starts without a record.
 * The last test builds a share record directly, with no parsing at all.
 */
#include "platform/RemotePublishCfg.h"

#include <gtest/gtest.h>

#include "platform/host/PlatformFixture.h"

namespace facadetest {
namespace {

class RemotePublishCfg : public platformtest::PlatformTest {};

TEST_F(RemotePublishCfg, AbsentSectionsAreFilledWrongTypesKeepDefaultsBrokenTextsLeaveItUnset) {
    Fennick::SdkMgr* sdk = Fennick::SdkMgr::Instance();
    // Three cases in one text: a null section, a value of the wrong type, and sections such as
    // mainFootCfg that are absent.
    sdk->SetPublicConfig(R"({"version": "2.0.0", "gameCfg": null, "autoPushSaveDataTimeS": "soon"})");
    ASSERT_TRUE(sdk->remotePublishCfg);
    const Fennick::RemotePublishCfg& cfg = *sdk->remotePublishCfg;
    EXPECT_EQ(cfg.version, "2.0.0");
    ASSERT_TRUE(cfg.gameCfg);
    EXPECT_TRUE(cfg.gameCfg->devCodeList.empty());
    EXPECT_EQ(cfg.gameCfg->saveDataFixedCount, 0);
    ASSERT_TRUE(cfg.mainFootCfg);
    EXPECT_EQ(cfg.mainFootCfg->showMainFoodTime, 30);
    EXPECT_EQ(cfg.mainFootCfg->mainFoodAwardTimeS, 600);
    EXPECT_EQ(cfg.mainFootCfg->mainFoodAdditionalArr, (std::vector<int>{10, 100}));
    EXPECT_EQ(cfg.mainFootCfg->maxShowMainFoodCount, 0);
    EXPECT_EQ(cfg.autoPushSaveDataTimeS, 60);  // the wrong type kept the default
    EXPECT_TRUE(engine::Debug::CaptureContains("autoPushSaveDataTimeS"));
    EXPECT_EQ(cfg.sidebarAwardNumStr, "10000");
    EXPECT_EQ(cfg.maxParallelRequest, 10);
    EXPECT_EQ(cfg.canSubCleanUseTimeS, -1);
    // These two are not filled in, so a reader has to check them before use.
    EXPECT_FALSE(cfg.serverDict);
    EXPECT_FALSE(cfg.shareCfg);

    // The pointer is taken again after the reset; cfg belongs to the earlier instance and is not
    // read from here on.
    Fennick::SdkMgr::ResetForTests();
    sdk = Fennick::SdkMgr::Instance();
    engine::Debug::ClearCapture();
    sdk->SetPublicConfig(R"({"version": "2.0.0", )");
    EXPECT_FALSE(sdk->remotePublishCfg);
    EXPECT_TRUE(engine::Debug::CaptureContains("the publish configuration does not read"));
    // Readers before the fetch see the defaults.
    EXPECT_EQ(sdk->RemoteCfg().autoPushSaveDataTimeS, 60);
    EXPECT_FALSE(sdk->RemoteCfg().isEnableShopping);
}

TEST_F(RemotePublishCfg, ARecordBuiltInCodeSharesWithTheDefaultTitleAndImage) {
    Fennick::ShareConfig share;
    EXPECT_EQ(share.title, AppSecrets::Get("ShareDefaultTitle"));
    EXPECT_FALSE(share.title.empty());
    EXPECT_EQ(share.imageUrl, AppSecrets::Get("ShareDefaultImageUrl"));
}

}  // namespace
}  // namespace facadetest
