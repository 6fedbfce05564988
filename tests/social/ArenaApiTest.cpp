// The devserver's arena against the client's bodies: registration into a season's arena among
// robots, the ranking, wins with and without a server ticket, the histories, foreign ids, the
// daily tickets and the season's reward.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "battle/GroupSerializeData.h"
#include "battle/SoldierType.h"
#include "core/EnumExtension.h"
#include "devserver/KeptText.h"
#include "engine/base/JsonReflect.h"
#include "engine/base/NetFormat.h"
#include "net/PageResult.h"
#include "social/ArenaBodies.h"
#include "social/RobotData.h"
#include "support/DevServerFixture.h"

namespace arena_api_test {

using nlohmann::ordered_json;

// A one-soldier army used as uploaded defence text. The win test later compares it as a whole
// string with what the attacker's history returns, so the server has to keep the text as it came,
// with no reformatting of its keys or numbers.
constexpr const char* kDefence =
    R"({"hostScene":"Scene_grass_plain","epoch":1,"heroSkillData":[],"soldierDatas":[{"soliderID":"A2",)"
    R"("soliderPos":"0,0,0","soldierLevel":3,"soldierAtkSpd":1,"useBM":false,"soliderAtk":30,"soliderHp":400}],)"
    R"("totalLevel":3,"inSea":false})";

// Each test acts as several accounts against one server. The helpers take the acting player first
// and send through Call, which lends that player's token to a single request, so switching
// accounts needs no login state in the tests.
class ArenaApi : public testsupport::DevServerFixture {
protected:
    std::vector<std::string> ExtraArgs() const override { return {"--test-routes", "--quiet"}; }
    // Read at the moment a request goes out, so it follows whatever token_ holds then. With no
    // token it gives an empty string instead of a bare "Game-" prefix.
    std::string DirectAuthorization() const override { return token_.empty() ? "" : "Game-" + token_; }

    // The account holds the token, which is replaced at each login. The openId is kept because
    // logging in again needs it, while arenaUserId is handed out by the server at the first
    // registration and stays valid across logins.
    struct Player {
        testsupport::DevServerPlayer account;
        std::string arenaUserId;
        std::string openId;
    };

    // A new account that registered in the arena under that name.
    Player Join(const std::string& openId, const std::string& name) {
        // The empty id in the body asks for a new arena registration; the server's reply brings
        // the id that later requests must name.
        Player p{Login(openId), "", openId};
        ordered_json reply =
            Call(p, "POST", "arena/user/register",
                 {{"id", ""}, {"name", name}, {"level", 150}, {"avatar", "av"}, {"avatarFrame", "f"}});
        EXPECT_EQ(reply.value("code", 0), 1) << reply.dump();
        p.arenaUserId = reply["data"].value("id", "");
        return p;
    }

    // The server's clock moves on; its tokens have expired, so everyone logs in again.
    void PassSeconds(long long seconds, std::vector<Player*> players) {
        // The clock has to move before the logins, or the fresh tokens would age along with the
        // old ones. Players come in by pointer so that the new token lands in the test's own
        // object; one left out of the list keeps its old token.
        AdvanceClock(seconds);
        for (Player* p : players) p->account = Login(p->openId);
    }

    // Sends one request as the given player. The token is set just before Direct and cleared
    // straight after, so a request made outside this helper never goes out under the last player's
    // name. The reply comes back raw, for tests that expect a refusal code.
    ordered_json Call(const Player& as, const std::string& method, const std::string& path,
                      ordered_json body) {
        token_ = as.account.token;
        ordered_json reply = Direct(method, path, body);
        token_.clear();
        return reply;
    }
    // For replies that must succeed: code 1 and data that fits T. The checks are EXPECT, since
    // gtest's ASSERT macros need a function returning void, so after a failed check the caller
    // goes on with whatever was read into out.
    template <class T>
    T Read(const ordered_json& reply) {
        T out;
        EXPECT_EQ(reply.value("code", 0), 1) << reply.dump();
        EXPECT_TRUE(engine::FromJson(reply["data"].dump(), out)) << reply.dump();
        return out;
    }
    // Registering again with the known id makes no second member; it returns the current state.
    // The tests use it to read tickets, counts and the arena id, and the empty default name leaves
    // the stored one alone.
    RegisterBody Register(const Player& p, const std::string& name = "") {
        return Read<RegisterBody>(Call(
            p, "POST", "arena/user/register",
            {{"id", p.arenaUserId}, {"name", name}, {"level", 150}, {"avatar", "av"}, {"avatarFrame", "f"}}));
    }
    // The reply's rankList is the whole arena, while its player field is the row of the one who
    // asks.
    RankBody Ranking(const Player& p, const std::string& arenaId) {
        return Read<RankBody>(
            Call(p, "POST", "arena/user/rankingList", {{"arenaId", arenaId}, {"id", p.arenaUserId}}));
    }
    // Player p is the attacker and the fight is always reported as won. With force false the
    // server takes one of p's tickets and refuses when none is left; with force true it needs
    // none. The raw reply lets a test check for 403.
    ordered_json Win(const Player& p, const std::string& arenaId, const std::string& enemyId, bool force) {
        return Call(p, "POST", "arena/battleHistory/battleEnd",
                    {{"arenaId", arenaId},
                     {"enemyId", enemyId},
                     {"id", p.arenaUserId},
                     {"result", true},
                     {"force", force}});
    }
    // The path chooses between the fights p started and those p was attacked in. Pages hold 20
    // entries and count from 1.
    PageResult<std::vector<HistoryBody>> History(const Player& p, const char* path,
                                                 const std::string& arenaId, int page) {
        return Read<PageResult<std::vector<HistoryBody>>>(Call(
            p, "POST", path, {{"id", p.arenaUserId}, {"arenaId", arenaId}, {"size", 20}, {"page", page}}));
    }
    // Reads the points from the user's own record and not from an arena reply, so it proves that a
    // payment reached the account. The default of -1 tells a missing field from a real balance of
    // 0.
    int ArenaPoints(const Player& p) {
        ordered_json reply = Call(p, "GET", "user/getUserInfoCountry", ordered_json::object());
        return reply["data"].value("arenaPoint", -1);
    }

private:
    // Empty except while Call is sending.
    std::string token_;
};

TEST_F(ArenaApi, EverySeededRobotCarriesAnArmyOfUnitsWithTemplates) {
    Player a = Join("openA", "阿明");
    ordered_json reply = Call(a, "GET", "arena/robot/getAllRobot", ordered_json::object());
    std::vector<RobotData> robots = Read<std::vector<RobotData>>(reply);
    ASSERT_EQ(robots.size(), 20u);
    for (const RobotData& r : robots) {
        // GetModel parses the robot's army text, so null here means a seeded text that does not
        // parse. Each unit id must also have a prefab under the enemy soldiers, which makes a
        // renamed or removed prefab fail here.
        std::shared_ptr<const GroupSerializeData> army = r.GetModel();
        ASSERT_NE(army, nullptr) << r.name;
        EXPECT_GE(army->soldierDatas.size(), 1u) << r.name;
        for (const SoldierSerializeData& s : army->soldierDatas)
            EXPECT_TRUE(std::filesystem::exists(std::string(TINDELS_SOURCE_ASSETS) +
                                                "/Prefabs/Soldiers/Enemy/" + s.soliderID + ".json"))
                << r.name << " " << s.soliderID;
        // The lower limit matters to the ranking test as well: a newcomer starts at 50, so a robot
        // with at least 100 is always ahead of it.
        EXPECT_GE(r.arenaScore, 100) << r.name;
        EXPECT_LE(r.arenaScore, 2000) << r.name;
    }
}

// The largest army the game uploads: every soldier of the cap at the longest unit id, position
// and numbers its writer gives, every one a hero with twice a hero's skills. The server's bound of
// an army text stands on this measure, and such an army is kept and served whole.
TEST_F(ArenaApi, TheLargestArmyTheGameFieldsIsKeptAndServedWithinTheArmyBound) {
    // Starts at 1 and stops before MaxCount, which is a count and not a unit. IsSoldierId drops
    // names that are no unit id, and of several equally long ids the first one stays.
    std::string longestId;
    for (int t = 1; t < static_cast<int>(SoldierType::MaxCount); ++t) {
        const std::string id = EnumExtension::GetName(static_cast<SoldierType>(t));
        if (GroupSerializeData::IsSoldierId(id) && id.size() > longestId.size()) longestId = id;
    }
    ASSERT_FALSE(longestId.empty());
    GroupSerializeData army;
    army.hostScene = "Scene_" + std::string(24, 'x') + "_" + std::string(24, 'y');
    // The largest 32-bit signed value, for the most digits an epoch can take.
    army.epoch = 2147483647;
    army.inSea = true;
    const int cap = GroupSerializeData::SoldierCap();
    const float part = -GroupSerializeData::maxSoldierOffset + 0.000061f;  // the most digits a part shows
    for (int i = 0; i < cap; ++i) {
        SoldierSerializeData s;
        s.soliderID = longestId;
        s.soliderPos = engine::NetFormat::Format("{0},{1},{2}", part, part, part);
        s.soldierLevel = GroupSerializeData::maxSoldierLevel;
        // The sum is 0.30000000000000004 as a double, which a writer that keeps full precision has
        // to spell out, where a plain 0.3 would take three characters.
        s.soldierAtkSpd = 0.1 + 0.2;  // a rate of 17 significant digits
        s.useBM = true;
        // Two digits after the point and the smallest 32-bit exponent, sign included: 16
        // characters for each text.
        s.soldierAtkBM = s.soldierHpBM = "9.99e-2147483648";
        army.soldierDatas.push_back(s);
        army.totalLevel += s.soldierLevel;
        for (int skill = 1; skill <= 8; ++skill) army.heroSkillData.push_back(skill);  // twice a hero's four
    }
    const std::string detail = army.ToJson();
    RecordProperty("largestArmyBytes", static_cast<int>(detail.size()));
    // The bound is held from both sides: the largest army must fit, and it must fill at least half
    // of the bound. With a bound of 1000 bytes the measure would have to lie between 500 and 1000,
    // so a bound raised far beyond need fails too.
    EXPECT_LE(detail.size(), devserver::KeptText::kArmyBytes);
    EXPECT_GE(detail.size() * 2, devserver::KeptText::kArmyBytes) << "the bound stays near the measure";

    Player a = Join("openA", "阿明");
    const std::string arenaId = Register(a).arenaId;
    ordered_json upload = {{"arenaPower", 1},
                           {"name", "阿明"},
                           {"detail", detail},
                           {"playerPower", "1e9"},
                           {"id", a.arenaUserId}};
    ASSERT_EQ(Call(a, "POST", "arena/user/battleUpload", upload).value("code", 0), 1);
    RankBody ranking = Ranking(a, arenaId);
    // Compared as text first, then parsed, so neither a cut nor a rewritten army can pass.
    EXPECT_EQ(ranking.player.detail, detail);
    std::shared_ptr<const GroupSerializeData> served = ranking.player.getModel();
    ASSERT_NE(served, nullptr);
    EXPECT_EQ(served->soldierDatas.size(), static_cast<size_t>(cap));

    // The padding brings the text to exactly kArmyBytes + 1. Spaces after a JSON value leave it
    // valid, so the length alone can cause the refusal.
    upload["detail"] = detail + std::string(devserver::KeptText::kArmyBytes - detail.size() + 1, ' ');
    EXPECT_EQ(Call(a, "POST", "arena/user/battleUpload", upload).value("code", 0), 422) << "one byte past";
    // A refused upload leaves the army stored before it in place.
    EXPECT_EQ(Ranking(a, arenaId).player.detail, detail);
}

TEST_F(ArenaApi, TwoAccountsRegisterAndRankAmongTheRobots) {
    // The order counts: A joins first and takes the earlier seat, which decides the tie at 50
    // points further down.
    Player a = Join("openA", "阿明"), b = Join("openB", "阿强");
    ASSERT_NE(a.arenaUserId, "");
    ASSERT_NE(a.arenaUserId, b.arenaUserId);
    RegisterBody ra = Register(a), rb = Register(b);
    EXPECT_EQ(ra.name, "阿明") << "an empty name keeps the registered one";
    EXPECT_TRUE(std::regex_match(ra.arenaId, std::regex("tindels:s_[0-9]+:arena:1"))) << ra.arenaId;
    EXPECT_EQ(rb.arenaId, ra.arenaId) << "both hold seats of the season's first arena";
    EXPECT_EQ(ra.arenaTicket, 5);
    // Here count is the number of tickets added today and totalCount the most that a day allows;
    // the ticket test below moves count to 2.
    EXPECT_EQ(ra.count, 0);
    EXPECT_EQ(ra.totalCount, 2);
    EXPECT_GT(ra.arenaRemainTime, 0);
    EXPECT_LE(ra.arenaRemainTime, 7 * 24 * 3600);
    EXPECT_EQ(ra.avatar, "av");

    RankBody ranking = Ranking(a, ra.arenaId);
    // The arena keeps 20 seats however many players join, so each newcomer replaces a robot: 20 -
    // 2 leaves 18.
    ASSERT_EQ(ranking.rankList.size(), 20u);
    int robots = 0;
    for (size_t i = 0; i < ranking.rankList.size(); ++i) {
        const Rank& r = ranking.rankList[i];
        // Ranks must run from 1 to 20 without gaps, even between equal scores. The score check
        // allows ties and skips the first row, which has none before it.
        EXPECT_EQ(r.arenaRank, static_cast<int>(i) + 1);
        if (i > 0) {
            EXPECT_LE(r.arenaScore, ranking.rankList[i - 1].arenaScore);
        }
        if (!r.player) ++robots;
    }
    EXPECT_EQ(robots, 18) << "the two weakest robots gave up their seats";
    // Both newcomers start below every robot: ranks 19 and 20, in seat order.
    EXPECT_EQ(ranking.rankList[18].id, a.arenaUserId);
    EXPECT_EQ(ranking.rankList[19].id, b.arenaUserId);
    EXPECT_EQ(ranking.rankList[18].name, "阿明");
    EXPECT_EQ(ranking.rankList[18].avatarFrame, "f");
    // The separate player row must agree with A's place in the list: index 18 is rank 19.
    EXPECT_EQ(ranking.player.id, a.arenaUserId);
    EXPECT_EQ(ranking.player.arenaRank, 19);
    EXPECT_EQ(ranking.player.arenaScore, 50);
}

TEST_F(ArenaApi, AWinMovesScoresPaysPointsAndTakesATicketUnlessForced) {
    Player a = Join("openA", "阿明"), b = Join("openB", "阿强");
    const std::string arenaId = Register(a).arenaId;
    // A needs a stored defence before B attacks, because the history entries checked below carry
    // the defender's army and power.
    ASSERT_EQ(Call(a, "POST", "arena/user/battleUpload",
                   {{"arenaPower", 0},
                    {"name", "阿明"},
                    {"detail", kDefence},
                    {"playerPower", "1.2e3"},
                    {"id", a.arenaUserId}})
                  .value("code", 0),
              1);

    // Five server tickets: five wins take them all, the sixth unforced report is refused.
    for (int i = 0; i < 5; ++i) {
        ArenaEndBody end = Read<ArenaEndBody>(Win(b, arenaId, a.arenaUserId, false));
        EXPECT_EQ(end.score, 30);
        // B climbs from 50 to 200 over these five wins and still passes only A, so the rank stays
        // 19. This leans on the seeded scores of the robots that kept their seats.
        EXPECT_EQ(end.arenaRank, 19);
        EXPECT_EQ(end.arenaPoint, 15);
        EXPECT_EQ(end.arenaTicket, 4 - i);
    }
    EXPECT_EQ(Win(b, arenaId, a.arenaUserId, false).value("code", 0), 403);
    EXPECT_EQ(Register(b).arenaTicket, 0);
    // A forced win needs no server ticket.
    ArenaEndBody forced = Read<ArenaEndBody>(Win(b, arenaId, a.arenaUserId, true));
    // Six wins count, five with tickets and one forced, giving 230. The refused report in between
    // added nothing.
    EXPECT_EQ(forced.arenaScore, 50 + 6 * 30);
    EXPECT_EQ(forced.arenaTicket, 0);

    RankBody ranking = Ranking(a, arenaId);
    EXPECT_EQ(ranking.player.arenaScore, 0) << "50 - 20 - 20 - 10, never below 0";
    EXPECT_EQ(ranking.player.arenaRank, 20);
    // The forced win pays its 15 points like the others, 90 in all, and the loser is paid nothing.
    EXPECT_EQ(ArenaPoints(b), 6 * 15) << "the server paid the points";
    EXPECT_EQ(ArenaPoints(a), 0);

    auto attacks = History(b, "arena/battleHistory", arenaId, 1);
    EXPECT_EQ(attacks.total, 6);
    ASSERT_EQ(attacks.data.size(), 6u);
    EXPECT_EQ(attacks.data[0].score, 30);
    EXPECT_EQ(attacks.data[0].enemy.id, a.arenaUserId);
    // The opponent's army and power come back as the very texts that were uploaded.
    EXPECT_EQ(attacks.data[0].enemy.detail, kDefence);
    EXPECT_EQ(attacks.data[0].enemy.playerPower, "1.2e3");

    auto defences = History(a, "arena/battleHistory/defenseHistory", arenaId, 1);
    EXPECT_EQ(defences.total, 6);
    ASSERT_EQ(defences.data.size(), 6u);
    std::vector<int> scores;
    for (const HistoryBody& h : defences.data) scores.push_back(h.score);
    // Each entry holds the points really lost, not a fixed 20. A goes 50, 30, 10, 0, so the third
    // loss is 10 and the later ones are 0; the first fight stands last.
    EXPECT_EQ(scores, (std::vector<int>{0, 0, 0, -10, -20, -20})) << "newest first";
    EXPECT_EQ(defences.data[5].enemy.id, b.arenaUserId);
    EXPECT_EQ(defences.data[5].enemy.name, "阿强");
    EXPECT_EQ(History(a, "arena/battleHistory", arenaId, 1).total, 0);
}

TEST_F(ArenaApi, HistoriesArePagedByTwenty) {
    Player b = Join("openB", "阿强");
    const std::string arenaId = Register(b).arenaId;
    const std::string robot = Ranking(b, arenaId).rankList[0].id;
    // Forced, because five tickets would not cover 45 wins. A robot serves as the enemy, so no
    // second account is needed.
    for (int i = 0; i < 45; ++i) ASSERT_EQ(Win(b, arenaId, robot, true).value("code", 0), 1) << i;
    struct Case {
        int page;
        size_t entries;
    } cases[] = {{1, 20}, {2, 20}, {3, 5}, {4, 0}};
    for (const Case& c : cases) {
        auto page = History(b, "arena/battleHistory", arenaId, c.page);
        EXPECT_EQ(page.current, c.page);
        EXPECT_EQ(page.total, 45);
        EXPECT_EQ(page.data.size(), c.entries) << c.page;
    }
    // Page 0 is refused as a malformed request, not treated as the first page. It goes through
    // Call, since Read would expect success.
    EXPECT_EQ(Call(b, "POST", "arena/battleHistory",
                   {{"id", b.arenaUserId}, {"arenaId", arenaId}, {"size", 20}, {"page", 0}})
                  .value("code", 0),
              422);
}

TEST_F(ArenaApi, BodiesNamingAnotherPlayersArenaIdAreRefused) {
    Player a = Join("openA", "阿明"), b = Join("openB", "阿强");
    const std::string arenaId = Register(a).arenaId;
    const std::string robot = Ranking(a, arenaId).rankList[0].id;
    // The bodies carry A's id while B's token signs them; the server must compare the two on every
    // route that takes an id.
    const std::string other = a.arenaUserId;
    struct Case {
        const char* method;
        std::string path;
        ordered_json body;
    } cases[] = {
        {"POST",
         "arena/user/register",
         {{"id", other}, {"name", "冒牌"}, {"level", 1}, {"avatar", ""}, {"avatarFrame", ""}}},
        {"POST", "arena/user/rankingList", {{"arenaId", arenaId}, {"id", other}}},
        {"POST",
         "arena/user/battleUpload",
         {{"arenaPower", 0}, {"name", "冒牌"}, {"detail", "{}"}, {"playerPower", ""}, {"id", other}}},
        {"POST",
         "arena/battleHistory/battleEnd",
         {{"arenaId", arenaId}, {"enemyId", robot}, {"id", other}, {"result", true}, {"force", true}}},
        {"POST", "arena/battleHistory", {{"id", other}, {"arenaId", arenaId}, {"size", 20}, {"page", 1}}},
        {"POST",
         "arena/battleHistory/defenseHistory",
         {{"id", other}, {"arenaId", arenaId}, {"size", 20}, {"page", 1}}},
        {"POST", "arena/user/confrimReward", {{"id", other}}},
        {"POST", "arena/user/ticketAdd", {{"id", other}}},
    };
    for (const Case& c : cases) EXPECT_EQ(Call(b, c.method, c.path, c.body).value("code", 0), 403) << c.path;
    // The empty name makes this call a plain read that cannot itself restore "阿明". Name, army,
    // tickets and score must all be as before, so a route that answered 403 but still wrote the
    // change would be caught.
    RegisterBody after = Register(a);
    EXPECT_EQ(after.name, "阿明");
    EXPECT_EQ(after.detail, "");
    EXPECT_EQ(after.arenaTicket, 5);
    EXPECT_EQ(Ranking(a, arenaId).player.arenaScore, 50);
}

TEST_F(ArenaApi, TheServerGrantsTwoTicketsADayAndRenewsTheTicketsEachServerDay) {
    Player a = Join("openA", "阿明");
    // Changes the balance by 50 under a label: mode 1 adds, mode 2 spends. The label matters to
    // the server: a ticket payment or its refund is recognised by it, while the plain test label
    // may add freely.
    auto change = [&](int mode, const char* label) {
        return Call(a, "POST", "user/updateUserInfoCountry",
                    {{"modifyMap", {{{"type", 1}, {"num", 50}, {"mode", mode}}}}, {"getType", label}})
            .value("code", 0);
    };
    auto add = [&] {
        return Call(a, "POST", "arena/user/ticketAdd", {{"id", a.arenaUserId}}).value("code", 0);
    };
    EXPECT_EQ(add(), 403) << "no diamonds paid for it";
    // Three payments for a limit of two tickets, so that the third request fails on the daily
    // limit and not for want of a payment.
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(change(1, "测试"), 1);
        ASSERT_EQ(change(2, "获取道具_竞技场门票"), 1) << "the ticket's payment";
    }
    for (int i = 0; i < 2; ++i) EXPECT_EQ(add(), 1) << i;
    EXPECT_EQ(add(), 403) << "two a day, though a payment is left";
    // Three payments less two tickets leaves one to refund; the second refund finds none.
    EXPECT_EQ(change(1, "竞技场门票退还"), 1) << "the payment left is paid back";
    EXPECT_EQ(change(1, "竞技场门票退还"), 403) << "each payment once";
    RegisterBody today = Register(a);
    // The 5 daily tickets plus the 2 bought.
    EXPECT_EQ(today.arenaTicket, 7);
    EXPECT_EQ(today.count, 2);
    // A full day always lands on the next server day, whatever the hour the test runs at.
    PassSeconds(24 * 3600, {&a});
    RegisterBody tomorrow = Register(a);
    // The new day sets the tickets back to 5; the 7 of the day before are not carried over, and
    // the day's count starts again.
    EXPECT_EQ(tomorrow.arenaTicket, 5);
    EXPECT_EQ(tomorrow.count, 0);
}

TEST_F(ArenaApi, AfterTheSeasonEachMemberClaimsTheRewardOfItsRankOnce) {
    Player a = Join("openA", "阿明"), b = Join("openB", "阿强");
    RegisterBody ra = Register(a);
    // One win settles the order for the season's end: B has 80 points and rank 19, A has 30 and
    // rank 20.
    ASSERT_EQ(Read<ArenaEndBody>(Win(b, ra.arenaId, a.arenaUserId, false)).arenaRank, 19);
    EXPECT_FALSE(
        Read<RewardData>(Call(a, "POST", "arena/user/checkReward", ordered_json::object())).arenaReward);
    EXPECT_EQ(Call(a, "POST", "arena/user/confrimReward", {{"id", a.arenaUserId}}).value("code", 0), 403)
        << "nothing waits during the season";

    // One second past the remaining time A was told, so the season has surely ended. Both log in
    // again, as both send requests below.
    PassSeconds(ra.arenaRemainTime + 1, {&a, &b});
    RewardData waiting = Read<RewardData>(Call(a, "POST", "arena/user/checkReward", ordered_json::object()));
    ASSERT_TRUE(waiting.arenaReward);
    EXPECT_EQ(waiting.arenaReward->rank, 20);
    EXPECT_EQ(waiting.arenaReward->reward.RewardType(), ArenaRewardType::gold);
    EXPECT_EQ(waiting.arenaReward->reward.num, 50);
    // Forced, so a missing ticket cannot be the reason for the refusal.
    EXPECT_EQ(Win(b, ra.arenaId, a.arenaUserId, true).value("code", 0), 403)
        << "the ended season takes no fight";

    PointData claimed = Read<PointData>(Call(a, "POST", "arena/user/confrimReward", {{"id", a.arenaUserId}}));
    // A never won, so its total is the reward alone: 0 + 50. The second claim is refused, and the
    // balance read afterwards shows that it was paid once.
    EXPECT_EQ(claimed.totalPoint, 50);
    EXPECT_EQ(Call(a, "POST", "arena/user/confrimReward", {{"id", a.arenaUserId}}).value("code", 0), 403);
    EXPECT_EQ(ArenaPoints(a), 50);
    EXPECT_FALSE(
        Read<RewardData>(Call(a, "POST", "arena/user/checkReward", ordered_json::object())).arenaReward);

    // B won once at rank 19 (15 points) and settles at 19.
    PointData bClaimed =
        Read<PointData>(Call(b, "POST", "arena/user/confrimReward", {{"id", b.arenaUserId}}));
    // The reward is added to points already earned. Rank 19 pays 55, five more than rank 20, which
    // makes 70.
    EXPECT_EQ(bClaimed.totalPoint, 15 + 55);

    // The next registration opens the next season.
    RegisterBody next = Register(a);
    EXPECT_NE(next.arenaId, ra.arenaId);
    // Registration comes just after the old season's end, so nearly all of the seven days must
    // remain; more than six leaves room for the time that has passed.
    EXPECT_GT(next.arenaRemainTime, 6 * 24 * 3600);
}

}  // namespace arena_api_test
