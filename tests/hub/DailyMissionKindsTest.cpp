// Every daily mission kind counted where its action happens: one case per action, run once through
// the game's own path against a devserver, and the day's nineteen counters read afterwards. A case
// names every counter it moves; all the others must stay at 0, so an action counted twice or under
// a wrong kind fails as surely as one not counted.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "battle/BattleManager.h"
#include "cards/CardData.h"
#include "cards/CardManager.h"
#include "cards/DrawFinish.h"
#include "core/SaveDataMgr.h"
#include "data/ConfigManager.h"
#include "data/PlayerData.h"
#include "economy/AlogyMission.h"
#include "economy/AlogyMissionManager.h"
#include "economy/GameManager.h"
#include "economy/MiracleSaveData.h"
#include "economy/MissionData.h"
#include "economy/RevolutionPage.h"
#include "hub/ClueData.h"
#include "hub/ClueManager.h"
#include "hub/DailyMissionData.h"
#include "hub/DailyMissionManager.h"
#include "social/ArenaData.h"
#include "social/ArenaRankItem.h"
#include "support/GameServerFixture.h"
#include "tutorial/GuideData.h"
#include "ui/UIMgr.h"
#include "warmap/Popups_DiamondCarrot.h"
#include "warmap/UI_FoodPopups.h"
#include "warmap/WarData.h"
#include "warmap/WarManager.h"

namespace daily_mission_kinds_test {

using Kind = DailyMissonType;

// Runs each counted action once against a freshly prepared account and compares all the day's
// counters with what the case expects. Cases() builds the table; the parameterised fixture signs
// in, loads the records and offers helpers for the steps the actions share; the single TEST_P runs
// a case's action and then reads every kind. The actions are plain functions that receive the
// fixture, which is why the class is declared ahead of the case type. A last test without a
// fixture reads the same table and checks that no kind is left out.
class DailyMissionKinds;

// One row of the table. The action gets the running fixture as its argument, so a row can be built
// before any fixture exists; an empty map means the action must move no counter at all.
struct KindCase {
    const char* name;
    std::function<void(DailyMissionKinds&)> act;
    std::map<Kind, int> counted;  ///< every counter the action moves, by its kind
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// KindCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr const char* kOpenId = "open-daily-kinds";

// The members are public because the actions in Cases() are lambdas outside the class and use root
// and the helpers directly.
class DailyMissionKinds : public testsupport::GameServerFixture,
                          public ::testing::WithParamInterface<KindCase> {
public:
    void SetUp() override {
        GameServerFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ::DailyMissionManager::ResetForTests();
        ::AlogyMissionManager::ResetForTests();
        // Managers outlive a single test within the process, so they are reset before the case as
        // well as after it; a count left over would break the expectation of 0.
        ClueManager::ResetForTests();
        PrepareUi();
        ASSERT_FALSE(SignIn(kOpenId).id.empty());
        engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>()->LoadData();
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        SaveDataMgr* saves = SaveDataMgr::Instance();
        root->PlayerData = saves->LoadPlayerData<PlayerData>();
        root->DailyMissionData = saves->LoadPlayerData<DailyMissionData>();
        root->MissionData = saves->LoadPlayerData<MissionData>();
        root->WarData = saves->LoadPlayerData<WarData>();
        root->ArenaData = saves->LoadPlayerData<ArenaData>();
        root->CardData = saves->LoadPlayerData<CardData>();
        root->MiracleSaveData = saves->LoadPlayerData<MiracleSaveData>();
        root->GuideData = saves->LoadPlayerData<GuideData>();
        root->ClueData = saves->LoadPlayerData<ClueData>();
        // Needs the clue record set just above, and must come before any action: a goal reported
        // while the record is still empty is dropped.
        ClueManager::Instance()->InitClueState();
        // These steps come last because they work on the records loaded above.
        root->ReadPowerFromRecord();
        root->RebuildEconomy();
        root->ReCalculatePower();
    }
    void TearDown() override {
        ::DailyMissionManager::ResetForTests();
        ::AlogyMissionManager::ResetForTests();
        ClueManager::ResetForTests();
        CardManager::ResetForTests();
        DrawFinish::ResetForTests();
        ::BattleManager::ResetForTests();
        ::WarManager::ResetForTests();
        GameServerFixture::TearDown();
    }
    // The token is read at each call, so direct requests follow the latest sign-in.
    std::string DirectAuthorization() const override { return "Game-" + ::Http::token; }

    // Industry id levelled by the given step from the given level, as its buy button asks.
    void Level(int id, int from, int step) {
        // Ids start at 1 and the vector at 0: industry 3 is objectLevel[2]. The starting level is
        // written straight into the record, so reaching it is not counted as an upgrade.
        root->PlayerData->objectLevel[static_cast<size_t>(id - 1)] = from;
        root->ReCalculatePower();
        // The step decides what is counted: 10 from level 1 counts ten upgrades, 0 counts an
        // advance, and 1 from level 0 is an unlock that counts nothing.
        root->UpgradeObjectLevel(id, step);
    }
    template <class T>
    T* Open() {
        engine::Ref<T> screen;
        UIMgr::TryAsyncOpen<T>("", [&screen](T* s) { screen = s; });
        // The result is not checked here. If the screen never arrives, null is returned, and the
        // callers assert on that.
        testsupport::PumpUntil([&] { return static_cast<bool>(screen); });
        return screen.get();
    }
    // A finished draw as a draw screen hands it over, with nothing left for the server to settle.
    static void FinishDraw(int state) {
        // State 0 goes with the event draw's cache key, any other state with the card screen's.
        DrawFinish finish;
        finish.cache = state == 0 ? "halloweenDrawCache_new" : "multiDrawCache_new";
        finish.state = state;
        bool granted = false;
        DrawFinish::Begin(finish, [&granted](bool made) { granted = made; });
        // No frames run between Begin and this check, so the callback has to be answered within
        // the call.
        EXPECT_TRUE(granted);
    }

    GameManager* root = nullptr;
};

// Called twice, once to instantiate the tests and once by the coverage test. The list is built
// before any SetUp has run, so game objects may be touched only inside the lambdas.
std::vector<KindCase> Cases() {
    std::vector<KindCase> cases = {
        {"research", [](DailyMissionKinds& t) { t.root->ApplyResearch(1); }, {{Kind::完成n次强化, 1}}},
        {"industryUnlockedFromLevel0", [](DailyMissionKinds& t) { t.Level(3, 0, 1); }, {}},
        {"industry3ByTenLevels",
         [](DailyMissionKinds& t) { t.Level(3, 1, 10); },
         {{Kind::升级n次工业, 10}, {Kind::完成n次升级, 10}}},
        {"advance", [](DailyMissionKinds& t) { t.Level(2, 5, 0); }, {{Kind::完成n次进阶, 1}}},
        {"revolution",
         [](DailyMissionKinds&) {
             // Two flags tell a refusal from silence: a refused revolution sets answered and
             // leaves made false, whereas no answer at all ends the wait below.
             bool made = false, answered = false;
             RevolutionPage::Revolve(false, 0, [&](bool ok) { made = ok, answered = true; });
             ASSERT_TRUE(testsupport::PumpUntil([&] { return answered; }));
             EXPECT_TRUE(made);
         },
         {{Kind::完成n次闭关, 1}}},
        {"campaignBattleWon",
         [](DailyMissionKinds& t) {
             // This row and the lost one differ only in the first argument of ExitFromPVE, so the
             // pair shows that a defeat is not counted.
             t.root->WarData->curBattleArea = "1-2";
             ::BattleManager::Instance()->ExitFromPVE(true, true);
         },
         {{Kind::打败n个敌人, 1}}},
        {"campaignBattleLost",
         [](DailyMissionKinds& t) {
             t.root->WarData->curBattleArea = "1-2";
             ::BattleManager::Instance()->ExitFromPVE(false, true);
         },
         {}},
        {"carrotHarvested",
         [](DailyMissionKinds& t) {
             WarData& war = *t.root->WarData;
             // A carrot must be waiting in the area for the harvest to take; the check at the end
             // sees that it was taken.
             war.foodStateDict["1-1"] = true;
             war.SetDirty();
             ::UI_FoodPopups* pop = t.Open<::UI_FoodPopups>();
             ASSERT_NE(pop, nullptr);
             pop->Refresh(1, 1, "1-1", false, 0);
             pop->ADFinish(true);
             EXPECT_FALSE(war.foodStateDict["1-1"]);
         },
         {{Kind::收获n次胡萝卜, 1}}},
        {"diamondCarrotHarvested",
         [](DailyMissionKinds& t) {
             WarData& war = *t.root->WarData;
             war.diamondCarrot_state["DiamondCarrot_1"] = true;
             // The 4 is the same value the pop-up is refreshed with below.
             war.diamondCarrot_trans["DiamondCarrot_1"] = 4;
             war.SetDirty();
             Popups_DiamondCarrot* pop = t.Open<Popups_DiamondCarrot>();
             ASSERT_NE(pop, nullptr);
             pop->Refresh(1, 4);
             pop->ADFinish(true);
             // The carrot's entry goes only after some frames, unlike the plain carrot's flag, so
             // it is waited for before the counters are read.
             ASSERT_TRUE(testsupport::PumpUntil(
                 [&] { return !war.diamondCarrot_trans.contains("DiamondCarrot_1"); }));
         },
         {{Kind::收获n次胡萝卜, 1}}},
        {"arenaAttack",
         [](DailyMissionKinds&) { ArenaRankItem::StartArenaFight("foe", nullptr, true); },
         {{Kind::进行n次竞技场战斗, 1}}},
        {"arenaRevenge",
         [](DailyMissionKinds&) { ArenaRankItem::StartArenaFight("foe", nullptr, false); },
         {{Kind::进行n次竞技场战斗, 1}}},
        {"cardScreenDraw",
         [](DailyMissionKinds&) { DailyMissionKinds::FinishDraw(2); },
         {{Kind::进行任意n次抽卡, 1}}},
        {"eventScreenDraw",
         [](DailyMissionKinds&) { DailyMissionKinds::FinishDraw(0); },
         {{Kind::进行任意n次抽卡, 1}}},
        {"archaeologyDispatch",
         [](DailyMissionKinds&) {
             ::AlogyMissionManager* alogy = ::AlogyMissionManager::Instance();
             AlogyMission mission(1, alogy->mission_cfg);
             alogy->DispatchMission(mission);
         },
         {{Kind::进行n次考古派遣, 1}}},
    };
    // Each industry by one level: its own kind (2 for industry 1 up to 11 for industry 10) and the
    // all-industry kind.
    static const char* const kIndustries[] = {"population", "agriculture", "industry", "traffic", "energy",
                                              "politics",   "medicine",    "fun",      "culture", "science"};
    // The kind is the id plus one, so industry 3 moves kind 4. The id is captured by value because
    // the lambda runs long after the loop has ended, and the start is level 1 because an unlock
    // would count nothing.
    for (int id = 1; id <= 10; ++id)
        cases.push_back({kIndustries[id - 1],
                         [id](DailyMissionKinds& t) { t.Level(id, 1, 1); },
                         {{static_cast<Kind>(id + 1), 1}, {Kind::完成n次升级, 1}}});
    return cases;
}

TEST_P(DailyMissionKinds, CountsWhatTheActionDoesUnderItsKindAndNothingElse) {
    const KindCase& c = GetParam();
    // An ASSERT inside an action only leaves that lambda; this wrapper ends the test too, so
    // counters are not read after a half-done action.
    ASSERT_NO_FATAL_FAILURE(c.act(*this));
    ::DailyMissionManager* daily = ::DailyMissionManager::Instance();
    for (int kind = 1; kind <= 19; ++kind) {
        auto it = c.counted.find(static_cast<Kind>(kind));
        // A kind missing from the case's map is expected to be exactly 0, not ignored.
        EXPECT_EQ(daily->GetProgress(static_cast<Kind>(kind)), it == c.counted.end() ? 0 : it->second)
            << "kind " << kind;
    }
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Actions, DailyMissionKinds, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<KindCase>& info) { return info.param.name; });

// The table covers every kind: each of the nineteen is counted by some action.
TEST(DailyMissionKindsTable, EveryKindIsCountedBySomeAction) {
    // Reading a missing kind through operator[] yields 0, so an uncovered kind fails with its
    // number instead of throwing.
    std::map<Kind, int> covered;
    for (const KindCase& c : Cases())
        for (const auto& [kind, n] : c.counted) covered[kind] += n;
    for (int kind = 1; kind <= 19; ++kind) EXPECT_GT(covered[static_cast<Kind>(kind)], 0) << "kind " << kind;
}

}  // namespace daily_mission_kinds_test
