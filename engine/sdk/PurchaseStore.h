// The payment store stand-in: it describes products (their price text and price) and pays
// orders, talking to a store backend over HTTP. What a payment does next is steered by the
// "purchase" section of the stand-in settings ("next": "pay", "cancel", "fail" or "stall") or by
// SetNextResult; every call is recorded. A paid order answers the backend's receipt, which the
// game hands to its own server to verify; the store itself grants nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class PurchaseStore {
public:
    struct Product {
        std::string productId;
        std::string priceText;  ///< localized, "¥6.00"
        double price = 0;       ///< localized, as a decimal number
    };
    struct Receipt {
        std::string orderId;
        std::string productId;
        std::int64_t paidAt = 0;  ///< Unix seconds
        std::string signature;
    };
    enum class PayResult { Paid, Cancelled, Failed };
    struct Call {
        std::string op;  ///< "describe" or "pay"
        std::string orderId;
        std::string productId;
    };

    using DescribeCallback = std::function<void(bool ok, const std::vector<Product>&)>;
    using PayCallback = std::function<void(PayResult, const std::optional<Receipt>&)>;

    // Asks the backend at storeUrl ("http://host/store/") for its product list; answers on a later
    // frame, false when the backend cannot be reached or answers no list.
    static void Init(std::string storeUrl, DescribeCallback cb);
    static bool Initialized();
    // Pays one order; a stalled payment never answers.
    static void Pay(const std::string& orderId, const std::string& productId, PayCallback cb);

    // Steering for tests: the next payment's outcome instead of the settings' (once).
    static void SetNextResult(std::string result);
    static const std::vector<Call>& Calls();
};

}  // namespace engine
