// Revolutions: the threshold and the cooldown on the tab, the skip button's count, the choice of
// a normal or a super revolution, counted once across a stalled reply, a second press, a closed
// choice and a kill, the slot show and its skip, the result dialog and its lines.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "ResearchFixture.h"
#include "core/TimeUtils.h"
#include "core/Utils.h"
#include "data/LocalizationHelper.h"
#include "economy/RevolutionPage.h"
#include "economy/RevolutionTindelItem.h"
#include "economy/UI_RevolutionChoosePanel.h"
#include "economy/UI_RevolutionSuccess.h"
#include "net/ApiService.h"
#include "net/ChangeJournal.h"
#include "support/ShopRecord.h"
#include "ui/UI_GlobalMask.h"

namespace revolution_test {

using nlohmann::ordered_json;

// Ready and CoolingDown write the player's record directly, OpenTab and Choose go through the
// screens, and Counted makes a whole revolution without the show, for tests that only need its
// outcome.
class Revolution : public researchtest::ResearchFixture {
protected:
    // Gives null when the research screen did not open, so callers assert on the result. The page
    // belongs to the screen and must not be used once that is gone.
    RevolutionPage* OpenTab() {
        ::UI_Intensify* screen = OpenResearch();
        if (!screen) return nullptr;
        screen->OnRevolutionButtonDown();
        Frames(1);
        return screen->revolutionPage.get();
    }
    // Stamps the last revolution the given seconds before the fixture's clock. The duration is
    // stored with the record too, so CoolingDown(60) leaves TechnologyResetTime less one minute.
    void CoolingDown(double secondsAgo) {
        player().lastTechnologyTime = PlayerData::Stamp(researchtest::kNow.AddSeconds(-secondsAgo));
        player().cacheTechnologyDuration = settings().TechnologyResetTime;
    }
    // Enough total power for the next revolution, off cooldown.
    void Ready() {
        // Exactly the threshold is enough, the comparison being inclusive. The stamp "0" stands
        // for no running cooldown, the same value a skipped cooldown leaves behind.
        root->totalPower = player().getNextRevolutionPower();
        player().lastTechnologyTime = "0";
    }
    // Clicks the real button, which answers only when it is interactable, so Ready has to come
    // before the tab is opened.
    UI_RevolutionChoosePanel* Choose(RevolutionPage* page) {
        Click(page->BtnPractice->gameObject());
        return UIMgr::Instance()->FindUI<UI_RevolutionChoosePanel>();
    }
    // A normal revolution counted by the server and applied, its ledger read back.
    bool Counted() {
        // The optional keeps a missing answer apart from a refusal: the wait ends on either
        // answer, and only then is its value read. A refusal returns false without settling.
        std::optional<bool> made;
        RevolutionPage::Revolve(false, 0, [&](bool ok) { made = ok; });
        return Until([&] { return made.has_value(); }) && *made && testsupport::Settle();
    }
    UI_RevolutionSuccess* Dialog() { return UIMgr::Instance()->FindUI<UI_RevolutionSuccess>(); }
    // The dialog can be open with its content still hidden while the slot turns, so finding it is
    // not enough; both the object and its content have to be active.
    bool DialogShown() {
        UI_RevolutionSuccess* d = Dialog();
        return d && d->gameObject()->activeInHierarchy() && d->content->activeSelf();
    }
};

TEST_F(Revolution, TheThresholdGrowsFourfoldWithEachRevolution) {
    player().unlockTechnology = 2;
    root->revolutionPower = BigNumber::Zero();
    RevolutionPage* page = OpenTab();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(player().getNextRevolutionPower(), BigNumber(1.6, 13));
    // The label shows what is still missing, not the threshold itself: 1.6e13 less the total power
    // so far.
    EXPECT_EQ(page->PowerNeed->text(), Utils::GetNumberString(BigNumber(1.6, 13) - root->totalPower, 2));
    EXPECT_FALSE(page->BtnPractice->interactable());
    EXPECT_EQ(page->BtnPracticeText->text(), LocalizationHelper::GetWord("变革金币不足"));

    Ready();
    // Counting and applying raise unlockTechnology from 2 to 3, which takes the threshold from
    // 1.6e13 to 4 x 1.6e13 = 6.4e13.
    ASSERT_TRUE(Counted());
    EXPECT_EQ(player().unlockTechnology, 3);
    EXPECT_EQ(player().getNextRevolutionPower(), BigNumber(6.4, 13));
}

TEST_F(Revolution, TheWaitShowsTheTimeLeftUpToTwelveHoursAndTheSpeedBeyond) {
    RevolutionPage* page = OpenTab();
    ASSERT_NE(page, nullptr);
    // The remaining time is the missing power divided by this rate, so a rate of zero would make
    // both cases meaningless.
    ASSERT_GT(root->powerPerSec, BigNumber::Zero());
    const BigNumber threshold = player().getNextRevolutionPower();
    struct Case {
        const char* what;
        double hoursMissing;
        std::string desc, need;
    } cases[] = {
        {"13 hours", 13, LocalizationHelper::GetWord("当前速度") + ":",
         Utils::GetNumberString(root->powerPerSec, 2) + "/" + LocalizationHelper::GetWord("秒")},
        {"11 hours", 11, LocalizationHelper::GetWord("剩余时间") + ":",
         LocalizationHelper::GetWord("约") + TimeUtils::GetTimeStr(11 * 3600.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Works backwards from the wait: at the current rate, 11 hours are 39600 seconds of output
        // short of the threshold. The page then has to arrive at the same 11 hours, while 13 hours
        // lie past the limit of twelve and show the speed instead.
        root->totalPower = threshold - root->powerPerSec * (c.hoursMissing * 3600);
        // The total power was set without telling the page, so the view is rebuilt by hand.
        page->InitView();
        EXPECT_EQ(page->PowerTimeNeedDesc->text(), c.desc);
        EXPECT_EQ(page->PowerTimeNeed->text(), c.need);
        EXPECT_TRUE(page->PowerTimeNeed->gameObject()->activeSelf());
    }
}

TEST_F(Revolution, TheSkipButtonCountsTheSkipsLeftToday) {
    struct Case {
        const char* what;
        bool card;
        int used, cardGranted, cardUsed;
        bool shown;
        // The allowance is 6 a day with the benefit card and 3 without: 6 - 2 = 4, then 3 - 1 = 2
        // plus 2 - 1 = 1 skip from cards in red, and 3 - 3 = 0, where the button goes away.
        std::string count;
    } cases[] = {
        {"benefit card, two used", true, 2, 0, 0, true, LocalizationHelper::GetWord("剩余x次", "4")},
        {"no card, one used, a card skip left", false, 1, 2, 1, true,
         LocalizationHelper::GetWord("剩余x次", "2(+ <color=red>1</color> )")},
        {"no card, all used", false, 3, 0, 0, false, LocalizationHelper::GetWord("变革次数提醒", "0/3")},
    };
    RevolutionPage* page = OpenTab();
    ASSERT_NE(page, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cards are shared by the whole process, so each case starts from an empty set.
        Purchaser::activeCards.clear();
        if (c.card) Purchaser::activeCards.insert(ShopCard::权益卡);
        player().revolutionCDCount = c.used;
        player().techCardEffectCount = c.cardGranted;
        player().techCardEffectUsedCount = c.cardUsed;
        CoolingDown(60);
        // With enough power the cooldown is the only thing in the way, so the button has to say
        // that it is cooling down and not that coins are short.
        root->totalPower = player().getNextRevolutionPower();
        page->InitView();
        testsupport::Settle();  // the server's card state, asked once
        EXPECT_EQ(page->BtnJumpOver->gameObject()->activeSelf(), c.shown);
        EXPECT_EQ(page->tvJumpCount->text(), c.count);
        EXPECT_EQ(page->BtnPracticeText->text(), LocalizationHelper::GetWord("冷却中"));
        EXPECT_EQ(page->RevolutionTime->text(), LocalizationHelper::GetWord("冷却中") + "\n" +
                                                    TimeUtils::GetTimeStr(player().getTechnologyResetTime()));
    }
}

TEST_F(Revolution, AWatchedVideoEndsTheCooldownAndUsesACardSkipFirst) {
    CoolingDown(60);
    player().techCardEffectCount = 1;
    RevolutionPage* page = OpenTab();
    ASSERT_NE(page, nullptr);
    testsupport::OpenShop({});
    page->ADFinish(false);
    EXPECT_GT(player().getTechnologyResetTime(), 0.5f) << "no reward, no change";
    page->ADFinish(true);
    EXPECT_EQ(player().lastTechnologyTime, "0");
    // The one granted card skip is spent before the daily allowance, so revolutionCDCount stays at
    // 0.
    EXPECT_EQ(player().techCardEffectUsedCount, 1);
    EXPECT_EQ(player().revolutionCDCount, 0);
    EXPECT_TRUE(testsupport::NewPlayerPopStamped());
    CoolingDown(60);
    // The card skip is now used up, 1 of 1, so this video counts against the daily allowance.
    page->ADFinish(true);
    EXPECT_EQ(player().revolutionCDCount, 1);
}

TEST_F(Revolution, TheSuperButtonKeepsToTheDailyCountWithoutTheBenefitCard) {
    settings().dailySuperRevolutionCount = 2;
    Ready();
    RevolutionPage* page = OpenTab();
    ASSERT_NE(page, nullptr);
    struct Case {
        const char* what;
        bool card;
        int today;
        bool enabled, countShown;
        // The label gives the rest over the limit: 2 - 0 = 2 and 2 - 2 = 0, each of 2. With the
        // benefit card the limit does not apply, so the count is hidden and the button stays
        // usable at two.
        std::string count;
    } cases[] = {
        {"none today", false, 0, true, true, "2/2"},
        {"two today", false, 2, false, true, "0/2"},
        {"two today with the card", true, 2, true, false, ""},
    };
    // One panel serves all the cases; each changes the record under it and calls Refresh.
    UI_RevolutionChoosePanel* panel = Choose(page);
    ASSERT_NE(panel, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Purchaser::activeCards.clear();
        if (c.card) Purchaser::activeCards.insert(ShopCard::权益卡);
        player().dailySuperRevCounter = c.today;
        panel->Refresh();
        testsupport::Settle();  // the server's card state, asked once
        EXPECT_EQ(panel->superRevolution_btn->interactable(), c.enabled);
        EXPECT_EQ(panel->superRevCount_txt->gameObject()->activeSelf(), c.countShown);
        if (c.countShown) {
            EXPECT_EQ(panel->superRevCount_txt->text(), c.count);
        }
        EXPECT_EQ(panel->right_Img->activeSelf(), c.card);
    }
    // The tip states what a super revolution grants, with the cards' extra.
    CardManager::Instance()->addition["40"] = {AdditionData{{}, {5.7}}};
    panel->Refresh();
    EXPECT_EQ(panel->giantPoint_txt->text(), "+30<color=#FF0000>(+5)</color>");
    EXPECT_EQ(panel->tips_txt->text(), "发起超级变革将额外获得30+5伟Tindel点和10%的繁荣度");
    CardManager::Instance()->addition.clear();
    panel->Refresh();
    EXPECT_EQ(panel->giantPoint_txt->text(), "+30");
    Shot("UI_RevolutionChoosePanel");
}

TEST_F(Revolution, ANormalRevolutionIsCountedThenAppliedBeforeTheShowAndEndsInTheDialog) {
    // Only an enrolled account reports scores, so this has to come before the revolution for the
    // score of 10 below to be sent.
    ASSERT_NO_FATAL_FAILURE(Enrol());
    Ready();
    RevolutionPage* page = OpenTab();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->BtnPractice->interactable());
    UI_RevolutionChoosePanel* panel = Choose(page);
    ASSERT_NE(panel, nullptr);
    Click(panel->revolution_btn->gameObject());
    // The show starts only once the server has accepted the count, so inAnim also tells that the
    // reply has arrived.
    ASSERT_TRUE(Until([&] { return page->inAnim; }));
    EXPECT_FALSE(panel->gameObject()->activeSelf()) << "the choice closes";
    Frames(1);
    // Applied in the show's first step: the factor 2 with no card bonus, the cooldown started.
    EXPECT_EQ(BigNumber::Parse(player().RevolutionBonus), BigNumber(2.0));
    EXPECT_EQ(player().unlockTechnology, 1);
    // The five seconds of slack cover the time that passes between starting the cooldown and this
    // check.
    EXPECT_GT(player().getTechnologyResetTime(), settings().TechnologyResetTime - 5.0f);
    EXPECT_EQ(ReportedScores(), std::vector<nlohmann::ordered_json>{10}) << "score_rev of epoch 1";
    EXPECT_EQ(ServerCount("revolutionCount"), 1);
    EXPECT_EQ(root->DailyMissionData->closeCount, 1);
    EXPECT_TRUE(page->mask_img->activeSelf());
    EXPECT_FALSE(DialogShown()) << "prepared, hidden until the slot stops";

    // A press does not skip the show of a player's first revolutions.
    Click(page->BtnPractice->gameObject());
    // The flag being still set shows that the press was ignored rather than spent; a press that is
    // accepted clears it.
    EXPECT_TRUE(page->canSkip);
    Seconds(RevolutionPage::kScrollSeconds);
    // The slot comes to rest about 19 item heights down, with 60 units of tolerance for where in
    // its item it stops.
    EXPECT_NEAR(page->thinkContent->anchoredPosition().y, 19 * RevolutionPage::thinkItemHeight, 60.0);
    // After the scroll come two more pauses, the reveal and the light, and only after both is the
    // prepared dialog shown.
    Seconds(RevolutionPage::kRevealWait + RevolutionPage::kLightWait);
    ASSERT_TRUE(DialogShown());
    EXPECT_FALSE(page->mask_img->activeSelf());
    EXPECT_TRUE(Dialog()->objTitle->activeSelf());
    EXPECT_FALSE(Dialog()->preTitle->activeSelf());
    EXPECT_TRUE(root->revolutionEnable);
    // The confirm press is what ends the show for the page: inAnim stays set until the dialog is
    // closed.
    Click(Dialog()->okBtn->gameObject());
    EXPECT_FALSE(page->inAnim);
    EXPECT_FALSE(page->BtnPractice->interactable()) << "cooling down";
}

TEST_F(Revolution, APressSkipsTheShowOnceThePlayerHasSeenIt) {
    Ready();
    RevolutionPage* page = OpenTab();
    ASSERT_NE(page, nullptr);
    // This applies the revolution, so the show started below must not apply it again.
    ASSERT_TRUE(Counted());
    // Puts the player past the first revolutions, whose show cannot be skipped. It is set after
    // Counted, because a read-back could bring the server's lower count over it.
    root->MissionData->revolutionCounter = 2;
    page->GoRevolution(false);
    Frames(2);
    ASSERT_TRUE(page->canSkip);
    Click(page->thinkContent->gameObject());
    EXPECT_FALSE(page->canSkip);
    EXPECT_TRUE(DialogShown());
    // The skip puts the slot back to its start, ready for the next show.
    EXPECT_EQ(page->thinkContent->anchoredPosition().y, 0.0f);
    EXPECT_FALSE(page->mask_img->activeSelf());
    EXPECT_EQ(BigNumber::Parse(player().RevolutionBonus), BigNumber(2.0));
    EXPECT_EQ(player().unlockTechnology, 1);
    EXPECT_GT(player().getTechnologyResetTime(), 0.5f);
    // Longer than the rest of the show would take, so a step left running after the skip would
    // have its chance to apply the revolution a second time.
    Seconds(8);
    EXPECT_EQ(player().unlockTechnology, 1) << "applied once";
}

TEST_F(Revolution, ASuperRevolutionCountsTodayAndGrantsItsGiantPointsOnTheServer) {
    settings().dailySuperRevolutionCount = 2;
    Ready();
    RevolutionPage* page = OpenTab();
    ASSERT_NE(page, nullptr);
    UI_RevolutionChoosePanel* panel = Choose(page);
    ASSERT_NE(panel, nullptr);
    // Stands for a video watched to its end, which is what starts the super revolution.
    panel->ADFinish(true);
    ASSERT_TRUE(Until([&] { return page->inAnim; }));
    EXPECT_EQ(player().dailySuperRevCounter, 1);
    EXPECT_EQ(ServerCount("revolutionCount"), 1);
    EXPECT_EQ(ServerCount("greatPoint"), 30);
}

TEST_F(Revolution, ARefusedCountLeavesEverythingAsItWas) {
    Ready();
    RevolutionPage* page = OpenTab();
    ASSERT_NE(page, nullptr);
    UI_RevolutionChoosePanel* panel = Choose(page);
    ASSERT_NE(panel, nullptr);
    // Answers the next count with an error once, so the press below is refused by the server.
    ASSERT_NO_FATAL_FAILURE(Script("user/updateUserInfoCountry", ordered_json::array({{{"code", 500}}})));
    Click(panel->revolution_btn->gameObject());
    EXPECT_FALSE(panel->revolution_btn->interactable()) << "one press";
    ASSERT_TRUE(Until([&] { return panel->revolution_btn->interactable(); }));
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_FALSE(page->inAnim);
    EXPECT_EQ(player().unlockTechnology, 0);
    // The bonus is stored as text and still reads "1", so the factor 2 was not applied ahead of
    // the answer.
    EXPECT_EQ(player().RevolutionBonus, "1");
}

// The count's reply stalls past the time-out, the revolution is pressed again and its choice
// closed, then a restart: the server counts it once, the record holds it once.
TEST_F(Revolution, AStalledRevolutionPressedAgainAndRestartedIsCountedAndAppliedOnce) {
    struct Case {
        bool super;
        int greatPoint, superToday;
    };
    // Both cases run on the same server and record, so the second one starts from what the first
    // left behind: the bonus goes from 1 to 2, then from 2 to 4. The baselines are therefore taken
    // anew in each round and only differences are compared.
    for (const Case& c : {Case{false, 0, 0}, Case{true, 30, 1}}) {
        SCOPED_TRACE(c.super);
        settings().dailySuperRevolutionCount = 2;
        // Also ends the cooldown that the previous round started.
        Ready();
        const int revolutions = ServerCount("revolutionCount"), points = ServerCount("greatPoint");
        const int tech = player().unlockTechnology;
        const BigNumber bonus = BigNumber::Parse(player().RevolutionBonus);
        const int sent = Hits(ApiService::UpdateUserInfo);
        RevolutionPage* page = OpenTab();
        ASSERT_NE(page, nullptr);
        UI_RevolutionChoosePanel* panel = Choose(page);
        ASSERT_NE(panel, nullptr);
        ASSERT_NO_FATAL_FAILURE(
            Script(ApiService::UpdateUserInfo, ordered_json::array({{{"stallMs", 16000}}})));
        auto press = [&] { c.super ? panel->ADFinish(true) : panel->OnRevolutionButtonDown(); };
        press();
        // The first request has to be on the server before the second press, otherwise the test
        // would not cover a press during an open count.
        ASSERT_TRUE(Until([&] { return Hits(ApiService::UpdateUserInfo) > sent; }));
        press();  // open: sent again under its id
        // The second press joins the open entry rather than adding one. A second entry would be a
        // second revolution.
        ASSERT_EQ(::ChangeJournal::All().size(), 1u);
        // With the choice gone, the result has to be applied without the panel that started it.
        UIMgr::Instance()->CloseUI(UI_RevolutionChoosePanel::kTypeName);

        HoldReadBack();
        const int readBacks = Hits(ApiService::GetUserInfo);
        // An empty journal tells that the revolution was applied, and the extra request that the
        // read-back has left. The limit is 40 seconds because the stall alone takes 16.
        ASSERT_TRUE(Until(
            [&] { return ::ChangeJournal::All().empty() && Hits(ApiService::GetUserInfo) > readBacks; }, 40));
        EXPECT_TRUE(page->inAnim) << "the tab plays the show of its revolution";
        DropProcessMemory();
        // Read back from the store after the memory is dropped, so the checks below see what was
        // saved and not what was merely held in memory.
        root->PlayerData = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
        EXPECT_EQ(player().unlockTechnology, tech + 1);
        EXPECT_EQ(BigNumber::Parse(player().RevolutionBonus), bonus * BigNumber(2.0));
        EXPECT_EQ(player().dailySuperRevCounter, c.superToday);
        EXPECT_TRUE(::ChangeJournal::All().empty());
        ASSERT_TRUE(testsupport::Settle());
        // Two requests but one more revolution on the server: the shared id lets it recognise the
        // resend.
        EXPECT_EQ(Hits(ApiService::UpdateUserInfo), sent + 2) << "the stalled try and its resend";
        EXPECT_EQ(ServerCount("revolutionCount"), revolutions + 1);
        EXPECT_EQ(ServerCount("greatPoint"), points + c.greatPoint);
        // Clears the show, the dialog and the screen, so that the next round opens a fresh tab.
        // The dialog may not exist, hence the check.
        page->StopScrollAnimImmediately(c.super);
        if (UI_RevolutionSuccess* dialog = Dialog()) Click(dialog->okBtn->gameObject());
        UIMgr::Instance()->CloseUI(UI_Intensify::kTypeName);
        Frames(1);
    }
}

// The server counted the revolution and the process died before the reply: the next start's
// press sends it again under its id, and the kept reply applies it once.
TEST_F(Revolution, ARevolutionKilledAfterTheServerCountedItIsAppliedOnceAtTheNextStart) {
    Ready();
    RevolutionPage* page = OpenTab();
    ASSERT_NE(page, nullptr);
    UI_RevolutionChoosePanel* panel = Choose(page);
    ASSERT_NE(panel, nullptr);
    const int sent = Hits(ApiService::UpdateUserInfo);
    // Only the reply is held back; the server counts at once, which is the gap between counting
    // and answering that this test needs.
    ASSERT_NO_FATAL_FAILURE(Script(ApiService::UpdateUserInfo, ordered_json::array({{{"stallMs", 8000}}})));
    panel->OnRevolutionButtonDown();
    // Asks the server directly, past the client, so the kill comes after the count and before the
    // reply.
    ASSERT_TRUE(Until([&] { return ServerCount("revolutionCount") == 1; }));
    DropProcessMemory();
    root->PlayerData = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
    EXPECT_EQ(player().unlockTechnology, 0) << "not applied before the answer";
    ASSERT_EQ(::ChangeJournal::Instance()->Open().size(), 1u) << "committed before the request left";

    HoldReadBack();
    const int readBacks = Hits(ApiService::GetUserInfo);
    std::optional<bool> made;
    // Revolve needs no page or panel, so it can stand for the press although the screens of the
    // first run are not reopened.
    RevolutionPage::Revolve(false, 0, [&](bool ok) { made = ok; });  // the press at the next start
    // The answer, the emptied journal and the read-back request are three separate events, and the
    // memory may be dropped only after all of them.
    ASSERT_TRUE(Until([&] {
        return made.has_value() && ::ChangeJournal::All().empty() &&
               Hits(ApiService::GetUserInfo) > readBacks;
    }));
    EXPECT_EQ(made, true);
    // A second restart checks that the applied revolution itself was saved, together with the
    // removal of its journal entry.
    DropProcessMemory();
    root->PlayerData = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
    EXPECT_EQ(player().unlockTechnology, 1);
    EXPECT_EQ(BigNumber::Parse(player().RevolutionBonus), BigNumber(2.0));
    EXPECT_TRUE(::ChangeJournal::All().empty()) << "removed in the commit that applied it";
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(Hits(ApiService::UpdateUserInfo), sent + 2);
    EXPECT_EQ(ServerCount("revolutionCount"), 1);
}

TEST_F(Revolution, TheResultDialogListsTheIndustriesTheCardsRaise) {
    AdditionData giant;
    giant.type = EffectType::变革1次x项目产业增加y倍;
    // Here fixedCoe names the industries a bonus applies to and coe its size, which is added to a
    // base of 1.
    giant.fixedCoe = {2, 5};
    giant.coe = {0.5};
    giant.giantId = "1001";
    // Copied first and then changed, so the effect type stays the same. The giant's id is emptied
    // and a miracle's set, which makes the entry count as a miracle's.
    AdditionData miracle = giant;
    miracle.fixedCoe = {5};
    miracle.coe = {10.5};
    miracle.giantId = "";
    miracle.miracleId = 1001;
    // Industry 2 gets 1 + 0.5 = 1.5 from the giant alone, industry 5 gets 1 + 0.5 + 10.5 = 12 from
    // both.
    CardManager::Instance()->addition["64"] = {giant, miracle};  // industry 2: 1.5, industry 5: 12
    RevolutionPage* page = OpenTab();
    ASSERT_NE(page, nullptr);
    Click(page->btnRevInfo->gameObject());
    UI_RevolutionSuccess* dialog = Dialog();
    ASSERT_TRUE(DialogShown());
    EXPECT_TRUE(dialog->preTitle->activeSelf()) << "shown only";
    EXPECT_EQ(dialog->lineCount, 2);
    // Each line adds 75 to a fixed 345, so two lines make 495.
    EXPECT_EQ(dialog->dialogRect->sizeDelta(), (engine::Vector2{672, 2 * 75 + 345}));
    EXPECT_EQ(
        dialog->totalTex->text(),
        LocalizationHelper::GetWord(
            "所有产出x倍", "<color=#0e9236>x" + Utils::GetNumberString(BigNumber(36.0), 1) + "</color>") +
            "(2x" + Utils::GetNumberString(BigNumber(18.0), 2) + ")");
    // Child 2 is the second line, that of industry 5, which both entries raise.
    auto* second = dialog->tindelItemRoot->GetChild(2)->gameObject()->GetComponent<RevolutionTindelItem>();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->tindelIconRoot->childCount(), 2) << "the card, then the miracle once";
    EXPECT_FALSE(second->line->activeSelf()) << "the last line has no separator";
    Shot("UI_RevolutionSuccess");
    Click(dialog->okBtn->gameObject());
    EXPECT_FALSE(dialog->gameObject()->activeSelf());

    // Without contributions the dialog is its short self.
    CardManager::Instance()->addition.clear();
    Click(page->btnRevInfo->gameObject());
    EXPECT_EQ(Dialog()->lineCount, 0);
    EXPECT_FALSE(Dialog()->grid->activeSelf());
    // The short form has a height of its own, 350, and not the 345 that the line formula would
    // give for zero lines.
    EXPECT_EQ(Dialog()->dialogRect->sizeDelta(), (engine::Vector2{672, 350}));
}

TEST_F(Revolution, GetAddNameShowsTheContributionAfterItsIndustryWord) {
    struct Case {
        int id;
        double contribution;
        std::string amount;
    } cases[] = {
        {1, 1.5, "x150%"},
        {2, 2.345, "x234.5%"},
        {3, 12, "x" + Utils::GetNumberString(BigNumber(12.0), 2)},
        {0, 1, "x100%"},
    };
    // Indexed by the case's id, with 0 for the whole output.
    const char* words[] = {"全体贡献", "人口贡献", "农业贡献", "工业贡献"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(RevolutionTindelItem::GetAddName(c.id, BigNumber(c.contribution)),
                  LocalizationHelper::GetWord(words[c.id]) + "<color=#0e9236>" + c.amount + "</color>");
    }
    EXPECT_EQ(Utils::GetNumberString(BigNumber(12.0), 2), "12");
    // An id without an industry word gives an empty text, even though its contribution is 2.
    EXPECT_EQ(RevolutionTindelItem::GetAddName(11, BigNumber(2.0)), "");
}

TEST_F(Revolution, TheResearchPackIsOfferedOnTheFirstShowingPastLevelNine) {
    root->WarData->curWarLevel = 10;
    // The pack has to be on offer before the tab is shown, since the showing decides whether it
    // pops up.
    testsupport::OpenShop({ShopProduct::科研礼包});
    RevolutionPage* page = OpenTab();
    ASSERT_NE(page, nullptr);
    page->OnShow();
    testsupport::Settle();  // the pop-up asks the server for the card state first
    // The exact comparison also rules out a second pop-up, although OnShow is called by hand on a
    // tab that is already open.
    EXPECT_EQ(testsupport::PoppedPacks(), std::vector<ShopProduct>{ShopProduct::科研礼包});
}

}  // namespace revolution_test
