/*
 * Opens the complaint form through UIMgr and checks what it shows, collects and sends. The fixture
 * resets the shared singletons, waits for the form and finds the parent of its reason toggles. The
 * tests then tick toggles or enter a description and press confirm. The outcome is read from the
 * tip list, the analytics lines and whether the form still exists.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "boot/AssetsLoadConfig.h"
#include "core/TimerManager.h"
#include "engine/render/ScreenTestSupport.h"
#include "engine/ui/PrefabLoader.h"
#include "engine/ui/TemplateFields.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "platform/AnalyticsCtrl.h"
#include "platform/EditorManager.h"
#include "platform/PlatformManager.h"
#include "platform/SdkMgr.h"
#include "support/AnalyticsLines.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"
#include "ui/UI_Complain.h"

namespace ui_complain_test {

namespace {

// A host whose content filter refuses one text.
class ComplainTestFilteringHost : public Fennick::EditorManager {
public:
    // The callback runs before checkStr returns, so the verdict is there without waiting for a
    // reply.
    void checkStr(const std::string& text, OkTextCallback cb) override {
        cb(text != "bad words", "内容包含敏感词");
    }
};

class UI_Complain : public uitest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Fennick::SdkMgr::ResetForTests();
        Fennick::PlatformManager::Instance()->initPlatform(nullptr);  // the desktop host passes every text
        UIMgr::ResetForTests();
        TimerManager::ResetForTests();
        TipManager::ResetForTests();
        AnalyticsCtrl::ResetForTests();
        AssetsLoadConfig::ResetForTests();
        engine::PrefabLoader::RegisterComponent<::UI_Complain>();
        // The form arrives through a callback, so ui stays null until the open completes. The
        // frames and the assert below settle that before parent is read through it.
        UIMgr::TryAsyncOpen<::UI_Complain>("", [this](::UI_Complain* u) { ui = u; });
        Frames(2);
        ASSERT_NE(ui, nullptr);
        parent = ui->sv->content()->Find("Top/ToggleParent");
    }
    void TearDown() override {
        Fennick::SdkMgr::ResetForTests();
        ScreenTest::TearDown();
    }
    engine::Toggle* Option(int i) {
        return parent->GetChild(i)->gameObject()->GetComponent<engine::Toggle>();
    }

    ::UI_Complain* ui = nullptr;
    engine::Transform* parent = nullptr;
};

TEST_F(UI_Complain, OneTemplateToggleShowsAllReasons) {
    ASSERT_EQ(parent->childCount(), 4);
    const char* reasons[] = {"虚假宣传", "数据丢失", "游戏卡死", "无法看广告"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(parent->GetChild(i)->gameObject()->GetComponentInChildren<engine::Text>(true)->text(),
                  reasons[i]);
    EXPECT_FALSE(ui->btnConfirm->interactable());
    Frames(1);
    Shot("UI_Complain");
}

TEST_F(UI_Complain, TickOrderIsReported) {
    Option(1)->isOn(false);  // never ticked: nothing changes
    EXPECT_TRUE(ui->selectIndexList.empty());
    Option(2)->isOn(true);
    EXPECT_TRUE(ui->btnConfirm->interactable());
    Option(0)->isOn(true);
    Option(1)->isOn(true);
    Option(1)->isOn(false);
    // Index 1 was ticked last and then cleared, so it drops out. The others keep the order of
    // ticking, 2 before 0, not the order on screen.
    EXPECT_EQ(ui->selectIndexList, (std::vector<int>{2, 0}));
    // ui is a raw pointer and cannot tell whether the form still exists; the Ref reads false once
    // the form is destroyed.
    engine::Ref<::UI_Complain> held(ui);
    ui->btnConfirm->onClick().Invoke();
    Frames(1);
    EXPECT_FALSE(held);
    ASSERT_FALSE(TipManager::Shown().empty());
    EXPECT_EQ(TipManager::Shown().back().message, "提交成功");
    const auto tracked = testsupport::AnalyticsLines();
    ASSERT_EQ(tracked.size(), 1u);
    EXPECT_EQ(tracked[0].eventId, "customComplain");
    auto data = nlohmann::json::parse(tracked[0].data);
    EXPECT_EQ(data["complainSelect"], (nlohmann::json{"游戏卡死", "虚假宣传"}));
    EXPECT_EQ(data["complainDesc"], "");
}

TEST_F(UI_Complain, RejectedDescriptionKeepsForm) {
    // The host is swapped after the form has opened, so the check has to use the platform current
    // at that time.
    Fennick::PlatformManager::Instance()->currentPlatform = std::make_shared<ComplainTestFilteringHost>();
    ui->inputField->text("bad words");
    ui->inputField->onSubmit().Invoke("bad words");
    // A description alone enables confirm, with no reason ticked.
    EXPECT_TRUE(ui->btnConfirm->interactable());
    engine::Ref<::UI_Complain> held(ui);
    ui->btnConfirm->onClick().Invoke();
    Frames(1);
    EXPECT_TRUE(held);
    ASSERT_FALSE(TipManager::Shown().empty());
    EXPECT_EQ(TipManager::Shown().back().message, "内容包含敏感词");
    EXPECT_TRUE(testsupport::AnalyticsLines().empty());
}

}  // namespace

}  // namespace ui_complain_test
