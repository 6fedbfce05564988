// The IM main screen and its item rows against a devserver on the pinned server clock: the idle
// clock's first grant and its seconds, the offline offer on reopening and after a long frame,
// the mode button, the pass bar, the expiry guard, the closing submission, the rows made up to
// ten; and the item row's unlock, level-up submission, threshold effect and special animation.
// Pictures of the screen alone and under the offline reward when SCREENSHOT_DIR is set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IMMainScreenFixture.h"
#include "core/Utils.h"
#include "data/LocalizationHelper.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PrefabLoader.h"
#include "events/im/IMTestSupport.h"
#include "events/im/UI_IMCheatPanel.h"
#include "events/im/UI_IMRankPanel.h"
#include "events/im/UI_IMStorePanel.h"
#include "events/im/UI_IMTindelPanel.h"
#include "hub/UI_Main.h"
#include "tutorial/GuideData.h"
#include "tutorial/UI_Guide_IM.h"

namespace im_main_screen_test {

using nlohmann::ordered_json;

class UI_IMMainPanel : public imtest::IMScreenFixture {
protected:
    int OfflineEntries(const ::UI_IMMainPanel& main) {
        int n = 0;
        for (const auto& panel : main.panelList)
            if (panel && dynamic_cast<::UI_IMOffline*>(panel.get())) ++n;
        return n;
    }
};

// The debug panel's day of absence reaches the next opening of the main screen as its offer.
TEST_F(UI_IMMainPanel, TheDebugPanelsOfflineDayIsOfferedAtTheNextOpening) {
    root->GuideData = std::make_shared<GuideData>();
    Own(1, 10);
    ASSERT_NE(OpenMain(), nullptr);
    Main()->backBtn->onClick().Invoke();
    Pass(1.0 / 60.0);
    ASSERT_EQ(Main(), nullptr);

    ::UI_IMCheatPanel* panel = nullptr;
    UIMgr::TryAsyncOpen<::UI_IMCheatPanel>("", [&](::UI_IMCheatPanel* p) { panel = p; });
    ASSERT_TRUE(testsupport::PumpUntil([&] { return panel != nullptr; }));
    panel->addOfflineTime->onClick().Invoke();
    panel->Close();

    ASSERT_NE(OpenMain(), nullptr);
    ::UI_IMOffline* offline = Offline();
    ASSERT_NE(offline, nullptr) << "one more day away";
    EXPECT_NEAR((offline->addNum / im->PowerPerSec).ToDouble(), 86400, 2);
}

TEST_F(UI_IMMainPanel, TheFirstOpeningPaysASecondAndAMinuteAtOnceThenEverySecond) {
    root->GuideData = std::make_shared<GuideData>();
    Own(1, 10);
    const BigNumber start = im->TotalPower;
    const BigNumber perSec = im->PowerPerSec;
    ASSERT_GT(perSec, BigNumber::Zero());
    const int exp = record().expPoint;
    const int perMin = im->ExpPointPerMin();
    ASSERT_EQ(record().lastTime, engine::DateTime::MaxValue);

    ::UI_IMMainPanel* main = OpenMain();
    ASSERT_NE(main, nullptr);
    EXPECT_LT(Off(im->TotalPower, start + perSec), 1e-9) << im->TotalPower.ToString();
    EXPECT_EQ(record().expPoint, exp + perMin);
    EXPECT_LE(std::abs((record().lastTime - now).TotalSeconds()), 1.0);
    EXPECT_EQ(Offline(), nullptr) << "the default stamp offers nothing";
    EXPECT_TRUE(root->GuideData->skipIMGuide);
    EXPECT_NE(UIMgr::Instance()->FindUI<UI_Guide_IM>(UI_Guide_IM::kPrefabKey), nullptr) << "the talk, once";
    ASSERT_EQ(main->objList.size(), 10u);
    for (size_t i = 0; i < main->objList.size(); ++i)
        EXPECT_EQ(main->objList[i]->curItemIndex, static_cast<int>(i) + 1);
    EXPECT_EQ(main->powerNumber->text(), Utils::GetNumberString(im->TotalPower, 1));
    EXPECT_EQ(main->expPointPerSec->text(),
              std::to_string(perMin) + "/" + LocalizationHelper::GetWord("分钟"));

    Pass(5.05);
    EXPECT_LT(Off(im->TotalPower, start + perSec * BigNumber(6.0)), 1e-9) << "5 s later, 5 more seconds";
    EXPECT_LE(std::abs((record().lastTime - now).TotalSeconds()), 1.0);
    EXPECT_EQ(record().expPoint, exp + perMin) << "the next minute is not due";
    EXPECT_FALSE(main->txtRestTime->text().empty());
}

TEST_F(UI_IMMainPanel, OpeningHidesTheGamesMainScreenWithoutDestroyingIt) {
    auto* hub = engine::GameObject::Create("UI_Main")->AddComponent<UI_Main>();
    hub->Identity = "UI_Main";
    UIMgr::Instance()->UICaches["UI_Main"] = hub;
    ASSERT_NE(OpenMain(), nullptr);
    EXPECT_EQ(UIMgr::Instance()->FindUI<UI_Main>(), hub);
    EXPECT_FALSE(hub->gameObject()->activeSelf());
}

TEST_F(UI_IMMainPanel, AnAbsenceIsOfferedOnceOnReopeningAndItsClaimPaysIt) {
    Own(1, 10);
    Own(2, 1);
    ASSERT_NE(OpenMain(), nullptr);
    Pass(1);
    Shot("UI_IMMainPanel");
    Main()->backBtn->onClick().Invoke();
    Pass(1.0 / 60.0);
    EXPECT_EQ(UIMgr::Instance()->FindUI<::UI_IMMainPanel>(), nullptr) << "the back button destroys it";
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(Hits("gameActivity/submitActivity_v2"), 1) << "leaving submits";

    Away(600);
    const BigNumber power = im->TotalPower;
    const int exp = record().expPoint;
    ::UI_IMMainPanel* main = OpenMain();
    ASSERT_NE(main, nullptr);
    ::UI_IMOffline* offline = Offline();
    ASSERT_NE(offline, nullptr);
    EXPECT_TRUE(main->showOffline);
    EXPECT_EQ(OfflineEntries(*main), 1);
    const double seconds = (offline->addNum / im->PowerPerSec).ToDouble();
    EXPECT_NEAR(seconds, 600, 1);
    EXPECT_EQ(offline->expAddNum, im->ExpPointPerMin() * 10);
    EXPECT_EQ(im->TotalPower, power) << "the timers do no work while the offer shows";
    Shot("UI_IMMainPanel_UI_IMOffline");

    Pass(0.5);
    EXPECT_EQ(OfflineEntries(*main), 1) << "offered once";
    const BigNumber offered = offline->addNum;
    const size_t flights = root->AwardEffects().size();
    offline->claimBtn->onClick().Invoke();
    EXPECT_LT(Off(im->TotalPower, power + offered), 1e-9);
    EXPECT_EQ(record().expPoint, exp + im->ExpPointPerMin() * 10);
    EXPECT_FALSE(main->showOffline);
    EXPECT_LE(std::abs((record().lastTime - now).TotalSeconds()), 1.0);
    ASSERT_EQ(root->AwardEffects().size(), flights + 2) << "power and experience fly";
    Pass(1.0 / 60.0);
    EXPECT_EQ(Offline(), nullptr);
}

TEST_F(UI_IMMainPanel, ALongFrameOffersTheAbsenceOnceAndOfflineTimeZeroNeverChecks) {
    Own(1, 10);
    im->GlobalConfig->offlineTime = 300;
    ::UI_IMMainPanel* main = OpenMain();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->offlineTime, 300);
    Pass(1.5);
    ASSERT_EQ(Offline(), nullptr);

    Pass(600, 600);
    EXPECT_TRUE(main->showOffline);
    ASSERT_EQ(OfflineEntries(*main), 1);
    Pass(600, 600);
    EXPECT_EQ(OfflineEntries(*main), 1) << "not again before the claim";
    ASSERT_NE(Offline(), nullptr);
    Offline()->claimBtn->onClick().Invoke();
    Pass(1.0 / 60.0);
    EXPECT_FALSE(main->showOffline);

    main->offlineTime = 0;
    Pass(600, 600);
    EXPECT_FALSE(main->showOffline);
    EXPECT_EQ(Offline(), nullptr);
}

TEST_F(UI_IMMainPanel, TheModeButtonCyclesAndThePassBarReadsItsLevels) {
    ::UI_IMMainPanel* main = OpenMain();
    ASSERT_NE(main, nullptr);
    const int mode = record().upgradeMode;
    const std::vector<std::string> texts{"x1", "x10", "x100", LocalizationHelper::GetWord("最大")};
    EXPECT_EQ(main->upgradeModeTex->text(), texts[static_cast<size_t>(mode)]);
    for (int press = 1; press <= 4; ++press) {
        main->upgradeModeBtn->onClick().Invoke();
        EXPECT_EQ(main->upgradeModeTex->text(), texts[static_cast<size_t>((mode + press) % 4)]);
    }
    EXPECT_EQ(record().upgradeMode, mode);

    const IMBattlePassConfig& pass = *im->BattlePassConfig;
    ASSERT_GT(pass.maxLevel, 1);
    record().unlockBPLevel = pass.maxLevel;
    main->RefreshProgress();
    EXPECT_EQ(main->txtLevel->text(), std::to_string(pass.maxLevel - 1));
    EXPECT_EQ(main->txtNextLevel->text(), std::to_string(pass.maxLevel));
    EXPECT_FALSE(main->txtProgress->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(main->imgProgress->fillAmount(), 1);

    record().unlockBPLevel = 0;
    record().finishMissionIdList = {"m1"};
    main->RefreshProgress();
    const int task = pass.BattlePassMissions.at(0).UpgradeTask;
    EXPECT_EQ(main->txtLevel->text(), "0");
    EXPECT_EQ(main->txtProgress->text(), "1/" + std::to_string(task));
    EXPECT_FLOAT_EQ(main->imgProgress->fillAmount(), 1.0f / static_cast<float>(task));
}

TEST_F(UI_IMMainPanel, AfterTheEndFourButtonsRefuseTheStoreStillOpensAndLeavingSubmitsOnce) {
    ::UI_IMMainPanel* main = OpenMain();
    ASSERT_NE(main, nullptr);
    main->rankBtn->onClick().Invoke();
    Pass(0.1);
    auto* rank = UIMgr::Instance()->FindUI<::UI_IMRankPanel>();
    ASSERT_NE(rank, nullptr) << "the rank button opens the rank list";
    EXPECT_TRUE(rank->gameObject()->activeInHierarchy());
    ASSERT_TRUE(testsupport::Settle());
    const int submitted = Hits("gameActivity/submitActivity_v2");

    ActivityManager::Instance()->ActivityDatas[0]->expireTime = 0;
    for (engine::Button* button :
         {main->rankBtn.get(), main->drawBtn.get(), main->tindelBtn.get(), main->turntableBtn.get()}) {
        button->onClick().Invoke();
        Pass(0.1);
        UI_Message* box = MessageBox();
        ASSERT_NE(box, nullptr) << button->gameObject()->name();
        EXPECT_EQ(box->tvMessage->text(), LocalizationHelper::GetWord("活动已结束"));
        box->gameObject()->SetActive(false);
    }
    EXPECT_TRUE(rank->gameObject()->activeInHierarchy()) << "a refused press leaves the open sub-screen";
    EXPECT_EQ(UIMgr::Instance()->FindUI<::UI_IMTindelPanel>(), nullptr);

    engine::Debug::ClearCapture();
    main->storeBtn->onClick().Invoke();
    Pass(0.1);
    EXPECT_EQ(MessageBox(), nullptr) << "no guard on the store";
    EXPECT_NE(UIMgr::Instance()->FindUI<::UI_IMStorePanel>(), nullptr) << "the store opens after the end too";

    main->drawBtn->onClick().Invoke();
    UI_Message* box = MessageBox();
    ASSERT_NE(box, nullptr);
    box->btnConfirm->onClick().Invoke();
    Pass(0.1);
    EXPECT_EQ(UIMgr::Instance()->FindUI<::UI_IMMainPanel>(), nullptr) << "confirming destroys the screen";
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(Hits("gameActivity/submitActivity_v2"), submitted) << "nothing is sent after the end";
}

TEST_F(UI_IMMainPanel, LeavingSubmitsTheIncomeOnceEvenUnchanged) {
    Own(1, 10);
    ASSERT_NE(OpenMain(), nullptr);
    ConfigManager::GetConfig()->useOfficialServer = true;  // the analytics are gated
    testsupport::RequestLogOn requests;
    Main()->backBtn->onClick().Invoke();
    Pass(0.1);
    ASSERT_TRUE(testsupport::Settle());
    const std::vector<std::string> bodies = SentBodies("gameActivity/submitActivity_v2");
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(ordered_json::parse(bodies[0])["activityResult"],
              ordered_json({{"result", im->PowerPerSec.ToString()}}));
    EXPECT_EQ(Tracked("activityRemake_time").size(), 1u);
}

TEST_F(UI_IMMainPanel, ItemRowsAreMadeUpToTenAndRowsPastTheItemsStayLocked) {
    struct Case {
        int templateRows, rows;
    } cases[] = {{4, 10}, {12, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templateRows);
        ::UI_IMMainPanel* built = nullptr;
        UIMgr::Instance()->TryAsyncGetUI<::UI_IMMainPanel>("", UIMgr::Instance()->GetParentTF(true),
                                                           [&](::UI_IMMainPanel* ui) { built = ui; });
        ASSERT_NE(built, nullptr);
        engine::Transform* items = built->ItemRoot.get();
        while (items->childCount() > c.templateRows)
            engine::Object::DestroyImmediate(items->GetChild(items->childCount() - 1)->gameObject());
        while (items->childCount() < c.templateRows)
            engine::Instantiate(items->GetChild(0)->gameObject(), items, false);
        engine::Debug::ClearCapture();
        ::UI_IMMainPanel* main = OpenMain();
        ASSERT_EQ(main, built);
        ASSERT_EQ(main->objList.size(), static_cast<size_t>(c.rows));
        EXPECT_EQ(items->childCount(), c.rows);
        for (int i = 0; i < c.rows; ++i)
            EXPECT_EQ(main->objList[static_cast<size_t>(i)]->curItemIndex, i + 1);
        int errors = 0;
        for (const auto& line : engine::Debug::Captured())
            if (line.message.find("IMObjectItemUI: no item") != std::string::npos) ++errors;
        EXPECT_EQ(errors, c.rows - 10);
        for (int i = 10; i < c.rows; ++i) {
            const ::IMObjectItemUI& row = *main->objList[static_cast<size_t>(i)];
            EXPECT_FALSE(row.upgradeBtn->interactable());
            EXPECT_TRUE(row.lockCover->activeSelf());
        }
        main->backBtn->onClick().Invoke();
        Pass(0.1);
    }
}

// ---- item rows

class IMObjectItemUI : public imtest::IMScreenFixture {
protected:
    ::IMObjectItemUI* Row(int index) {
        engine::GameObject* go = engine::PrefabLoader::Instantiate("Prefabs/IMItem/IMObjectItem");
        EXPECT_NE(go, nullptr);
        ::IMObjectItemUI* row = go ? go->GetComponent<::IMObjectItemUI>() : nullptr;
        if (row) {
            row->Init(index);
            row->Refresh();
        }
        return row;
    }
};

TEST_F(IMObjectItemUI, ALockedItemWithExactlyEnoughPowerUnlocksAtFrame33AndPays) {
    ASSERT_EQ(im->GetItemLevel(2), 0);
    int n = 0;
    const BigNumber cost = im->GetLevelUpCost(2, n);
    im->TotalPower = cost;
    ::IMObjectItemUI* row = Row(2);
    ASSERT_NE(row, nullptr);
    ASSERT_GE(row->evoEffect->TotalFrameCount, ::IMObjectItemUI::kMinEvolutionFrames);
    EXPECT_EQ(row->upgradeTex->text(), "<size=33>" + LocalizationHelper::GetWord("解锁") + "</size>");
    EXPECT_TRUE(row->upgradeBtn->interactable());
    EXPECT_TRUE(row->lockCover->activeSelf());
    EXPECT_EQ(row->powerPer->text(), LocalizationHelper::GetWord("未解锁"));

    row->upgradeBtn->onClick().Invoke();
    for (int frame = 0; frame < 120 && im->GetItemLevel(2) == 0; ++frame) Pass(1.0 / 60.0);
    EXPECT_GE(im->GetItemLevel(2), 1);
    EXPECT_EQ(im->TotalPower, BigNumber::Zero()) << "the unlock is paid";
    EXPECT_FALSE(row->lockCover->activeSelf());
    Pass(0.2);
    EXPECT_TRUE(Played("LevelUp"));

    im->TotalPower = BigNumber::Zero();
    row->Refresh();
    EXPECT_FALSE(row->upgradeBtn->interactable());
    EXPECT_EQ(row->upgradeTex->text(), "<size=33>" + LocalizationHelper::GetWord("银币不足") + "</size>");
}

TEST_F(IMObjectItemUI, OnlyALevelUpFromAbove200SubmitsTheScore) {
    ASSERT_TRUE(LogIn());
    struct Case {
        int before, submits;
    } cases[] = {{200, 0}, {201, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        Own(1, c.before);
        record().upgradeMode = 1;
        im->TotalPower = BigNumber(1, 300);
        im->lastSendTime = engine::DateTime::MinValue;
        ::IMObjectItemUI* row = Row(1);
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(testsupport::Settle());
        const int before = Hits("gameActivity/submitActivity_v2");
        row->LevelUpStep();
        EXPECT_EQ(im->GetItemLevel(1), c.before + 10);
        ASSERT_TRUE(testsupport::Settle());
        EXPECT_EQ(Hits("gameActivity/submitActivity_v2") - before, c.submits);
        if (c.submits == 0) continue;
        Away(2);
        row->LevelUpStep();
        ASSERT_TRUE(testsupport::Settle());
        EXPECT_EQ(Hits("gameActivity/submitActivity_v2") - before, 1)
            << "a second level-up 2 s later is throttled";
    }
}

TEST_F(IMObjectItemUI, CrossingStageRowsPlaysTheThresholdEffectOnce) {
    auto rows = std::make_shared<IMObjectItemConfig>();
    rows->itemList = {imtest::Milestone(30, 1.1f, 1, 2), imtest::Milestone(32, 1.1f, 1, 2),
                      imtest::Milestone(100, 1.1f, 1, 2)};
    im->IMObjectItemConfigDict[1] = rows;
    Own(1, 24);
    record().upgradeMode = 1;
    im->TotalPower = BigNumber(1, 300);
    ::IMObjectItemUI* row = Row(1);
    ASSERT_NE(row, nullptr);
    int plays = 0;
    row->upgradeEffect->RegisterFrameEvent(0, [&plays](int) { ++plays; });
    row->LevelUpStep();
    EXPECT_EQ(im->GetItemLevel(1), 34);
    EXPECT_TRUE(row->upgradeEffect->isPlaying) << "24 → 34 crosses 30 and 32";
    Pass(1);
    EXPECT_EQ(plays, 1);
    row->upgradeEffect->Stop();
    row->LevelUpStep();
    EXPECT_EQ(im->GetItemLevel(1), 44);
    EXPECT_FALSE(row->upgradeEffect->isPlaying) << "34 → 44 crosses none";
}

TEST_F(IMObjectItemUI, TheSpecialPassPlaysBetweenNormalLoopsButNeverWithJapaneseResources) {
    struct Case {
        const char* suffix;
        bool special;
    } cases[] = {{"", true}, {"_JA", false}};
    Own(1, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.suffix);
        ::PlayerPrefsExtend::SetString("ResSuffix", c.suffix);
        ::IMObjectItemUI* row = Row(1);
        ASSERT_NE(row, nullptr);
        const std::string normal = "epoch_" + std::to_string(im->GetItemStage(1)) + "/1";
        const std::string special = "epoch_" + std::to_string(im->GetItemStage(1)) + "s/1";
        EXPECT_EQ(row->lastGif, normal);
        int specials = 0;
        bool backToNormal = false;
        for (int pass = 0; pass < 20; ++pass) {
            row->OnGifPass();
            if (row->lastGif == special) ++specials;
            if (specials > 0 && row->lastGif == normal) backToNormal = true;
        }
        EXPECT_EQ(specials > 0, c.special);
        if (c.special) {
            EXPECT_TRUE(backToNormal);
        }
        EXPECT_LE(specials, 3) << "one special pass per cycle of 5 to 7";
    }
}

TEST_F(IMObjectItemUI, LowQualityShowsTheStillAndLogsAMissingOne) {
    Own(1, 5);
    root->LowQualityMark = true;
    ::IMObjectItemUI* row = Row(1);
    ASSERT_NE(row, nullptr);
    Pass(0.2);
    EXPECT_FALSE(row->gifPlayer->gameObject()->activeSelf());
    EXPECT_TRUE(row->staticImg->gameObject()->activeSelf());
    EXPECT_NE(row->staticImg->texture(), nullptr) << "StaticFrame/" << row->GifFileName;

    engine::Debug::ClearCapture();
    row->PlayGif("epoch_9/1", true);
    Pass(0.2);
    bool logged = false;
    for (const auto& line : engine::Debug::Captured())
        if (line.message.find("Can't Find epoch_9/1") != std::string::npos) logged = true;
    EXPECT_TRUE(logged);
}

}  // namespace im_main_screen_test
