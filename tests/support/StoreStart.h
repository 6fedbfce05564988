// The shop's start against a devserver's store backend, as the loading sequence makes it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "shop/Purchaser.h"
#include "support/DevServerFixture.h"

namespace testsupport {

// Points the store at the devserver's backend, starts it and waits until it describes its products.
inline ::testing::AssertionResult StartStore(const std::string& baseUrl) {
    ::Purchaser::StoreUrl = baseUrl + "/store/";
    ::Purchaser::InitStore();
    if (!PumpUntil([] { return ::Purchaser::isInited() || ::Purchaser::isInitFailed(); }))
        return ::testing::AssertionFailure() << "the store did not answer";
    if (!::Purchaser::IsShopReady()) return ::testing::AssertionFailure() << "the store failed to start";
    return ::testing::AssertionSuccess();
}

// What the shop tells of its orders, heard as its screens hear it: the products bought and failed.
class OrderOutcomes {
public:
    OrderOutcomes() = default;
    OrderOutcomes(const OrderOutcomes&) = delete;
    OrderOutcomes& operator=(const OrderOutcomes&) = delete;
    ~OrderOutcomes() { Stop(); }

    void Listen() {
        bus_ = Fennick::EventManager::Instance();
        handles_ = {
            bus_->RegisterEvent("NotifyBuy", [this](const std::string& id) { bought.push_back(id); }),
            bus_->RegisterEvent("NotifyBuyFailed", [this](const std::string& id) { failed.push_back(id); })};
    }
    // One more listener of bought products, removed with the others.
    void OnBought(std::function<void(const std::string&)> listener) {
        handles_.push_back(bus_->RegisterEvent("NotifyBuy", std::move(listener)));
    }
    // Before the bus goes with the test's runtime.
    void Stop() {
        if (bus_)
            for (const auto& h : handles_) bus_->RemoveEvent(h);
        handles_.clear();
        bus_ = nullptr;
    }
    // Waits for the next order to end, bought or failed, then for the requests it set off.
    bool Ends() {
        return PumpUntil([&] { return bought.size() + failed.size() > heard_; }) &&
               (heard_ = bought.size() + failed.size(), Settle());
    }

    std::vector<std::string> bought, failed;

private:
    Fennick::EventManager* bus_ = nullptr;
    std::vector<Fennick::EventHandle> handles_;
    size_t heard_ = 0;
};

}  // namespace testsupport
