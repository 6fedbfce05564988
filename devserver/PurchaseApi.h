// The shop's server side: the account's pack list with its counters and periods, orders, their
// verification and crediting, and the card state; beside it the payment store's backend under
// "/store/", which describes the products and signs the receipt of a paid order. A receipt is
// signed with HMAC-SHA256 over "orderId|productId|paidAt" under a store key this server makes
// on first use and keeps in its store; the key is never sent or logged. Only a verified receipt
// of the caller's own, unconsumed order of that product credits anything, all in the request's
// one transaction.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "devserver/Router.h"

namespace devserver {

class PurchaseApi {
public:
    static constexpr int Consumed = 409;                      ///< the order was verified already
    static constexpr std::size_t kMaxOpenOrders = 50;         ///< unverified orders an account may hold
    static constexpr std::int64_t kOpenOrderSeconds = 86400;  ///< after which an open order may be dropped

    // GET "purchase/GiftBags_v2": the packs with the caller's buyCount, buyState and timers.
    static ApiReply GiftBags(ApiContext& ctx);
    // POST "purchase/createOrder" {productId}: {orderId, productId, price}; 403 at kMaxOpenOrders
    // open orders once none of them is older than kOpenOrderSeconds (the oldest such go first).
    static ApiReply CreateOrder(ApiContext& ctx);
    // POST "purchase/verifyOrder" {receipt: {orderId, productId, paidAt, signature}}: {orders};
    // 403 for a pack bought up for its period since the order was made.
    static ApiReply VerifyOrder(ApiContext& ctx);
    // GET "purchase/cardInfo": {isForever, resetTime, smallCardResetTime}.
    static ApiReply CardInfo(ApiContext& ctx);
    // Whether the caller holds the privilege card (权益卡: a small monthly or yearly card whose
    // time has not run out), from its verified card orders.
    static bool HoldsPrivilegeCard(ApiContext& ctx);

    // The store backend (no game token): GET "store/products" and POST "store/pay" {orderId,
    // productId} → the receipt.
    static ApiReply StoreProducts(ApiContext& ctx);
    static ApiReply StorePay(ApiContext& ctx);
};

}  // namespace devserver
