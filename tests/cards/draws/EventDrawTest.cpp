// The Halloween and crossover draw screens on the draw page against a devserver: the open tests,
// the idle view and its price, the draw with its guarantee, the kept draw across a restart, the
// reveal, the finish through the event's own paths, and the crossover's duration and countdown.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cards/UI_HalloweenDrawCard.h"
#include "cards/UI_LinkSuperCard.h"
#include "cards/draws/DrawPageFixture.h"
#include "core/PlayerPrefsExtend.h"
#include "core/SaveDataMgr.h"
#include "engine/net/WebRequest.h"
#include "events/passes/ActivityManager.h"
#include "events/passes/LinkageManager.h"
#include "net/ApiService.h"
#include "net/ChangeJournal.h"

namespace event_draw_test {

using nlohmann::ordered_json;

// Runs the two event draw screens through the hub's draw page against a live server, from the
// entry button to the settled draw. A test normally writes the activity list, opens the page,
// waits for the screen's information, enters the screen, draws, reveals and finishes, then checks
// both the local card data and the server's ledger. The activity list is held by a singleton that
// outlives a page, so it has to be forgotten before a changed list can take effect. Client
// diamonds and server diamonds are separate values, and tests that pay for a draw set both.
class EventDraw : public drawpage::DrawPageTest {
protected:
    // The base step comes first because it creates the server and game root; when it skips or
    // fails there is nothing further to prepare.
    void SetUp() override {
        DrawPageTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ::ActivityManager::ResetForTests();
        ::LinkageManager::ResetForTests();
    }
    // The activity object is destroyed while the base fixture is still up; the base teardown then
    // closes the rest.
    void TearDown() override {
        ForgetActivities();
        ::LinkageManager::ResetForTests();
        DrawPageTest::TearDown();
    }
    // The list object too: a live one would be found again with its old list.
    static void ForgetActivities() {
        // DestroyImmediate removes the object at once, so the next use cannot find it again in the
        // same frame.
        if (::ActivityManager* live = ::ActivityManager::HeldInstance())
            engine::Object::DestroyImmediate(live->gameObject());
        ::ActivityManager::ResetForTests();
    }
    // Writes into the data directory of this test's server. Call it before LoadActivities or
    // before the page opens, or the client may already hold the earlier list.
    void WriteActivities(const ordered_json& list) {
        std::ofstream(DataDir().path() / "activities.json") << list.dump();
    }
    // An expireTime of 0 is used by the tests for a closed activity; a positive value is the
    // number of seconds it still runs.
    static ordered_json Activity(const char* id, double expireTime) {
        return {{"id", id}, {"expireTime", expireTime}, {"openExpireTime", 0}};
    }
    // Loads the activity list before the page asks it.
    void LoadActivities() {
        // The page copies the crossover's remaining time when it opens, so a test that checks this
        // copy must have the list loaded by then.
        bool heard = false;
        ::ActivityManager::Instance()->LoadAllActivity([&](const auto&) { heard = true; });
        ASSERT_TRUE(testsupport::PumpUntil([&] { return heard; }));
    }
    ::UI_HalloweenDrawCard* OpenHalloween() {
        ::UI_Card* page = OpenPage();
        // Null tells the caller that the page or its Halloween screen is absent; callers assert on
        // it before going on.
        if (!page || !page->halloweenDrawCard) return nullptr;
        ::UI_HalloweenDrawCard* screen = page->halloweenDrawCard.get();
        // The screen asks for its own information apart from the page's, so OpenPage's wait does
        // not cover it.
        EXPECT_TRUE(testsupport::PumpUntil([&] { return screen->drawActivityInfo != nullptr; }));
        Frames(1);
        return screen;
    }
    // Presses the entry and waits for the view's information.
    template <class Screen>
    void Enter(Screen* screen, engine::Button* entry) {
        entry->onClick().Invoke();
        ASSERT_TRUE(testsupport::PumpUntil([&] { return screen->drawActivityInfo != nullptr; }));
        Frames(1);
    }
    // The cards must land before they are turned, and the 1.2 seconds afterwards let the result
    // layout appear; checks on the finish or result buttons belong after this.
    void Reveal(::UI_EventDrawCard* screen) {
        Land();
        screen->TurnoverAllCards();
        Seconds(1.2);
    }
    // A fresh draw of this seed, the previous one discarded.
    std::vector<CardCache> DrawWith(::UI_HalloweenDrawCard* screen, unsigned seed, int worshipRemain) {
        // Old cards, both caches and the re-draw count are cleared together. With a saved set left
        // behind, the draw button would restore that set instead of drawing with the seed.
        screen->DestroyAll();
        screen->drawCache.clear();
        screen->reDrawCounter = 0;
        cards().halloweenDrawCache_new.clear();
        // Changes the client's copy alone; the server's counter is not involved in choosing the
        // cards here.
        screen->drawActivityInfo->worshipRemain = worshipRemain;
        // Seeded immediately before the draw, so two calls with the same seed pick from the same
        // random sequence.
        engine::Random::InitState(seed);
        screen->OnMultDrawButton();
        // Sets are keyed from 1, so this is the first draw rather than a re-draw. It is returned
        // by value, which keeps it usable after the next call clears the cache.
        return screen->drawCache[1];
    }
    // Both the kind and the id must match, because a giant and a god card are told apart by
    // isSuper and not by the id alone.
    static int Count(const std::vector<CardCache>& set, const std::string& god) {
        return static_cast<int>(std::count_if(set.begin(), set.end(),
                                              [&](const CardCache& c) { return c.isSuper && c.id == god; }));
    }
    // Looks at the object's own flag, unlike Active in the page fixture, which also needs every
    // ancestor to be active.
    static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeSelf(); }
    // The entry is shown and hidden through the button's parent object, so the button's own flag
    // would say nothing.
    static bool EntryShown(const engine::Button* b) {
        return b && b->transform()->parent() && b->transform()->parent()->gameObject()->activeSelf();
    }
};

// Named after the screen for the test report; inside this namespace the real screen therefore has
// to be written as ::UI_HalloweenDrawCard.
class UI_HalloweenDrawCard : public EventDraw {};
class UI_LinkSuperCard : public EventDraw {};

TEST_F(UI_HalloweenDrawCard, TheEntryOpensTheViewWhosePriceFollowsTheDiamonds) {
    // Set below the halved price of 125 on purpose, so that the button must come up disabled.
    player().diamond = 100;
    ::UI_HalloweenDrawCard* screen = OpenHalloween();
    ASSERT_NE(screen, nullptr);
    ::UI_Card* page = hub->card.get();
    EXPECT_TRUE(EntryShown(page->halloweenBtn.get()));
    // An open activity shows the entry but does not open the view; that takes the press below.
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    Enter(screen, page->halloweenBtn.get());
    EXPECT_TRUE(screen->gameObject()->activeInHierarchy());
    // The event view replaces the normal draw view instead of lying over it.
    EXPECT_FALSE(page->normalRoot->activeSelf());
    EXPECT_EQ(screen->costDiamond->text(), "125") << "250 halved for the newcomer, truncated";
    EXPECT_FALSE(screen->draw_btn->interactable()) << "100 diamonds do not cover it";
    EXPECT_EQ(screen->superMultDrawSign_txt->text(), "10次内必得杰克");
    EXPECT_FALSE(page->halloweenExpireTime->text().empty());
    cardscreens::Shot("UI_HalloweenDrawCard_idle");

    screen->changeToNormal_btn->onClick().Invoke();
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    EXPECT_TRUE(page->normalRoot->activeSelf());

    // Closed on the server: no entry for the page's lifetime.
    ClosePage();
    // Must come after the page is closed and before it is opened again; otherwise the held
    // activity would still say that the event is open.
    ForgetActivities();
    WriteActivities(ordered_json::array({Activity("5", 0)}));
    ::UI_Card* again = OpenPage();
    ASSERT_NE(again, nullptr);
    // Without this wait a hidden entry could simply mean that the list has not arrived yet.
    ASSERT_TRUE(testsupport::PumpUntil(
        [&] { return ::ActivityManager::Instance()->GetActivityByID("5") != nullptr; }));
    Frames(2);
    EXPECT_FALSE(EntryShown(again->halloweenBtn.get()));
}

TEST_F(UI_HalloweenDrawCard, TheGuaranteeTurnsExactlyOneSlotIntoTheFeaturedCardOnTheLastDraw) {
    ::UI_HalloweenDrawCard* screen = OpenHalloween();
    ASSERT_NE(screen, nullptr);
    const std::string god = screen->drawActivityInfo->superGiant.list.at(0).id;
    int without = 0, with = 0;
    // Run with and without the month card, giving 2 x 12 = 24 pairs of draws.
    for (bool monthly : {false, true}) {
        hub->card->haveMonthCard = monthly;
        for (unsigned seed = 1; seed <= 12; ++seed) {
            // The pair shares one seed and differs only in the remaining count, 2 against 1, so a
            // difference between the two sets is the work of the guarantee.
            const std::vector<CardCache> free = DrawWith(screen, seed, 2);
            const std::vector<CardCache> last = DrawWith(screen, seed, 1);
            ASSERT_EQ(last.size(), 5u);
            if (Count(free, god) == 0) {
                ++without;
                EXPECT_EQ(Count(last, god), 1) << "seed " << seed;
                int changed = 0;
                // Compares slot by slot and counts a change of id or of kind. Five slots with one
                // replaced gives 1; a redrawn or reordered set would give more.
                for (size_t i = 0; i < 5; ++i)
                    changed += free[i].id != last[i].id || free[i].isSuper != last[i].isSuper;
                EXPECT_EQ(changed, 1) << "seed " << seed;
            } else {
                ++with;
                EXPECT_EQ(Ids(last), Ids(free)) << "already there: no change, seed " << seed;
            }
        }
    }
    // Makes sure that the replacing branch was reached at least once, since otherwise the loop
    // could pass without testing the guarantee.
    EXPECT_GT(without, 0);
    // Still five after 48 draws, because DrawWith destroys the earlier cards each time.
    EXPECT_EQ(screen->curShowCardCache.size(), 5u);
    EXPECT_EQ(cards().halloweenDrawCache_new.size(), 1u) << "saved under the event's own cache";
    EXPECT_TRUE(cards().multiDrawCache_new.empty());

    // No featured god card, no guarantee, no crash.
    screen->drawActivityInfo->superGiant.list.clear();
    // The remaining count of 1 asks for the guarantee while the list it would take the card from
    // is empty.
    EXPECT_EQ(DrawWith(screen, 3, 1).size(), 5u);
}

TEST_F(UI_HalloweenDrawCard, ARestartAfterOneReDrawShowsSetOneWithTwoResultButtons) {
    // This funds the server's ledger, while the next line funds the client's value that the draw
    // button looks at.
    Give(1, 1000);
    player().diamond = 1000;
    ::UI_HalloweenDrawCard* screen = OpenHalloween();
    ASSERT_NE(screen, nullptr);
    Enter(screen, hub->card->halloweenBtn.get());
    ASSERT_TRUE(screen->draw_btn->interactable());
    screen->draw_btn->onClick().Invoke();
    ASSERT_EQ(screen->curShowCardCache.size(), 5u);
    EXPECT_TRUE(screen->curShowCardCache[0]->drawCardType == DrawCardType::Halloween);
    Reveal(screen);
    // Reports the re-draw's advertisement as finished, which adds a second set without a new
    // payment step in the test.
    screen->ADFinish_ReDraw_Mult(true);
    Reveal(screen);
    ASSERT_EQ(cards().halloweenDrawCache_new.size(), 2u);
    // Copied before the page closes, because the screen and its cache go away with it. The saved
    // card data stays in the game root.
    const std::vector<std::string> first = Ids(screen->drawCache[1]);
    ClosePage();

    screen = OpenHalloween();
    ASSERT_NE(screen, nullptr);
    Enter(screen, hub->card->halloweenBtn.get());
    screen->draw_btn->onClick().Invoke();
    EXPECT_EQ(Ids(screen->drawCache[1]), first) << "set 1 comes back, no new draw";
    // Two saved sets mean one re-draw, so the counter comes back as 1 and not as 0.
    EXPECT_EQ(screen->reDrawCounter, 1);
    EXPECT_TRUE(screen->fromRedraw) << "a further re-draw does not restore again";
    Reveal(screen);
    // There is one result button for each kept set: sets 1 and 2 have theirs, and the third stays
    // hidden.
    EXPECT_TRUE(Shown(screen->result1_btn.get()));
    EXPECT_TRUE(Shown(screen->result2_btn.get()));
    EXPECT_FALSE(Shown(screen->result3_btn.get()));
    EXPECT_TRUE(Shown(screen->finish_btn.get()));
    cardscreens::Shot("UI_HalloweenDrawCard_revealed");
}

TEST_F(UI_HalloweenDrawCard, AFinishOfOwnedGiantsFliesOneEffectEachAndClosesOnce) {
    Give(1, 1000);
    player().diamond = 1000;
    // Owning all five beforehand makes every drawn card a duplicate.
    for (const char* id : {"1", "2", "3", "4", "5"}) cardscreens::Own(root, id, 1);
    // A saved set under key "1" is restored by the draw button, which makes the drawn cards known
    // instead of random.
    cards().halloweenDrawCache_new.insert_or_assign(
        "1", std::vector<CardCache>{{"1"}, {"2"}, {"3"}, {"4"}, {"5"}});
    const int drawCounter = Record("draw/").value("worshipRemain", -1);
    ::UI_HalloweenDrawCard* screen = OpenHalloween();
    ASSERT_NE(screen, nullptr);
    Enter(screen, hub->card->halloweenBtn.get());
    screen->draw_btn->onClick().Invoke();
    Reveal(screen);
    // Counted after the reveal, so that only the requests made by the finish are added to it.
    const int infos = Hits(ApiService::GetHalloweenDrawActivityInfo);
    screen->finish_btn->onClick().Invoke();
    ASSERT_TRUE(testsupport::PumpUntil([&] { return !root->AwardEffects().empty(); }));
    EXPECT_EQ(root->AwardEffects().size(), 5u);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return screen->curShowCardCache.empty(); }));
    ASSERT_TRUE(testsupport::Settle());
    // The extra second and the second Settle give a repeated closing step time to show up in the
    // request count.
    Seconds(1);
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(Hits(ApiService::GetHalloweenDrawActivityInfo), infos + 1) << "one closing step";
    EXPECT_EQ(SentBodies(ApiService::UpdateHalloweenDrawActivity),
              std::vector<std::string>{R"({"type":2,"refreshActivityState":false})"});
    // 1000 less the halved price of 125 leaves 875 on the server.
    EXPECT_EQ(Balance("diamond"), 1000 - 125) << "the Halloween price";
    EXPECT_EQ(Record("draw/").value("worshipRemain", -1), drawCounter) << "the page's own counters stay";
    EXPECT_TRUE(cards().halloweenDrawCache_new.empty());
    // The account was granted diamonds only, so a positive balance here comes from the finish of
    // the owned giants.
    EXPECT_GT(Balance("greatPoint"), 0);
}

TEST_F(UI_HalloweenDrawCard, TheFeaturedCardIsAddedAndRestartsTheCounterAndTapsRevealHere) {
    Give(1, 1000);
    player().diamond = 1000;
    ::UI_HalloweenDrawCard* screen = OpenHalloween();
    ASSERT_NE(screen, nullptr);
    const std::string god = screen->drawActivityInfo->superGiant.list.at(0).id;
    // Four giants and one god card, with giant 1 twice, so duplicates and both kinds pass through
    // the same reveal.
    cards().halloweenDrawCache_new.insert_or_assign(
        "1", std::vector<CardCache>{{"1"}, {god, true}, {"3"}, {"1"}, {"4"}});
    Enter(screen, hub->card->halloweenBtn.get());
    screen->draw_btn->onClick().Invoke();
    Land();
    for (size_t i = 0; i < screen->curShowCardCache.size(); ++i) {
        // Checked before each tap, including the fifth: four open cards out of five are not enough
        // for the finish button.
        EXPECT_FALSE(Shown(screen->finish_btn.get())) << "before the last reveal, " << i;
        Tap(screen->curShowCardCache[i].get());
        // A revealed card may open a preview; it is closed before the next card is tapped.
        if (UIMgr::Instance()->FindUI<::UI_CardPreview>()) UIMgr::Instance()->DisposeUI<::UI_CardPreview>();
        Frames(2);
    }
    EXPECT_TRUE(Shown(screen->finish_btn.get())) << "the last reveal shows this screen's layout";
    // The four are 1, 3, 1 and 4: the repeated giant counts twice, and the god card goes to the
    // other list.
    EXPECT_EQ(screen->tempGiantCache.size(), 4u);
    EXPECT_EQ(screen->tempSuperCardCache, std::vector<std::string>{god});
    EXPECT_TRUE(hub->card->tempGiantCache.empty()) << "not the page's";
    screen->finish_btn->onClick().Invoke();
    ASSERT_TRUE(testsupport::PumpUntil([&] { return screen->curShowCardCache.empty(); }));
    ASSERT_TRUE(testsupport::Settle());
    // Drawing the featured card sets refreshActivityState to true, where a finish with giants
    // alone sends false.
    EXPECT_EQ(SentBodies(ApiService::UpdateHalloweenDrawActivity),
              std::vector<std::string>{R"({"type":2,"refreshActivityState":true})"});
    // The god card and the giants are stored in different collections, so both are checked.
    EXPECT_TRUE(cards().SuperCardDict.contains(god));
    EXPECT_TRUE(cards().giantStar.contains("1"));
}

TEST_F(UI_LinkSuperCard, TheDurationIsTheLargerOfTheActivityAndTheOpenState) {
    const ordered_json state = {{"code", 1}, {"data", {{"open", true}, {"duringTime", 3600}}}};
    // Traced: activity 0 against the open state's 3600 gives 3600, and activity 7200 against 3600
    // gives 7200.
    for (double activity : {0.0, 7200.0}) {
        SCOPED_TRACE(activity);
        // Each pass needs a fresh activity object, or the second would still see the first pass's
        // list.
        ForgetActivities();
        WriteActivities(activity > 0 ? ordered_json::array({Activity("7", activity)})
                                     : ordered_json::array());
        LoadActivities();
        ::LinkageManager::Instance()->GetLinkageData()->requestOpenActivity = true;
        ::LinkageManager::Instance()->GetLinkageData()->openActivityResult = true;
        Script("linkage/getPlayerVedOzIdorActivityOpenState", ordered_json::array({state}));
        ::UI_Card* page = OpenPage();
        ASSERT_NE(page, nullptr);
        ::UI_LinkSuperCard* screen = page->vedOzIdorDrawCard.get();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(page->ChristmasLinkTime, 0) << "the page's copy is taken before the answer";
        ASSERT_TRUE(testsupport::PumpUntil([&] { return screen->drawActivityInfo != nullptr; }));
        // The tolerance of 5 allows for the seconds that pass between loading and this check.
        EXPECT_NEAR(screen->ActivityDuration, activity > 0 ? 7200 : 3600, 5);
        Frames(1);
        EXPECT_TRUE(EntryShown(page->vedOzIdorBtn.get()));
        ClosePage();
    }
}

TEST_F(UI_LinkSuperCard, ACutdownOfZeroKeepsTheEntryHidden) {
    WriteActivities(ordered_json::array({Activity("7", 7200)}));
    LoadActivities();
    // Takes the server's real record and changes one field, so the zero countdown is the single
    // difference from a normal answer.
    ordered_json info = Direct("GET", "linkage/draw/getDrawActivityInfo")["data"];
    info["superGiant"]["cutdown"] = 0;
    Script("linkage/draw/getDrawActivityInfo", ordered_json::array({{{"code", 1}, {"data", info}}}));
    ::UI_Card* page = OpenPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(testsupport::Settle());
    Frames(2);
    // The activity itself is still running, which leaves the zero countdown as the reason why the
    // entry is hidden.
    EXPECT_GT(page->vedOzIdorDrawCard->ActivityDuration, 0);
    EXPECT_FALSE(EntryShown(page->vedOzIdorBtn.get()));
}

TEST_F(UI_LinkSuperCard, TheCountdownPassingZeroDisablesTheDrawAndBackLeavesTheEntryHidden) {
    player().diamond = 1000;
    // Three seconds are enough to open the view and short enough to run out within the test.
    WriteActivities(ordered_json::array({Activity("7", 3)}));
    LoadActivities();
    ::UI_Card* page = OpenPage();
    ASSERT_NE(page, nullptr);
    ::UI_LinkSuperCard* screen = page->vedOzIdorDrawCard.get();
    ASSERT_TRUE(testsupport::PumpUntil([&] { return EntryShown(page->vedOzIdorBtn.get()); }));
    EXPECT_NEAR(page->ChristmasLinkTime, 3, 0.5) << "the page's copy";
    Enter(screen, page->vedOzIdorBtn.get());
    EXPECT_TRUE(screen->draw_btn->interactable());
    EXPECT_EQ(screen->superMultDrawSign_txt->text(), "10次内必得duv");
    cardscreens::Shot("UI_LinkSuperCard_idle");
    // Longer than the three seconds of the activity, so the countdown passes its end while the
    // view is open.
    Seconds(3.5);
    // Compared with exactly 0: the value stops there and does not go negative.
    EXPECT_EQ(screen->ActivityDuration, 0);
    EXPECT_FALSE(screen->draw_btn->interactable());
    EXPECT_FALSE(EntryShown(page->vedOzIdorBtn.get()));
    // Called directly because the button is already disabled; the check behind it must refuse an
    // ended event as well.
    screen->CheckBeforeMultDraw();
    EXPECT_TRUE(screen->curShowCardCache.empty()) << "ended: only the popup";
    screen->changeToNormal_btn->onClick().Invoke();
    Frames(2);
    // Going back shows the normal view again but must not bring back the entry of an event that
    // has ended.
    EXPECT_FALSE(EntryShown(page->vedOzIdorBtn.get()));
    EXPECT_TRUE(page->normalRoot->activeSelf());
}

TEST_F(UI_LinkSuperCard, ADrawUsesTheCrossoverCacheAndPaths) {
    Give(1, 1000);
    player().diamond = 1000;
    WriteActivities(ordered_json::array({Activity("7", 7200)}));
    LoadActivities();
    ::UI_Card* page = OpenPage();
    ASSERT_NE(page, nullptr);
    ::UI_LinkSuperCard* screen = page->vedOzIdorDrawCard.get();
    ASSERT_TRUE(testsupport::PumpUntil([&] { return EntryShown(page->vedOzIdorBtn.get()); }));
    Enter(screen, page->vedOzIdorBtn.get());
    screen->draw_btn->onClick().Invoke();
    ASSERT_EQ(screen->curShowCardCache.size(), 5u);
    EXPECT_TRUE(screen->curShowCardCache[0]->drawCardType == DrawCardType::VedOzIdor);
    // The set is saved under the crossover's own cache, apart from the Halloween and normal ones.
    EXPECT_EQ(cards().linkMultiDrawCache_new.size(), 1u);
    Reveal(screen);
    EXPECT_TRUE(Shown(screen->finish_btn.get()));
    cardscreens::Shot("UI_LinkSuperCard_revealed");
    screen->OnFinishButton(nullptr, true);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return screen->curShowCardCache.empty(); }, 20));
    ASSERT_TRUE(testsupport::Settle());
    // One body means that the finish sent a single update.
    EXPECT_EQ(SentBodies(ApiService::UpdateLinkDrawActivity).size(), 1u);
    // 1000 - 100 = 900 remain on the server.
    EXPECT_EQ(Balance("diamond"), 1000 - 100) << "the crossover price, halved";
    EXPECT_TRUE(cards().linkMultiDrawCache_new.empty());
}

// The crossover update's reply stalls past the time-out and the page closes meanwhile: the
// resend under its id is answered with the kept reply, the price falls once, and the journal's
// action grants the draw and empties its store whether or not the screen is there.
TEST_F(UI_LinkSuperCard, ADrawWhoseUpdateStallsIsChargedAndGrantedOnceAfterThePageClosed) {
    // Hands the test's card data to the save manager, because the end of the test reads the stored
    // copy back.
    SaveDataMgr::Instance()->RestorePlayerData(typeid(CardData), root->CardData);
    Give(1, 1000);
    player().diamond = 1000;
    WriteActivities(ordered_json::array({Activity("7", 7200)}));
    LoadActivities();
    ::UI_Card* page = OpenPage();
    ASSERT_NE(page, nullptr);
    ::UI_LinkSuperCard* screen = page->vedOzIdorDrawCard.get();
    ASSERT_TRUE(testsupport::PumpUntil([&] { return EntryShown(page->vedOzIdorBtn.get()); }));
    Enter(screen, page->vedOzIdorBtn.get());
    screen->draw_btn->onClick().Invoke();
    Reveal(screen);
    std::vector<std::string> drawn;
    // Collected before the page closes. God cards are left out since giantStar, checked at the
    // end, is where giants are kept.
    for (const CardCache& card : screen->drawCache[1])
        if (!card.isSuper) drawn.push_back(card.id);
    Script(ApiService::UpdateLinkDrawActivity, ordered_json::array({{{"stallMs", 16000}}}));
    screen->OnFinishButton(nullptr, true);
    // The page may close only once the first try has reached the server; closing earlier would
    // test a different case.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return Hits(ApiService::UpdateLinkDrawActivity) == 1; }));
    screen->OnFinishButton(nullptr, true);  // the second finish while the update is out
    // The second finish must not open a second journal entry, which would lead to a second charge.
    ASSERT_EQ(::ChangeJournal::All().size(), 1u);
    ClosePage();
    // Both conditions are needed: the journal must have carried out its action, and no request may
    // still be under way that could change the count of hits.
    ASSERT_TRUE(testsupport::PumpUntil(
        [&] { return ::ChangeJournal::All().empty() && engine::WebRequest::InFlight() == 0; }, 40));
    Frames(2);  // the save manager's fixed steps
    EXPECT_EQ(Hits(ApiService::UpdateLinkDrawActivity), 2) << "the stalled try and its resend";
    EXPECT_EQ(Balance("diamond"), 1000 - 100) << "charged once";
    std::string error;
    // Decodes the saved text instead of looking at the object in memory, so it proves that the
    // grant and the emptied cache were really written.
    std::shared_ptr<CardData> stored = SaveDataMgr::Instance()->DecodePlayerData<CardData>(
        PlayerPrefsExtend::GetString(SaveDataMgr::FILEPATH("CardData.json")), error);
    ASSERT_TRUE(stored) << error;
    EXPECT_TRUE(stored->linkMultiDrawCache_new.empty());
    // No leftover settled draw remains in the store that could be granted again later.
    EXPECT_TRUE(stored->settledDrawCache.empty());
    for (const std::string& id : drawn) EXPECT_TRUE(stored->giantStar.contains(id)) << id;
}

}  // namespace event_draw_test
