/*
 * Sends the game's GET and POST requests and turns whatever comes back into one envelope of code,
 * message and data. Both routines clean the address, add the common headers, send, yield until the
 * request is done and then hand the outcome to the response callback. Failures of transport or
 * parsing become a local NetFail envelope, so a caller tests just the code. The server addresses,
 * the token and the network switch are static state read as a request is built; CleanUrl also
 * writes to the account server's address.
 */
#include "net/Http.h"

#include <time.h>

#include <nlohmann/json.hpp>

#include "core/CustomFennickUtil.h"
#include "core/LogMgr.h"
#include "data/Config.h"
#include "data/ConfigManager.h"
#include "data/Language.h"
#include "data/LocalizationManager.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/base/JsonReflect.h"
#include "engine/net/WebRequest.h"
#include "net/ApiService.h"
#include "net/DeviceInfo.h"
#include "net/HttpEncryptUtils.h"
#include "net/RequestId.h"
#include "platform/AppCfg.h"

using Fennick::LogMgr;

namespace {

constexpr const char* kJsonContentType = "application/json;charset=utf-8";

// The data part is left out on purpose: its shape differs by route, so ReadEnvelope passes it on
// as raw JSON.
struct EnvelopeHead {
    int code = 0;
    std::string message;
    ENGINE_FIELDS(code, message)
};

// Looked up for each request, so a config that loads later takes effect from the next post; until
// then bodies go out plain.
bool EncryptBodies() {
    auto config = ConfigManager::GetConfig();
    return config && config->enableHttpEncrypt;
}

// The request log's header lines; the Authorization header never reaches a log.
std::string HeaderBlock(const Http::Headers& headers) {
    std::string text = "Header:\n";
    for (const auto& [name, value] : headers) {
        if (name == "Authorization") continue;
        text += "   " + name + ": " + value + "\n";
    }
    return text;
}

void LogReplyIfOn(const std::string& url, const engine::WebRequest& req) {
    if (Http::openLog()) LogMgr::LogRequest(url + "\n" + req.text());
}

}  // namespace

void Http::SetRemoteServerDict(const std::map<std::string, std::string>& serverDict) {
    for (const auto& [key, value] : serverDict) {
        // An empty value keeps the address already set.
        if (value.empty()) continue;
        if (key == "ReleaseServer")
            ReleaseServer = value;
        else if (key == "TestServer")
            TestServer = value;
        else if (key == "DefaultReleaseServer")
            DefaultReleaseServer = value;
        else if (key == "DefaultTestServer")
            DefaultTestServer = value;
        else
            LogMgr::LogNormal("setRemoteServerDict notFind item.Key:", key);
    }
}

void Http::SetIsNotNet(bool value) {
    isNotNet = value;
    LogMgr::LogWaring("SetIsNotNe: " + std::string(value ? "True" : "False"));
}

bool Http::openLog() {
    return Fennick::AppCfg::isHttpLog;
}

SPlatform Http::getPlatForm() {
    // Settled on first use and then kept. While the config is missing it stays None, and the next
    // call tries again.
    if (Platform == SPlatform::None) {
        auto config = ConfigManager::GetConfig();
        if (config) Platform = config->EditorPlatForm;
    }
    return Platform;
}

Http::Headers Http::GetCommonHeader() {
    Headers headers;
    // May write to the preferences: the first call on a new install makes and stores the id.
    headers.emplace_back("deviceId", DeviceInfo::getDeviceId());
    headers.emplace_back("appVersion", DeviceInfo::getAppVersion());
    headers.emplace_back("GMT", GetRealGMTTime());
    headers.emplace_back("language",
                         EnumExtension::GetName(LocalizationManager::Instance()->getCurLanguage()));
    headers.emplace_back("user-agent", "Pavo-Tindel Android -p1 -v" + DeviceInfo::getAppVersion());
    headers.emplace_back("platform", "2");
    // Before a login there is no token, and the header is left out rather than sent empty.
    if (!token.empty()) headers.emplace_back("Authorization", "Game-" + token);
    return headers;
}

std::string Http::getGMTTime() {
    // Fills `timezone` from the system's zone; without it the value read next may not be set yet.
    tzset();
    // `timezone` is the zone's standard offset in seconds west of UTC: daylight saving is not in it.
    long hours = -::timezone / 3600;
    // The minus sign comes from the number itself: an offset of -28800 gives "GMT+8", 18000 gives
    // "GMT-5", and 0 gives "GMT0".
    return (hours >= 1 ? "GMT+" : "GMT") + std::to_string(hours);
}

std::string Http::GetRealGMTTime() {
    GameManager* root = GameManager::Instance();
    // A zone kept in the player record goes before the device's own.
    if (root && root->PlayerData && !root->PlayerData->GMT.empty()) return root->PlayerData->GMT;
    return getGMTTime();
}

// 1. An empty url gives "".
// 2. AccountServer gets "api/" (after a "/") once, unless it holds "api" or the LAN address.
// 3. One leading "/" goes; a full address (holding "http") passes as it is, any other path is
//    appended to AccountServer, so before the first login a path goes out bare.
std::string Http::CleanUrl(const std::string& url) {
    if (url.empty()) return "";
    // The result is written back to AccountServer, and the "api" it then holds stops a second
    // addition. With "host" and "/mail/list" the server becomes "host/api/" and the answer is
    // "host/api/mail/list"; the next call finds the server ready.
    if (!AccountServer.empty() && AccountServer.find("api") == std::string::npos &&
        AccountServer.find(LocalIP) == std::string::npos) {
        AccountServer += AccountServer.ends_with('/') ? "api/" : "/api/";
    }
    std::string path = url.starts_with('/') ? url.substr(1) : url;
    if (path.find("http") != std::string::npos) return path;
    return AccountServer + path;
}

// On false only error is set and out keeps what it held, so a caller must not read it.
bool Http::ReadEnvelope(std::string_view text, HttpEnvelope& out, std::string& error) {
    if (text.empty()) {
        error = "the reply is empty";
        return false;
    }
    nlohmann::ordered_json doc;
    if (engine::JsonResult r = engine::ParseJson(text, doc); !r) {
        error = r.error;
        return false;
    }
    if (!doc.is_object()) {
        error = "the reply is no envelope";
        return false;
    }
    EnvelopeHead head;
    engine::json::Read(doc, head, "envelope");
    out.code = head.code;
    out.message = std::move(head.message);
    // A missing data key and a null one both end as a null pointer, so callers have one case to
    // test. The value is moved, as doc ends with this function.
    auto data = doc.find("data");
    out.data = data != doc.end() && !data->is_null()
                   ? std::make_shared<const nlohmann::ordered_json>(std::move(*data))
                   : nullptr;
    return true;
}

// The parameters are taken by value because the routine is suspended while it waits, and
// references to the caller's variables could be dead by then.
engine::Routine Http::Post(std::string url, Data data, Response response, std::string requestId) {
    // With the network switched off nothing is sent and response is never called, so a caller
    // cannot rely on hearing back.
    if (isNotNet) {
        LogMgr::LogRequestWaring(url + "\n Post 当前网络已关闭！");
        co_return;
    }
    const std::string address = CleanUrl(url);
    // A post without data still carries an empty JSON object.
    const std::string plain = data ? engine::DumpJson(*data) : "{}";
    const std::string body = EncryptBodies() ? HttpEncryptUtils::Encrypt(plain) : plain;

    auto req = engine::WebRequest::Post(address, body);
    Headers headers = GetCommonHeader();
    headers.emplace_back("Content-Type", kJsonContentType);
    // The id is the caller's: a resend must pass the same one for the server to know the change
    // again.
    if (!requestId.empty()) headers.emplace_back(RequestId::kHeader, requestId);
    for (const auto& [name, value] : headers) req->SetRequestHeader(name, value);
    req->timeout(kTimeOut);
    if (openLog()) {
        Fennick::CustomFennickUtil::GenerateCurlCommand("post", address, data.get(), headers);
        LogMgr::LogRequest("POST -> " + address + "\n" + HeaderBlock(headers) + "原始数据: " + plain + "\n" +
                           "加密后数据: " + body);
    }
    req->SendWebRequest();
    // The bare pointer is good for the whole wait, since req lives in the routine's frame until
    // the reset below.
    engine::WebRequest* pending = req.get();
    co_yield engine::WaitUntil([pending] { return pending->isDone(); });

    LogReplyIfOn(url, *req);
    HttpEnvelope read;
    std::string why;
    HttpEnvelope outcome;
    // The body is read before the transport result is looked at, unlike in Get, because an HTTP
    // error may carry the server's own refusal. An error status with code 1007 and the message
    // "full" keeps both; with an empty message it becomes NetFail without text.
    if (!ReadEnvelope(req->text(), read, why)) {
        LogMgr::LogRequestError("url: " + url + "\n" + why);
        outcome = HttpEnvelope::Local(ResultCode::NetFail, kNetFailMessage);
    } else if (req->result() == engine::WebRequest::Result::Success) {
        outcome = std::move(read);
    } else {
        LogMgr::LogRequestError(url + "\n" + req->error());
        // The server's code survives an HTTP error only together with a message.
        outcome = read.message.empty() ? HttpEnvelope::Local(ResultCode::NetFail, "")
                                       : HttpEnvelope::Local(read.code, read.message);
    }
    // The request is released before the callback runs. The outcome owns its text and data, so
    // nothing in it points into the request.
    req.reset();
    if (response) response(outcome);
}

engine::Routine Http::Get(std::string url, Data data, Response response) {
    if (isNotNet) {
        LogMgr::LogRequestWaring(url + "\n Get 当前网络已关闭！");
        co_return;
    }
    // The parameters travel in the address, so there is no body to encrypt.
    const std::string address =
        CleanUrl(url) + (data ? Fennick::CustomFennickUtil::GetGetParamStr(*data) : std::string());
    auto req = engine::WebRequest::Get(address);
    Headers headers = GetCommonHeader();
    for (const auto& [name, value] : headers) req->SetRequestHeader(name, value);
    req->timeout(kTimeOut);
    if (openLog()) {
        Fennick::CustomFennickUtil::GenerateCurlCommand("get", address, nullptr, headers);
        LogMgr::LogRequest("httpget: GET -> " + address + "\n" + HeaderBlock(headers));
    }
    req->SendWebRequest();
    engine::WebRequest* pending = req.get();
    co_yield engine::WaitUntil([pending] { return pending->isDone(); });

    LogReplyIfOn(url, *req);
    HttpEnvelope outcome;
    std::string why;
    // Here the transport result decides first: a read changes nothing on the server, so an error
    // body has no refusal worth keeping.
    if (req->result() != engine::WebRequest::Result::Success) {
        // Any transport error or HTTP error status, whatever the body says.
        LogMgr::LogRequestError(url + "\n" + req->error());
        outcome = HttpEnvelope::Local(ResultCode::NetFail, "");
    } else if (!ReadEnvelope(req->text(), outcome, why)) {
        LogMgr::LogRequestError("url: " + url + "\n" + why);
        outcome = HttpEnvelope::Local(ResultCode::NetFail, kNetFailMessage);
    }
    req.reset();
    if (response) response(outcome);
}

// These statics outlive a test, so each goes back to its starting value; AccountServer matters
// too, since CleanUrl extends it in place.
void Http::ResetForTests() {
    ReleaseServer = DefaultReleaseServer = kReleaseGateway;
    ReleaseServerOverride.clear();
    TestServer = DefaultTestServer = kTestGateway;
    LocalIP = kLocalIP;
    AccountServer.clear();
    Platform = SPlatform::None;
    token.clear();
    tokenAccount.clear();
    refreshToken.clear();
    isNotNet = false;
}
