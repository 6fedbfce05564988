#include "net/HttpOperate.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

#include "core/AppSecrets.h"
#include "core/CustomFennickUtil.h"
#include "data/Language.h"
#include "data/LocalizationManager.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/base/DateTime.h"
#include "engine/base/Json.h"
#include "engine/base/NetFormat.h"
#include "engine/base/Random.h"
#include "engine/net/Crypto.h"
#include "engine/net/WebRequest.h"
#include "net/Http.h"
#include "net/NetTime.h"
#include "net/RequestId.h"
#include "platform/AppCfg.h"

using Fennick::LogMgr;

namespace {

// Reads {code, msg, res}. A text that is no JSON object, or whose code is no integer, does not
// read: a missing code must not pass for the success code 0.
bool ReadEnvelope(std::string_view text, HttpEnvelope& out, std::string& why) {
    nlohmann::ordered_json doc;
    if (engine::JsonResult r = engine::ParseJson(text, doc); !r) {
        why = r.error;
        return false;
    }
    if (!doc.is_object()) {
        why = "the reply is no envelope";
        return false;
    }
    auto code = doc.find("code");
    if (code == doc.end() || !code->is_number_integer()) {
        why = "the reply has no code";
        return false;
    }
    out.code = code->get<int>();
    auto msg = doc.find("msg");
    out.message = msg != doc.end() && msg->is_string() ? msg->get<std::string>() : std::string();
    auto res = doc.find("res");
    out.data = res != doc.end() && !res->is_null()
                   ? std::make_shared<const nlohmann::ordered_json>(std::move(*res))
                   : nullptr;
    return true;
}

}  // namespace

engine::Coroutine HttpOperate::Start(engine::MonoBehaviour* host, engine::Routine routine) {
    if (!host) {
        LogMgr::LogWaring("HttpOperate: no scene object to run the request on");
        return {};
    }
    return host->StartCoroutine(std::move(routine));
}

nlohmann::ordered_json HttpOperate::GetUrlBody() {
    GameManager* root = GameManager::Instance();
    std::string playerId = root && root->PlayerData ? root->PlayerData->playerId : std::string();
    return {{"appid", AppSecrets::Get(kAppIdSetting)}, {"user_id", std::move(playerId)}};
}

std::string HttpOperate::UrlNorm(const std::string& path) {
    return (operateUrl.empty() ? AppSecrets::Get(kDevUrlSetting) : operateUrl) + path;
}

std::string HttpOperate::GetLanguage() {
    switch (LocalizationManager::Instance()->getCurLanguage()) {
        case Language::ZH_CN:
            return "zh-CN";
        case Language::ZH_HK:
            return "zh-TW";
        case Language::EN:
            return "en-US";
        case Language::KO:
            return "ko-KR";
        case Language::JA:
            return "ja-JP";
    }
    return "en-US";
}

std::int64_t HttpOperate::GetTime() {
    return (NetTime::Now().Ticks() - engine::DateTime(1970, 1, 1).Ticks()) /
           engine::TimeSpan::TicksPerMillisecond;
}

std::string HttpOperate::GetSign(const Data& data) {
    std::vector<std::pair<std::string, std::string>> pairs;
    if (data.is_object())
        for (auto it = data.begin(); it != data.end(); ++it)
            pairs.emplace_back(it.key(), Fennick::CustomFennickUtil::ParamText(it.value()));
    std::sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string joined;
    for (const auto& [key, value] : pairs) joined += value;
    std::string digest = engine::Crypto::Sha256Hex(joined);
    std::transform(digest.begin(), digest.end(), digest.begin(),
                   [](unsigned char c) { return std::toupper(c); });

    static constexpr std::string_view kAlphabet =
        "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    int n = engine::Random::Range(10, 100);
    std::string salt;
    for (int i = 0; i < n; ++i)
        salt += kAlphabet[engine::Random::Range(0, static_cast<int>(kAlphabet.size()))];

    auto cipher =
        engine::Crypto::RsaOaepEncrypt(AppSecrets::Get(kSignKeySetting), std::to_string(n) + salt + digest);
    if (!cipher) {
        LogMgr::LogError("HttpOperate: the signing key does not read");
        return {};
    }
    return UrlEncode(engine::Crypto::Base64Encode(*cipher));
}

std::string HttpOperate::UrlEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : text) {
        out += '%';
        if (c >= 16) out += kHex[c >> 4];
        out += kHex[c & 15];
    }
    return out;
}

engine::Routine HttpOperate::Send(bool post, std::string path, Data data, RawCallback callback,
                                  std::string requestId) {
    const std::string url = UrlNorm(path);
    const std::string tag = post ? "PostUrl" : "GetUrl";
    nlohmann::ordered_json map = GetUrlBody();
    if (!data.is_null() && !data.is_object()) {
        LogMgr::LogRequestError("HttpOperate: the data of " + url + " is no object");
        co_return;
    }
    if (data.is_object()) {
        for (auto it = data.begin(); it != data.end(); ++it) {
            if (map.contains(it.key())) {
                LogMgr::LogRequestError("HttpOperate: the key " + it.key() + " is the client's own: " + url);
                co_return;
            }
            map[it.key()] = it.value();
        }
    }

    auto req = post ? engine::WebRequest::Post(url, Fennick::CustomFennickUtil::ToJson(map))
                    : engine::WebRequest::Get(url + Fennick::CustomFennickUtil::GetGetParamStr(map));
    // The player's own login token instead of a token built into every copy of the game.
    if (!Http::token.empty()) req->SetRequestHeader("Authorization", "Bearer " + Http::token);
    req->SetRequestHeader("Accept-Language", GetLanguage());
    if (post) req->SetRequestHeader("Content-Type", "application/json;charset=utf-8");
    if (!requestId.empty()) req->SetRequestHeader(RequestId::kHeader, requestId);
    req->timeout(kTimeOut);
    if (Fennick::AppCfg::isLog) {
        nlohmann::ordered_json shown = map;
        shown.erase("appid");
        LogMgr::LogRequest(tag + " 1111 " + url + "\n" + Fennick::CustomFennickUtil::ToJson(shown));
    }
    req->SendWebRequest();
    engine::WebRequest* pending = req.get();
    co_yield engine::WaitUntil([pending] { return pending->isDone(); });

    if (Fennick::AppCfg::isLog)
        LogMgr::LogRequest(tag + (post ? " 2222 " : " 222222 ") + url + "\n" + req->text());
    HttpEnvelope outcome;
    std::string why;
    if (req->result() != engine::WebRequest::Result::Success) {
        LogMgr::LogRequestError(tag + " " + url + "\n" + req->error());
        outcome = HttpEnvelope::Local(kNetFailCode, kNetFailMessage);
    } else if (!ReadEnvelope(req->text(), outcome, why)) {
        LogMgr::LogRequestError(tag + " " + url + "\n" + why);
        outcome = HttpEnvelope::Local(kNetFailCode, kNetFailMessage);
    }
    req.reset();
    if (callback) callback(outcome);
}
