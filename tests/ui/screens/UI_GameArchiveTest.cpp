// The cloud-save choice screen: both descriptions, the confirm through the message box, the
// index it answers once, and staying in front of other screens.
#include "ui/UI_GameArchive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boot/AssetsLoadConfig.h"
#include "core/AppSecrets.h"
#include "core/PlayerPrefsExtend.h"
#include "core/SaveDataMgr.h"
#include "core/TimerManager.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ScreenTestSupport.h"
#include "engine/ui/SpawnPool.h"
#include "engine/ui/Text.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"
#include "ui/UI_Message.h"
#include "ui/UI_Retry.h"

namespace gamearchivetest {

// Runs on both sides of each test, so that it neither inherits static state nor leaves any behind.
// In TearDown it comes last, after the base fixture has taken the scene down.
void ResetStatics() {
    PlayerPrefsExtend::ResetForTests();
    AppSecrets::ResetForTests();
    SaveDataMgr::ResetForTests();
    UIMgr::ResetForTests();
    TimerManager::ResetForTests();
    TipManager::ResetForTests();
    AssetsLoadConfig::ResetForTests();
}

// 2023-11-15 06:13:20.123 in Shanghai.
const char* kDeviceStamp = "1700000000123";
// 2024-01-01 08:00 in Shanghai.
const char* kCloudStamp = "1704067200000";

// Sets a device record in GameManager against a cloud record passed to Show, so that each choice
// has its own time and level sum. Tests get the screen from Open, press through the message box
// and read the result in answers.
class UI_GameArchive : public uitest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        ResetStatics();
        mgr = ::UIMgr::Instance();
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->PlayerData = std::make_shared<PlayerData>();
        root->PlayerData->pullSaveDataUpdated = kDeviceStamp;
        // The description shows the sum of the levels, so the device record reads 3 + 4 + 5 = 12.
        root->PlayerData->objectLevel = {3, 4, 5};
    }
    void TearDown() override {
        engine::SpawnPool::DestroyAll();
        ScreenTest::TearDown();
        ResetStatics();
    }

    // Opens the screen over a cloud record with levels {10, 20}; answers land in `answers`.
    ::UI_GameArchive* Open() {
        PlayerData cloud;
        cloud.objectLevel = {10, 20};
        cloud.pullSaveDataUpdated = "-1";  // replaced by the cloud stamp
        ::UI_GameArchive::GameArchiveUIData data;
        data.accountInfo.PlayerData = SaveDataMgr::Instance()->GetHandlePlayerData(cloud);
        // This stamp wins over the one inside the record. If "-1" were used, the label would show
        // 07:59 instead of 08:00.
        data.cloudUpdateMS = kCloudStamp;
        // Answers are appended, not overwritten, so a choice reported twice shows up as a second
        // element.
        data.onSelectEvent = [this](int i) { answers.push_back(i); };
        ::UI_GameArchive::Show(std::move(data));
        Frames(1);
        ::UI_GameArchive* ui = mgr->FindUI<::UI_GameArchive>();
        // gtest's ASSERT macros can't be used in a function that returns a value. Open therefore
        // only records the failure and may return null, which is why callers assert on the result.
        EXPECT_NE(ui, nullptr);
        if (ui) {
            EXPECT_EQ(ui->toggles().size(), 2u);
        }
        return ui;
    }
    static std::string Label(::UI_GameArchive* ui, int i) {
        return ui->toggles()[i]->GetComponentInChildren<engine::Text>(true)->text();
    }
    ::UI_Message* Box() {
        ::UI_Message* box = mgr->FindUI<::UI_Message>();
        // A closed box can stay cached in the manager, so a hidden one counts as no box at all.
        return box && box->gameObject()->activeInHierarchy() ? box : nullptr;
    }
    void ConfirmBox() {
        // A failed assertion here leaves only this helper, not the test that called it.
        ASSERT_NE(Box(), nullptr);
        Box()->btnConfirm->onClick().Invoke();
        Frames(1);
    }

    ::UIMgr* mgr = nullptr;
    GameManager* root = nullptr;
    std::vector<int> answers;
};

TEST_F(UI_GameArchive, DescribesTheCloudAndTheDeviceRecord) {
    ::UI_GameArchive* ui = Open();
    ASSERT_NE(ui, nullptr);
    // Toggle 0 is the cloud record, with 10 + 20 = 30 levels, and toggle 1 is the device record.
    // The same numbers are the indices handed to onSelectEvent.
    EXPECT_EQ(Label(ui, 0), "云端已有存档\n时间:01-01 08:00\n等级:30");
    EXPECT_EQ(Label(ui, 1), "当前设备存档\n时间:11-15 06:13\n等级:12");
    EXPECT_FALSE(engine::Debug::CaptureContains("UI_GameArchive.json")) << "the template builds cleanly";
    Shot("UI_GameArchive");
}

// The expected texts assume local time eight hours ahead of UTC, so the epoch reads 08:00. The
// year isn't shown, which is why the 2100 stamp looks like the epoch. Its levels add up to
// 4000000000, more than a 32-bit int holds, so the sum must be wider.
TEST_F(UI_GameArchive, DescriptionReadsTheStampAsUnixMillisecondsInLocalTime) {
    struct Case {
        const char* stamp;
        std::vector<int> levels;
        const char* want;
    } cases[] = {
        {"1700000000123", {1, 2}, "时间:11-15 06:13\n等级:3"},
        {"-1", {}, "时间:01-01 07:59\n等级:0"},  // never synced: one millisecond before the epoch
        {"", {5}, "时间:01-01 08:00\n等级:5"},   // not a number: the epoch
        {"12ab", {5}, "时间:01-01 08:00\n等级:5"},
        {"4102444800000", {2000000000, 2000000000}, "时间:01-01 08:00\n等级:4000000000"},
    };
    for (const Case& c : cases) {
        PlayerData p;
        p.pullSaveDataUpdated = c.stamp;
        p.objectLevel = c.levels;
        EXPECT_EQ(::UI_GameArchive::GetDescription(p), c.want) << c.stamp;
    }
}

TEST_F(UI_GameArchive, ConfirmAsksOnceMoreThenAnswersTheIndexOnce) {
    struct Case {
        int index;
        const char* question;
    } cases[] = {{0, "确定云端存档"}, {1, "确定设备存档"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // Both rows share one fixture, so the previous row's answer has to go first.
        answers.clear();
        ::UI_GameArchive* ui = Open();
        ASSERT_NE(ui, nullptr);
        ui->toggles()[c.index]->isOn(true);
        // With two toggles, 1 - index is always the other one: 0 gives 1, and 1 gives 0.
        EXPECT_FALSE(ui->toggles()[1 - c.index]->isOn()) << "one toggle group";
        ui->btnConfirm->onClick().Invoke();
        Frames(1);
        ASSERT_NE(Box(), nullptr);
        EXPECT_EQ(Box()->tvMessage->text(), c.question);
        EXPECT_FALSE(Box()->btnClose->gameObject()->activeSelf()) << "only a confirm button";
        EXPECT_TRUE(answers.empty()) << "nothing is chosen before the box is confirmed";
        ConfirmBox();
        EXPECT_EQ(answers, std::vector<int>{c.index});
        EXPECT_FALSE(ui->gameObject()->activeSelf()) << "the choice screen closes";

        // A second confirm (a double press that opened the box twice) answers nothing more.
        ui->OnConfirm();
        Frames(1);
        ConfirmBox();
        EXPECT_EQ(answers, std::vector<int>{c.index});
    }
}

TEST_F(UI_GameArchive, WithNoToggleOnTheLastChoiceStands) {
    ::UI_GameArchive* ui = Open();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->selectIndex(), 0);
    ui->toggles()[1]->isOn(true);
    // Confirming takes the index from the toggle that is on, here 1, and keeps it even though the
    // box is never confirmed.
    ui->OnConfirm();
    Frames(1);
    EXPECT_EQ(ui->selectIndex(), 1);
    Box()->gameObject()->SetActive(false);  // the box went away unconfirmed
    EXPECT_TRUE(answers.empty());

    // The group has to allow switching off before all toggles can be off. With none on, the stored
    // index 1 is used again, so the question and the answer are still about the device record.
    ui->toggleGroup->allowSwitchOff(true);
    ui->toggleGroup->SetAllTogglesOff();
    ui->OnConfirm();
    Frames(1);
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->tvMessage->text(), "确定设备存档");
    ConfirmBox();
    EXPECT_EQ(answers, std::vector<int>{1});
}

TEST_F(UI_GameArchive, StaysInFrontOfScreensButTheMessageBox) {
    ::UI_GameArchive* ui = Open();
    ASSERT_NE(ui, nullptr);
    ::UI_Retry* retry = mgr->OpenUI<::UI_Retry>();
    ASSERT_NE(retry, nullptr);
    // A newly opened screen goes in front at first. The choice screen takes its place back within
    // the next frames, not during the open.
    EXPECT_LT(ui->transform()->GetSiblingIndex(), retry->transform()->GetSiblingIndex());
    Frames(2);
    EXPECT_GT(ui->transform()->GetSiblingIndex(), retry->transform()->GetSiblingIndex());

    ui->OnConfirm();
    // Two frames are enough for the choice screen to pass UI_Retry above, so the box still being
    // in front shows that it is exempt.
    Frames(2);
    ASSERT_NE(Box(), nullptr);
    EXPECT_GT(Box()->transform()->GetSiblingIndex(), ui->transform()->GetSiblingIndex())
        << "the confirm box is not pushed behind";
    Shot("UI_GameArchive_confirm");
}

}  // namespace gamearchivetest
