#include "engine/sdk/PublisherSdk.h"

#include <deque>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/base/Json.h"
#include "engine/core/Runtime.h"
#include "engine/sdk/SdkStandIns.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

struct PublisherSdkState {
    std::string uniqueId = "publisher-account";
    std::string boundGameUserId;
    // Raw answers waiting per method, used up from the front.
    std::map<std::string, std::deque<std::string>> scripted;
    std::vector<std::string> calls;
};

PublisherSdkState& Publisher() {
    return Runtime::Current().Module<PublisherSdkState>();
}

// res is text, so a login result travels as JSON inside a JSON string and the receiver has to
// parse twice.
std::string PublisherAnswer(long long code, const std::string& res) {
    return DumpJson(Json{{"code", code}, {"res", res}});
}

}  // namespace

void PublisherSdk::SetAccount(std::string uniqueId) {
    Publisher().uniqueId = std::move(uniqueId);
}

void PublisherSdk::ScriptAnswer(const std::string& method, std::string rawText) {
    Publisher().scripted[method].push_back(std::move(rawText));
}

const std::vector<std::string>& PublisherSdk::Calls() {
    return Publisher().calls;
}

bool PublisherSdk::HandleJavaCall(const std::string& method, const std::vector<JavaArg>& args) {
    // An unknown method is refused before it is recorded; false makes JavaBridge log the error.
    if (method != "initSdk" && method != "login" && method != "logout" && method != "bindGameUserId")
        return false;
    PublisherSdkState& sdk = Publisher();
    sdk.calls.push_back(method);
    const std::shared_ptr<JavaListenerProxy> listener = JavaBridge::ListenerOf(args);
    // A scripted answer bypasses the code below, so a scripted bindGameUserId leaves the bound id
    // unchanged. Once the queue is empty, the settings decide again.
    if (auto it = sdk.scripted.find(method); it != sdk.scripted.end() && !it->second.empty()) {
        JavaBridge::Answer(listener, std::move(it->second.front()));
        it->second.pop_front();
        return true;
    }
    if (method == "initSdk") {
        const long long code = SdkStandIns::GetInt("publisher.init", 0);
        JavaBridge::Answer(listener, PublisherAnswer(code, code == 0 ? "init success" : "init failed"));
    } else if (method == "login") {
        const long long code = SdkStandIns::GetInt("publisher.login", 0);
        Json result;
        result["authType"] = 1;
        result["isAdult"] = SdkStandIns::GetInt("publisher.isAdult", 1);
        result["age"] = SdkStandIns::GetInt("publisher.age", 18);
        result["sex"] = 0;
        result["uniqueId"] = sdk.uniqueId;
        result["gameUserId"] = sdk.boundGameUserId;
        result["createTime"] = "2024-01-01 00:00:00";
        result["unionid"] = "";
        // The account result is sent only with code 0; any other code replaces it with a plain
        // failure text.
        JavaBridge::Answer(listener, PublisherAnswer(code, code == 0 ? DumpJson(result) : "login failed"));
    } else if (method == "logout") {
        JavaBridge::Answer(listener, PublisherAnswer(0, "logout success"));
    } else {
        const long long code = SdkStandIns::GetInt("publisher.bind", 0);
        // The id must be the first argument and a string to be stored; a failed bind keeps the
        // previous id.
        if (code == 0 && !args.empty())
            if (const auto* id = std::get_if<std::string>(&args.front())) sdk.boundGameUserId = *id;
        JavaBridge::Answer(listener, PublisherAnswer(code, code == 0 ? "bind success" : "bind failed"));
    }
    return true;
}

}  // namespace engine
