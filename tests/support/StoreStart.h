// The shop's start against a devserver's store backend, as the loading sequence makes it.
#pragma once

#include <gtest/gtest.h>

#include <string>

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

}  // namespace testsupport
