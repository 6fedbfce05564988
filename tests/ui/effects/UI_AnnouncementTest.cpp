/*
 * Opens the announcement window through the UI manager and checks that it shows the remote text
 * and that its confirm button destroys it. The fixture resets the shared managers, registers the
 * component with the prefab loader and stores the text before the window opens.
 */
#include <gtest/gtest.h>

#include "boot/AssetsLoadConfig.h"
#include "core/TimerManager.h"
#include "engine/render/ScreenTestSupport.h"
#include "engine/ui/PrefabLoader.h"
#include "engine/ui/TemplateFields.h"
#include "platform/SdkMgr.h"
#include "ui/UIMgr.h"
#include "ui/UI_Announcement.h"

namespace ui_announcement_test {

namespace {

class UI_Announcement : public uitest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        UIMgr::ResetForTests();
        TimerManager::ResetForTests();
        AssetsLoadConfig::ResetForTests();
        engine::PrefabLoader::RegisterComponent<::UI_Announcement>();
        Fennick::AnnouncementCfg announcement;
        announcement.announcementText =
            "亲爱的玩家：\n服务器将于今晚 23:00 维护 30 分钟，维护期间无法登录。\n感谢您的支持！";
        Fennick::SdkMgr::Instance()->remotePublishCfg.emplace().announcementCfg = announcement;
    }
    void TearDown() override {
        Fennick::SdkMgr::ResetForTests();
        ScreenTest::TearDown();
    }
};

TEST_F(UI_Announcement, ShowsRemoteTextAndButtonsClose) {
    ::UI_Announcement* ui = nullptr;
    UIMgr::TryAsyncOpen<::UI_Announcement>("", [&](::UI_Announcement* u) { ui = u; });
    // The open is asynchronous, so ui stays null until the callback runs within these frames.
    Frames(2);
    ASSERT_NE(ui, nullptr);
    // The length counts bytes: each of these characters takes three in UTF-8.
    EXPECT_EQ(ui->teContent->text().substr(0, 6), "亲爱");
    EXPECT_TRUE(ui->imageQRCode->transform()->parent()->gameObject()->activeSelf());
    Shot("UI_Announcement");
    // This reference turns false once the window is destroyed, which the raw pointer cannot show.
    engine::Ref<::UI_Announcement> held(ui);
    ui->btnConfirm->onClick().Invoke();
    Frames(1);
    EXPECT_FALSE(held);
}

}  // namespace

}  // namespace ui_announcement_test
