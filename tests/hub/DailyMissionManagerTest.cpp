// The daily missions' rules against a devserver ledger: liveness capped at the last threshold,
// progress texts by state, the fifth chest's card bonus, chest claims booked on the server (a
// claim during a flight refused, a refused claim leaving the chest clickable, a stalled or killed
// claim paid once), the badge, the day's reset, and which jumps a player's progress allows.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cards/CardManager.h"
#include "cards/CardSkill.h"
#include "core/EventManager.h"
#include "core/SaveDataMgr.h"
#include "data/Config.h"
#include "data/ConfigManager.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "economy/MissionData.h"
#include "economy/UI_Intensify.h"
#include "economy/UI_Object.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "hub/DMHelper.h"
#include "hub/DailyMissionData.h"
#include "hub/DailyMissionManager.h"
#include "hub/UI_DailyMission.h"
#include "hub/UI_DailyMissionTreasureCliam.h"
#include "hub/UI_Main.h"
#include "military/MilitaryData.h"
#include "military/MilitaryManager.h"
#include "net/ChangeJournal.h"
#include "support/GameServerFixture.h"
#include "tutorial/GuideData.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"
#include "ui/UI_Shake.h"
#include "warmap/WarData.h"

namespace daily_mission_manager_test {

// Checks the daily missions from three sides that must agree: the live record in memory, the copy
// the store has committed, and the diamonds in the server's ledger. A chest claim travels from the
// manager through an open journal entry to this route, and is marked in the record once the server
// has booked it. The tests script refusals and stalls on the route, drop the process memory in
// mid-claim, and count the requests to show that a chest is paid once. Others drive the real
// screens and the jumps.
constexpr const char* kLedgerPath = "user/updateUserInfoCountry";

// Holds one signed-in account with its player, daily and general mission records. The helpers read
// the root's record afresh at each call, so they stay right after a simulated restart has replaced
// it.
class DailyMissionManager : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        // The base set-up can skip or fail, and returning from it does not end this one;
        // everything below needs the server.
        if (IsSkipped() || HasFatalFailure()) return;
        ::DailyMissionManager::ResetForTests();
        ::CardManager::ResetForTests();
        PrepareUi();
        ASSERT_FALSE(SignIn("open-daily-missions").id.empty());
        tables = engine::GameObject::Create("ConfigManager")->AddComponent<::ConfigManager>();
        tables->LoadData();
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        SaveDataMgr* saves = SaveDataMgr::Instance();
        root->PlayerData = saves->LoadPlayerData<::PlayerData>();
        root->DailyMissionData = saves->LoadPlayerData<::DailyMissionData>();
        root->MissionData = saves->LoadPlayerData<::MissionData>();
        // Adds the mission and chest keys as unclaimed. The tests read them with at(), which
        // throws on a missing key.
        daily().InitMissionStateDict();
        daily().InitTreasureStateDict();
    }
    void TearDown() override {
        ::DailyMissionManager::ResetForTests();
        ::CardManager::ResetForTests();
        GameServerFixture::TearDown();
    }
    std::string DirectAuthorization() const override { return "Game-" + Http::token; }

    ::DailyMissionManager& missions() { return *::DailyMissionManager::Instance(); }
    ::DailyMissionData& daily() { return *root->DailyMissionData; }
    // The fallback of -1 keeps an answer without diamonds from passing as a balance of 0.
    int ServerDiamonds() { return Direct("GET", "user/getUserInfoCountry")["data"].value("diamond", -1); }
    // Parses the committed text into a separate object, so it shows what a restart would read. A
    // change made in memory appears here only after frames have run, which is why tests pass a few
    // before calling it.
    std::shared_ptr<::DailyMissionData> Stored() {
        std::string text = PlayerPrefsExtend::GetString(SaveDataMgr::FILEPATH("DailyMissionData.json"));
        return SaveDataMgr::Instance()->GetPlayerDataByStr<::DailyMissionData>(text);
    }

    // What a claim's callback reported: 0 for booked, 1 for refused because another claim is open,
    // 2 for a failure at the server. Lists are kept rather than single values, so a callback fired
    // twice would fail a comparison with one code.
    struct Claimed {
        std::vector<int> codes;
        std::vector<std::string> messages;
    };
    // Claims chest index and waits for its answer.
    Claimed Claim(int index, int diamonds, engine::Button* chest = nullptr) {
        Claimed heard;
        missions().TreasureCliam(index, diamonds, chest, [&heard](int code, const std::string& message) {
            heard.codes.push_back(code);
            heard.messages.push_back(message);
        });
        EXPECT_TRUE(testsupport::PumpUntil([&] { return !heard.codes.empty(); }));
        // Waiting on after the first answer lets a wrongly repeated callback be recorded before
        // the lists are returned.
        EXPECT_TRUE(testsupport::Settle());
        return heard;
    }

    // A kill: what was in flight and in memory is gone; the next start reads what the store
    // committed.
    void KillAndStart() {
        // The memory goes first and the records are loaded after it, so they can hold only what
        // was committed. References taken from daily() before this point belong to the old record.
        DropProcessMemory();
        SaveDataMgr* saves = SaveDataMgr::Instance();
        root->PlayerData = saves->LoadPlayerData<::PlayerData>();
        root->DailyMissionData = saves->LoadPlayerData<::DailyMissionData>();
        root->MissionData = saves->LoadPlayerData<::MissionData>();
    }

    // How many changes of the route are open in the journal.
    static int OpenOn(const std::string& route) {
        // Counts by route because one claim can leave two entries: the ledger change and the pass
        // point it earns.
        int n = 0;
        for (const PendingChange& open : ChangeJournal::All()) n += open.route == route;
        return n;
    }
    // Whether chest index is claimed in the record.
    bool Chest(int index) {
        // The index starts at 0 and the record's keys at "1": index 2 is chest "3". A missing key
        // reads as unclaimed instead of throwing, unlike at().
        auto it = daily().treasureStateDict.find(std::to_string(index + 1));
        return it != daily().treasureStateDict.end() && it->second;
    }

    ::ConfigManager* tables = nullptr;
    GameManager* root = nullptr;
};

TEST_F(DailyMissionManager, LivenessStopsAtTheLastThresholdAndIsSaved) {
    daily().AddLiveness(60);
    EXPECT_EQ(daily().liveness, 60);
    // 60 + 60 would be 120; the sum is cut to 100, not refused.
    daily().AddLiveness(60);
    EXPECT_EQ(daily().liveness, 100) << "the table's last threshold is the day's cap";
    daily().AddLiveness(20);
    EXPECT_EQ(daily().liveness, 100);
    Frames(3);
    EXPECT_EQ(Stored()->liveness, 100);
}

TEST_F(DailyMissionManager, ProgressTextsFollowTheMissionsState) {
    missions().SaveDailyMissionData(DailyMissonType::完成n次强化, 12);
    missions().SaveDailyMissionData(DailyMissonType::升级n次人口, 3);
    missions().SaveDailyMissionData(DailyMissonType::打败n个敌人, 3);
    // Claimed is a flag of its own, apart from the count: the mission needs 3 and has 3, and only
    // this entry turns it from claimable into claimed.
    daily().missionStateDict["打败n个敌人"] = true;
    const struct {
        DailyMissonType type;
        bool complete, claimed;
        const char* text;
    } cases[] = {
        {DailyMissonType::完成n次强化, true, false, "完成10次研究 (<color=#0A9600>12</color>/10)"},
        {DailyMissonType::升级n次人口, false, false, "升级10次人口 (<color=#B84241>3</color>/10)"},
        {DailyMissonType::打败n个敌人, true, true, "打败3个敌人 (<color=#323232>3</color>/3)"},
    };
    // The colour of the count follows the state: one each for complete, incomplete and claimed.
    // The count itself is not capped, so 12 of 10 is shown as it is.
    for (const auto& c : cases) {
        EXPECT_EQ(missions().IsComplete(c.type), c.complete) << c.text;
        EXPECT_EQ(missions().IsClaim(c.type), c.claimed) << c.text;
        EXPECT_EQ(missions().GetProgressStr(c.type), c.text);
    }
    // Agriculture is not in the table: never complete, no text, and a log line instead of a fault.
    engine::Debug::ClearCapture();
    // 50 would be more than enough for the missions shown above; without a table row there is no
    // target to reach, so the count alone completes nothing.
    missions().SaveDailyMissionData(DailyMissonType::升级n次农业, 50);
    EXPECT_FALSE(missions().IsComplete(DailyMissonType::升级n次农业));
    EXPECT_EQ(missions().GetProgressStr(DailyMissonType::升级n次农业), "");
    EXPECT_TRUE(engine::Debug::CaptureContains("升级n次农业"));
}

TEST_F(DailyMissionManager, TheFifthChestAddsTheCardBonusApart) {
    // The bonuses of different cards add up: 5 from g1 and 3 from g2 give 8.
    for (auto [card, bonus] : {std::pair{"g1", 5.0}, std::pair{"g2", 3.0}}) {
        CardSkill skill;
        skill.SkillType = "每日任务完成时额外获取x颗钻石";
        skill.skillParam = {bonus};
        ::CardManager::Instance()->CalculateAddition({skill}, card, false, "", 0);
    }
    EXPECT_EQ(::DailyMissionManager::GetAdditionDiamond(), 8);
    // Starts at a value no bonus can have, so a call that failed to write it would show.
    int extra = -1;
    // The returned 58 already includes the bonus; extra only tells how much of it is bonus and
    // must not be added again.
    EXPECT_EQ(missions().GetDiamonNumByIndex(4, extra), 58) << "award[4] 50 + 8";
    EXPECT_EQ(extra, 8);
    EXPECT_EQ(missions().GetDiamonNumByIndex(1, extra), 20);
    // The variable still holds 8 from the call before, so this also shows that 0 is written for
    // the other chests.
    EXPECT_EQ(extra, 0) << "only the fifth chest takes the bonus";
}

TEST_F(DailyMissionManager, AClaimedChestIsBookedAndTheBadgeStaysForAnotherReachedOne) {
    EXPECT_FALSE(missions().HaveUnClaimAward());
    daily().liveness = 40;  // chests 1 and 2
    EXPECT_TRUE(missions().HaveUnClaimAward());
    const int before = ServerDiamonds();
    // The caller names the amount, and the ledger must rise by exactly that.
    Claimed heard = Claim(0, 10);
    EXPECT_EQ(heard.codes, std::vector<int>{0});
    EXPECT_EQ(heard.messages, std::vector<std::string>{""});
    EXPECT_EQ(ServerDiamonds(), before + 10);
    EXPECT_TRUE(testsupport::PumpUntil([&] { return Hits("game/new/gainBattlePassPoint") == 1; }))
        << "a claimed chest earns one pass point";
    EXPECT_TRUE(daily().treasureStateDict.at("1"));
    EXPECT_FALSE(daily().treasureStateDict.at("2"));
    EXPECT_TRUE(missions().HaveUnClaimAward()) << "chest 2 still waits";
    Frames(3);
    EXPECT_TRUE(Stored()->treasureStateDict.at("1"));
    // At liveness 40 only the first two chests are reached, so after this claim no chest is left
    // to light the badge.
    ASSERT_EQ(Claim(1, 20).codes, std::vector<int>{0});
    EXPECT_FALSE(missions().HaveUnClaimAward());
    // A complete mission not claimed lights it again.
    missions().SaveDailyMissionData(DailyMissonType::进行n次考古派遣, 1);
    EXPECT_TRUE(missions().HaveUnClaimAward());
}

TEST_F(DailyMissionManager, AClaimDuringAFlightOrARefusalLeavesTheChestUnclaimedAndClickable) {
    daily().liveness = 40;
    engine::Button* chest = engine::GameObject::Create("treasure")->AddComponent<engine::Button>();
    // The flag on the root marks a claim in flight. With it set, the claim must be turned down
    // before a request leaves, hence the 0 hits below.
    root->InCliam = true;
    Claimed busy = Claim(1, 20, chest);
    EXPECT_EQ(busy.codes, std::vector<int>{1});
    EXPECT_EQ(busy.messages, std::vector<std::string>{"当前正在领取"});
    EXPECT_EQ(Hits(kLedgerPath), 0);
    EXPECT_TRUE(chest->enabled());

    root->InCliam = false;
    // A second tap while the first claim awaits the server is refused; the chest is booked once.
    std::vector<int> second;
    // This tap goes out first and its answer lands in second; the tap made while it is in flight
    // answers into first. That is why second holds the 0 and first the 1.
    missions().TreasureCliam(1, 20, chest,
                             [&second](int code, const std::string&) { second.push_back(code); });
    Claimed first = Claim(1, 20, chest);
    EXPECT_EQ(first.codes, std::vector<int>{1});
    EXPECT_EQ(second, std::vector<int>{0});
    EXPECT_EQ(Hits(kLedgerPath), 1);
    // The chest was booked just now; its mark is taken back by hand so the same chest can be
    // claimed again, this time into a refusal.
    daily().treasureStateDict["2"] = false;
    const int before = ServerDiamonds();
    // Replaces the route's next answer with an error, so the request arrives but books nothing.
    Script(kLedgerPath, nlohmann::ordered_json::array({{{"code", 500}, {"message", "down"}}}));
    Claimed refused = Claim(1, 20, chest);
    EXPECT_EQ(refused.codes, std::vector<int>{2});
    EXPECT_EQ(refused.messages, std::vector<std::string>{"领取失败"});
    EXPECT_TRUE(chest->enabled()) << "clickable again";
    EXPECT_FALSE(daily().treasureStateDict.at("2"));
    // The 1 is the point from the booking above; a refusal must not add another.
    EXPECT_EQ(Hits("game/new/gainBattlePassPoint"), 1) << "only the booked chest earned its point";
    EXPECT_EQ(ServerDiamonds(), before);
}

// A chest's claim whose reply stalls past the time-out, tapped again meanwhile (the second tap by
// the other button, for another amount), then a restart: the server books it once and the
// reloaded record holds it claimed; a chest pressed at the next start is not booked again.
TEST_F(DailyMissionManager, AStalledChestClaimTappedAgainIsPaidOnceAcrossARestart) {
    const struct {
        // In the second row the repeated tap asks for 60 instead of 30. The ledger goes from 20 to
        // 50, so the first tap's amount is the one booked; taking the second would give 80.
        int index, diamonds, secondDiamonds;
        int ledger;  ///< the ledger's diamonds once it was paid
    } cases[] = {{1, 20, 20, 20}, {2, 30, 60, 50}};
    daily().liveness = 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        // Hits add up over both rows, so each row counts from its own start.
        const int sent = Hits(kLedgerPath);
        ASSERT_NO_FATAL_FAILURE(Script(kLedgerPath, nlohmann::ordered_json::array({{{"stallMs", 16000}}})));
        std::vector<int> first;
        missions().TreasureCliam(c.index, c.diamonds, nullptr,
                                 [&first](int code, const std::string&) { first.push_back(code); });
        // The second tap must come while the request is held at the server, so the test waits
        // until it has arrived.
        ASSERT_TRUE(testsupport::PumpUntil([&] { return Hits(kLedgerPath) == sent + 1; }));
        std::vector<int> second;
        missions().TreasureCliam(c.index, c.secondDiamonds, nullptr,
                                 [&second](int code, const std::string&) { second.push_back(code); });
        EXPECT_EQ(second, std::vector<int>{1}) << "open: pays nothing";
        // The refused tap must not have opened an entry of its own.
        ASSERT_EQ(OpenOn(kLedgerPath), 1);

        HoldReadBack();  // what the store holds next is the settle's own commit
        // Taken before the wait, so that only a read-back sent after the settle can satisfy the
        // condition below.
        const int readBacks = Hits("user/getUserInfoCountry");
        ASSERT_TRUE(testsupport::PumpUntil(
            [&] { return OpenOn(kLedgerPath) == 0 && Hits("user/getUserInfoCountry") > readBacks; }, 40));
        // The first tap still hears success although its own request timed out: the resend answers
        // for it, and only once.
        EXPECT_EQ(first, std::vector<int>{0});
        // From here only committed data counts, so a mark that was set in memory alone would be
        // lost and fail the next check.
        KillAndStart();
        EXPECT_TRUE(Chest(c.index));
        EXPECT_EQ(ServerDiamonds(), c.ledger);
        EXPECT_EQ(Hits(kLedgerPath), sent + 2) << "the stalled try and its resend";
        // c refers into the array, so the pointer difference is the row's index: 1 open entry
        // after the first row, 2 after the second.
        EXPECT_EQ(OpenOn("game/new/gainBattlePassPoint"), &c - cases + 1)
            << "its pass point, committed with its mark (no pass record here to settle it)";
    }
}

// The server booked the chest and the process died before its reply: the next start resends it
// under its id and its mark sets the chest claimed once, with no screen open.
TEST_F(DailyMissionManager, AChestClaimKilledAfterTheServerBookedItIsSettledOnceAtTheNextStart) {
    daily().liveness = 40;
    // Delays only the reply. The wait below sees the ledger at 10 while the game has heard
    // nothing, which is the moment the process is killed.
    ASSERT_NO_FATAL_FAILURE(Script(kLedgerPath, nlohmann::ordered_json::array({{{"stallMs", 8000}}})));
    missions().TreasureCliam(0, 10, nullptr, nullptr);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return ServerDiamonds() == 10; }));
    KillAndStart();
    // The entry is what makes the claim recoverable: it has to be in the store before the request
    // leaves, or a paid chest would come back as unclaimed and unknown.
    ASSERT_EQ(ChangeJournal::Instance()->Open().size(), 1u) << "committed before the request left";
    // Paid at the server, not yet marked here; the open entry is all that links the two.
    EXPECT_FALSE(Chest(0));
    std::vector<int> early;
    missions().TreasureCliam(0, 10, nullptr,
                             [&early](int code, const std::string&) { early.push_back(code); });
    EXPECT_EQ(early, std::vector<int>{1}) << "open at the next start: not booked again";

    HoldReadBack();
    const int readBacks = Hits("user/getUserInfoCountry");
    // Called by hand in place of the start-up that would resend open entries.
    ChangeJournal::Instance()->ResendOpen();
    ASSERT_TRUE(testsupport::PumpUntil(
        [&] { return OpenOn(kLedgerPath) == 0 && Hits("user/getUserInfoCountry") > readBacks; }));
    KillAndStart();
    EXPECT_TRUE(Chest(0));
    EXPECT_FALSE(Chest(1));
    // The route is hit twice but the balance stays at 10, so the repeat under the same id was
    // recognised and not paid again.
    EXPECT_EQ(ServerDiamonds(), 10);
    EXPECT_EQ(Hits(kLedgerPath), 2) << "the killed try and its resend";
}

TEST_F(DailyMissionManager, TheDailyResetClearsEveryCounterAndClaimButKeepsTheKeys) {
    // Goes one past the counted kinds 1 to 19 at both ends, so saving 0 and 20 must do no harm
    // either.
    for (int kind = 0; kind <= 20; ++kind)
        missions().SaveDailyMissionData(static_cast<DailyMissonType>(kind), 2);
    EXPECT_EQ(daily().archaeologyCount, 2);
    EXPECT_EQ(daily().intensifyCount, 2);
    daily().liveness = 80;
    daily().missionStateDict["完成n次强化"] = true;
    daily().treasureStateDict["3"] = true;
    missions().ResetDaliyMissionData();
    Frames(3);
    std::shared_ptr<::DailyMissionData> stored = Stored();
    EXPECT_EQ(stored->liveness, 0);
    for (int kind = 1; kind <= 19; ++kind)
        EXPECT_EQ(*stored->Counter(static_cast<DailyMissonType>(kind)), 0) << kind;
    // The sizes show that entries are set to false rather than erased: all 8 missions and 5 chests
    // remain.
    EXPECT_EQ(stored->missionStateDict.size(), 8u);
    EXPECT_FALSE(stored->missionStateDict.at("完成n次强化"));
    EXPECT_EQ(stored->treasureStateDict.size(), 5u);
    EXPECT_FALSE(stored->treasureStateDict.at("3"));
}

// The jump closes the kept screen and opens the mission's page; the revolution tab waits for the
// research screen, which loads on its way.
TEST_F(DailyMissionManager, AJumpClosesTheScreenAndOpensTheMissionsPage) {
    ::MilitaryManager::ResetForTests();
    // The record has to be in place before the manager's Init below runs.
    root->MilitaryData = std::make_shared<::MilitaryData>();
    ::MilitaryManager::Instance()->Init();
    ::UI_Main* main = UIMgr::Instance()->OpenUI<::UI_Main>();
    ASSERT_NE(main, nullptr);
    UIMgr::Instance()->TryAsyncOpenUI<UI_Object>("", false);
    Frames(2);
    const struct {
        DailyMissonType type;
        const char* page;
    } cases[] = {{DailyMissonType::完成n次闭关, "UI_Intensify"},
                 {DailyMissonType::升级n次人口, "UI_Object"},
                 {DailyMissonType::完成n次强化, "UI_Intensify"},
                 {DailyMissonType::打败n个敌人, "UI_War"}};
    // Each jump hides the mission screen, so it is opened again for every row.
    for (const auto& c : cases) {
        UIMgr::TryAsyncOpen<::UI_DailyMission>();
        Frames(2);
        ::UI_DailyMission* screen = UIMgr::Instance()->FindUI<::UI_DailyMission>();
        ASSERT_NE(screen, nullptr);
        missions().GotoUI(c.type);
        Frames(3);
        EXPECT_FALSE(screen->gameObject()->activeSelf()) << c.page;
        // The same pointer while inactive means the screen was only hidden, and the next opening
        // reuses it.
        EXPECT_EQ(UIMgr::Instance()->FindUI<::UI_DailyMission>(), screen) << "kept, not destroyed";
        EXPECT_EQ(main->LastOpenIdentify(), c.page);
        // Both the revolution and the research jump end on the same page, so the page name cannot
        // tell them apart; the open panel does.
        if (c.type == DailyMissonType::完成n次闭关) {
            auto* research = UIMgr::Instance()->FindUI<UI_Intensify>();
            ASSERT_NE(research, nullptr);
            EXPECT_TRUE(research->RevolutionPanel->activeSelf()) << "the revolution tab";
        }
    }
    ::MilitaryManager::ResetForTests();
}

// The chest pop-up's plain claim books the chest on the server, closes the pop-up and leaves the
// chest claimed; a refusal keeps the pop-up open with its toast.
TEST_F(DailyMissionManager, ThePopUpsPlainClaimBooksTheChestAndClosesOrKeepsItOpenOnARefusal) {
    daily().liveness = 40;
    UIMgr::TryAsyncOpen<::UI_DailyMission>();
    Frames(2);
    ::UI_DailyMission* screen = UIMgr::Instance()->FindUI<::UI_DailyMission>();
    ASSERT_NE(screen, nullptr);
    // Opens the pop-up through the chest's own button, as a tap would, and gives null if none came
    // up. The index starts at 0.
    auto openChest = [&](int index) {
        screen->treasure_btn[static_cast<size_t>(index)]->onClick().Invoke();
        Frames(2);
        return UIMgr::Instance()->FindUI<UI_DailyMissionTreasureCliam>();
    };
    // Set before the pop-up's claim, so the first press meets a refusal.
    Script(kLedgerPath, nlohmann::ordered_json::array({{{"code", 500}, {"message", "down"}}}));
    UI_DailyMissionTreasureCliam* pop = openChest(1);
    ASSERT_NE(pop, nullptr);
    pop->_claim_btn_NoAD->onClick().Invoke();
    ASSERT_TRUE(testsupport::Settle());
    // Comparing with the earlier pointer also rules out a pop-up that closed and was opened anew.
    EXPECT_EQ(UIMgr::Instance()->FindUI<UI_DailyMissionTreasureCliam>(), pop) << "kept open";
    ASSERT_FALSE(TipManager::Shown().empty());
    EXPECT_EQ(TipManager::Shown().back().message, "领取失败");
    EXPECT_TRUE(screen->treasure_btn[1]->enabled());
    // Closed first, so that the next search can only find the pop-up of the other chest.
    pop->_close_btn->onClick().Invoke();
    Frames(2);

    const int before = ServerDiamonds();
    pop = openChest(0);
    ASSERT_NE(pop, nullptr);
    pop->_claim_btn_NoAD->onClick().Invoke();
    // The pop-up closes only after the booking is answered, so its absence is waited for rather
    // than checked at once.
    ASSERT_TRUE(
        testsupport::PumpUntil([&] { return !UIMgr::Instance()->FindUI<UI_DailyMissionTreasureCliam>(); }));
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(ServerDiamonds(), before + 10);
    EXPECT_TRUE(testsupport::PumpUntil([&] { return Hits("game/new/gainBattlePassPoint") == 1; }))
        << "a claimed chest earns one pass point";
    EXPECT_TRUE(daily().treasureStateDict.at("1"));
    engine::Button* chest = screen->treasure_btn[0].get();
    EXPECT_FALSE(chest->GetComponent<UI_Shake>()->enabled());
    EXPECT_FALSE(chest->transform()->Find("RedPoint_img")->gameObject()->activeSelf());
    EXPECT_FALSE(chest->enabled()) << "a claimed chest takes no more clicks";
    // Liveness 40 reaches chest 2 as well, and its claim was refused, so it must go on shaking
    // while chest 1 has stopped.
    EXPECT_TRUE(screen->treasure_btn[1]->GetComponent<UI_Shake>()->enabled()) << "chest 2 still waits";
}

using DMHelper = DailyMissionManager;

// Reuses the same fixture under an alias, which gives the suite its own name; the helper under
// test is written with a leading ::.
TEST_F(DMHelper, EachJumpOpensWithTheFeatureItLeadsTo) {
    // The common set-up loads neither of these records, and the unlock count and war level are
    // read from them.
    root->GuideData = std::make_shared<::GuideData>();
    root->WarData = std::make_shared<::WarData>();
    Config& config = *ConfigManager::GetConfig();
    // The conditions are fixed here, each with a different number, so the rows below do not depend
    // on the loaded tables and one threshold cannot stand in for another.
    config.unlockResearchCondition = 3;
    config.unlockWarCondition = 4;
    config.unlockArenaCondition = 6;
    config.unlockGiantCondition = 5;
    config.unlockWorldCondition = 7;
    // Kinds 1 and 13 open when the unlock count goes from 1 to 3. Kind 17 follows the war level:
    // open at 6, closed again in the last row at 5 although more is unlocked there. Kind 19 needs
    // 7 unlocks and so opens only in that row.
    const struct {
        int unlockCount, warLevel;
        std::vector<int> open;
    } cases[] = {
        {1, 1, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14}},
        {3, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {5, 6, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
        {7, 5, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19}},
    };
    for (const auto& c : cases) {
        root->GuideData->unlockCount = c.unlockCount;
        root->WarData->curWarLevel = c.warLevel;
        std::vector<int> open;
        // 0 and 20 lie outside the counted kinds and must stay closed in every row.
        for (int kind = 0; kind <= 20; ++kind)
            if (::DMHelper::IsUnlockGotoBtn(static_cast<DailyMissonType>(kind))) open.push_back(kind);
        EXPECT_EQ(open, c.open) << "unlocks " << c.unlockCount << ", war level " << c.warLevel;
    }
}

}  // namespace daily_mission_manager_test
