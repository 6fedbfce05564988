// The Cogmarch player: its scene object, the in-memory record and its bounds, the speed-up on
// the manual clock, the timed buffs and the skill slots.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "CogmarchFixture.h"
#include "core/EventManager.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "minigames/cogmarch/DataMgr.h"
#include "minigames/cogmarch/player/GameUserData.h"
#include "minigames/cogmarch/player/PlayerMgr.h"
#include "minigames/cogmarch/player/PoolMgr.h"
#include "net/NetTime.h"

namespace cogmarch_player_mgr_test {

namespace cm = MiniGame::Cogmarch;
using cm::CogmarchDataManager;
using cm::CogmarchEventName;
using cm::CogmarchGameData;
using cm::CogmarchTaskType;
using cm::DataMgr;
using cm::GameCardData;
using cm::MainLineInfo;
using Json = nlohmann::ordered_json;
using Drug = CogmarchGameData::AttributeDrugType;

// Adds shortcuts to the player and its record, a way to write parameter texts, and counters for
// events. The manager is fetched again on each call, so the shortcuts still work after a test has
// replaced the runtime.
class PlayerMgr : public cogmarchtest::CogmarchTest {
protected:
    cm::PlayerMgr* mgr() { return cm::PlayerMgr::Instance(); }
    cm::GameUserData::UserData& user() { return mgr()->UserData(); }
    // The mini-game's parameter texts by position (1-based), as "paramsCfg" holds them.
    static void SetParams(const std::vector<std::string>& values) {
        // The place in the vector decides the parameter number: the third text becomes parameter
        // 3. Earlier ones that a test does not need are passed as empty texts to keep the places.
        Json rows = Json::array();
        for (const std::string& v : values) rows.push_back(Json{{"value", v}});
        DataMgr::Instance()->SetTable("paramsCfg", rows, false);
    }
    int Count(const std::string& event) {
        // The handler shares ownership of its counter, so it stays valid when the vector grows and
        // for as long as the handler is registered.
        auto counter = std::make_shared<int>(0);
        Fennick::EventManager::Instance()->RegisterEvent(event, [counter] { ++*counter; });
        counters.push_back(counter);
        // Returns the index into counters, not the count. Read the count with *counters[index].
        return static_cast<int>(counters.size()) - 1;
    }
    std::vector<std::shared_ptr<int>> counters;
};

// Calls the speed-up's frame step as the run's controller does.
class SpeedDriver : public engine::MonoBehaviour {
public:
    // Uses the engine's frame time, so the Seconds calls in the test also run down the speed-up.
    void Update() override { cm::PlayerMgr::Instance()->UpdateSpeedTime(engine::Time::deltaTime()); }
    ENGINE_COMPONENT(SpeedDriver, engine::MonoBehaviour)
};

using GameUserData = PlayerMgr;

TEST_F(PlayerMgr, IsOneObjectThatSurvivesUntilTheProcessStartsAgain) {
    // The object is made on first use, so this call has to come before the search by name.
    cm::PlayerMgr* first = mgr();
    ASSERT_TRUE(engine::GameObject::Find("PlayerMgr"));
    EXPECT_EQ(user().level, 1);
    EXPECT_EQ(user().ageNum, 1);
    // -1 is the value of a record that has not been through InitData. Later tests count from it.
    EXPECT_EQ(user().goldNum, -1);
    EXPECT_EQ(user().diamondNum, -1);
    EXPECT_EQ(mgr()->GetTileFileName(), "TimeLine1");

    // A second one placed in a scene removes itself when it starts.
    engine::GameObject* extra = engine::GameObject::Create("PlayerMgr copy");
    // Held by a Ref, which turns false when the component is destroyed. A raw pointer would dangle
    // here.
    engine::Ref<cm::PlayerMgr> copy = extra->AddComponent<cm::PlayerMgr>();
    Frames(2);
    EXPECT_FALSE(copy);
    EXPECT_EQ(mgr(), first);

    user().PassLevel(1);
    user().PassLevel(1);
    EXPECT_EQ(mgr()->UserData().level, 3);
    // Passing levels below the bound moves level from 1 to 3 and leaves levelMax alone.
    EXPECT_EQ(mgr()->UserData().levelMax, 10);

    // A new process: nothing was kept.
    runtime.reset();
    runtime = std::make_unique<engine::Runtime>(Options());
    EXPECT_EQ(mgr()->UserData().level, 1);
    // GetCardData only looks, while CardData creates the record when there is none. The null check
    // therefore has to come first.
    EXPECT_EQ(mgr()->GetCardData(), nullptr);
    EXPECT_TRUE(mgr()->CardData().data);
}

TEST_F(PlayerMgr, RoleIdsAndTimeLinesFold) {
    // Each age has three roles, so role 2 of age 3 is (3 - 1) * 3 + 2 = 8. Age 0 leaves the number
    // as it is.
    EXPECT_EQ(mgr()->GetRealRoleId(2, 3), 8);
    EXPECT_EQ(mgr()->GetRealRoleId(2, 0), 2);
    user().ageNum = 3;
    // Without an age argument the record's own is used: (3 - 1) * 3 + 1 = 7.
    EXPECT_EQ(mgr()->GetRealRoleId(1), 7);

    const std::tuple<int, int> lines[] = {{1, 1}, {4, 4}, {5, 5}, {6, 1}, {10, 5}, {11, 1}};
    for (auto [line, cycled] : lines) {
        user().timeLineNum = line;
        SCOPED_TRACE(line);
        EXPECT_EQ(user().GetTimeLineNum(true), cycled);
        EXPECT_EQ(user().GetTimeLineNum(false), line);
        EXPECT_EQ(mgr()->GetTileFileName(), "TimeLine" + std::to_string(cycled));
        EXPECT_EQ(mgr()->GetIconFileName(), "gears/roles/time_" + std::to_string(cycled) + "/");
        EXPECT_EQ(mgr()->GetHeadIconFileName(), "heads/time_" + std::to_string(cycled) + "/");
    }
    user().timeLineNum = 2;
    user().ageNum = 4;
    EXPECT_EQ(user().GetRealAgeNum(), 14);

    // The reverse of the role numbering above: ids fold back in threes, so 8 becomes (8 - 1) % 3 +
    // 1 = 2 and 6 becomes 3, not 0.
    const std::tuple<int, int> roles[] = {{1, 1}, {2, 2}, {3, 3}, {4, 1}, {6, 3}, {8, 2}};
    for (auto [n, id] : roles) EXPECT_EQ(cm::GameUserData::FoldRoleId(n), id) << n;
}

TEST_F(PlayerMgr, BonusHooksGrantNothing) {
    EXPECT_EQ(mgr()->GetAddHp(), 0);
    EXPECT_EQ(mgr()->GetAddAttack(), 0);
    EXPECT_EQ(mgr()->GetCtiRates(), 0);
    EXPECT_TRUE(engine::Debug::CaptureContains("卡牌加成"));
    EXPECT_EQ(mgr()->GetCardGoldResultAddition(), 0);
    EXPECT_TRUE(engine::Debug::CaptureContains("GetCardGoldResultAddition 计算奖励加成"));
    // The medicine value without a buff is 1, which changes nothing as a factor. The bonuses above
    // are 0 instead.
    EXPECT_EQ(mgr()->GetMedicineBuffValue(3), 1);
    EXPECT_FALSE(mgr()->GetVideoRed());
    EXPECT_FALSE(mgr()->IsDailyTask());
}

TEST_F(GameUserData, UpAgeKeepsOnlyTheFirstRoleUsable) {
    cm::GameUserData holder;
    holder.InitAge();
    // isLock reads the other way round from its name: true means the role can be used.
    holder.RoleInfoList()[1].isLock = true;  // role 2 usable, role 3 not
    // Both levels are moved off 1 so that their reset in UpAge can be seen.
    holder.Data().levelFood = 4;
    holder.Data().levelCoin = 3;
    std::vector<std::tuple<int, bool>> gold;
    Fennick::EventManager::Instance()->RegisterEvent(CogmarchEventName::RefreshGold,
                                                     [&](int n, bool gain) { gold.emplace_back(n, gain); });
    holder.UpAge();

    const cm::GameUserData::UserData& d = holder.Data();
    EXPECT_EQ(d.ageNum, 2);
    EXPECT_EQ(d.levelFood, 1);
    EXPECT_EQ(d.levelCoin, 1);
    ASSERT_EQ(d.roleInfo.size(), 3u);
    EXPECT_TRUE(d.roleInfo[0].isLock);
    EXPECT_EQ(d.roleInfo[0].stage, 1);
    EXPECT_EQ(d.roleInfo[0].oldAge, 0);
    EXPECT_FALSE(d.roleInfo[1].isLock);
    // oldAge marks a role that was usable and is not any more. Role 1 stays usable and role 3
    // never was, so both keep 0.
    EXPECT_EQ(d.roleInfo[1].oldAge, 1) << "it was usable in the age just left";
    EXPECT_FALSE(d.roleInfo[2].isLock);
    EXPECT_EQ(d.roleInfo[2].oldAge, 0);
    // Exactly one refresh is sent, with amount 0 and no gain, so listeners redraw without showing
    // income.
    EXPECT_EQ(gold, (std::vector<std::tuple<int, bool>>{{0, false}}));
}

TEST_F(GameUserData, LevelStepsStayWithinTheirBounds) {
    // tableLevels is the number of LevelCfg rows, where 0 means an empty table. The last two
    // fields are the expected level and bound.
    struct Case {
        const char* op;
        int level, levelMax, amount, tableLevels;
        int wantLevel, wantMax;
    };
    // sub stops at 1, as in 3 - 5. add stops at the lower of levelMax and the table: 2 + 20 gives
    // 10, or 5 with five rows. pass lifts levelMax to the full sum, so 2 + 4 makes it 6 while
    // level stops at the table's 5. With no rows, 9 + 3 gives level 10 and bound 12.
    const Case cases[] = {
        {"sub", 3, 10, 5, 0, 1, 10},   {"sub", 1, 10, 5, 0, 1, 10},  {"sub", 6, 10, 2, 0, 4, 10},
        {"add", 10, 10, 1, 0, 10, 10}, {"add", 4, 4, 1, 0, 4, 4},    {"add", 2, 10, 20, 0, 10, 10},
        {"add", 2, 10, 20, 5, 5, 10},  {"pass", 1, 10, 1, 0, 2, 10}, {"pass", 9, 10, 3, 0, 10, 12},
        {"pass", 2, 3, 4, 5, 5, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.op) + " from " + std::to_string(c.level));
        Json levels = Json::array();
        for (int i = 1; i <= c.tableLevels; ++i) levels.push_back(Json{{"id", i}});
        // Written for every case, also with no rows, so that the limit of one case does not carry
        // over to the next.
        DataMgr::Instance()->SetTable("LevelCfg", levels, false);
        cm::GameUserData::UserData d;
        d.level = c.level;
        d.levelMax = c.levelMax;
        std::string op = c.op;
        if (op == "sub") {
            EXPECT_EQ(d.SubLevel(c.amount), c.wantLevel);
        }
        if (op == "add") {
            EXPECT_EQ(d.AddLevel(c.amount), c.wantLevel);
        }
        if (op == "pass") d.PassLevel(c.amount);
        EXPECT_EQ(d.level, c.wantLevel);
        EXPECT_EQ(d.levelMax, c.wantMax);
    }
}

TEST_F(GameUserData, CurrenciesAreTheRecordsOwnCounters) {
    std::vector<std::tuple<int, bool, bool>> diamonds;
    Fennick::EventManager::Instance()->RegisterEvent(
        CogmarchEventName::RefreshDiamond,
        [&](int n, bool gain, bool effect) { diamonds.emplace_back(n, gain, effect); });
    // The record starts at -1, so adding 5 gives 4. The event carries the amount added, not the
    // new balance.
    user().AddDiamondNum(5, true);
    user().AddGoldNum(3.0f);
    EXPECT_EQ(user().diamondNum, 4);
    EXPECT_EQ(user().goldNum, -1) << "gold won in a run is not kept";
    EXPECT_EQ(diamonds, (std::vector<std::tuple<int, bool, bool>>{{5, true, true}}));
    // The record's own method subtracts without looking at the balance, so -1 goes to -4.
    // GameUserData::SubGoldNum, used at the end of the test, does check.
    EXPECT_TRUE(user().SubGoldNum(3));
    EXPECT_EQ(user().goldNum, -4);

    // Goods id 1 is gold and takes -4 to -6. Id 2 answers false and leaves the gold alone.
    EXPECT_TRUE(mgr()->SubGoodsNum(1, 2));
    EXPECT_EQ(user().goldNum, -6);
    EXPECT_FALSE(mgr()->SubGoodsNum(2, 2));
    EXPECT_EQ(user().goldNum, -6);
    EXPECT_TRUE(engine::Debug::CaptureContains("存储数据"));

    cm::GameUserData holder;
    // A holder made by hand has its own record, apart from the manager's, and it must be created
    // before Data is used.
    holder.CreateData();
    holder.Data().goldNum = 4;
    // 5 is more than the 4 held, so nothing is taken. An amount equal to the balance is allowed
    // and leaves 0.
    EXPECT_FALSE(holder.SubGoldNum(5));
    EXPECT_EQ(holder.GoldNum(), 4);
    EXPECT_TRUE(holder.SubGoldNum(4));
    EXPECT_EQ(holder.GoldNum(), 0);
}

TEST_F(GameUserData, NewPlayerTakesTheDefaultsAndWorksThroughItsTasks) {
    WriteChain();
    ASSERT_TRUE(Load());
    // Merged after Load so that rows 8 and 9, the starting gold and diamonds, lie on top of the
    // loaded config.
    CogmarchDataManager::Instance()->MergeConfig(
        {{"GearParameterCfg", Json::parse(R"({"8":{"value":50},"9":{"value":20}})")}});
    // In each row, luck is the diamond reward and param the target. types 1 and 2 become Task06
    // and Task07.
    DataMgr::Instance()->SetTable(
        "TaskCfg",
        Json::parse(R"([{"id":1,"types":1,"luck":5,"param":2},{"id":2,"types":2,"luck":7,"param":3}])"),
        false);
    int finished = 0;
    Fennick::EventManager::Instance()->RegisterEvent(CogmarchEventName::TaskFinish, [&] { ++finished; });

    cm::GameUserData holder;
    holder.CreateData();
    // 14 is out of range on purpose: InitData brings it down to 10. The offline time goes from 0
    // to -1 in the same call.
    holder.Data().ageNum = 14;
    holder.Data().offLineTime = 0;
    holder.InitData(true);
    const cm::GameUserData::UserData& d = holder.Data();
    EXPECT_TRUE(holder.IsNewUser());
    EXPECT_EQ(d.goldNum, 50);
    EXPECT_EQ(d.diamondNum, 20);
    EXPECT_EQ(d.ageNum, 10);
    EXPECT_EQ(d.offLineTime, -1);
    ASSERT_EQ(d.roleInfo.size(), 3u);
    EXPECT_TRUE(d.roleInfo[0].isLock);
    EXPECT_FALSE(d.roleInfo[1].isLock);
    ASSERT_TRUE(d.taskInfo);
    EXPECT_EQ(d.taskInfo->type, CogmarchTaskType::Task06);
    EXPECT_EQ(d.taskInfo->max, 2);

    // Copy levels passed finish the first task; its reward opens the next, fed at once.
    holder.Data().dungeonNum = 3;
    // GetTask itself brings the progress up to date from dungeonNum. It reaches the target of 2,
    // sets stage 1 and raises TaskFinish, so it is more than a getter.
    auto task = holder.GetTask();
    ASSERT_TRUE(task);
    EXPECT_EQ(task->stage, 1);
    EXPECT_EQ(task->num, 2);
    EXPECT_EQ(finished, 1);
    // Pays luck, 20 + 5 = 25, and replaces the task with the next row. That row is measured
    // against the record at once, so it can open already finished.
    holder.GetTaskReward();
    EXPECT_EQ(d.diamondNum, 25);
    ASSERT_TRUE(d.taskInfo);
    EXPECT_EQ(d.taskInfo->id, 2);
    EXPECT_EQ(d.taskInfo->type, CogmarchTaskType::Task07);
    // The real age is 10, so the progress would be 9, but it is cut off at the target of 3.
    EXPECT_EQ(d.taskInfo->num, 3) << "the real age less one, up to the target";
    EXPECT_EQ(d.taskInfo->stage, 1);
    holder.GetTaskReward();
    EXPECT_EQ(d.diamondNum, 32);
    // Stage 2 means the reward was taken. 25 + 7 = 32 diamonds, and the finished task stays in
    // place since no row follows.
    EXPECT_EQ(d.taskInfo->stage, 2) << "no third row: the task stays taken";
}

TEST_F(GameUserData, MainLineStampsTheServerClock) {
    // The clock is fixed so that the start and end stamps can be compared exactly.
    NetTime::SetNowForTests(engine::DateTime(2026, 3, 1, 12, 0, 0));
    // Row n belongs to mission n, and typeNum is the age it needs.
    DataMgr::Instance()->SetTable("StoryMissionCfg", Json::parse(R"([{"typeNum":1},{"typeNum":5}])"), false);
    cm::GameUserData::UserData d;
    EXPECT_FALSE(d.UpgradeMainLineInfo());
    MainLineInfo started = d.SetMainLineInfo(2);
    // Stamps are in milliseconds while the net clock gives seconds, hence the factor of 1000.
    EXPECT_EQ(started.startTime, NetTime::GetNowTimeS() * 1000);
    EXPECT_EQ(started.endTime, 0);
    EXPECT_EQ(d.UpgradeMainLineInfo()->endTime, 0) << "mission 2 needs age 5";
    d.ageNum = 5;
    EXPECT_EQ(d.UpgradeMainLineInfo()->endTime, started.startTime);
    // The mission already has an end, so the 99 offered here is ignored. Setting another id, as
    // below, switches to that mission.
    EXPECT_EQ(d.SetMainLineInfo(2, 99).endTime, started.startTime) << "an end is kept";
    EXPECT_EQ(d.SetMainLineInfo(1).id, 1);
    // The test clock is shared by the whole process and would leak into later tests if it stayed
    // fixed.
    NetTime::ResetForTests();
}

TEST_F(PlayerMgr, SpeedUpRunsForThePayPointsTimeOnTheManualClock) {
    const int changes = Count(CogmarchEventName::ChangeSpeed);
    // With no start stamp the speed stays at 1, yet ChangeSpeed is still raised once.
    mgr()->CalculateAddSpeedTime();
    EXPECT_EQ(mgr()->AddSpeed(), 1.0f);
    EXPECT_EQ(*counters[changes], 1);

    engine::GameObject::Create("driver")->AddComponent<SpeedDriver>();
    // Moves the clock off zero first, because a start time of 0 is what the record holds when no
    // speed-up runs.
    Seconds(10);
    mgr()->SetSpeedTime(engine::Time::time());
    EXPECT_EQ(mgr()->AddSpeed(), 1.5f);
    EXPECT_EQ(*counters[changes], 2);
    // 300 s is the length in use while the test has set no pay point table.
    EXPECT_FLOAT_EQ(mgr()->AddTimeLeft(), 300);
    Seconds(299);
    EXPECT_EQ(mgr()->AddSpeed(), 1.5f);
    // 299 s plus 2 s passes the end. The speed then returns to 1 and the start time is cleared to
    // 0.
    Seconds(2);
    EXPECT_EQ(mgr()->AddSpeed(), 1.0f);
    EXPECT_EQ(user().GetAddSpeedStartTime(), 0);
    // Only a lower bound is set on the events so far. What matters is that the number does not
    // grow afterwards.
    const int afterEnd = *counters[changes];
    EXPECT_GE(afterEnd, 3);
    Seconds(5);
    EXPECT_EQ(*counters[changes], afterEnd) << "nothing more once it ran out";

    // A stamp from the past counts down from it; the pay point sets the length.
    DataMgr::Instance()->SetTable("PayPointCfg", Json::parse(R"([{"id":3,"value":60}])"), false);
    mgr()->SetSpeedTime(engine::Time::time() - 20);
    // 60 s of length less the 20 s already gone leaves 40.
    EXPECT_NEAR(mgr()->AddTimeLeft(), 40, 1);
    // 60 - 90 would be negative, so the time left is held at 0 and the speed-up does not start.
    mgr()->SetSpeedTime(engine::Time::time() - 90);
    EXPECT_EQ(mgr()->AddTimeLeft(), 0);
    EXPECT_EQ(mgr()->AddSpeed(), 1.0f);
}

TEST_F(PlayerMgr, BuffValueNeedsTheFirstBuffAndBothParameters) {
    EXPECT_EQ(mgr()->GetBuffValue(Drug::BuffType01), 0);
    mgr()->AddBuff(Drug::BuffType01, 10.7f);
    EXPECT_EQ(mgr()->GetBuffValue(Drug::BuffType01), 0) << "no parameters";
    // Parameters 4 and 5 are the two that count: the first number of "0.2,1" is the base value and
    // 0.3 the extra.
    SetParams({"", "", "", "0.2,1", "0.3"});
    EXPECT_FLOAT_EQ(mgr()->GetBuffValue(Drug::BuffType01), 0.2f);
    EXPECT_EQ(mgr()->GetBuffValue(Drug::BuffType02), 0);
    // The time left is reported in whole seconds, so 10.7 reads as 10. The fraction is still kept,
    // as the next addition shows.
    EXPECT_EQ(mgr()->GetBuff(Drug::BuffType01), 10);
    EXPECT_EQ(mgr()->GetBuff(Drug::BuffType03), 0);
    mgr()->AddBuff(Drug::BuffType02, 5);
    mgr()->AddBuff(Drug::BuffType03, 5);
    EXPECT_FLOAT_EQ(mgr()->GetBuffValue(Drug::BuffType01), 0.2f);
    mgr()->AddBuff(Drug::BuffType04, 5);
    // The extra comes in once the other three types are held along with the first: 0.2 + 0.3 =
    // 0.5. With types 1 to 3 alone it stayed at 0.2.
    EXPECT_FLOAT_EQ(mgr()->GetBuffValue(Drug::BuffType01), 0.5f);
    // Adding a type again extends it: 10.7 + 2 = 12.7, read as 12. It stays one entry, so the four
    // types give a size of 4.
    mgr()->AddBuff(Drug::BuffType01, 2);
    EXPECT_EQ(mgr()->GetBuff(Drug::BuffType01), 12);
    ASSERT_EQ(mgr()->Buffs().size(), 4u);

    // The three buffs of 5 s run out while the first keeps 6.7 s, so the value falls back to the
    // base without the extra.
    mgr()->UpTime(6);
    EXPECT_EQ(mgr()->GetBuff(Drug::BuffType02), 0);
    EXPECT_FLOAT_EQ(mgr()->GetBuffValue(Drug::BuffType01), 0.2f);
    mgr()->UpTime(20);
    EXPECT_EQ(mgr()->GetBuff(Drug::BuffType01), 0);
    EXPECT_EQ(mgr()->GetBuffValue(Drug::BuffType01), 0);
}

TEST_F(PlayerMgr, AutoTimerRunsOnlyWhenOpened) {
    int calls = 0;
    mgr()->autoInfo.fun = [&] { ++calls; };
    mgr()->autoInfo.type = 0;
    mgr()->autoInfo.time = 1;
    // 2 s is already more than the wait of 1 s, so only the closed flag holds the call back.
    EXPECT_FALSE(mgr()->OnAutoAddTroop(2, true));
    EXPECT_EQ(calls, 0) << "closed";
    mgr()->autoInfo.isOpen = true;
    EXPECT_FALSE(mgr()->OnAutoAddTroop(0.6f, true));
    EXPECT_FALSE(mgr()->OnAutoAddTroop(0.6f, false));
    EXPECT_EQ(calls, 0) << "only a forced call fires";
    // UpTime drives this timer as well. The unforced call did add its time: 0.6 + 0.6 + 0.1 = 1.3
    // passes the wait of 1, and without it 0.7 would not.
    mgr()->UpTime(0.1f);
    EXPECT_EQ(calls, 1);
    // Firing sets type to -1, so the timer works once and must be given a type again. isOpen stays
    // set, which is why the second half does not open it.
    EXPECT_EQ(mgr()->autoInfo.type, -1);

    // Type 1 is the counterpart of type 0: here an unforced call fires. The result true tells the
    // caller that it did.
    mgr()->autoInfo.type = 1;
    mgr()->autoInfo.time = 0.25f;
    EXPECT_FALSE(mgr()->OnAutoAddTroop(0.25f, true));
    EXPECT_FALSE(mgr()->OnAutoAddTroop(0.26f, false));
    EXPECT_TRUE(mgr()->OnAutoAddTroop(0.25f, false));
    EXPECT_EQ(calls, 2);
}

TEST_F(PlayerMgr, EquipSkillFillsTheOpenSlotsFirst) {
    // Parameter 3 lists the time lines that open slots 1, 2 and 3. Slot 0 is open from the start.
    SetParams({"", "", "2,3,6"});
    GameCardData& cards = mgr()->CardData();
    mgr()->AddEquipSkill(11);
    // With no open slot empty, the new skill takes slot 0, so 12 replaces 11.
    mgr()->AddEquipSkill(12);
    EXPECT_EQ(cards.data->equipSkill, (std::vector<int>{12, 0, 0, 0}))
        << "only slot 0 is open on time line 1";

    user().timeLineNum = 3;
    for (int skill : {13, 14, 15}) mgr()->AddEquipSkill(skill);
    EXPECT_EQ(cards.data->equipSkill, (std::vector<int>{15, 13, 14, 0}));
    user().timeLineNum = 6;
    mgr()->AddEquipSkill(16);
    EXPECT_EQ(cards.data->equipSkill, (std::vector<int>{15, 13, 14, 16}));

    int cleaned = 0;
    Fennick::EventManager::Instance()->RegisterEvent(CogmarchEventName::CleanData, [&] { ++cleaned; });
    mgr()->CleanData();
    EXPECT_EQ(cleaned, 1);
    // The cards are fetched again here, since the reference taken at the start need not outlive
    // CleanData.
    EXPECT_EQ(mgr()->CardData().data->equipSkill, (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(PlayerMgr, UnlocksFollowTheSystemsOpenFromTheStart) {
    // With no systems configured, the lock flag stays false. As with the roles, true is the open
    // state.
    mgr()->InitUnlocks();
    EXPECT_FALSE(user().dungeonLock);
    // The first number of a row is the condition and 0 means open from the start. The row with 5
    // has to wait.
    DataMgr::Instance()->SystemOpenCfg = {{0, 1}, {0, 6}, {5, 2}, {0, 9}, {0, 4}};
    mgr()->InitUnlocks();
    EXPECT_TRUE(user().dungeonLock);
    EXPECT_FALSE(user().cardLock);
    EXPECT_FALSE(user().soldierLock);
    EXPECT_TRUE(user().luckyLock);
    EXPECT_FALSE(user().medicineLock);
    EXPECT_TRUE(user().signLock);
}

TEST(PoolMgr, ReleasedNodesAreDestroyedAndTheInstanceFollowsTheComponent) {
    // This is a plain TEST without the fixture, so it needs a runtime of its own, made before any
    // object and destroyed after them.
    engine::Runtime runtime{engine::RuntimeOptions{}};
    engine::Debug::ClearCapture();
    engine::GameObject* holder = engine::GameObject::Create("pool");
    cm::PoolMgr* pool = holder->AddComponent<cm::PoolMgr>();
    EXPECT_EQ(cm::PoolMgr::Instance(), pool);
    // The Ref turns false on destruction, which is how the test can tell a destroyed node from one
    // kept for reuse.
    engine::Ref<engine::GameObject> bullet = engine::GameObject::Create("bullet");
    pool->FreeNode("bullet", bullet.get());
    // Destruction takes effect as the frame runs, so the check has to wait for one frame.
    runtime.RunFrames(1, 1.0 / 60);
    EXPECT_FALSE(bullet);
    EXPECT_TRUE(engine::Debug::CaptureContains("对象池 释放节点"));
    engine::Object::Destroy(holder);
    runtime.RunFrames(1, 1.0 / 60);
    // The instance pointer is cleared together with the component, so callers get null and not a
    // dangling pointer.
    EXPECT_EQ(cm::PoolMgr::Instance(), nullptr);
}

// The record lives in memory only: a whole session of it leaves the profile's store empty.
class PlayerMgrProfile : public PlayerMgr {
protected:
    // Keeps the base options and changes only the profile directory, so the store is a real file
    // the test can open afterwards.
    engine::RuntimeOptions Options() override {
        engine::RuntimeOptions o = PlayerMgr::Options();
        o.profileDir = profile.str();
        return o;
    }
    // As a member of the derived class it exists only after the base constructors have run, so
    // Options may be called from SetUp or later but not from a base constructor.
    testsupport::TempDir profile;
};

TEST_F(PlayerMgrProfile, ARunLeavesNoKeyInThePreferenceStore) {
    // Without this check, a store that failed to open would also end up with no keys and the test
    // would prove nothing.
    ASSERT_EQ(engine::PlayerPrefs::Problem(), "") << "the store's file is open";
    // The calls from here on change levels, age, currency, speed-up, cards and skills, so a write
    // slipped into one of these paths shows up as a row.
    user().PassLevel(1);
    user().PassDungeon();
    user().UpAge();
    user().AddDiamondNum(10, false);
    user().SaveAddSpeedStartTime(12);
    mgr()->SetSpeedTime(engine::Time::time());
    mgr()->AddEquipSkill(3);
    mgr()->CardData().AddCard(4);
    mgr()->CleanData();
    mgr()->Preload();
    cm::GameUserData holder;
    holder.InitData(true);
    holder.AddTimeByKey("LockTime");
    Frames(3);
    // The runtime goes before the file is read, so anything it writes while shutting down is
    // counted too.
    runtime.reset();

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((profile.path() / "prefs.sqlite").string().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    // Preparing the query also shows that the prefs table exists, so the 0 below is a true count
    // and not a missing table.
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs", -1, &stmt, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(stmt, 0), 0);
    // The statement has to be finalized first, because sqlite3_close refuses to close a connection
    // with open statements.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    // Gives the fixture a live runtime again, as it had when the test began.
    runtime = std::make_unique<engine::Runtime>(Options());
}

}  // namespace cogmarch_player_mgr_test
