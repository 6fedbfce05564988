/*
 * Fetches products and pays orders against an HTTP store backend, with outcomes that can be
 * forced. Init stores the backend address that Pay later uses, so it has to come first for a
 * payment to succeed. Both go through Send, which owns the running requests, and both read replies
 * through DataOf. Answers made without the network are deferred with SdkStandIns::After, so they
 * too arrive after the call has returned.
 */
#include "engine/sdk/PurchaseStore.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/base/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/net/WebRequest.h"
#include "engine/sdk/SdkStandIns.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;
constexpr double kTimeoutSeconds = 15;

struct PurchaseStoreState {
    std::string storeUrl;
    bool initialized = false;
    std::optional<std::string> nextResult;
    std::vector<PurchaseStore::Call> calls;
    std::vector<std::unique_ptr<WebRequest>> requests;  ///< in flight or done, dropped on the next send
};

PurchaseStoreState& State() {
    return Runtime::Current().Module<PurchaseStoreState>();
}

// The list is the only owner of a request, so a request must stay in it while it runs. Moving the
// unique_ptr in after sending does not move the request object.
void Send(std::unique_ptr<WebRequest> req, std::function<void(WebRequest&)> done) {
    PurchaseStoreState& state = State();
    std::erase_if(state.requests, [](const std::unique_ptr<WebRequest>& r) { return r->isDone(); });
    req->SetRequestHeader("Content-Type", "application/json;charset=utf-8");
    req->timeout(kTimeoutSeconds);
    req->SendWebRequest(std::move(done));
    state.requests.push_back(std::move(req));
}

// The data part of a store envelope {code, message, data} with code 1; null otherwise.
Json DataOf(const WebRequest& r) {
    if (r.result() != WebRequest::Result::Success) return nullptr;
    // Exceptions are off: unreadable text gives a discarded value, which the object check below
    // turns into null. That check must come first, because value() throws on anything but an
    // object.
    Json doc = Json::parse(r.text(), nullptr, false);
    if (!doc.is_object() || doc.value("code", 0) != 1 || !doc.contains("data")) return nullptr;
    return doc["data"];
}

}  // namespace

void PurchaseStore::Init(std::string storeUrl, DescribeCallback cb) {
    PurchaseStoreState& state = State();
    state.storeUrl = std::move(storeUrl);
    state.calls.push_back({"describe", "", ""});
    if (state.storeUrl.empty()) {
        Debug::LogWarning("PurchaseStore: no store address");
        SdkStandIns::After(0, [cb] {
            if (cb) cb(false, {});
        });
        return;
    }
    Send(WebRequest::Get(state.storeUrl + "products"), [cb](WebRequest& r) {
        Json data = DataOf(r);
        std::vector<Product> products;
        if (!data.is_array()) {
            Debug::LogWarning("PurchaseStore: the store described no products");
            if (cb) cb(false, products);
            return;
        }
        for (const Json& item : data) {
            if (!item.is_object()) continue;
            Product p;
            p.productId = item.value("productId", "");
            p.priceText = item.value("priceText", "");
            p.price = item.value("price", 0.0);
            // An entry without a product id is dropped, while missing price fields only fall back
            // to empty text and 0.
            if (!p.productId.empty()) products.push_back(std::move(p));
        }
        // Set only once a list has arrived, and before cb, so the callback sees Initialized() as
        // true. An empty list counts too.
        State().initialized = true;
        if (cb) cb(true, products);
    });
}

bool PurchaseStore::Initialized() {
    return State().initialized;
}

void PurchaseStore::Pay(const std::string& orderId, const std::string& productId, PayCallback cb) {
    PurchaseStoreState& state = State();
    state.calls.push_back({"pay", orderId, productId});
    std::string next = SdkStandIns::GetString("purchase.next", "pay");
    // The exchange clears the forced result as it is read. After SetNextResult("cancel"), the next
    // Pay is cancelled and the one after it follows the settings again.
    if (state.nextResult) next = *std::exchange(state.nextResult, std::nullopt);
    auto answer = [cb](PayResult result, std::optional<Receipt> receipt) {
        SdkStandIns::After(0, [cb, result, receipt] {
            if (cb) cb(result, receipt);
        });
    };
    if (next == "stall") return;
    if (next == "cancel") return answer(PayResult::Cancelled, std::nullopt);
    // Every word other than "pay" that gets here fails, "fail" among them. Stall and cancel are
    // handled earlier and so work without a store address.
    if (next != "pay" || state.storeUrl.empty()) return answer(PayResult::Failed, std::nullopt);
    Json body = {{"orderId", orderId}, {"productId", productId}};
    Send(WebRequest::Post(state.storeUrl + "pay", body.dump()), [cb](WebRequest& r) {
        Json data = DataOf(r);
        // A transport error, a refused envelope and a reply without a signature all end as Failed
        // with no receipt.
        if (!data.is_object() || !data.contains("signature")) {
            if (cb) cb(PayResult::Failed, std::nullopt);
            return;
        }
        Receipt receipt;
        receipt.orderId = data.value("orderId", "");
        receipt.productId = data.value("productId", "");
        receipt.paidAt = data.value("paidAt", std::int64_t{0});
        receipt.signature = data.value("signature", "");
        if (cb) cb(PayResult::Paid, receipt);
    });
}

void PurchaseStore::SetNextResult(std::string result) {
    State().nextResult = std::move(result);
}

const std::vector<PurchaseStore::Call>& PurchaseStore::Calls() {
    return State().calls;
}

}  // namespace engine
