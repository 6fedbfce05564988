/*
 * Calls static methods of the Java manager, wrapping callbacks in listeners that log the raw
 * answer before handing it on; ReadListenerRes turns such a text into a code and a result.
 * OnGetInstance has to create sdkHelper first, since the calls use it unchecked.
 */
#include "platform/QerraSdkMgr.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "core/LogMgr.h"
#include "engine/base/JsonReflect.h"
#include "engine/sdk/PublisherSdk.h"

namespace Tolvex {

void AndroidSendMessageListener::OnCallback(const std::string& json) {
    if (callback_) callback_(json);
}

std::shared_ptr<AndroidSendMessageListener> Utils::CreateListener(
    std::function<void(const std::string&)> cb) {
    // The wrapper accepts an empty cb: the answer is still logged.
    return std::make_shared<AndroidSendMessageListener>([cb = std::move(cb)](const std::string& json) {
        Fennick::LogMgr::LogRequest("AndroidSendMessageListener OnCallback: " + json);
        if (cb) cb(json);
    });
}

void QerraSdkMgr::OnGetInstance() {
    sdkHelper = std::make_unique<engine::JavaObject>(engine::PublisherSdk::kJavaClass);
}

void QerraSdkMgr::Init(const std::string& appId, const std::string& packageName, Answer cb) {
    sdkHelper->CallStatic("initSdk", {appId, packageName, Utils::CreateListener(std::move(cb))});
}

void QerraSdkMgr::Login(Answer cb) {
    sdkHelper->CallStatic("login", {Utils::CreateListener(std::move(cb))});
}

void QerraSdkMgr::Logout(Answer cb) {
    sdkHelper->CallStatic("logout", {Utils::CreateListener(std::move(cb))});
}

void QerraSdkMgr::BindGameUserId(const std::string& gameUserId, Answer cb) {
    sdkHelper->CallStatic("bindGameUserId", {gameUserId, Utils::CreateListener(std::move(cb))});
}

void QerraSdkMgr::QerraCallStatic(const std::string& methodName, std::vector<engine::JavaArg> arguments) {
    sdkHelper->CallStatic(methodName, std::move(arguments));
}

QerraSdkMgr::ListenerRes QerraSdkMgr::ReadListenerRes(const std::string& text) {
    nlohmann::ordered_json doc;
    const bool json = engine::ParseJson(text, doc).ok;
    auto code = json && doc.is_object() ? doc.find("code") : doc.end();
    // A code of "0" or 0.5 is refused, not converted.
    if (!json || !doc.is_object() || code == doc.end() || !code->is_number_integer()) {
        // Read as success it would log in nobody.
        Fennick::LogMgr::LogRequestError("QerraSdkMgr: the answer is no {code, res}: " + text);
        return {-1, text};
    }
    ListenerRes res;
    const long long value = code->get<long long>();
    // A plain cast could turn 4294967296 into 0, which means success, so a value outside int
    // becomes -1.
    res.code = std::in_range<int>(value) ? static_cast<int>(value) : -1;
    // A string is taken without its quotes and another value as its JSON text, so an object can be
    // parsed again from res. When the member is missing, res stays empty.
    if (auto r = doc.find("res"); r != doc.end())
        res.res = r->is_string() ? r->get<std::string>() : r->dump();
    return res;
}

}  // namespace Tolvex
