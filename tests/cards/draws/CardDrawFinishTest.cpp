// The finish of the card draw page against a devserver with its test routes: the split of the
// chosen set into grants and giant points, the server's draw kinds, the missions, and a settled
// draw that is never charged or granted twice, across a refused grant, a lost reply, a kill and a
// restart.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/DrawFinish.h"
#include "cards/draws/DrawPageFixture.h"
#include "core/PlayerPrefsExtend.h"
#include "core/SaveDataMgr.h"
#include "economy/MissionData.h"
#include "economy/MissionMgr.h"
#include "engine/base/JsonReflect.h"
#include "engine/net/WebRequest.h"
#include "hub/DailyMissionData.h"
#include "net/ApiService.h"
#include "net/ChangeJournal.h"
#include "net/GlobalMgr.h"
#include "net/MonoExtension.h"
#include "ui/UI_Message.h"

namespace card_draw_finish_test {

using nlohmann::ordered_json;

// Drives a card page through a draw, the landing, the turning of the cards and the finish, then
// compares the server's balances, the live records under root and, in the kill tests, the card
// record in the store. MultiDraw and Finish carry the common path, while Script makes the server
// refuse, fail or stall a chosen route. Tests that restart first hand root->CardData to the save
// manager, since KillAndStart replaces the live record with whatever reached the store.
// KillAndStart leaves the change journal as it is, and that is how an open step gets sent again.
class CardDrawFinish : public drawpage::DrawPageTest {
protected:
    void SetUp() override {
        DrawPageTest::SetUp();
        // A skip or fatal failure inside the base SetUp only returns from that method, so it has
        // to be checked here before root is used.
        if (IsSkipped() || HasFatalFailure()) return;
        // New mission records for each test let the assertions compare with absolute counts such
        // as 1 or 2.
        root->MissionData = std::make_shared<MissionData>();
        root->DailyMissionData = std::make_shared<DailyMissionData>();
    }
    // Diamonds on the server and in the local mirror.
    void Diamonds(int n) {
        // The two sides are set separately: Balance reads the server, while the page works from
        // the local player record.
        Give(1, n);
        player().diamond = n;
    }
    // A multi draw, landed and turned.
    ::UI_Card* MultiDraw(const std::string& featured, bool tenFold = false, bool isGod = false) {
        ::UI_Card* page = OpenPage();
        // A fatal gtest assertion needs a void function, so a page that did not open is passed on
        // as null and each caller asserts on it.
        if (!page) return nullptr;
        // The mode and the featured card must be in place before the button press that makes the
        // draw. An empty id leaves the choice of cards to the page, as the tutorial test needs.
        page->tenMulMode = tenFold;
        if (!featured.empty()) Feature(page, featured, isGod);
        page->multDraw_btn->onClick().Invoke();
        Land();
        OpenAll(page);
        return page;
    }
    // Presses finish and waits until the page is idle again or the buttons are back.
    void Finish(::UI_Card* page) {
        page->finish_btn->onClick().Invoke();
        // Either outcome ends the wait: drawState 0 after a completed finish, or a usable button
        // after a refused one. Callers therefore have to check drawState themselves.
        EXPECT_TRUE(
            testsupport::PumpUntil([&] { return page->drawState == 0 || page->finish_btn->interactable(); }));
        EXPECT_TRUE(testsupport::Settle());
        Frames(2);
    }
    int ServerPoints() { return Balance("greatPoint"); }
    static int Mission(MissionType type) { return MissionMgr::Instance()->GetProgress(type); }
    int Points(const std::string& id) { return CardUtils::Instance()->GetTransGiantPoint(id); }
    std::vector<std::string> UpdateBodies() { return SentBodies(ApiService::UpdateDrawActivity); }
    // A change sent under a request id of the caller's, as an earlier build sent it; its code.
    static int SendAsEarlierBuild(const std::string& route, const ordered_json& body, const std::string& id) {
        // Zero stands for "no answer yet", so the wait below can tell a reply from silence, and a
        // request that is never answered returns 0 after a failed expectation.
        int code = 0;
        GlobalMgr::Instance()->PostChangeReply(
            route, body, [&](const HttpEnvelope& e) { code = e.code; }, id);
        EXPECT_TRUE(testsupport::PumpUntil([&] { return code != 0 && engine::WebRequest::InFlight() == 0; }));
        return code;
    }
    // Both conditions are needed: an open step may be waiting with no request out, and a request
    // may still be out when the journal holds nothing. It is static so that it can be handed to
    // PumpUntil by name.
    static bool Settled() {
        return ::ChangeJournal::Instance()->Open().empty() && engine::WebRequest::InFlight() == 0;
    }
    // The card record as the next start reads it from the store.
    std::shared_ptr<CardData> StoredCards() {
        std::string error;
        std::string text = PlayerPrefsExtend::GetString(SaveDataMgr::FILEPATH("CardData.json"));
        // Decoding goes through the save manager, so the tests see what a real load would see. A
        // failed decode is reported with its error text and returned as null.
        std::shared_ptr<CardData> stored = SaveDataMgr::Instance()->DecodePlayerData<CardData>(text, error);
        EXPECT_TRUE(stored) << error;
        return stored;
    }
    // A kill and a second start: the requests in flight die with the process, the card record
    // is read back from the store, and the journal sends what it holds again.
    void KillAndStart() {
        // The order matters. Requests are dropped first so that no late reply reaches the restored
        // state, and the journal resends last so that its replies act on the restored record.
        DropRequests();
        DrawFinish::ResetForTests();
        std::shared_ptr<CardData> stored = StoredCards();
        ASSERT_TRUE(stored);
        // The page code and the save manager must share one object; otherwise changes made through
        // root would never be written to the store.
        root->CardData = stored;
        SaveDataMgr::Instance()->RestorePlayerData(typeid(CardData), stored);
        ::ChangeJournal::Instance()->ResendOpen();
    }
    // The update's reply stalls past the time-out; a second finish comes while it is out; the
    // page closes; then a restart, after the resend's answer or by a kill while it stalls. The
    // draw is charged, paid and granted once on both sides.
    void StalledFinish(bool killWhileStalled) {
        // The card record is the save manager's, so its marks reach the store at a fixed step.
        SaveDataMgr::Instance()->RestorePlayerData(typeid(CardData), root->CardData);
        Diamonds(1000);
        ::UI_Card* page = MultiDraw("1");
        ASSERT_NE(page, nullptr);
        // The script has one entry, so only the first update stalls; the resend gets the server's
        // ordinary answer.
        Script(ApiService::UpdateDrawActivity, ordered_json::array({{{"stallMs", 16000}}}));
        page->finish_btn->onClick().Invoke();
        ASSERT_TRUE(testsupport::PumpUntil([&] { return Hits(ApiService::UpdateDrawActivity) == 1; }));
        // The server has charged 150 and holds 850, while the client has heard nothing. From here
        // on, a resend that counted as a new change would charge twice.
        EXPECT_EQ(Balance("diamond"), 1000 - 150) << "the stalled update took the price";
        // Calling the handler directly keeps this step independent of whether the button accepts
        // clicks at the moment.
        page->OnFinishButton(nullptr, true);  // the second finish while the update is out
        // The second finish must join the step already open; a size of 2 would mean a second
        // charge was queued.
        ASSERT_EQ(::ChangeJournal::Instance()->Open().size(), 1u);
        EXPECT_FALSE(StoredCards()->giantStar.contains("1"));
        // With the page closed, the grant has to come from the journal's reply handling and not
        // from the page.
        ClosePage();
        if (killWhileStalled) {
            Frames(2);  // the save manager's fixed steps
            KillAndStart();
            ASSERT_EQ(::ChangeJournal::Instance()->Open().size(), 1u) << "committed before the update left";
            EXPECT_FALSE(cards().giantStar.contains("1"));
        }
        // The first reply stalls for 16 seconds, so this wait is given its own limit.
        ASSERT_TRUE(testsupport::PumpUntil(Settled, 40));
        Frames(2);
        // This restart comes after everything has settled and shows that nothing is left to
        // replay: the hit count, balances and grants below must not move.
        KillAndStart();
        ASSERT_TRUE(testsupport::PumpUntil(Settled));
        // Two requests but one charge: the server recognises the resend as the same change.
        EXPECT_EQ(Hits(ApiService::UpdateDrawActivity), 2) << "the stalled try and one resend";
        EXPECT_EQ(Balance("diamond"), 1000 - 150) << "charged once";
        // Five copies of a new giant were drawn: one is granted and the other four become points.
        EXPECT_EQ(ServerPoints(), 4 * Points("1")) << "paid once";
        std::shared_ptr<CardData> stored = StoredCards();
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->giantStar.size(), 1u);
        EXPECT_TRUE(stored->giantStar.contains("1"));
        // Both marks must be gone from the store. A cache left behind would offer the draw again,
        // and a settled mark left behind would describe a draw that no longer exists.
        EXPECT_TRUE(stored->multiDrawCache_new.empty());
        EXPECT_EQ(stored->settledDrawCache, "");
        // KillAndStart reloads only the card record, so this count runs across the restarts and
        // would show 2 if the grant had been applied again.
        EXPECT_EQ(MissionMgr::Instance()->GetProgress(MissionType::累计祭天x次), 1) << "counted once";
    }
};

TEST_F(CardDrawFinish, AMultiDrawGrantsTheNewGiantOnceAndTurnsTheOtherCopiesIntoPoints) {
    Diamonds(1000);
    ::UI_Card* page = MultiDraw("1");
    ASSERT_NE(page, nullptr);
    // The later sums rest on this: five copies of giant 1, none owned before, make one grant and
    // four conversions.
    ASSERT_EQ(Ids(page->drawCache[1]), (std::vector<std::string>(5, "1")));
    const int reads = Hits(ApiService::GetDrawActivatyInfo);
    page->finish_btn->onClick().Invoke();
    // The wait stops while the award effects are in the air so that the screenshot can catch them;
    // the idle state is the way out if they have already ended.
    ASSERT_TRUE(
        testsupport::PumpUntil([&] { return !root->AwardEffects().empty() || page->drawState == 0; }));
    Frames(3);
    cardscreens::Shot("UI_Card_finish_fly");
    ASSERT_TRUE(testsupport::PumpUntil([&] { return page->drawState == 0; }));
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_TRUE(cards().giantStar.contains("1"));
    EXPECT_EQ(ServerPoints(), 4 * Points("1"));
    EXPECT_EQ(Balance("diamond"), 1000 - 150) << "the halved price, once";
    // The type follows how the draw was paid. Across these tests 1 is a single draw by video, 2 a
    // multi draw for diamonds, 3 a ten-fold draw, 4 a ground ticket and 5 a sky ticket.
    EXPECT_EQ(UpdateBodies(), std::vector<std::string>{R"({"type":2,"refreshActivityState":false})"});
    EXPECT_TRUE(cards().multiDrawCache_new.empty());
    EXPECT_EQ(Mission(MissionType::累计祭天x次), 1);
    EXPECT_EQ(Mission(MissionType::今日祭祀次数), 1);
    EXPECT_EQ(root->DailyMissionData->drawCardCount, 1);
    // The activity is read again once for the whole finish, not once for each converted card.
    EXPECT_EQ(Hits(ApiService::GetDrawActivatyInfo), reads + 1) << "four converted cards, one idle reset";
    EXPECT_TRUE(page->singleDraw_go->activeSelf());
}

TEST_F(CardDrawFinish, TenFoldCopiesPayTheirCountAndAGodCardGrantsOneCardAndNineChipGains) {
    Purchaser::activeCards = {ShopCard::权益卡};
    Diamonds(10000);
    // Giant 5 is owned beforehand, so none of its copies can be granted and all of them turn into
    // points.
    cardscreens::Own(root, "5", 1);
    struct Case {
        const char* featured;
        int points;  ///< of the five cards
    };
    // Each card counts as ten copies at 5 points a copy. Giant 1 is new, so its first card keeps
    // one copy and pays nine: (9 + 40) * 5 = 245. Giant 5 is owned, so all fifty pay: 250.
    for (Case c : {Case{"1", (9 + 4 * 10) * 5}, Case{"5", 5 * 10 * 5}}) {
        // Points add up over both passes, so each case is measured as a difference.
        const int before = ServerPoints();
        ::UI_Card* page = MultiDraw(c.featured, true);
        ASSERT_NE(page, nullptr);
        Finish(page);
        EXPECT_EQ(ServerPoints() - before, c.points) << c.featured;
        EXPECT_TRUE(cards().giantStar.contains(c.featured));
        ClosePage();
    }
    EXPECT_EQ(Mission(MissionType::累计祭地x次), 0);
    EXPECT_EQ(Mission(MissionType::累计祭天x次), 0) << "a ten-fold draw counts neither";
    // Each ten-fold draw adds one to the daily mission, not ten.
    EXPECT_EQ(Mission(MissionType::今日祭祀次数), 2);

    // The guarantee puts one god card among owned giants.
    ::UI_Card* page = OpenPage();
    ASSERT_NE(page, nullptr);
    page->tenMulMode = true;
    // One draw remaining makes the next multi draw reach the guarantee.
    page->drawActivityInfo->tenworshipRemain = 1;
    Feature(page, "5");
    page->multDraw_btn->onClick().Invoke();
    Land();
    OpenAll(page);
    std::string god;
    for (const CardCache& card : page->drawCache[1])
        if (card.isSuper) god = card.id;
    ASSERT_FALSE(god.empty());
    Finish(page);
    auto held = cards().SuperCardDict.find(god);
    ASSERT_NE(held, cards().SuperCardDict.end());
    // The chips for a converted copy depend on the card's level, so the rate is read from the held
    // card. Of the ten copies one becomes the card and nine become chips.
    const int chips = CardUtils::Instance()->GetGodCardConvertResult(held->second.level).first;
    EXPECT_EQ(held->second.chipCount, 9 * chips);
    // The draw that used up the guarantee sends true here, where the plain multi draw sends false.
    EXPECT_EQ(UpdateBodies().back(), R"({"type":3,"refreshActivityState":true})");
}

TEST_F(CardDrawFinish, AChosenSetWithoutANewCardAsksFirstWhenAnotherSetHasOne) {
    Purchaser::activeCards = {ShopCard::权益卡};
    Diamonds(1000);
    cardscreens::Own(root, "5", 1);
    ::UI_Card* page = MultiDraw("5");
    ASSERT_NE(page, nullptr);
    // The first set holds only the owned giant 5; featuring giant 1 before the redraw puts a new
    // card into the second set.
    Feature(page, "1");
    page->ADFinish_ReDraw_Mult(true);
    Land();
    OpenAll(page);
    // Goes back to the first set, so the finish would give up the new giant in the other one.
    page->SwitchDrawCardResult(1);
    page->finish_btn->onClick().Invoke();
    Frames(2);
    auto* message = UIMgr::Instance()->FindUI<UI_Message>();
    ASSERT_TRUE(message && message->gameObject()->activeInHierarchy());
    // Nothing may reach the server until the player confirms, since the update is what charges the
    // draw.
    EXPECT_EQ(Hits(ApiService::UpdateDrawActivity), 0);
    message->btnConfirm->onClick().Invoke();
    ASSERT_TRUE(testsupport::PumpUntil([&] { return page->drawState == 0; }));
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_FALSE(cards().giantStar.contains("1")) << "finished with the chosen set";
    // Giant 5 was already owned, so all five copies pay, not four.
    EXPECT_EQ(ServerPoints(), 5 * Points("5"));
    EXPECT_EQ(Hits(ApiService::UpdateDrawActivity), 1);
}

TEST_F(CardDrawFinish, ASingleDrawForAGroundTicketIsTypeFourAndCountsTheTicketNotTheDay) {
    Give(24, 1);
    player().groundDrawTicket = 1;
    ::UI_Card* page = OpenPage();
    ASSERT_NE(page, nullptr);
    page->singleDraw_btn->onClick().Invoke();
    Land();
    OpenAll(page);
    Finish(page);
    EXPECT_EQ(UpdateBodies().size(), 1u);
    // The nine characters end right after the type digit, which leaves the refresh flag out of the
    // comparison.
    EXPECT_EQ(UpdateBodies()[0].substr(0, 9), R"({"type":4)");
    EXPECT_EQ(Balance("dailySingleDrawCount"), 0);
    EXPECT_EQ(Balance("groundDrawTicket"), 0);
    EXPECT_EQ(player().groundDrawTicketUse, 1);
    EXPECT_EQ(cards().singleDrawBeginTime, "0") << "no cool-down";
    EXPECT_TRUE(cards().singleDrawCache_new.empty());
    EXPECT_EQ(Mission(MissionType::累计祭地x次), 1);
}

TEST_F(CardDrawFinish, ASingleDrawByVideoStartsTheCoolDownUnlessTheNoAdsCardHolds) {
    for (bool noAds : {true, false}) {
        Purchaser::activeCards = {ShopCard::免广告卡};  // the card stands in for the video
        ::UI_Card* page = OpenPage();
        ASSERT_NE(page, nullptr);
        // Cleared only after the page has opened and while the active card still stands in for the
        // video, so the draw runs but the finish treats the player as having no card.
        if (!noAds) page->haveNoAdCard = false;
        page->singleDraw_btn->onClick().Invoke();
        ASSERT_EQ(page->drawState, 1);
        Land();
        OpenAll(page);
        Finish(page);
        EXPECT_EQ(UpdateBodies().back().substr(0, 9), R"({"type":1)");
        // Compares two truths: with the card the begin time must stay "0", and without it the time
        // must have been set.
        EXPECT_EQ(cards().singleDrawBeginTime == "0", noAds) << noAds;
        cards().singleDrawBeginTime = "0";
        ClosePage();
    }
    // Both video draws count towards the day, with or without a cool-down, unlike the ticket draw
    // above.
    EXPECT_EQ(Balance("dailySingleDrawCount"), 2);
}

TEST_F(CardDrawFinish, TheTutorialsMultiDrawSendsNoUpdateAndCallsBack) {
    GuideManager::Instance()->InGuide = true;
    GuideManager::Instance()->CurGuideType = GuideType::Guide8_1;
    ::UI_Card* page = MultiDraw("");
    ASSERT_NE(page, nullptr);
    // An empty optional tells a callback that never came from one that reported false.
    std::optional<bool> heard;
    page->OnFinishButton([&](bool ok) { heard = ok; }, false);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return page->drawState == 0; }));
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(heard, true);
    EXPECT_EQ(Hits(ApiService::UpdateDrawActivity), 0);
    for (const std::string& id : CardUtils::Instance()->Settings().mustCards)
        EXPECT_TRUE(cards().giantStar.contains(id));
}

TEST_F(CardDrawFinish, AFailedTicketUpdateGrantsNothingAndKeepsTheDraw) {
    Give(23, 1);
    player().skyDrawTicket = 1;
    ::UI_Card* page = MultiDraw("1");
    ASSERT_NE(page, nullptr);
    Script(ApiService::UpdateDrawActivity, ordered_json::array({{{"code", 500}}}));
    Finish(page);
    EXPECT_EQ(UpdateBodies().back().substr(0, 9), R"({"type":5)");
    EXPECT_FALSE(cards().giantStar.contains("1"));
    EXPECT_FALSE(cards().multiDrawCache_new.empty());
    // State 2 with a usable button means the turned cards are still on the page and can be
    // finished again.
    EXPECT_EQ(page->drawState, 2);
    EXPECT_TRUE(page->finish_btn->interactable());
    EXPECT_EQ(Balance("skyDrawTicket"), 1);
}

TEST_F(CardDrawFinish, ASettledDrawIsNotChargedAgainAfterARefusedGrantNorAfterARestart) {
    for (bool restart : {false, true}) {
        Diamonds(1000);
        cardscreens::Own(root, "5", 1);
        // Read back after the top-up because the second pass starts from what the first one left.
        const int diamonds = Balance("diamond");
        const int updates = Hits(ApiService::UpdateDrawActivity);
        ::UI_Card* page = MultiDraw("5");
        ASSERT_NE(page, nullptr);
        // Only the points step is refused. The draw's update before it succeeds, so the draw is
        // charged but not yet granted.
        Script(ApiService::UpdateUserInfo, ordered_json::array({{{"code", 403}}}));
        Finish(page);
        ASSERT_NE(page->drawState, 0) << "the points were refused";
        EXPECT_TRUE(::ChangeJournal::Instance()->Open().empty()) << "a final refusal closes the step";
        // The mark names the cache that has been paid for; the next finish sees it and goes
        // straight to the points step.
        EXPECT_EQ(cards().settledDrawCache, "multiDrawCache_new");
        // This restart closes and reopens the page within the same process; the card record stays
        // in memory.
        if (restart) {
            ClosePage();
            page = OpenPage();
            ASSERT_NE(page, nullptr);
            page->multDraw_btn->onClick().Invoke();
            Land();
            OpenAll(page);
        }
        Finish(page);
        EXPECT_EQ(page->drawState, 0) << restart;
        EXPECT_EQ(Hits(ApiService::UpdateDrawActivity), updates + 1) << "one update for the draw";
        EXPECT_LT(Balance("diamond"), diamonds);
        // The price may be the halved 150 or the full 300, so the check is a range.
        EXPECT_GE(Balance("diamond"), diamonds - 300) << "the price fell once";
        EXPECT_TRUE(cards().settledDrawCache.empty());
        EXPECT_TRUE(cards().multiDrawCache_new.empty());
        ClosePage();
    }
}

TEST_F(CardDrawFinish, ARefusedSingleDrawReportKeepsTheCacheAndTheTicketUse) {
    Give(24, 1);
    player().groundDrawTicket = 1;
    ::UI_Card* page = OpenPage();
    ASSERT_NE(page, nullptr);
    page->singleDraw_btn->onClick().Invoke();
    Land();
    OpenAll(page);
    // The ticket update goes through and only the report after it is refused, which leaves a spent
    // ticket with an unfinished draw.
    Script(ApiService::UpdateUserInfo, ordered_json::array({{{"code", 403}}}));
    Finish(page);
    EXPECT_FALSE(cards().singleDrawCache_new.empty());
    // The local ticket use is counted only once the report is accepted, so the refusal leaves it
    // at 0 and the second finish brings it to 1.
    EXPECT_EQ(player().groundDrawTicketUse, 0);
    EXPECT_TRUE(page->finish_btn->interactable());
    Finish(page);
    EXPECT_EQ(page->drawState, 0);
    EXPECT_EQ(player().groundDrawTicketUse, 1);
    EXPECT_EQ(Hits(ApiService::UpdateDrawActivity), 1) << "the ticket was spent once";
}

TEST_F(CardDrawFinish, ADrawWhoseUpdateReplyIsLostIsChargedAndGrantedOnce) {
    StalledFinish(false);
}

TEST_F(CardDrawFinish, ADrawKilledWhileItsUpdateStallsIsChargedAndGrantedOnceAtTheNextStart) {
    StalledFinish(true);
}

// A server error keeps the points step open: nothing is granted in this run, a second finish
// sends nothing, and the next start pays the points and grants the draw once.
TEST_F(CardDrawFinish, APointsStepAnsweredWithAServerErrorIsPaidAndGrantedAtTheNextStart) {
    // Makes the live record the one the save manager writes; without this KillAndStart would not
    // read back this test's draw.
    SaveDataMgr::Instance()->RestorePlayerData(typeid(CardData), root->CardData);
    Diamonds(1000);
    ::UI_Card* page = MultiDraw("1");
    ASSERT_NE(page, nullptr);
    Script(ApiService::UpdateUserInfo, ordered_json::array({{{"code", 500}}}));
    Finish(page);
    EXPECT_NE(page->drawState, 0);
    ASSERT_EQ(::ChangeJournal::Instance()->Open().size(), 1u);
    // The update was answered and its step closed, so only the points step is left. A 500 keeps it
    // open, where the 403 in the refusal test closes it.
    EXPECT_EQ(::ChangeJournal::Instance()->Open()[0].route, ApiService::UpdateUserInfo);
    const int points = Hits(ApiService::UpdateUserInfo);
    Finish(page);
    EXPECT_EQ(Hits(ApiService::UpdateUserInfo), points) << "the open step is not sent twice in the run";
    EXPECT_FALSE(cards().giantStar.contains("1"));
    ClosePage();
    // Gives the save manager time to write the settled mark and the kept draw before the kill.
    Frames(2);
    KillAndStart();
    ASSERT_TRUE(testsupport::PumpUntil(
        [&] { return ::ChangeJournal::Instance()->Open().empty() && engine::WebRequest::InFlight() == 0; }));
    EXPECT_EQ(Balance("diamond"), 1000 - 150);
    EXPECT_EQ(ServerPoints(), 4 * Points("1"));
    // The restart resends only the points step; the update had been answered in the first run.
    EXPECT_EQ(Hits(ApiService::UpdateDrawActivity), 1);
    std::shared_ptr<CardData> stored = StoredCards();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->giantStar.size(), 1u);
    EXPECT_TRUE(stored->giantStar.contains("1"));
    EXPECT_TRUE(stored->multiDrawCache_new.empty());
    EXPECT_EQ(stored->settledDrawCache, "");
}

// An earlier build kept the finish's ids in the card record: the start hands them to the
// journal under those ids, so the server answers its kept replies, and the page's next finish
// grants the draw without charging or paying it again.
TEST_F(CardDrawFinish, StepsAnEarlierBuildKeptAreResentUnderTheirIdsAndGrantedOnce) {
    SaveDataMgr::Instance()->RestorePlayerData(typeid(CardData), root->CardData);
    Diamonds(1000);
    ::UI_Card* page = MultiDraw("1");
    ASSERT_NE(page, nullptr);
    // What an earlier build sent, with its ids kept beside the draw.
    const int points = 4 * Points("1");
    const ordered_json settle = {{"type", 2}, {"refreshActivityState", false}};
    ordered_json pointsBody;
    pointsBody["modifyMap"] =
        engine::json::Write(GlobalMgr::ModifyMap{{UserInfoType::GiantPoint, points, UpdateMode::Gain}});
    pointsBody["getType"] = "伟人点获取_伟人卡转换";
    // Both sends really change the server: the draw is charged and its points are paid before the
    // client's record knows of either.
    EXPECT_EQ(SendAsEarlierBuild(ApiService::UpdateDrawActivity, settle, "old-settle"), ResultCode::Success);
    EXPECT_EQ(SendAsEarlierBuild(ApiService::UpdateUserInfo, pointsBody, "old-points"), ResultCode::Success);
    // The kept record pairs each id with what is needed to rebuild its request: type 2 and the
    // false flag for the update, the amount for the points.
    cards().drawRequests.insert_or_assign("multiDrawCache_new",
                                          DrawRequest{"old-settle", 2, false, "old-points", points});
    cards().SetDirty();
    DrawFinish::AdoptKept();
    EXPECT_TRUE(cards().drawRequests.empty());
    // One kept record becomes two journal steps, the update and the points, and is removed so that
    // it cannot be adopted twice.
    ASSERT_EQ(::ChangeJournal::Instance()->Open().size(), 2u);
    ::ChangeJournal::Instance()->ResendOpen();
    ASSERT_TRUE(testsupport::PumpUntil(
        [&] { return ::ChangeJournal::Instance()->Open().empty() && engine::WebRequest::InFlight() == 0; }));
    EXPECT_EQ(cards().settledDrawCache, "multiDrawCache_new");
    // The replies only mark the draw as charged and paid; the cards themselves wait for the page's
    // finish below.
    EXPECT_TRUE(cards().settledDrawPointsPaid);
    Finish(page);
    EXPECT_EQ(page->drawState, 0);
    EXPECT_TRUE(cards().giantStar.contains("1"));
    EXPECT_TRUE(cards().settledDrawCache.empty());
    EXPECT_EQ(Balance("diamond"), 1000 - 150) << "charged once";
    EXPECT_EQ(ServerPoints(), points) << "paid once";
    EXPECT_EQ(Hits(ApiService::UpdateDrawActivity), 2) << "the earlier build's send and the resend";
}

}  // namespace card_draw_finish_test
