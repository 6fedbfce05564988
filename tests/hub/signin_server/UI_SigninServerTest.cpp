// The sign-in claim against a devserver of its own: the ledger entries each claim sends, the
// server's counters and the local grant, a claim the server refuses, and the last claim of a
// card the player already owns paid in giant points.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cards/CardData.h"
#include "core/PlayerPrefsExtend.h"
#include "core/SaveDataMgr.h"
#include "data/ConfigManager.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/net/WebRequest.h"
#include "hub/SigninData.h"
#include "hub/SigninManager.h"
#include "hub/UI_Signin.h"
#include "net/ChangeJournal.h"
#include "platform/AppCfg.h"
#include "support/GameServerFixture.h"
#include "ui/UIMgr.h"
#include "warmap/WarData.h"

namespace signinservertest {
namespace {

using nlohmann::ordered_json;

// The same id goes to the server's arguments and to each sign-in, so the two cannot drift apart.
constexpr const char* kOpenId = "open-signin";

// Each test plays as a signed-in player whose records come from the save manager. A claim can then
// be compared in four places: the live data under root, the stored records, the request bodies
// sent, and the server's answer to a direct query.
class UI_Signin : public testsupport::GameServerFixture {
protected:
    std::vector<std::string> ExtraArgs() const override {
        return {"--test-routes", "--quiet", "--cheat-allow", kOpenId};
    }
    void SetUp() override {
        GameServerFixture::SetUp();
        // The base set-up's own return does not end this one, so a skip or a fatal failure there
        // has to be checked before going on.
        if (IsSkipped() || HasFatalFailure()) return;
        PrepareUi();
        ASSERT_FALSE(SignIn(kOpenId).id.empty());
        ::SigninManager::ResetForTests();
        engine::GameObject::Create("ConfigManager")->AddComponent<::ConfigManager>()->LoadData();
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        SaveDataMgr* store = SaveDataMgr::Instance();
        // The records are loaded through the save manager rather than created by hand, so that the
        // live data and what Stored reads belong to the same records.
        root->PlayerData = store->LoadPlayerData<PlayerData>();
        root->SigninData = store->LoadPlayerData<SigninData>();
        root->WarData = store->LoadPlayerData<WarData>();
        root->CardData = store->LoadPlayerData<CardData>();
        // Exactly the lowest level at which the claim button is enabled.
        root->WarData->curWarLevel = ConfigManager::GetConfig()->unlockSigninCondition;
        ::SigninManager::Instance()->Init();
        Fennick::AppCfg::isHttpLog = true;
    }
    void TearDown() override {
        ::SigninManager::ResetForTests();
        GameServerFixture::TearDown();
    }
    // Read anew at each call, so direct requests follow the token of the latest sign-in, also
    // after a day's turn. Without a token the result is empty rather than a bare prefix.
    std::string DirectAuthorization() const override {
        return Http::token.empty() ? std::string() : "Game-" + Http::token;
    }
    // Asks the server itself, past the client's records, so that a test can tell a count booked
    // there from one that only rose locally.
    ordered_json ServerInfo() { return Direct("GET", "user/getUserInfoCountry")["data"]; }
    template <class T>
    static std::shared_ptr<T> Stored() {
        // Goes through the saved text and not through root, so a value that changed in memory but
        // was never written shows up as a difference. The temporary T exists only to give its file
        // name.
        std::string text = PlayerPrefsExtend::GetString(SaveDataMgr::FILEPATH(T().GetFileName()));
        return SaveDataMgr::Instance()->GetPlayerDataByStr<T>(text);
    }

    ::UI_Signin* Open() {
        // The opening takes some frames. If the screen never appears the result is null, so
        // callers assert it.
        UIMgr::TryAsyncOpen<::UI_Signin>();
        testsupport::PumpUntil([] { return UIMgr::Instance()->FindUI<::UI_Signin>() != nullptr; });
        return UIMgr::Instance()->FindUI<::UI_Signin>();
    }
    // Presses the claim and waits until the server answered and the read-back landed.
    void Claim(::UI_Signin& screen) {
        // The hit count is noted before the press, as the wait below looks for a rise above it. An
        // assertion that fails in here ends only this helper, not the test that called it.
        const int sent = Hits("user/updateUserInfoCountry");
        screen.claim_btn->onClick().Invoke();
        ASSERT_TRUE(testsupport::PumpUntil([&] { return Hits("user/updateUserInfoCountry") > sent; }));
        ASSERT_TRUE(testsupport::Settle());
    }
    // The ledger entries of the sign-in posts, in send order.
    static std::vector<std::string> Entries() {
        std::vector<std::string> out;
        for (const std::string& body : SentBodies("user/updateUserInfoCountry")) {
            // With these arguments a body that is no valid JSON gives a discarded value instead of
            // an exception. The object check below has to come before value(), which throws on
            // anything that is not an object.
            ordered_json b = ordered_json::parse(body, nullptr, false);
            if (b.is_object() && b.value("getType", "") == "签到") out.push_back(b["modifyMap"].dump());
        }
        return out;
    }
    // Moves the clock by 86400 seconds, one full day, and signs in again. An open screen does not
    // follow by itself: tests that keep one call Refresh before the next press.
    void NextServerDay() {
        AdvanceClock(86400);
        ASSERT_FALSE(SignIn(kOpenId).id.empty());  // the day-old token has expired
        // The daily check's read-back returns today's count to zero.
        root->SigninData->todaySigninCount = 0;
    }

    void Frames(int n) {
        int frames = 0;
        // The post-increment makes the condition false n times and true at the next check: for n =
        // 2 it compares 0, 1 and 2.
        testsupport::PumpUntil([&] { return frames++ >= n; });
    }

    GameManager* root = nullptr;
};

TEST_F(UI_Signin, EachClaimBooksItsEntriesAndTheServerCountsRise) {
    ::UI_Signin* screen = Open();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->claim_btn->interactable());
    Claim(*screen);
    EXPECT_EQ(root->SigninData->totalSigninCount, 1);
    EXPECT_EQ(root->SigninData->todaySigninCount, 1) << "the read-back's daily count";
    EXPECT_FALSE(screen->claim_btn->interactable());
    EXPECT_EQ(screen->signinDayCount_txt->text(), "已累积签到天数：1");

    NextServerDay();
    const int iron = root->PlayerData->budget;
    // The screen stayed open over the day's turn with its button disabled by the first claim; the
    // refresh makes it read the zeroed daily count.
    screen->Refresh();
    Claim(*screen);
    EXPECT_EQ(root->PlayerData->budget, iron + 20) << "claim 2 is iron";

    NextServerDay();
    screen->Refresh();
    Claim(*screen);

    // The iron of claim 2 appears in no entry, as it is added to the local budget only. Claim 3's
    // 50 giant points travel as a second entry beside the count. The comparison is on text, so the
    // order of the keys matters too.
    EXPECT_EQ(Entries(), (std::vector<std::string>{
                             R"([{"type":12,"num":1,"mode":1}])",
                             R"([{"type":12,"num":1,"mode":1}])",
                             R"([{"type":12,"num":1,"mode":1},{"type":4,"num":50,"mode":1}])",
                         }));
    ordered_json server = ServerInfo();
    EXPECT_EQ(server["totalSignInCount"], 3);
    // Three claims on three server days leave the daily count at 1 while the total reaches 3.
    EXPECT_EQ(server["dailySignInCount"], 1);
    EXPECT_EQ(server["greatPoint"], 50);
    EXPECT_EQ(root->CardData->giantPoint, 50) << "the giant points come through the read-back";
    std::shared_ptr<SigninData> stored = Stored<SigninData>();
    EXPECT_EQ(stored->totalSigninCount, 3);
    EXPECT_EQ(Stored<PlayerData>()->budget, iron + 20);
}

TEST_F(UI_Signin, ASecondClaimTheSameDayIsRefusedAndChangesNothing) {
    ::UI_Signin* screen = Open();
    ASSERT_NE(screen, nullptr);
    Claim(*screen);
    ASSERT_EQ(root->SigninData->totalSigninCount, 1);
    const int iron = root->PlayerData->budget;
    // A stale daily count lets the press through; the server's cap refuses it.
    root->SigninData->todaySigninCount = 0;
    // Makes the button read the zeroed count, so that the refusal under test comes from the server
    // and not from a disabled button.
    screen->Refresh();
    Claim(*screen);
    EXPECT_EQ(root->SigninData->totalSigninCount, 1);
    // The second day pays iron, so a wrongly granted claim would show here as a rise of 20.
    EXPECT_EQ(root->PlayerData->budget, iron);
    EXPECT_TRUE(screen->claim_btn->interactable()) << "a failed claim can be pressed again";
    EXPECT_EQ(ServerInfo()["totalSignInCount"], 1);
}

// A day's claim whose reply stalls past the time-out while its screen closes: the resend under
// its id pays the day without the screen, and a press on the reopened screen while it is out
// makes no second claim but hears the answer. Counted once on both sides, also after a restart:
// the server's count, and the count and iron in the records the next start reads.
TEST_F(UI_Signin, AClaimWhoseReplyStallsStaysCountedOnceWithItsScreenClosed) {
    constexpr const char* kRoute = "user/updateUserInfoCountry";
    // The next start: a fresh journal and save manager on what the store holds.
    auto restart = [&] {
        ::ChangeJournal::ResetForTests();
        // HeldInstance can be null, so the object is destroyed only if there is one. It goes
        // before the reset, so that the Instance call below starts from a manager that has to load
        // from the store.
        if (SaveDataMgr* live = SaveDataMgr::HeldInstance())
            engine::Object::DestroyImmediate(live->gameObject());
        ::SaveDataMgr::ResetForTests();
        SaveDataMgr* store = SaveDataMgr::Instance();
        // The objects root held belong to the run before. Replacing them makes later checks
        // through root see what was saved, not what was still in memory.
        root->PlayerData = store->LoadPlayerData<PlayerData>();
        root->SigninData = store->LoadPlayerData<SigninData>();
        root->WarData = store->LoadPlayerData<WarData>();
        root->CardData = store->LoadPlayerData<CardData>();
        ::ChangeJournal::Instance()->ResendOpen();
        // An entry left open by the run before would be sent again by the call above; the wait
        // gives it time to be answered, so that an extra request shows in the hit count.
        EXPECT_TRUE(testsupport::PumpUntil([] { return ::ChangeJournal::All().empty(); }, 20));
    };
    ::UI_Signin* screen = Open();
    ASSERT_NE(screen, nullptr);
    Claim(*screen);  // day 1
    // The base for both cases, whose iron amounts add up from here: day 2 pays 20, day 3 pays
    // giant points and no iron, and day 4 pays 40 more, which makes 60.
    const int iron = root->PlayerData->budget;

    struct Case {
        const char* name;
        bool pressAgain;
        // The total number of claims expected after the case, and the iron gained since day 1, not
        // the iron of this day alone.
        int day, iron;
    } cases[] = {{"a second press", true, 2, 20}, {"the screen closed", false, 4, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NextServerDay();
        screen = Open();
        ASSERT_NE(screen, nullptr);
        screen->Refresh();
        ASSERT_TRUE(screen->claim_btn->interactable());
        // Taken afresh for each case, so the stalled try is hit number hits + 1 and the resend
        // hits + 2, whatever was sent on the days before.
        const int hits = Hits(kRoute);
        HoldReadBack();
        // Scripted before the press, so that the claim's post is the request that meets the 16
        // second stall.
        Script(kRoute, ordered_json::array({{{"stallMs", 16000}}}));
        screen->claim_btn->onClick().Invoke();
        // The screen is closed only once the server has the request. Closed any earlier, the case
        // could pass without a claim ever being under way.
        ASSERT_TRUE(testsupport::PumpUntil([&] { return Hits(kRoute) == hits + 1; }));
        screen->close_btn->onClick().Invoke();
        Frames(2);
        ASSERT_EQ(::ChangeJournal::All().size(), 1u);
        // While the answer is out, the claim exists only as the one journal entry; the stored
        // total still stands at the day before.
        EXPECT_EQ(Stored<SigninData>()->totalSigninCount, c.day - 1);
        if (c.pressAgain) {
            screen = Open();
            ASSERT_NE(screen, nullptr);
            // The reopened screen cannot know of the claim under way and offers the button again.
            // That the press adds no request is settled by the hit count after the restart.
            ASSERT_TRUE(screen->claim_btn->interactable()) << "nothing heard yet";
            screen->claim_btn->onClick().Invoke();
        }
        ASSERT_TRUE(testsupport::PumpUntil([] { return ::ChangeJournal::All().empty(); }, 40));
        // Read as soon as the journal is empty, without letting anything else settle, so a count
        // saved later than the entry's removal would be caught.
        EXPECT_EQ(Stored<SigninData>()->totalSigninCount, c.day) << "committed with the entry's removal";
        EXPECT_EQ(Stored<PlayerData>()->budget, iron + c.iron);
        // Only this case has an open screen to look at. In the other one the pointer still names
        // the screen that was closed, and must not be used.
        if (c.pressAgain) {
            EXPECT_EQ(screen->signinDayCount_txt->text(), "已累积签到天数：" + std::to_string(c.day));
            EXPECT_FALSE(screen->claim_btn->interactable());
        }
        // The held read-back ends; a start after that sends nothing.
        ASSERT_TRUE(testsupport::PumpUntil([] { return engine::WebRequest::InFlight() == 0; }, 40));
        restart();
        EXPECT_EQ(Hits(kRoute), hits + 2) << "the stalled try and one resend";
        EXPECT_EQ(ServerInfo()["totalSignInCount"], c.day);
        EXPECT_EQ(Stored<SigninData>()->totalSigninCount, c.day);
        // Looks at the reloaded live record, beside the stored one above.
        EXPECT_EQ(root->SigninData->totalSigninCount, c.day);
        EXPECT_EQ(Stored<PlayerData>()->budget, iron + c.iron);
        // The second case expects day 4, so day 3 has to be claimed in between. Its 50 giant
        // points are the ones the last check of this test finds.
        if (c.day == 2) {  // day 3 as usual, between the cases
            NextServerDay();
            screen = Open();
            ASSERT_NE(screen, nullptr);
            screen->Refresh();
            Claim(*screen);
        }
    }
    EXPECT_EQ(ServerInfo()["greatPoint"], 50) << "day 3's";
}

TEST_F(UI_Signin, TheLastClaimOfAnOwnedCardBooksItsGiantPoints) {
    // Books six claims on the server in one direct post, and the local total is set to 6 to match.
    // Only the seventh claim then runs through the screen, with both sides agreeing on the count
    // before it.
    ordered_json map = ordered_json::array({{{"type", 12}, {"num", 6}, {"mode", 1}}});
    ASSERT_EQ(Direct("POST", "user/updateUserInfoCountry", {{"modifyMap", map}}).value("code", 0), 1);
    root->SigninData->totalSigninCount = 6;
    const std::string card = ::SigninManager::Instance()->Row(7)->coe;
    // The seventh row's amount field holds the card's key, not a number to add. The star entry
    // under that key is what makes the card already owned.
    root->CardData->giantStar[card] = 1;
    ::UI_Signin* screen = Open();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->claim_btn->interactable());
    Claim(*screen);
    // The points go out under a label of their own, apart from the claim that Claim waited for, so
    // the server is asked until they are booked.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return ServerInfo()["greatPoint"] == 40; }));
    EXPECT_EQ(root->SigninData->totalSigninCount, 7);
    EXPECT_EQ(ServerInfo()["totalSignInCount"], 7);
    bool points = false;
    for (const std::string& body : SentBodies("user/updateUserInfoCountry")) {
        ordered_json b = ordered_json::parse(body, nullptr, false);
        // Assigns instead of keeping an earlier match: if several posts carry this label, the last
        // one decides.
        if (b.is_object() && b.value("getType", "") == ::UI_Signin::kCardGrantLabel)
            points = b["modifyMap"].dump() == R"([{"type":4,"num":40,"mode":1}])";
    }
    EXPECT_TRUE(points) << "the card's 40 giant points under the sign-in card label";
    EXPECT_EQ(Stored<SigninData>()->totalSigninCount, 7);
    EXPECT_FALSE(screen->claim_btn->interactable());
}

}  // namespace
}  // namespace signinservertest
