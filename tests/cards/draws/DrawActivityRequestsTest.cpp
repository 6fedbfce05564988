// The card manager's draw-activity requests against a devserver of their own: the reads with
// their featured-id check, and the updates that settle a draw on the server's ledger, for two
// accounts and apart per prefix.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/CardManager.h"
#include "cards/draws/DrawServerFixture.h"
#include "engine/base/Debug.h"
#include "net/ApiService.h"
#include "net/DrawActivity.h"

namespace draw_activity_requests_test {

using nlohmann::ordered_json;

// Each test funds or scripts the server, sends an update or a read through the real singleton,
// pumps until the callback has run, and then compares what the server itself reports. Update and
// Read turn the callback interface into plain return values, so a test reads as a sequence of
// steps. The class bears the same name as the manager it exercises, which is why the singleton is
// reached as ::CardManager throughout. Values used as a baseline have to be fetched before the
// draw that moves them.
class CardManager : public drawserver::DrawServerTest {
protected:
    // Sends the update and waits for its answer.
    std::optional<bool> Update(DrawType type, bool refresh = false) {
        // Stays empty until the callback runs, so a missing answer (nullopt) cannot pass for a
        // refusal (false).
        std::optional<bool> heard;
        ::CardManager::Instance()->UpdateDrawActivity(type, refresh, [&](bool ok) { heard = ok; });
        EXPECT_TRUE(testsupport::PumpUntil([&] { return heard.has_value(); }));
        EXPECT_TRUE(testsupport::Settle());
        return heard;
    }
    // Takes a pointer to member so that the plain, crossover and Halloween reads share one wait.
    // The separate flag matters because null is a valid answer: waiting for a non-null pointer
    // would time out on a failed read.
    std::shared_ptr<DrawActivity> Read(void (::CardManager::*read)(::CardManager::DrawActivityResult)) {
        bool done = false;
        std::shared_ptr<DrawActivity> got;
        (::CardManager::Instance()->*read)([&](std::shared_ptr<DrawActivity> info) {
            got = std::move(info);
            done = true;
        });
        EXPECT_TRUE(testsupport::PumpUntil([&] { return done; }));
        return got;
    }
};

TEST_F(CardManager, AMultiDrawWithEnoughDiamondsPaysThePriceAndLowersItsCounter) {
    Give(1, 1000);
    std::shared_ptr<DrawActivity> info = Read(&::CardManager::GetDrawActivityInfo);
    ASSERT_NE(info, nullptr);
    ASSERT_FALSE(info->giant.list.empty());
    EXPECT_EQ(Update(DrawType::祭天), true);
    // The price comes from the record read before the draw, so the test holds whatever price the
    // server sets.
    EXPECT_EQ(Balance("diamond"), 1000 - static_cast<int>(info->worshipPrice));
    EXPECT_EQ(Record()["worshipRemain"], info->worshipRemain - 1);
    // A list of one body also proves that the update went out exactly once.
    EXPECT_EQ(SentBodies(ApiService::UpdateDrawActivity),
              std::vector<std::string>{R"({"type":2,"refreshActivityState":false})"});
}

TEST_F(CardManager, RefusedDrawsChangeNeitherLedgerNorCounters) {
    Give(1, 10);
    // Taken after the grant and before the first refusal, as the baseline for the counters.
    const ordered_json before = Record();
    EXPECT_EQ(Update(DrawType::祭天), false) << "10 diamonds are too few";
    EXPECT_EQ(Update(DrawType::祭地券祭地), false) << "no ground ticket";
    EXPECT_EQ(Update(DrawType::祭天券高级祭天), false) << "no sky tickets";
    EXPECT_EQ(Balance("diamond"), 10);
    // Counters drops the week countdowns, which could differ between two reads without any draw.
    EXPECT_EQ(Counters(Record()), Counters(before));
    ::CardManager::Instance()->UpdateDrawActivity(DrawType::祭地, false, nullptr);  // no callback to call
    // With no callback to wait for, Settle is what lets the request finish before the record is
    // read.
    EXPECT_TRUE(testsupport::Settle());
    EXPECT_EQ(Record()["sacrificeRemain"], before["sacrificeRemain"].get<int>() - 1);
}

TEST_F(CardManager, ARefreshRestartsItsCounter) {
    // Two tickets for two draws, so the balance must end at 0.
    Give(24, 2);
    ASSERT_EQ(Update(DrawType::祭地券祭地), true);
    const int lowered = Record()["sacrificeRemain"];
    ASSERT_EQ(Update(DrawType::祭地券祭地, true), true);
    // The first draw takes the counter from n to n - 1, which is `lowered`; the refreshing draw
    // puts it back to n, that is lowered + 1, instead of lowering it to n - 2.
    EXPECT_EQ(Record()["sacrificeRemain"], lowered + 1);
    EXPECT_EQ(Balance("groundDrawTicket"), 0);
}

TEST_F(CardManager, OneAccountsDrawsLeaveTheOthersRecordAndEachPrefixKeepsItsOwn) {
    Give(1, 1000);
    ASSERT_EQ(Update(DrawType::祭天), true);
    bool done = false;
    ::CardManager::Instance()->UpdateHalloweenDrawActivity(DrawType::祭天, false, [&](bool ok) {
        EXPECT_TRUE(ok);
        done = true;
    });
    ASSERT_TRUE(testsupport::PumpUntil([&] { return done; }));
    ASSERT_TRUE(testsupport::Settle());
    const ordered_json a = Record(), halloween = Record("halloween/draw/");
    EXPECT_EQ(halloween["worshipRemain"], a["worshipRemain"]) << "each moved once, on its own";
    // No draw was sent under this prefix, so its counter still stands one above the two that
    // moved.
    EXPECT_EQ(Record("linkage/draw/")["worshipRemain"], a["worshipRemain"].get<int>() + 1);

    // Direct reads follow the signed-in account, so from here Record returns B's data.
    SignIn(kOpenB);
    const ordered_json b = Record();
    EXPECT_EQ(b["worshipRemain"], a["worshipRemain"].get<int>() + 1) << "B's record did not move";
    EXPECT_EQ(b["discountCount"], a["discountCount"].get<int>() + 1);
}

TEST_F(CardManager, ReadsDropFeaturedIdsTheTablesLackAndAFailureGivesNull) {
    // Starting from a real record keeps the other fields valid, so a difference can come only from
    // the two lists replaced below.
    ordered_json data = Record();
    data["giant"]["list"] = ordered_json::array({{{"id", "1001"}, {"coe", 1.5}}, {{"id", "4"}, {"coe", 2}}});
    data["superGiant"]["list"] = ordered_json::array({{{"id", "2001"}, {"coe", 2}}});
    Script(ApiService::GetLinkageDrawActivityInfo, ordered_json::array({{{"code", 1}, {"data", data}}}));
    std::shared_ptr<DrawActivity> info = Read(&::CardManager::GetLinkDrawActivityInfo);
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->giant.list.size(), 1u);
    // Of 1001 and 4, just 4 is known to the card tables; the order and the rest of the list are
    // not otherwise touched.
    EXPECT_EQ(info->giant.list[0].id, "4");
    EXPECT_TRUE(info->superGiant.list.empty());
    EXPECT_TRUE(engine::Debug::CaptureContains("1001"));
    EXPECT_EQ(info->worshipPrice, data["worshipPrice"].get<double>()) << "the rest of the record stands";

    Script(ApiService::GetHalloweenDrawActivityInfo, ordered_json::array({{{"code", 500}}}));
    EXPECT_EQ(Read(&::CardManager::GetHalloweenDrawActivityInfo), nullptr);
}

}  // namespace draw_activity_requests_test
