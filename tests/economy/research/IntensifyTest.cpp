// The research screen: the list of open research, single research counted by the server (and
// refunded when it refuses), one-click runs as far as the coins reach, and the tabs.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../EconomyFixture.h"
#include "ResearchFixture.h"
#include "data/LocalizationHelper.h"
#include "economy/ObjectCap.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpawnPool.h"
#include "net/ChangeJournal.h"
#include "net/GlobalMgr.h"
#include "net/MonoExtension.h"
#include "ui/UI_RewardPanel.h"

namespace intensify_test {

using nlohmann::ordered_json;

// Follows a research from its payment through the server's count into the saved records. A press
// takes the price at once and leaves an open change in the journal; an accepted count turns it
// into a researched id and a final refusal returns the price. After a server error or a kill the
// change stays open, and SettlePendingResearch takes it up at the next start. Scripted codes and
// stalls choose the path. Whatever must outlive a kill needs frames run first, since only the save
// manager's written state is loaded again.
class UI_Intensify : public researchtest::ResearchFixture {
protected:
    // A kill: the requests in flight die with the process and only what the save manager wrote
    // is left. Then a second start on the same profile store, the balance read and the economy
    // rebuilt from the records.
    void KillAndStart() {
        // The requests go first, so that no late answer reaches the old root. The save manager is
        // replaced before that root is destroyed, so state not yet written is lost, as in a real
        // kill.
        DropRequests();
        economytest::FreshSaveManager();
        engine::Object::DestroyImmediate(root->gameObject());
        StartRoot();
    }
    // The run's count stalls past the time-out; a second press comes while it is out; the screen
    // closes; then a restart, after the resend's answer or by a kill while it stalls. The run is paid
    // and researched once on both sides either way.
    void OneClickStalled(bool killWhileStalled) {
        // One coin short of research 3: the run can pay 1 and 2 and has to stop there, with
        // exactly this balance left.
        const BigNumber left = CostOf(3) - BigNumber(1.0);
        Coins(CostOf(1) + CostOf(2) + left);
        ::UI_Intensify* screen = OpenResearch();
        ASSERT_NE(screen, nullptr);
        ASSERT_NO_FATAL_FAILURE(
            Script("user/updateUserInfoCountry", ordered_json::array({{{"stallMs", 16000}}})));
        // Taken as a base, so that the check at the end counts only the requests of this run.
        const int hits = Hits("user/updateUserInfoCountry");
        Click(screen->BtnEnhancement->gameObject());
        EXPECT_EQ(root->curPower, left) << "the two researches paid at once";
        // The server counts the run before its stalled answer arrives. From here on the two sides
        // disagree until a resend settles it.
        ASSERT_TRUE(Until([&] { return ServerCount("researchCount") == 2; }));
        ASSERT_EQ(Open().size(), 1u);
        // A run is one change with a list of ids, while a single research stores one id; one
        // resend therefore covers the whole run.
        EXPECT_EQ(Open()[0].part["ids"], ordered_json::array({1, 2}));
        // A second press while the run is out: its researches are passed over, the third is not
        // affordable, and nothing is paid or sent.
        screen->OneClickEnhancement();
        EXPECT_EQ(root->curPower, left);
        EXPECT_FALSE(root->PayResearch(2, CostOf(2), nullptr, nullptr)) << "a waiting one is not paid alone";
        // With the screen gone, the root alone has to take the answer and finish the researches.
        engine::Object::DestroyImmediate(screen->gameObject());
        if (killWhileStalled) {
            Frames(2);  // the save manager's fixed steps
            KillAndStart();
            ASSERT_EQ(Open().size(), 1u) << "saved with the spend";
            EXPECT_EQ(root->curPower, left);
            EXPECT_EQ(player().maxIntensifyID, 0);
            // The new root starts with the run paid but not researched; this call sends the open
            // change again.
            root->SettlePendingResearch();
        }
        // An empty journal alone is not enough: the stalled try could still be out and its late
        // answer arrive during the checks below. The limit leaves room for the 16 s stall and the
        // resend.
        ASSERT_TRUE(Until([&] { return Open().empty() && engine::WebRequest::InFlight() == 0; }, 40));
        EXPECT_EQ(player().maxIntensifyID, 2);
        // A second restart after the run is settled. Settling again must find nothing open, which
        // the unchanged count and the total of two requests confirm.
        KillAndStart();
        root->SettlePendingResearch();
        Frames(2);
        EXPECT_EQ(ServerCount("researchCount"), 2) << "the resend under the same id counts once";
        EXPECT_EQ(Hits("user/updateUserInfoCountry"), hits + 2) << "the stalled try and one resend";
        std::shared_ptr<PlayerData> stored = Stored();
        EXPECT_EQ(stored->maxIntensifyID, 2);
        EXPECT_TRUE(stored->lockIntensifyCache.empty());
        EXPECT_EQ(BigNumber::Parse(stored->_power), left) << "paid once, not refunded";
    }
    static std::vector<PendingChange> Open() { return ChangeJournal::Instance()->Open(); }
    // The player record as the next start would read it.
    std::shared_ptr<PlayerData> Stored() {
        // These frames must come before the save manager is replaced, or the record read back
        // would lack the latest changes.
        Frames(2);  // the save manager's fixed steps
        economytest::FreshSaveManager();
        return SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
    }
};

TEST_F(UI_Intensify, ListsThePassedOverIdsFirstThenTheOnesAfterTheHighest) {
    ASSERT_NO_FATAL_FAILURE(Enrol());
    player().maxIntensifyID = 5;
    // The highest id is 5 and only 3 was passed over, so 1, 2, 4 and 5 count as done. The ten rows
    // are 3 and then 6 to 14.
    player().lockIntensifyCache = {3};
    Coins(CostOf(9));
    ::UI_Intensify* screen = OpenResearch();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Listed(screen), (std::vector<int>{3, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    EXPECT_FALSE(screen->noneHolder->activeSelf());
    EXPECT_TRUE(screen->BtnEnhancement->interactable()) << "row 3 is affordable";
    for (IntensifyItem* row : screen->ActiveItems()) {
        const engine::Image* coin = row->transform()->Find("AnimObject/Coin")->GetComponent<engine::Image>();
        EXPECT_TRUE(coin->sprite() && coin->sprite()->hasPicture())
            << "the cost's coin is a picture, not a box";
    }
    Shot("UI_Intensify_research");

    // Research 9 through its button: counted on the server, then done.
    IntensifyItem* nine = screen->ActiveItems()[4];
    // Index 4 of 3, 6, 7, 8, 9: a row from the middle, so that the ids before it are passed over.
    ASSERT_EQ(nine->intensify->id, 9);
    ASSERT_TRUE(nine->canUpgrade);
    Click(nine->btnIntensify->gameObject());
    ASSERT_TRUE(Until([&] { return Listed(screen).size() == 10 && Listed(screen)[4] == 10; }));
    // Moving the highest id from 5 to 9 jumps over 6, 7 and 8. They join the cache behind 3;
    // otherwise the list, which goes on after the highest id, would lose them.
    EXPECT_EQ(player().lockIntensifyCache, (std::vector<int>{3, 6, 7, 8}));
    EXPECT_EQ(player().maxIntensifyID, 9);
    EXPECT_EQ(Listed(screen), (std::vector<int>{3, 6, 7, 8, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(root->curPower, BigNumber::Zero());
    EXPECT_EQ(ServerCount("researchCount"), 1);
    // One researched level reports 5 points; a run of two levels reports 10.
    EXPECT_EQ(ReportedScores(), std::vector<nlohmann::ordered_json>{5}) << "score_tech of epoch 1";
    EXPECT_EQ(root->DailyMissionData->intensifyCount, 1);
}

TEST_F(UI_Intensify, ARowFollowsTheCoinsAndNamesWhatItDoes) {
    ::UI_Intensify* screen = OpenResearch();
    ASSERT_NE(screen, nullptr);
    IntensifyItem* first = screen->ActiveItems()[0];
    ASSERT_EQ(first->intensify->id, 1);
    EXPECT_EQ(first->IntensifyDesc->text(),
              LocalizationHelper::GetWord("x产业收益xy", ObjectCap::GetIndustryName(1), "3"));
    // One coin below the price and then the price itself: the limit is inclusive, and the
    // one-click button follows the first row across it.
    Coins(CostOf(1) - BigNumber(1.0));
    EXPECT_FALSE(first->canUpgrade);
    EXPECT_FALSE(first->btnIntensify->interactable());
    EXPECT_EQ(first->btnText->text(), LocalizationHelper::GetWord("项目升级金币不足、研究金币不足"));
    EXPECT_FALSE(screen->BtnEnhancement->interactable());
    Coins(CostOf(1));
    EXPECT_TRUE(first->btnIntensify->interactable());
    EXPECT_EQ(first->btnText->text(), LocalizationHelper::GetWord("研究"));
    EXPECT_TRUE(screen->BtnEnhancement->interactable());
    EXPECT_EQ(screen->BtnEnhancementText->text(), LocalizationHelper::GetWord("一键研究"));
}

TEST_F(UI_Intensify, TheCheapeningRowReadsItsPercentAndDividesLevelPricesByAHundred) {
    // With 10 as the highest id and nothing passed over, research 11 heads the list.
    player().maxIntensifyID = 10;
    ::UI_Intensify* screen = OpenResearch();
    ASSERT_NE(screen, nullptr);
    IntensifyItem* row = screen->ActiveItems()[0];
    ASSERT_EQ(row->intensify->id, 11);
    EXPECT_EQ(row->IntensifyDesc->text(),
              LocalizationHelper::GetWord("x产业升级便宜y%", ObjectCap::GetIndustryName(0), "99"));
    // The price is read before and after through the same cap and level, so only the research can
    // change it. A price 99% cheaper is a hundredth of the old one, which makes the ratio 100.
    const ObjectCap& population = ConfigManager::Instance()->ObjectCaps->at(0);
    const BigNumber before = population.getUpgradePower_New(1);
    Coins(CostOf(11));
    Click(row->btnIntensify->gameObject());
    ASSERT_TRUE(Until([&] { return player().maxIntensifyID == 11; }));
    const BigNumber after = population.getUpgradePower_New(1);
    EXPECT_NEAR((before / after).ToDouble(), 100.0, 1e-6);
}

TEST_F(UI_Intensify, ARefusedResearchGivesTheCoinsBack) {
    ASSERT_NO_FATAL_FAILURE(Enrol());
    Coins(CostOf(1));
    ::UI_Intensify* screen = OpenResearch();
    ASSERT_NE(screen, nullptr);
    // 403 counts as a final refusal, which ends the change and refunds it; a 500 does neither.
    ASSERT_NO_FATAL_FAILURE(Script("user/updateUserInfoCountry", ordered_json::array({{{"code", 403}}})));
    IntensifyItem* first = screen->ActiveItems()[0];
    Click(first->btnIntensify->gameObject());
    EXPECT_EQ(root->curPower, BigNumber::Zero()) << "paid before the server answers";
    // While the answer is out, the row no longer follows the coins; the refund sets it going
    // again.
    EXPECT_FALSE(first->changeState);
    ASSERT_TRUE(Until([&] { return root->curPower == CostOf(1); }));
    EXPECT_TRUE(first->changeState) << "the row follows the coins again";
    EXPECT_EQ(player().maxIntensifyID, 0);
    EXPECT_EQ(Listed(screen)[0], 1);
    EXPECT_TRUE(ReportedScores().empty());
    EXPECT_EQ(ServerCount("researchCount"), 0);
    EXPECT_TRUE(Open().empty()) << "a final refusal closes the change";
}

// A server error is no refusal: the research stays paid and open for the next start.
TEST_F(UI_Intensify, AResearchAnsweredWithAServerErrorStaysOpen) {
    ASSERT_NO_FATAL_FAILURE(Enrol());
    Coins(CostOf(1));
    ::UI_Intensify* screen = OpenResearch();
    ASSERT_NE(screen, nullptr);
    ASSERT_NO_FATAL_FAILURE(Script("user/updateUserInfoCountry", ordered_json::array({{{"code", 500}}})));
    Click(screen->ActiveItems()[0]->btnIntensify->gameObject());
    // Nothing in the records changes on this path, so there is no state to wait for. The wait is
    // for a request that was sent and has ended, and the two frames after it let a wrong refund or
    // research show up.
    ASSERT_TRUE(Until(
        [&] { return Hits("user/updateUserInfoCountry") >= 1 && engine::WebRequest::InFlight() == 0; }));
    Frames(2);
    EXPECT_EQ(root->curPower, BigNumber::Zero());
    ASSERT_EQ(Open().size(), 1u);
    // The default 0 is no research id, so a change without an id would fail here.
    EXPECT_EQ(Open()[0].part.value("id", 0), 1);
    EXPECT_EQ(player().maxIntensifyID, 0);
    EXPECT_EQ(ServerCount("researchCount"), 0);
}

TEST_F(UI_Intensify, AnAnswerAfterTheScreenClosedStillResearchesAndSaves) {
    ASSERT_NO_FATAL_FAILURE(Enrol());
    Coins(CostOf(1));
    ::UI_Intensify* screen = OpenResearch();
    ASSERT_NE(screen, nullptr);
    Click(screen->ActiveItems()[0]->btnIntensify->gameObject());
    // Destroyed right after the press, with no frame between, so the answer can only arrive once
    // the screen is gone.
    engine::Object::DestroyImmediate(screen->gameObject());
    ASSERT_TRUE(Until([&] { return player().maxIntensifyID == 1; })) << "the root takes the answer";
    // The id leaves the waiting list together with the research; left there, it would block a
    // later payment for the same id.
    EXPECT_TRUE(player().pendingResearch.empty());
    EXPECT_EQ(root->DailyMissionData->intensifyCount, 1);
    EXPECT_EQ(ReportedScores(), std::vector<nlohmann::ordered_json>{5});
    std::shared_ptr<PlayerData> stored = Stored();
    EXPECT_EQ(stored->maxIntensifyID, 1);
    EXPECT_TRUE(stored->pendingResearch.empty());
}

TEST_F(UI_Intensify, AResearchCountedButUnansweredAtAKillIsTakenAtTheNextStart) {
    Coins(CostOf(1));
    ::UI_Intensify* screen = OpenResearch();
    ASSERT_NE(screen, nullptr);
    // The server counts it; its answer comes too late for this run.
    ASSERT_NO_FATAL_FAILURE(Script("user/updateUserInfoCountry", ordered_json::array({{{"stallMs", 8000}}})));
    Click(screen->ActiveItems()[0]->btnIntensify->gameObject());
    ASSERT_TRUE(Until([&] { return ServerCount("researchCount") == 1; }));
    EXPECT_EQ(player().maxIntensifyID, 0) << "no answer yet";
    EXPECT_FALSE(screen->ActiveItems()[0]->btnIntensify->interactable());
    // The coins are given a second time so that the payment can only fail because the research is
    // waiting, not for want of money.
    Coins(CostOf(1));
    EXPECT_FALSE(root->PayResearch(1, CostOf(1), nullptr, nullptr)) << "pending: not paid twice";
    EXPECT_EQ(root->curPower, CostOf(1));
    // Back to the balance after the real payment, so that the check after the restart can tell a
    // paid research from a refunded one.
    Coins(BigNumber::Zero());

    Frames(2);  // the kill comes after the save manager's fixed steps, not inside the press's frame
    KillAndStart();
    ASSERT_EQ(Open().size(), 1u) << "saved with the spend";
    EXPECT_EQ(Open()[0].part.value("id", 0), 1);
    EXPECT_EQ(root->curPower, BigNumber::Zero());
    EXPECT_EQ(player().maxIntensifyID, 0);

    // The server already holds this change, so the resend brings the lost answer without adding to
    // the count: the research arrives and the total stays 1.
    root->SettlePendingResearch();
    ASSERT_TRUE(Until([&] { return Open().empty(); }));
    EXPECT_EQ(player().maxIntensifyID, 1);
    EXPECT_EQ(root->curPower, BigNumber::Zero()) << "researched, not refunded";
    EXPECT_EQ(ServerCount("researchCount"), 1) << "the resend under the same id counts once";
    std::shared_ptr<PlayerData> stored = Stored();
    EXPECT_EQ(stored->maxIntensifyID, 1);
    EXPECT_TRUE(stored->pendingResearch.empty());
    EXPECT_EQ(BigNumber::Parse(stored->_power), BigNumber::Zero());
}

TEST_F(UI_Intensify, AResearchRefusedAfterAKillIsRefundedAtTheNextStart) {
    Coins(CostOf(1));
    ::UI_Intensify* screen = OpenResearch();
    ASSERT_NE(screen, nullptr);
    // A refusal on its way when the kill comes, and again for the resend.
    ASSERT_NO_FATAL_FAILURE(
        Script("user/updateUserInfoCountry", ordered_json::array({{{"code", 500}, {"stallMs", 8000}}})));
    Click(screen->ActiveItems()[0]->btnIntensify->gameObject());
    // Time for the spend and the open change to be written. The stalled answer is still out, so
    // the old root never handles it.
    Frames(2);

    KillAndStart();
    ASSERT_EQ(Open().size(), 1u);
    EXPECT_EQ(root->curPower, BigNumber::Zero());
    // The resend needs its own scripted reply, in place before settling starts. This one is a
    // final refusal, so the price comes back instead of the research.
    ASSERT_NO_FATAL_FAILURE(Script("user/updateUserInfoCountry", ordered_json::array({{{"code", 403}}})));
    root->SettlePendingResearch();
    ASSERT_TRUE(Until([&] { return Open().empty(); }));
    EXPECT_EQ(root->curPower, CostOf(1)) << "the price comes back";
    EXPECT_EQ(player().maxIntensifyID, 0);
    EXPECT_EQ(ServerCount("researchCount"), 0);
    std::shared_ptr<PlayerData> stored = Stored();
    // The refund must be in the saved record too, or the next start would show the coins as spent
    // with no open change left to return them.
    EXPECT_EQ(BigNumber::Parse(stored->_power), CostOf(1));
    EXPECT_TRUE(stored->pendingResearch.empty());
    EXPECT_EQ(stored->maxIntensifyID, 0);
}

TEST_F(UI_Intensify, OneClickResearchesInListOrderUntilTheSumExceedsTheCoins) {
    ASSERT_NO_FATAL_FAILURE(Enrol());
    // The list reads 1, 2, 9, 3, 11, …: after 1 and 2 the coins would still buy 3, but 9 comes first.
    player().maxIntensifyID = 10;
    // The cache is shown in its stored order, not sorted, which is what places the dearer 9 before
    // 3.
    player().lockIntensifyCache = {1, 2, 9, 3};
    ::UI_Intensify* screen = OpenResearch();
    ASSERT_NE(screen, nullptr);
    // After 1 and 2 the balance is exactly the price of 3. The run stops at 9, the first row it
    // cannot pay, and does not look further for a cheaper one.
    Coins(CostOf(1) + CostOf(2) + CostOf(3));
    ASSERT_EQ(Listed(screen)[2], 9);
    // The handles are taken before the run, while the rows are still shown, so that a row
    // destroyed instead of returned to its pool is noticed afterwards.
    std::vector<engine::Ref<engine::GameObject>> researched;
    for (IntensifyItem* item : screen->ActiveItems()) researched.emplace_back(item->gameObject());
    // Called as the button does, with no frame run: any reply a frame handles hides the loading
    // overlay and with it the blocking.
    screen->BtnEnhancement->onClick().Invoke();
    EXPECT_TRUE(screen->inAnim);
    EXPECT_TRUE(main->IgnoreMask->activeSelf());
    EXPECT_TRUE(UI_RewardPanel::IsBlockingClicks());
    EXPECT_EQ(screen->CheckFastEnhancementCount(), 2);
    ASSERT_TRUE(Until([&] { return !screen->inAnim; }));
    Seconds(1);
    for (const auto& row : researched) EXPECT_TRUE(row) << "a researched row went back to its pool";
    // Ten spawned and none spare means that the freed rows were used again; extra rows made for
    // the refill would show in one of the two counts.
    EXPECT_EQ(engine::SpawnPool::CountSpawned("IntensifyItem"), 10);
    EXPECT_EQ(engine::SpawnPool::CountAvailable("IntensifyItem"), 0) << "every row of the pool is shown";
    EXPECT_EQ(player().lockIntensifyCache, (std::vector<int>{9, 3}));
    EXPECT_EQ(root->curPower, CostOf(3));
    // Both researches lay below the highest id, which stays 10. The two free places are filled at
    // the end, by 17 and 18.
    EXPECT_EQ(Listed(screen), (std::vector<int>{9, 3, 11, 12, 13, 14, 15, 16, 17, 18}));
    // The click mask and the panel's blocking were both raised at the press and must both be gone,
    // or the player could press nothing after a run.
    EXPECT_FALSE(main->IgnoreMask->activeSelf());
    EXPECT_FALSE(UI_RewardPanel::IsBlockingClicks());
    EXPECT_EQ(ServerCount("researchCount"), 2) << "one count of two";
    EXPECT_EQ(Hits("user/updateUserInfoCountry"), 1);
    EXPECT_EQ(ReportedScores(), std::vector<nlohmann::ordered_json>{10}) << "two levels in one report";
}

TEST_F(UI_Intensify, OneClickWithNothingAffordableOrARefusedCountChangesNothing) {
    ASSERT_NO_FATAL_FAILURE(Enrol());
    ::UI_Intensify* screen = OpenResearch();
    ASSERT_NE(screen, nullptr);
    // Nothing affordable: the run ends at once without asking the server.
    Coins(CostOf(1) - BigNumber(1.0));
    // Called directly because the button is not interactable when the first row is too dear, so a
    // click would not reach the run.
    screen->OneClickEnhancement();
    EXPECT_FALSE(screen->inAnim);
    EXPECT_FALSE(main->IgnoreMask->activeSelf());
    EXPECT_FALSE(UI_RewardPanel::IsBlockingClicks());
    EXPECT_EQ(Hits("user/updateUserInfoCountry"), 0);

    // A refused count: nothing researched, the price back, the list as it was.
    Coins(CostOf(1) + CostOf(2));
    ASSERT_NO_FATAL_FAILURE(Script("user/updateUserInfoCountry", ordered_json::array({{{"code", 403}}})));
    Click(screen->BtnEnhancement->gameObject());
    EXPECT_EQ(root->curPower, BigNumber::Zero()) << "paid before the server answers";
    // The run's animation flag also has to fall on a refusal; it is the sign here that the answer
    // was handled.
    ASSERT_TRUE(Until([&] { return !screen->inAnim; }));
    Seconds(1);
    EXPECT_EQ(root->curPower, CostOf(1) + CostOf(2));
    EXPECT_TRUE(Open().empty());
    EXPECT_EQ(player().maxIntensifyID, 0);
    EXPECT_EQ(Listed(screen)[0], 1);
    EXPECT_TRUE(screen->BtnEnhancement->interactable());
    EXPECT_FALSE(UI_RewardPanel::IsBlockingClicks());
    EXPECT_TRUE(ReportedScores().empty());
}

TEST_F(UI_Intensify, AOneClickRunWhoseAnswerIsLostIsPaidAndResearchedOnce) {
    // No kill comes here, so the running root itself has to resend after the time-out, with the
    // screen already closed.
    OneClickStalled(false);
}

TEST_F(UI_Intensify, AOneClickRunKilledWhileItsAnswerStallsIsPaidAndResearchedOnce) {
    // Here the first root dies with its request, and the resend comes from the second root when it
    // settles the open change.
    OneClickStalled(true);
}

TEST_F(UI_Intensify, TheTutorialResearchPaysAndResearchesWithoutTheServer) {
    Coins(CostOf(1));
    ::UI_Intensify* screen = OpenResearch();
    ASSERT_NE(screen, nullptr);
    // The research is done when the call returns: the id and the balance are checked with no frame
    // run in between.
    EXPECT_TRUE(screen->ActiveItems()[0]->Upgrade_StandAlone(true));
    EXPECT_EQ(player().maxIntensifyID, 1);
    EXPECT_EQ(root->curPower, BigNumber::Zero());
    // A second passes so that a request sent late would still be counted below.
    Seconds(1);
    EXPECT_EQ(Hits("user/updateUserInfoCountry"), 0);
    EXPECT_EQ(Listed(screen)[0], 2);
    // The list has moved on to research 2 and the balance is zero, so the same call now returns
    // false.
    EXPECT_FALSE(screen->ActiveItems()[0]->Upgrade_StandAlone(true)) << "not affordable";
}

TEST_F(UI_Intensify, TheTabsSwitchPanelsAndTheRedPointsFollowTheMainScreensChecks) {
    ::UI_Intensify* screen = OpenResearch();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->RedPoint_Intensify->activeSelf());
    Coins(CostOf(1));
    EXPECT_TRUE(screen->RedPoint_Intensify->activeSelf());
    // Coins for a research light only the research tab's red point; the revolution tab has a check
    // of its own.
    EXPECT_FALSE(screen->RedPoint_Revolution->activeSelf());
    EXPECT_FALSE(screen->BarIntensify->interactable()) << "the selected bar";

    Click(screen->BarRevolution->gameObject());
    EXPECT_TRUE(screen->RevolutionPanel->activeSelf());
    EXPECT_FALSE(screen->IntensifyPanel->activeSelf());
    EXPECT_TRUE(screen->BarIntensify->interactable());
    EXPECT_FALSE(screen->BarRevolution->interactable());
    const engine::Image* coin =
        screen->transform()->Find("RevolutionPanel/Needs/MoneyIcon")->GetComponent<engine::Image>();
    EXPECT_TRUE(coin->sprite() && coin->sprite()->hasPicture()) << "the cost's coin is a picture, not a box";
    Shot("UI_Intensify_revolution");

    Click(screen->BarIndustry->gameObject());
    EXPECT_TRUE(screen->IndustryPanel->activeSelf());
    EXPECT_FALSE(screen->RevolutionPanel->activeSelf());
    EXPECT_GT(screen->history->LineCount(), 0);
    Shot("UI_Intensify_industry");

    Click(screen->BtnClose->gameObject());
    // Closing only deactivates the screen, so the pointer can still be read here.
    EXPECT_FALSE(screen->gameObject()->activeSelf());
}

}  // namespace intensify_test
