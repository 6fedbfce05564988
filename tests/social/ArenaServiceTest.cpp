// The arena's client calls against a devserver: each path with its request fields, read into the
// arena's bodies.
#include "social/ArenaService.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "net/GlobalMgr.h"
#include "platform/AppCfg.h"
#include "social/UI_DiamondTicket.h"
#include "support/GameServerFixture.h"
#include "support/LedgerChange.h"
#include "ui/TipManager.h"

namespace arena_service_test {

// The fixture has the same name as the class under test. Inside its tests the plain name means the
// fixture, so the client calls have to be reached as ::ArenaService.
class ArenaService : public testsupport::GameServerFixture {
protected:
    // A skip or fatal failure in the base SetUp only returns from that function, so it has to be
    // asked for here before signing in.
    void SetUp() override {
        GameServerFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        PrepareUi();
        ASSERT_FALSE(SignIn("open-arena").id.empty());
        Fennick::AppCfg::isHttpLog = true;
    }

    // Runs one call until its answer arrived.
    template <class T, class Send>
    ResponseBody<T> Ask(Send send) {
        // The optional tells "no answer yet" from an answer that reports an error; both end as a
        // ResponseBody. If the wait runs out, a failure is recorded but the test goes on with a
        // default body, so callers assert IsSuccess before they use the data.
        std::optional<ResponseBody<T>> got;
        send([&got](const ResponseBody<T>& r) { got = r; });
        EXPECT_TRUE(testsupport::PumpUntil([&] { return got.has_value(); }));
        return got.value_or(ResponseBody<T>());
    }
};

// The steps build on each other and can't be reordered: registering gives the ids, the ranking
// gives the enemy, the battle fills the history, and the payment turns a refused ticket into a
// granted one.
TEST_F(ArenaService, TheCallsSendTheirFieldsAndReadTheArenasAnswers) {
    using S = ::ArenaService;
    auto reg = Ask<RegisterBody>([](auto cb) { S::Register(nullptr, "", "阿明", 150, "av", "f", cb); });
    ASSERT_TRUE(reg.IsSuccess()) << reg.message;
    EXPECT_FALSE(reg.data.id.empty());
    EXPECT_EQ(reg.data.name, "阿明");
    EXPECT_EQ(reg.data.arenaTicket, 5);
    // Bodies are compared as text, so the order of the fields and the number type of level count
    // as much as the values.
    EXPECT_EQ(
        SentBodies("arena/user/register"),
        std::vector<std::string>{R"({"id":"","name":"阿明","level":150,"avatar":"av","avatarFrame":"f"})"});

    auto ranking =
        Ask<RankBody>([&](auto cb) { S::RankingList(nullptr, reg.data.arenaId, reg.data.id, cb); });
    ASSERT_TRUE(ranking.IsSuccess()) << ranking.message;
    ASSERT_EQ(ranking.data.rankList.size(), 20u);
    EXPECT_EQ(ranking.data.player.id, reg.data.id);
    // The size assertion above makes index 0 valid, and ranking lives to the end of the test, so
    // this reference can still be used for the history checks.
    const Rank& robot = ranking.data.rankList[0];
    EXPECT_NE(robot.getModel(), nullptr) << "a robot's army reads";

    // Filled on either outcome, with a null JSON when the call was not made or had no data, so the
    // wait ends on a refusal too.
    std::optional<nlohmann::ordered_json> end;
    S::BattleEnd(
        reg.data.arenaId, robot.id, reg.data.id, false, {}, nullptr,
        [&](bool made, const HttpEnvelope& e) { end = made && e.data ? *e.data : nlohmann::ordered_json(); });
    ASSERT_TRUE(testsupport::PumpUntil([&] { return end.has_value(); }));
    EXPECT_EQ(end->value("score", -1), 30) << end->dump();
    EXPECT_EQ(SentBodies("arena/battleHistory/battleEnd"),
              std::vector<std::string>{R"({"arenaId":")" + reg.data.arenaId + R"(","enemyId":")" + robot.id +
                                       R"(","id":")" + reg.data.id + R"(","result":true,"force":false})"});

    // The one row is the battle just reported. The player attacked, so it appears here and the
    // defence list below stays at 0.
    auto attacks = Ask<S::HistoryPage>(
        [&](auto cb) { S::BattleHistory(nullptr, reg.data.id, reg.data.arenaId, 1, cb); });
    ASSERT_TRUE(attacks.IsSuccess()) << attacks.message;
    EXPECT_EQ(attacks.data.total, 1);
    ASSERT_EQ(attacks.data.data.size(), 1u);
    EXPECT_EQ(attacks.data.data[0].enemy.id, robot.id);
    EXPECT_NE(attacks.data.data[0].enemy.getModel(), nullptr);
    auto defences = Ask<S::HistoryPage>(
        [&](auto cb) { S::DefenseHistory(nullptr, reg.data.id, reg.data.arenaId, 1, cb); });
    ASSERT_TRUE(defences.IsSuccess());
    EXPECT_EQ(defences.data.total, 0);

    std::optional<int> ticketCode;
    S::TicketAdd(reg.data.id, {}, nullptr, [&](bool, const HttpEnvelope& e) { ticketCode = e.code; });
    ASSERT_TRUE(testsupport::PumpUntil([&] { return ticketCode.has_value(); }));
    EXPECT_EQ(*ticketCode, 403) << "no diamonds paid for it";
    std::optional<bool> paid;
    // The spending sits in the callback of the gain because the diamonds must be there first. A
    // failed gain sets paid to false, which ends the wait and fails the assertion instead of
    // running into the time limit.
    testsupport::LedgerChange(
        {{UserInfoType::Diamond, UI_DiamondTicket::kPrice, UpdateMode::Gain}}, "测试", [&](bool gained) {
            if (!gained) paid = false;
            if (gained)
                testsupport::LedgerChange(
                    {{UserInfoType::Diamond, UI_DiamondTicket::kPrice, UpdateMode::Consume}},
                    UI_DiamondTicket::kPayReason, [&](bool spent) { paid = spent; });
        });
    ASSERT_TRUE(testsupport::PumpUntil([&] { return paid.has_value(); }));
    ASSERT_TRUE(*paid);
    // Without the reset the old 403 would satisfy the wait at once, before the second answer is
    // in.
    ticketCode.reset();
    S::TicketAdd(reg.data.id, {}, nullptr, [&](bool, const HttpEnvelope& e) { ticketCode = e.code; });
    ASSERT_TRUE(testsupport::PumpUntil([&] { return ticketCode.has_value(); }));
    EXPECT_EQ(*ticketCode, 1);

    auto state = Ask<RewardData>([](auto cb) { S::CheckReward(nullptr, cb); });
    ASSERT_TRUE(state.IsSuccess());
    EXPECT_FALSE(state.data.arenaReward) << "no season reward waits mid-season";

    // The steps before may have left tips, so the refusal is measured as one more than the count
    // taken here.
    const size_t tipsBefore = TipManager::Shown().size();
    std::optional<bool> claimed;
    S::ConfirmReward(reg.data.id, {}, nullptr, [&](bool made, const HttpEnvelope&) { claimed = made; });
    ASSERT_TRUE(testsupport::PumpUntil([&] { return claimed.has_value(); }));
    EXPECT_FALSE(*claimed);
    EXPECT_EQ(TipManager::Shown().size(), tipsBefore + 1) << "the refusal is toasted";

    std::optional<bool> bossTicket;
    // The arguments are the activity id and then the user id; the body puts the force field
    // between them.
    S::GetActivityTicket(nullptr, "1", "10000001", [&](const HttpEnvelope& e) { bossTicket = e.code == 1; });
    ASSERT_TRUE(testsupport::PumpUntil([&] { return bossTicket.has_value(); }));
    EXPECT_EQ(SentBodies("activity/getActivityTicket_v2"),
              std::vector<std::string>{R"({"activityId":"1","force":false,"userId":"10000001"})"});
}

}  // namespace arena_service_test
