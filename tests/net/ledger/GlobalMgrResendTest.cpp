// A change whose reply stalls past the client's time-out: the resends carry the change's one
// request id, so the server applies it once and answers the copies with the reply it kept.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "LedgerFixture.h"
#include "core/MonoSingleton.h"
#include "data/PlayerData.h"
#include "net/ApiService.h"
#include "support/LedgerChange.h"

namespace ledgertest {

using nlohmann::ordered_json;

constexpr double kPastTheTimeOut = 40;  ///< wall seconds: one stalled try, the resend, its reply

// The miracle reforge's request: relics and diamonds in one change.
void Reforge(::GlobalMgr::Result result) {
    testsupport::LedgerChange({{UserInfoType::AlogyRelic, 3, UpdateMode::Consume},
                               {UserInfoType::Diamond, 20, UpdateMode::Consume}},
                              "洗炼", std::move(result));
}

TEST_F(GlobalMgr, AReforgeWhoseReplyStallsIsChargedOnceAfterTheResend) {
    Grant({{25, 10}, {1, 100}});
    const int asked = Hits(ApiService::UpdateUserInfo);
    Script(ApiService::UpdateUserInfo, ordered_json::array({{{"stallMs", 16000}}}));
    Heard heard;
    Reforge(Record(heard));
    ASSERT_TRUE(Pump([&] { return !heard.results.empty(); }, kPastTheTimeOut));
    EXPECT_EQ(heard.results, std::vector<bool>{true}) << "the resend is answered with the kept success";
    EXPECT_EQ(Hits(ApiService::UpdateUserInfo), asked + 2) << "the stalled try and its resend";
    ordered_json server = ServerInfo();
    EXPECT_EQ(server["alogyRelic"], 7);
    EXPECT_EQ(server["diamond"], 80);
    ASSERT_TRUE(Pump([&] { return player().alogyRelic == 7; }));
    EXPECT_EQ(player().diamond, 80);
}

// The reforge keeps nothing to resend: a run that ends while its reply stalls leaves the server
// charged once, and the next run's sync shows that one charge.
TEST_F(GlobalMgr, AReforgeCutOffByARestartIsChargedOnce) {
    Grant({{25, 10}, {1, 100}});
    const int asked = Hits(ApiService::UpdateUserInfo);
    Script(ApiService::UpdateUserInfo, ordered_json::array({{{"stallMs", 16000}}}));
    Heard heard;
    Reforge(Record(heard));
    ASSERT_TRUE(Pump([&] { return Hits(ApiService::UpdateUserInfo) == asked + 1; }));
    ::GlobalMgr::Close();  // the run ends with the reply still out
    Frames(2);

    Heard synced;
    Ledger().SyncUserInfo(Record(synced));
    ASSERT_TRUE(Pump([&] { return !synced.results.empty(); }));
    EXPECT_TRUE(heard.results.empty()) << "the ended run hears nothing";
    EXPECT_EQ(player().alogyRelic, 7);
    EXPECT_EQ(player().diamond, 80);
    EXPECT_EQ(Hits(ApiService::UpdateUserInfo), asked + 1);
}

}  // namespace ledgertest
