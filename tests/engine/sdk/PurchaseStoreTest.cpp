// The payment store stand-in steered by its settings and by tests: cancelled, failed and stalled
// payments answer (or not) on a later frame without a backend, and every call is recorded.
#include "engine/sdk/PurchaseStore.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/sdk/SdkStandIns.h"
#include "support/EngineFixture.h"

namespace {

// Filled by Record's callback with one entry in each list per answer, so equal indexes belong to
// the same payment.
struct Heard {
    std::vector<engine::PurchaseStore::PayResult> results;
    std::vector<bool> receipts;
};

// The returned callback keeps a reference to heard, which therefore has to stay alive for as long
// as a payment may still answer.
engine::PurchaseStore::PayCallback Record(Heard& heard) {
    return [&heard](engine::PurchaseStore::PayResult r,
                    const std::optional<engine::PurchaseStore::Receipt>& receipt) {
        heard.results.push_back(r);
        heard.receipts.push_back(receipt.has_value());
    };
}

}  // namespace

class PurchaseStore : public testsupport::EngineTest {};

TEST_F(PurchaseStore, TheNextResultSteersAPaymentAndAnswersOnALaterFrame) {
    Heard heard;
    engine::PurchaseStore::SetNextResult("cancel");
    engine::PurchaseStore::Pay("o1", "p1", Record(heard));
    EXPECT_TRUE(heard.results.empty()) << "never inside the call";
    Frames(1);
    engine::PurchaseStore::SetNextResult("stall");
    engine::PurchaseStore::Pay("o2", "p1", Record(heard));
    // No frame has passed since o2 was paid, yet o2 still stalls while o3 fails: a payment's
    // result is settled when Pay is called, not when it answers.
    engine::SdkStandIns::Override(R"({"purchase": {"next": "fail"}})");
    engine::PurchaseStore::Pay("o3", "p2", Record(heard));
    Frames(3);
    EXPECT_EQ(heard.results,
              (std::vector<engine::PurchaseStore::PayResult>{engine::PurchaseStore::PayResult::Cancelled,
                                                             engine::PurchaseStore::PayResult::Failed}))
        << "the stalled one never answers";
    // Neither a cancelled nor a failed payment brings a receipt.
    EXPECT_EQ(heard.receipts, (std::vector<bool>{false, false}));
    const auto& calls = engine::PurchaseStore::Calls();
    // The stalled payment is recorded too, so three calls stand against two answers.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[1].op, "pay");
    EXPECT_EQ(calls[1].orderId, "o2");
    EXPECT_EQ(calls[2].productId, "p2");
}

TEST_F(PurchaseStore, WithoutABackendNothingIsDescribedAndAPaymentFails) {
    // Starts as true so that a callback that never comes fails the test as well. It turns false
    // only when the answer is not ok and the product list is empty.
    bool described = true;
    engine::PurchaseStore::Init("",
                                [&](bool ok, const std::vector<engine::PurchaseStore::Product>& products) {
                                    described = ok || !products.empty();
                                });
    Heard heard;
    engine::PurchaseStore::Pay("o1", "p1", Record(heard));
    Frames(2);
    EXPECT_FALSE(described);
    EXPECT_FALSE(engine::PurchaseStore::Initialized());
    EXPECT_EQ(heard.results,
              std::vector<engine::PurchaseStore::PayResult>{engine::PurchaseStore::PayResult::Failed});
    // Init is recorded under the name "describe", ahead of the payment.
    EXPECT_EQ(engine::PurchaseStore::Calls().front().op, "describe");
}
