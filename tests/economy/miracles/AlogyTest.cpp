// The archaeology model: condition texts, agents joining and leaving missions, the daily weighted
// draw, video additions, the day's refresh, the staffing search behind auto-dispatch and the
// badge, and a claim's rewards against a devserver.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "../EconomyFixture.h"
#include "cards/CardData.h"
#include "cards/CardUtils.h"
#include "cards/SuperCardConfig.h"
#include "core/SaveDataMgr.h"
#include "data/AlogyConfig.h"
#include "data/AlogyMissionConfig.h"
#include "data/Config.h"
#include "data/PlayerData.h"
#include "economy/AlogyMission.h"
#include "economy/AlogyMissionEx.h"
#include "economy/AlogyMissionManager.h"
#include "economy/EquipmentManager.h"
#include "economy/MiracleSaveData.h"
#include "engine/base/Debug.h"
#include "engine/base/Random.h"
#include "net/ApiService.h"
#include "net/NetTime.h"
#include "support/GameServerFixture.h"
#include "ui/TipManager.h"

namespace alogy_test {

using Cond = AlogyMission::Cond;

// A row carries defaults that a plain mission needs: activated miracle, level 1, one member, no
// conditions. A test names just the columns it is about. The rows are written with designated
// initialisers, which must follow declaration order, so moving a field here breaks the tests that
// name it together with another.
struct MissionRow {
    int id;
    std::string miracle = "1002";
    int level = 1;
    int difficulty = 1;
    int weight = 10;
    int members = 1;
    std::vector<std::string> conds = {};
    float finTime = 600;
};

// The table is stored by column, so a row exists only as the same index in every vector. Each pass
// must push exactly one value to each column; skipping one would shift the values of later rows
// against their ids.
std::shared_ptr<AlogyMissionConfig> MissionTable(const std::vector<MissionRow>& rows) {
    auto t = std::make_shared<AlogyMissionConfig>();
    for (const MissionRow& r : rows) {
        t->id.push_back(r.id);
        t->miracle_id.push_back(r.miracle);
        t->miracle_lv.push_back(r.level);
        // The fraction is used: the claim test expects 55 from 55.9, so the experience is cut and
        // not rounded.
        t->exp.push_back(55.9f);
        t->difficulty.push_back(r.difficulty);
        t->weight.push_back(r.weight);
        t->fin_time.push_back(r.finTime);
        t->fixed_rd.push_back(7);
        t->flex_rd_id.push_back("Diamond");
        t->flex_rd_count.push_back(3);
        t->cond_member.push_back(r.members);
        // The five conditions live in five separate columns. The pointers let one loop fill them
        // in column order.
        std::vector<std::string>* cols[] = {&t->cond_1, &t->cond_2, &t->cond_3, &t->cond_4, &t->cond_5};
        // Missing conditions are padded with empty text: {"2#5"} gives cond_1 = "2#5" and leaves
        // cond_2 to cond_5 empty. A sixth condition in a row would be dropped silently.
        for (size_t i = 0; i < 5; ++i) cols[i]->push_back(i < r.conds.size() ? r.conds[i] : "");
    }
    return t;
}

// A giant row: rarity is top star − 3.
GodCard Giant(const std::string& id, int maxLevel, int impactType) {
    GodCard card;
    card.id = id;
    card.name = "g" + id;
    card.maxLevel = maxLevel;
    card.impactType = impactType;
    return card;
}

// Takes the rarity and turns it back into the card's top star, so rarity 1 gives maxLevel 4 and
// rarity 3 gives 6. The current star is not part of the card row and is set afterwards. Agents
// made here are unknown to the manager, so FindAgent does not return them.
std::shared_ptr<AlogyAgent> Agent(const std::string& id, int rarity, int star, int impactType) {
    auto agent = std::make_shared<AlogyAgent>(Giant(id, rarity + 3, impactType));
    agent->star = star;
    return agent;
}

// Shared by both suites. The managers are process-wide singletons, so they are reset before and
// after a test; otherwise missions and agents would carry over into whichever test runs next.
class AlogyFixture : public economytest::EconomyTest {
protected:
    void SetUp() override {
        // The base goes first because root, which the lines below fill, comes from it.
        EconomyTest::SetUp();
        ::AlogyMissionManager::ResetForTests();
        ::EquipmentManager::ResetForTests();
        // Own installs its card table in this singleton, so the table has to be thrown out between
        // tests too.
        CardUtils::ResetForTests();
        root->MiracleSaveData = std::make_shared<::MiracleSaveData>();
        root->CardData = std::make_shared<::CardData>();
        // A fixed seed makes the weighted draws repeat from run to run. Tests that want variety
        // seed again themselves.
        engine::Random::InitState(5);
    }
    void TearDown() override {
        ::AlogyMissionManager::ResetForTests();
        ::EquipmentManager::ResetForTests();
        CardUtils::ResetForTests();
        EconomyTest::TearDown();
    }
    ::MiracleSaveData& save() { return *root->MiracleSaveData; }
    // The manager over these rows, with miracles 1002 and 1003 activated at level 2.
    ::AlogyMissionManager& Manager(const std::vector<MissionRow>& rows) {
        ::AlogyMissionManager* m = ::AlogyMissionManager::Instance();
        // Replacing the table here means missions built from mission_cfg must be created after
        // Manager has returned.
        m->mission_cfg = MissionTable(rows);
        // An activated miracle has to stand in two records: its id in equipmentDic and its level
        // in MiracleEntities. The draw depends on both, so a row for miracle 1004, or one for
        // level 3, stays outside it.
        record().equipmentDic = {1002, 1003};
        save().MiracleEntities = {MiracleEntity{1002, 2, {}, {}}, MiracleEntity{1003, 2, {}, {}}};
        return *m;
    }
    // Owned giants with these rows and stars, in this order.
    void Own(const std::vector<std::pair<GodCard, int>>& giants) {
        // Fills the two sources an agent is built from, the card table and the owned stars. No
        // agent exists yet after this call; SyncAlogyAgents or EnterAlogyMission creates them, so
        // Own has to come before either.
        auto tables = std::make_shared<SuperCardConfig>();
        for (const auto& [card, star] : giants) {
            tables->GiantCards.push_back(card);
            root->CardData->giantStar.insert_or_assign(card.id, star);
        }
        CardUtils::Instance()->UseConfigForTests(tables);
    }
    // Keeps the list order, so comparing with a vector checks the sorting as well as the content.
    static std::vector<int> Ids(const std::vector<std::shared_ptr<AlogyMission>>& list) {
        std::vector<int> ids;
        for (const auto& m : list) ids.push_back(m->id);
        return ids;
    }
    // The ids come in joining order, which the staffing tests rely on to see who was placed first.
    static std::vector<std::string> Members(const AlogyMission& m) {
        std::vector<std::string> ids;
        for (const auto& a : m.mission_agents) ids.push_back(a->id);
        return ids;
    }
};

// From here on the bare names AlogyMission and AlogyMissionManager mean these fixtures, so the
// tests reach the production classes with a leading "::". Code above this line, such as the Cond
// alias, still gets the production class from the bare name.
class AlogyMission : public AlogyFixture {};
class AlogyMissionManager : public AlogyFixture {};

// GetCond reports no failure: malformed text comes back as a rarity and star condition of 0 and 0.
// The result alone therefore does not show that the text was bad, and IsCondText has to be asked
// separately.
TEST_F(AlogyMission, ConditionTextsReadInTheirTwoFormsAndAnythingElseAsRarityZero) {
    const struct {
        const char* text;
        CondType type;
        int p1, p2;
        // What IsCondText must answer for the text. "1#2" is false because the star after the
        // comma is missing, "2#a" because the picture is not a number.
        bool form;
    } cases[] = {
        {"1#2,4", CondType::Rear_And_Star, 2, 4, true}, {"2#5", CondType::Picture, 5, 0, true},
        {"x", CondType::Rear_And_Star, 0, 0, false},    {"", CondType::Rear_And_Star, 0, 0, false},
        {"1#2", CondType::Rear_And_Star, 0, 0, false},  {"2#a", CondType::Rear_And_Star, 0, 0, false}};
    for (const auto& c : cases) {
        const Cond cond = AlogyMissionEx::GetCond(c.text);
        EXPECT_EQ(cond.condType, c.type) << c.text;
        EXPECT_EQ(cond.c_param1, c.p1) << c.text;
        EXPECT_EQ(cond.c_param2, c.p2) << c.text;
        EXPECT_FALSE(cond.isFited());
        EXPECT_EQ(AlogyMissionEx::IsCondText(c.text), c.form) << c.text;
    }
    // Empty columns are skipped; the others keep their column order.
    ::AlogyMission m(1, MissionTable({{.id = 1, .conds = {"2#5", "", "1#1,2"}}}));
    ASSERT_EQ(m.cond_list.size(), 2u);
    // This condition was written in column 3 and ends up at index 1, with star 2. Code that maps
    // an index of cond_list back to a column would go wrong as soon as a column is empty.
    EXPECT_EQ(m.cond_list[1].c_param2, 2);
}

// The agents differ widely in rarity, star and picture to show that none of these counts when no
// condition is set. Only the number of places limits who joins.
TEST_F(AlogyMission, WithoutConditionsAnyFreeAgentsJoinUntilTheMissionIsFull) {
    ::AlogyMission m(1, MissionTable({{.id = 1, .members = 2}}));
    auto a = Agent("a", 0, 1, 0), b = Agent("b", 3, 6, 9), c = Agent("c", 1, 1, 1);
    // A mission without conditions still needs its full crew: with 0 of 2 members it cannot be
    // sent.
    EXPECT_FALSE(m.CouldSend());
    EXPECT_TRUE(m.isAgentFitMissionCond(*a));
    EXPECT_TRUE(m.AddAgent(a));
    EXPECT_FALSE(m.AddAgent(a)) << "held already";
    EXPECT_TRUE(m.AddAgent(b));
    EXPECT_TRUE(m.CouldSend());
    EXPECT_FALSE(m.isAgentFitMissionCond(*c));
    EXPECT_FALSE(m.AddAgent(c)) << "full";
    EXPECT_EQ(a->occupied_mission, 1);
    // 0 marks a free agent. The refused one must keep it, or it would be lost to other missions.
    EXPECT_EQ(c->occupied_mission, 0);
}

TEST_F(AlogyMission, OneAgentFulfilsOneConditionOfEachKindNeverTwoOfOneKind) {
    ::AlogyMission m(1, MissionTable({{.id = 1, .members = 2, .conds = {"1#3,2", "1#3,2", "2#4"}}}));
    auto both = Agent("both", 3, 3, 4);
    // The count is 2 star conditions plus 1 picture condition. It ignores the limit of one per
    // kind, so it says how useful an agent is, not how many conditions it will take.
    EXPECT_EQ(m.getAgentFitMisssionCondCount(*both), 3) << "counted before it takes any";
    ASSERT_TRUE(m.AddAgent(both));
    EXPECT_EQ(m.cond_list[0].FitAgent, "both");
    // Compared with a fresh condition instead of a literal, so the test does not depend on how
    // "held by nobody" is stored.
    EXPECT_EQ(m.cond_list[1].FitAgent, Cond().FitAgent) << "a second star condition is never its";
    EXPECT_EQ(m.cond_list[2].FitAgent, "both");
    // Rarity 3 and picture 4 would both do, but the picture condition is already held. That leaves
    // the second star condition, which asks for 2 stars where this agent has 1.
    auto low = Agent("low", 3, 1, 4);
    EXPECT_FALSE(m.AddAgent(low)) << "too few stars for the open condition";
    // Exactly rarity 3 and star 2, so meeting the limits is enough and exceeding them is not
    // required.
    EXPECT_TRUE(m.AddAgent(Agent("other", 3, 2, 0)));
    EXPECT_TRUE(m.CouldSend());
}

// With 3 places and 1 condition, letting anyone in early could fill the mission with agents who
// leave the condition open. Joining is therefore tied to an open condition for as long as there is
// one.
TEST_F(AlogyMission, AnAgentFittingNoOpenConditionIsRefusedUntilAllAreFulfilled) {
    ::AlogyMission m(1, MissionTable({{.id = 1, .members = 3, .conds = {"2#4"}}}));
    auto plain = Agent("plain", 1, 1, 0);
    EXPECT_FALSE(m.isAgentFitMissionCond(*plain));
    EXPECT_FALSE(m.AddAgent(plain));
    EXPECT_TRUE(m.mission_agents.empty());
    EXPECT_EQ(plain->occupied_mission, 0) << "a refusal changes nothing";
    ASSERT_TRUE(m.AddAgent(Agent("picture", 1, 1, 4)));
    // The same agent that was refused above fits now, because the picture condition has been taken
    // and the other two places are free for anyone.
    EXPECT_TRUE(m.isAgentFitMissionCond(*plain));
    EXPECT_TRUE(m.AddAgent(plain));
    // An agent on another mission never fits.
    auto busy = Agent("busy", 1, 1, 0);
    // One of the three places is still empty and no condition is open, so the occupation is the
    // only thing left that can refuse this agent.
    busy->occupied_mission = 9;
    EXPECT_FALSE(m.isAgentFitMissionCond(*busy));
}

TEST_F(AlogyMission, ARemovalLeavesTheConditionsItHeldOpen) {
    ::AlogyMission m(1, MissionTable({{.id = 1, .members = 2, .conds = {"2#4"}}}));
    auto first = Agent("first", 1, 1, 4), second = Agent("second", 1, 1, 4);
    ASSERT_TRUE(m.AddAgent(first));
    // It has the wanted picture too, but the first agent already holds that condition, so this one
    // takes a free place and no condition.
    ASSERT_TRUE(m.AddAgent(second)) << "all fulfilled, a place left";
    m.RemoveAgent(first);
    // The remaining member could fulfil the condition, yet it stays open after the removal. To
    // close it, a fitting agent has to join anew.
    EXPECT_FALSE(m.cond_list[0].isFited()) << "not matched again against the second";
    EXPECT_EQ(Members(m), std::vector<std::string>{"second"});
    EXPECT_EQ(first->occupied_mission, 0);
    m.RemoveAgent(first);  // absent: nothing
    EXPECT_EQ(m.mission_agents.size(), 1u);
}

TEST_F(AlogyMission, RestTimeRunsOnTheServerClockAndTheTestSwitchMakesAnHourLastThirtySixSeconds) {
    ::AlogyMission m(1, MissionTable({{.id = 1, .finTime = 3600}}));
    // −1 stands for a mission not yet sent, which keeps it apart from a finished one with 0 left.
    EXPECT_EQ(m.TaskingRestTime(), -1);
    EXPECT_EQ(m.start_time, std::numeric_limits<int64_t>::max());
    // The switch is turned on after the mission was built and still counts, so finTime reads the
    // setting when it is called and does not store it at construction.
    settings().openAlogyTest = true;
    // 3600 seconds divided by 100.
    EXPECT_FLOAT_EQ(m.finTime(), 36);
    m.BeginTasking();
    EXPECT_EQ(m.start_time, NetTime::Now().ToBinary());
    NetTime::SetNowForTests(gametest::kNow + engine::TimeSpan::FromSeconds(10));
    // The shortened duration is the one used: 36 − 10 = 26 seconds. The tolerance covers the
    // conversion of the stored start time.
    EXPECT_NEAR(m.TaskingRestTime(), 26, 0.01);
    EXPECT_FALSE(m.isFinished());
    NetTime::SetNowForTests(gametest::kNow + engine::TimeSpan::FromSeconds(40));
    // 40 seconds have passed out of 36. The remainder is held at 0 and does not go negative, where
    // it could be mistaken for the −1 of an unsent mission.
    EXPECT_EQ(m.TaskingRestTime(), 0);
    EXPECT_TRUE(m.isFinished());
}

// The reward places have fixed meanings: experience first, the flexible reward second, relics
// third. Readers go by index, so an unusable flexible reward must leave a gap and not pull the
// relics forward.
TEST_F(AlogyMission, TheClaimKeepsThreePlacesAndAnUnknownKindLeavesItsPlaceEmpty) {
    auto table = MissionTable({{.id = 1, .miracle = "1003"}});
    table->flex_rd_id[0] = "Gems";
    const auto rewards = ::AlogyMission(1, table).GetRewardsConfig();
    ASSERT_EQ(rewards.size(), 3u);
    // The experience names its miracle, here 1003 from the row, since each miracle collects its
    // own.
    EXPECT_EQ(rewards[0], RewardConfig(GameRewardType::AlogyExp, 55, "1003"));
    EXPECT_FALSE(rewards[1]);
    EXPECT_EQ(rewards[2], RewardConfig(GameRewardType::AlogyRelic, 7));
}

TEST_F(AlogyMissionManager, TheDrawNeverRepeatsAListedIdAndDrawsFewerWhenThePoolRunsOut) {
    auto& m = Manager({{.id = 1, .difficulty = 1},
                       {.id = 2, .difficulty = 5},
                       {.id = 3, .difficulty = 2},
                       {.id = 4, .difficulty = 4},
                       {.id = 5, .miracle = "1004"},
                       {.id = 6, .level = 3},
                       {.id = 7, .difficulty = 3, .weight = 0}});
    // One listed mission is claimed and one is running. Both states must keep an id out of the
    // draw, so ids 1 and 4 cannot come up below.
    m.missions_data = {std::make_shared<::AlogyMission>(1, m.mission_cfg),
                       std::make_shared<::AlogyMission>(4, m.mission_cfg)};
    m.missions_data[0]->state = MissionState::Gained;
    m.missions_data[1]->state = MissionState::Tasking;
    // Five are asked for but only ids 2 and 3 are left, so the result must be the same for each
    // seed. The order is by difficulty, 5 before 2, whichever was drawn first.
    for (int seed = 0; seed < 20; ++seed) {
        engine::Random::InitState(seed);
        // 5: miracle not activated; 6: level 3 above the miracle's 2; 7: weight 0.
        EXPECT_EQ(Ids(m.RandomAlogyMissions(5)), (std::vector<int>{2, 3})) << "hardest first";
    }
    // With nothing listed the pool is ids 1 to 4. Two of four, sorted by difficulty, give six
    // possible results, so more than two of them in 30 seeds shows that chance is at work.
    m.missions_data.clear();
    std::set<std::vector<int>> seen;
    for (int seed = 0; seed < 30; ++seed) {
        engine::Random::InitState(seed);
        std::vector<int> ids = Ids(m.RandomAlogyMissions(2));
        ASSERT_EQ(ids.size(), 2u);
        EXPECT_NE(ids[0], ids[1]);
        seen.insert(ids);
    }
    EXPECT_GT(seen.size(), 2u) << "the draw varies";
}

TEST_F(AlogyMissionManager, RowsBelowTheMaximumLevelDrawWithTheWeightRate) {
    auto& m = Manager({{.id = 1, .level = 1}, {.id = 2, .level = 2, .difficulty = 2}});
    // A one-row configuration replaces the authored one, so the numbers expected below do not move
    // when the game is rebalanced. Its columns need one entry each, like the mission table.
    m.alogy_cfg = std::make_shared<AlogyConfig>();
    m.alogy_cfg->config_name = {"Default"};
    m.alogy_cfg->mission_count = {3};
    m.alogy_cfg->extra_mission_count = {1};
    m.alogy_cfg->miracle_max_level = {2};
    m.alogy_cfg->level_weight_rate = {3};
    m.alogy_cfg->unlock_alogy_miracle_count = {1};
    // Two are drawn from a pool of two, so both rows appear whatever the seed and the test can
    // look at their rates.
    auto drawn = m.RandomAlogyMissions(2);
    ASSERT_EQ(Ids(drawn), (std::vector<int>{2, 1}));
    EXPECT_EQ(drawn[0]->weight_rate, 1);
    EXPECT_EQ(drawn[1]->weight_rate, 3);
    // Row 1 is at level 1, below the maximum of 2, so its weight is 10 × 3 = 30. Row 2 is at level
    // 2 and keeps a rate of 1.
    EXPECT_EQ(drawn[1]->weight(), 30);
}

TEST_F(AlogyMissionManager, TheExtraAllowanceIsNeverNegativeAndAnAdditionNeedsOneLeft) {
    auto& m = Manager({{.id = 1}, {.id = 2}});
    ASSERT_EQ(m.RestExtraAlogyMissionCount(), 2) << "the authored allowance";
    // A successful addition uses one of the two and saves at once, which the next two lines check.
    EXPECT_TRUE(m.AddAlogyMission(m.RandomAlogyMissions(1)));
    EXPECT_EQ(save().alogySaveData.daily_add_count, 1);
    EXPECT_EQ(save().alogySaveData.alogy_mission_info.size(), 1u) << "saved";
    // One addition is still left here, so it is the empty list that is refused.
    EXPECT_FALSE(m.AddAlogyMission({}));
    // More additions than the allowance of 2 would give 2 − 5 = −3. The count must stop at 0.
    save().alogySaveData.daily_add_count = 5;
    EXPECT_EQ(m.RestExtraAlogyMissionCount(), 0);
    EXPECT_FALSE(m.AddAlogyMission(m.RandomAlogyMissions(1)));
    // The refused addition left the list as it was, with the one mission from before.
    EXPECT_EQ(m.missions_data.size(), 1u);
}

TEST_F(AlogyMissionManager, ANewDayKeepsTheSentMissionsDropsTheRestAndDrawsAgain) {
    Own({{Giant("1", 4, 2), 2}, {Giant("2", 5, 3), 1}});
    auto& m = Manager(
        {{.id = 1, .difficulty = 3}, {.id = 2, .difficulty = 2}, {.id = 3, .difficulty = 1}, {.id = 4}});
    // Four saved missions with different fates: 1 is running and names an agent that is not owned,
    // 2 was not sent, 3 has state 2, and 99 is missing from the table. daily_refreshed is still
    // unset, so entering counts as a new day.
    save().alogySaveData.alogy_mission_info = {{1, 1, gametest::kNow.ToBinary(), {"2", "gone"}},
                                               {2, 0, AlogyMissionSave::kNotSent, {"1"}},
                                               {3, 2, gametest::kNow.ToBinary(), {"1"}},
                                               {99, 1, gametest::kNow.ToBinary(), {"1"}}};
    // Emptied first, so that the "99" found below was logged by this entry.
    engine::Debug::ClearCapture();
    m.EnterAlogyMission();
    EXPECT_TRUE(engine::Debug::CaptureContains("99"));
    ASSERT_FALSE(m.missions_data.empty());
    EXPECT_EQ(m.missions_data[0]->id, 1) << "the sent one stays first";
    // The unknown member "gone" is dropped while the mission itself goes on with agent 2.
    EXPECT_EQ(Members(*m.missions_data[0]), std::vector<std::string>{"2"});
    EXPECT_EQ(m.FindAgent("2")->occupied_mission, 1);
    // Three saved missions named agent 1, but none of them was kept, so nothing may hold it.
    EXPECT_EQ(m.FindAgent("1")->occupied_mission, 0);
    // Mission 1 stays and three more are drawn. The table has only ids 2, 3 and 4 left for that,
    // so a mission dropped a moment ago can come back as a new, unsent one.
    EXPECT_EQ(m.missions_data.size(), 4u) << "three drawn beside it";
    for (size_t i = 1; i < m.missions_data.size(); ++i)
        EXPECT_EQ(m.missions_data[i]->state, MissionState::Untasking);
    // This flag makes the second entry below restore the saved list; without it the day would be
    // drawn again.
    EXPECT_TRUE(save().alogySaveData.daily_refreshed);
    EXPECT_EQ(save().alogySaveData.alogy_mission_info.size(), 4u);
    EXPECT_TRUE(m.isLoaded);
    // The same day's entry rebuilds the list as saved.
    const std::vector<int> ids = Ids(m.missions_data);
    m.EnterAlogyMission();
    EXPECT_EQ(Ids(m.missions_data), ids);
}

TEST_F(AlogyMissionManager, AutoDispatchSendsTheHarderOfTwoMissionsNeedingTheSameAgent) {
    // Only giant 2 has picture 7, which both missions ask for, so at most one of them can be
    // staffed.
    Own({{Giant("1", 4, 0), 1}, {Giant("2", 4, 7), 1}});
    auto& m =
        Manager({{.id = 1, .difficulty = 1, .conds = {"2#7"}}, {.id = 2, .difficulty = 4, .conds = {"2#7"}}});
    // Builds the agents from the owned giants. The search looks only at these, so it would find
    // nobody without this call.
    m.SyncAlogyAgents();
    // Listed with the easier one first, so that sending mission 2 has to come from the sorting and
    // not from the list order.
    m.missions_data = {std::make_shared<::AlogyMission>(1, m.mission_cfg),
                       std::make_shared<::AlogyMission>(2, m.mission_cfg)};
    m.AutoDispatch();
    EXPECT_EQ(Ids(m.missions_data), (std::vector<int>{2, 1})) << "the search sorts the list itself";
    EXPECT_EQ(m.FindMission(2)->state, MissionState::Tasking);
    EXPECT_EQ(Members(*m.FindMission(2)), std::vector<std::string>{"2"});
    EXPECT_EQ(m.FindMission(1)->state, MissionState::Untasking);
    // The mission that could not be staffed must not keep agents from the attempt, or they would
    // be blocked for others.
    EXPECT_TRUE(m.FindMission(1)->mission_agents.empty());
    ASSERT_FALSE(TipManager::Shown().empty());
    EXPECT_EQ(TipManager::Shown().back().message, "已派遣1个考古任务");
    // Mission 1 still waits for picture 7, but agent 2 is away and giant 1 does not have it. With
    // nothing sent, the player gets the other message.
    m.AutoDispatch();
    EXPECT_EQ(TipManager::Shown().back().message, "当前没有能派遣的考古任务");
}

TEST_F(AlogyMissionManager, ThreeMembersWithTwoCandidatesAreStaffedByAFreeThird) {
    // x could take either star condition, y only the first.
    Own({{Giant("x", 4, 0), 2}, {Giant("plain", 3, 0), 1}, {Giant("y", 4, 0), 1}});
    auto& m = Manager({{.id = 1, .members = 3, .conds = {"1#1,1", "1#1,2"}}});
    m.SyncAlogyAgents();
    m.missions_data = {std::make_shared<::AlogyMission>(1, m.mission_cfg)};
    auto staffed = m.getCoundDispatchMissionList();
    ASSERT_EQ(Ids(staffed), std::vector<int>{1});
    // In list order x takes the first condition and y fits none left, so the reverse order is tried.
    EXPECT_EQ(Members(*staffed[0]), (std::vector<std::string>{"y", "x", "plain"}));
    EXPECT_TRUE(staffed[0]->CouldSend());
    // The search leaves its agents on the missions it staffed. Unless those are sent, they have to
    // be cleared before the next search, which would otherwise find them occupied.
    m.ClearDispatchCacheData();
    EXPECT_TRUE(m.HaveMissionToDispatch());
    EXPECT_TRUE(m.FindMission(1)->mission_agents.empty()) << "the answer is undone";
    EXPECT_EQ(m.FindAgent("x")->occupied_mission, 0);
}

TEST_F(AlogyMissionManager, AgentsAreFreeAtOnceAfterAClaim) {
    Own({{Giant("1", 4, 7), 2}});
    auto& m = Manager({{.id = 1, .conds = {"2#7"}}, {.id = 2, .conds = {"2#7"}}});
    m.SyncAlogyAgents();
    m.missions_data = {std::make_shared<::AlogyMission>(1, m.mission_cfg)};
    ASSERT_TRUE(m.missions_data[0]->AddAgent(m.FindAgent("1")));
    // Sending writes the mission with its crew to the save, so a restart knows who is away.
    m.DispatchMission(*m.missions_data[0]);
    EXPECT_EQ(save().alogySaveData.alogy_mission_info[0].agent_list, std::vector<std::string>{"1"});
    // The star rises while the agent is on its mission. The agent holds a copy of the star, which
    // is why the claim has to read it again.
    root->CardData->giantStar["1"] = 3;
    // One second beyond the default duration of 600.
    NetTime::SetNowForTests(gametest::kNow + engine::TimeSpan::FromSeconds(601));
    ASSERT_TRUE(m.missions_data[0]->isFinished());
    // With an empty reward list the claim is complete when the call returns, so the state can be
    // checked straight away. Paying real rewards waits for the server, as the AlogyClaim test
    // shows.
    m.GainMission(*m.missions_data[0], {}, {});
    EXPECT_EQ(m.missions_data[0]->state, MissionState::Gained);
    EXPECT_EQ(m.FindAgent("1")->occupied_mission, 0);
    EXPECT_EQ(m.FindAgent("1")->star, 3) << "re-read";
    ::AlogyMission next(2, m.mission_cfg);
    // Mission 2 also needs picture 7, so this works only if the same agent was really released.
    EXPECT_TRUE(next.AddAgent(m.FindAgent("1")));
}

TEST_F(AlogyMissionManager, TheBadgeKeepsItsFirstSearchAnswerAndEnteringSetsItFalse) {
    Own({{Giant("1", 4, 7), 1}});
    auto& m = Manager({{.id = 1, .conds = {"2#7"}}});
    EXPECT_TRUE(m.isUnlockAlogy());
    // The day's refresh is done and the additions are used up, which leaves the staffing search as
    // the only reason for the badge.
    save().alogySaveData.daily_refreshed = true;
    save().alogySaveData.daily_add_count = 2;  // the allowance is used
    save().alogySaveData.alogy_mission_info = {{1, 0, AlogyMissionSave::kNotSent, {}}};
    EXPECT_TRUE(m.GetEnterRedPointState());
    EXPECT_TRUE(m.FindMission(1)->mission_agents.empty()) << "the search is undone";
    // With neither giants nor agents a new search would answer no, so a badge that stays on proves
    // the stored answer is used.
    root->CardData->giantStar.clear();
    m.alogy_agents.clear();
    EXPECT_TRUE(m.GetEnterRedPointState()) << "the first answer is kept";
    // Entering the screen replaces the stored answer with false.
    m.EnterAlogyMission();
    EXPECT_FALSE(m.GetEnterRedPointState());
    record().equipmentDic.clear();
    EXPECT_FALSE(m.isUnlockAlogy());
    // The switch unlocks archaeology even with no activated miracle.
    settings().unlockAll = true;
    EXPECT_TRUE(m.isUnlockAlogy());
}

TEST_F(AlogyMissionManager, AnErrorInTheSearchReturnsWhatWasFoundAndFreesTheMissionBeingStaffed) {
    Own({{Giant("1", 4, 7), 1}, {Giant("2", 4, 6), 1}});
    // Mission 1 is harder and has no conditions, so it is staffed before the search gets to
    // mission 2. Nobody has picture 5, so mission 2 could not be filled in any case.
    auto& m = Manager(
        {{.id = 1, .difficulty = 5}, {.id = 2, .difficulty = 1, .members = 2, .conds = {"2#6", "2#5"}}});
    m.SyncAlogyAgents();
    m.missions_data = {std::make_shared<::AlogyMission>(1, m.mission_cfg),
                       std::make_shared<::AlogyMission>(2, m.mission_cfg)};
    // Mission 2 holds what the send screen left; an agent without a card breaks its search.
    ASSERT_TRUE(m.missions_data[1]->AddAgent(m.FindAgent("2")));
    // A default agent has no card to read rarity or picture from, which raises the error in the
    // middle of the search.
    m.alogy_agents.insert_or_assign("broken", std::make_shared<AlogyAgent>());
    engine::Debug::ClearCapture();
    auto staffed = m.getCoundDispatchMissionList();
    // The error does not reach the caller, and the mission staffed before it is still returned.
    EXPECT_EQ(Ids(staffed), std::vector<int>{1});
    EXPECT_TRUE(engine::Debug::CaptureContains("考古队员没有卡牌"));
    EXPECT_TRUE(m.FindMission(2)->mission_agents.empty());
    EXPECT_EQ(m.FindAgent("2")->occupied_mission, 0) << "free for the next search";
    EXPECT_EQ(m.FindAgent("1")->occupied_mission, 1) << "the staffed mission keeps its agent";
}

// A claim against a devserver: relics reach the account's ledger, experience the miracle.
class AlogyClaim : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        // A skip or a fatal failure in the base ends only the base's own SetUp. Without this check
        // the lines below would run on without a server.
        if (IsSkipped() || HasFatalFailure()) return;
        PrepareUi();
        ::AlogyMissionManager::ResetForTests();
        ::EquipmentManager::ResetForTests();
        // The token signs the direct requests through DirectAuthorization, so signing in has to
        // come before any look at the ledger.
        token = SignIn("open-alogy").token;
        ASSERT_FALSE(token.empty());
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->PlayerData = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
        root->CardData = std::make_shared<::CardData>();
        root->MiracleSaveData = std::make_shared<::MiracleSaveData>();
    }
    void TearDown() override {
        ::AlogyMissionManager::ResetForTests();
        ::EquipmentManager::ResetForTests();
        GameServerFixture::TearDown();
    }
    std::string DirectAuthorization() const override { return "Game-" + token; }
    int Relics() {
        nlohmann::ordered_json reply = Direct("GET", ApiService::GetUserInfo);
        // A missing field reads as −1, so it cannot pass for an account with no relics.
        return reply["data"].value("alogyRelic", -1);
    }
    std::string token;
    GameManager* root = nullptr;
};

TEST_F(AlogyClaim, AClaimAddsRelicsToTheLedgerAndExperienceToTheMiracle) {
    ::AlogyMissionManager* m = ::AlogyMissionManager::Instance();
    // Unlike the tests above, this one takes a row from the manager's own table, so the expected
    // 40 and 5 depend on the authored data.
    auto mission = std::make_shared<::AlogyMission>(2003, m->mission_cfg);  // miracle 1002, 40 exp, 5 relics
    mission->BeginTasking();
    m->missions_data = {mission};
    const int before = Relics();
    m->GainMission(*mission, mission->GetRewardsConfig(), {});
    EXPECT_EQ(root->MiracleSaveData->GetMiracleExp(1002), 0) << "paid with the ledger's answer";
    // Frames have to run for the reply to be handled. The claimed state is set along with the
    // payment, so waiting for it is enough before reading the experience.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return mission->state == MissionState::Gained; }));
    EXPECT_EQ(root->MiracleSaveData->GetMiracleExp(1002), 40);
    EXPECT_EQ(Relics(), before + 5);
    // The state is already Gained, so the second claim must end without adding another 40.
    m->GainMission(*mission, mission->GetRewardsConfig(), {});
    EXPECT_EQ(root->MiracleSaveData->GetMiracleExp(1002), 40) << "a claimed mission pays once";
}

}  // namespace alogy_test
