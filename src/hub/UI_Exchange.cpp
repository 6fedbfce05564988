/*
 * Redeems a typed gift code through ChangeJournal, so that a redemption without an answer can be
 * sent again under its own id. OnReceive submits or retries the change, the registered peer sends
 * it with Send, and EnvelopeOf turns the reply into the journal's form. The registered action then
 * grants the device's share, while OnReply just shows the outcome. Action and peer are registered
 * during static initialization, before any screen exists, and do not depend on one being open.
 */
#include "hub/UI_Exchange.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "core/AppSecrets.h"
#include "core/EnumExtension.h"
#include "core/LogMgr.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "economy/RewardH.h"
#include "engine/base/DateTime.h"
#include "engine/base/Json.h"
#include "engine/base/JsonReflect.h"
#include "engine/net/Crypto.h"
#include "engine/net/WebRequest.h"
#include "net/AccountManager.h"
#include "net/ChangeJournal.h"
#include "net/Http.h"
#include "net/RequestId.h"
#include "platform/SdkMgr.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"
#include "ui/UI_RewardShow.h"

using Fennick::LogMgr;

namespace uiexchange {

constexpr const char* kExchangeReason = "兑换码奖励";
// This text is for a reply that arrived but does not read, the next one for a request that failed
// without a readable reply. OnReply uses the message as a localization key.
constexpr const char* kUnreadAfterTransport = "兑换礼包信息错误1";
constexpr const char* kUnreadAfterFailure = "兑换礼包信息错误2";

// The reply, when it is an object with an integer error; none otherwise.
std::optional<ExchangeInfo> ReadReply(const std::string& text) {
    nlohmann::ordered_json doc;
    if (!engine::ParseJson(text, doc) || !doc.is_object()) return std::nullopt;
    // The code is checked by hand before the reflective read, so a missing one cannot pass as the
    // struct's initial value. A text "0" or a 0.0 is refused too, since neither is a JSON integer.
    auto error = doc.find("error");
    if (error == doc.end() || !error->is_number_integer()) return std::nullopt;
    ExchangeInfo info;
    if (!engine::json::Read(doc, info, "ExchangeInfo")) return std::nullopt;
    return info;
}

constexpr const char* kRedeemAction = "giftCodeRedeem";

// The pack is JSON text inside the reply's content field, so it takes a second parse, done for
// error 0 alone. If that parse fails the code stays 0 and the data is null: a success without
// readable rows, which RowsOf detects.
HttpEnvelope EnvelopeOf(const ExchangeInfo& info) {
    nlohmann::ordered_json lines;
    if (info.error == 0 && !engine::ParseJson(info.content, lines)) lines = nullptr;
    return {info.error, info.message,
            lines.is_null() ? nullptr : std::make_shared<const nlohmann::ordered_json>(std::move(lines))};
}

// The rows of a redemption's answer; none when its lines do not read.
std::optional<std::vector<RewardConfig>> RowsOf(const HttpEnvelope& e) {
    std::vector<ExchangePackInfo> lines;
    if (!e.data || !engine::json::Read(*e.data, lines, "ExchangeInfo.content")) {
        LogMgr::LogRequestError("UI_Exchange: the pack does not read");
        return std::nullopt;
    }
    return UI_Exchange::GetRewardByInfo(lines);
}

// The device's kinds of a redeemed code; the service booked the others with the redemption.
[[maybe_unused]] const bool kRedeemRegistered =
    ChangeJournal::RegisterAction(kRedeemAction, [](const PendingChange&, const HttpEnvelope& e, bool made) {
        // A redemption that was not made grants nothing and pushes no save.
        if (!made) return true;
        // An unreadable pack skips the device's grant, but the save below is pushed all the same.
        if (std::optional<std::vector<RewardConfig>> rows = RowsOf(e))
            RewardH::GainDevicePart(*rows, kExchangeReason);
        if (AccountManager* account = AccountManager::Instance())
            account->PushSaveData(true, nullptr, kExchangeReason);
        return true;
    });

// The first function sends a change's stored body under its id. The second converts an already
// parsed reply to the same envelope, and like Send it reports 404 for one that does not read.
[[maybe_unused]] const bool kRedeemPeerRegistered = ChangeJournal::RegisterPeer(
    UI_Exchange::kRedeemRoute,
    {[](const PendingChange& change, std::function<void(const HttpEnvelope&)> answer) {
         // The coroutine runs on the journal, not on the screen, so closing the screen does not
         // stop a redemption under way.
         ChangeJournal::Instance()->StartCoroutine(UI_Exchange::Send(
             change.body, change.id, [answer = std::move(answer)](const ExchangeInfo& info) {
                 if (answer) answer(EnvelopeOf(info));
             }));
     },
     [](const nlohmann::ordered_json& reply) {
         ExchangeInfo info;
         if (!reply.is_object() || !reply.contains("error") || !reply["error"].is_number_integer() ||
             !engine::json::Read(reply, info, "ExchangeInfo"))
             return HttpEnvelope::Local(404, kUnreadAfterTransport);
         return EnvelopeOf(info);
     }});

}  // namespace uiexchange

void UI_Exchange::Awake() {
    input = GetComponentInChildren<engine::InputField>(true);
    engine::Ref<UI_Exchange> self(this);
    if (enterBtn)
        enterBtn->onClick().AddListener([self] {
            if (self) self->OnReceive();
        });
    if (closeBtn)
        closeBtn->onClick().AddListener([self] {
            if (self) self->OnClose();
        });
}

void UI_Exchange::OnReceive() {
    if (!input || input->text().empty()) return;
    if (_load) _load->SetActive(true);
    engine::Ref<UI_Exchange> self(this);
    // Carries the outcome to the screen alone. If the screen is gone nothing is shown, while the
    // grant is left to the registered action.
    auto told = [self](bool made, const HttpEnvelope& e) {
        if (self) self->OnReply(made, e);
    };
    // An open change counts as the same redemption when route and code both match. A body without
    // a code yields an empty text, which cannot match because empty input was turned away above.
    for (const PendingChange& open : ChangeJournal::Instance()->Open())
        if (open.route == kRedeemRoute && open.body.value("gift_code", "") == input->text()) {
            // The first press's answer was lost: that redemption goes again under its own id.
            ChangeJournal::Instance()->Retry(open.id, told);
            return;
        }
    ChangeJournal::Instance()->Submit(kRedeemRoute, RedeemBody(input->text()), uiexchange::kRedeemAction,
                                      nullptr, told);
}

void UI_Exchange::OnClose() {
    Close(false);
}

// The remote configuration's host wins. An entry that is missing or empty falls back to the host
// in the app's settings.
std::string UI_Exchange::ServiceUrl() {
    const auto& dict = Fennick::SdkMgr::Instance()->RemoteCfg().serverDict;
    if (dict)
        if (auto it = dict->find(kHostEntry); it != dict->end() && !it->second.empty())
            return it->second + EXCHANGEURL;
    return AppSecrets::Get(kHostSetting) + EXCHANGEURL;
}

// Joins the parts without separators, in this order: 100, "ab" and "c9" are hashed as "100abc9".
// The result is SHA-1 in hexadecimal.
std::string UI_Exchange::GetSign(std::int64_t timestamp, const std::string& nonce,
                                 const std::string& clientId) {
    return engine::Crypto::Sha1Hex(std::to_string(timestamp) + nonce + clientId);
}

nlohmann::ordered_json UI_Exchange::RedeemBody(const std::string& giftCode) {
    // Read once and used for both the timestamp field and the signature, which have to agree. The
    // journal's resend uses the stored body, so a retry carries this same time and signature.
    const std::int64_t timestamp =
        (engine::DateTime::UtcNow().Ticks() - engine::DateTime(1970, 1, 1).Ticks()) /
        engine::TimeSpan::TicksPerSecond;
    const std::string clientId = AppSecrets::Get(kClientIdSetting);
    const std::string nonce = AppSecrets::Get(kNonceSetting);
    GameManager* root = GameManager::Instance();
    // Written by the JSON writer, so a typed code is one string value whatever it holds.
    return {{"client_id", clientId},
            {"gift_code", giftCode},
            {"character_id", root && root->PlayerData ? root->PlayerData->playerId : std::string()},
            {"nonce_str", nonce},
            {"timestamp", timestamp},
            {"sign", GetSign(timestamp, nonce, clientId)}};
}

// Body, id and callback are taken by value because the coroutine goes on after the caller has
// returned; references could dangle at the first wait.
engine::Routine UI_Exchange::Send(nlohmann::ordered_json body, std::string requestId,
                                  std::function<void(const ExchangeInfo&)> callback) {
    // With the replace handler, invalid UTF-8 in a typed code becomes the replacement character;
    // the default handler would throw.
    auto req = engine::WebRequest::Post(
        ServiceUrl(), body.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
    req->SetRequestHeader("Content-Type", "application/json");
    // The service redeems for the player of the game token only.
    if (!Http::token.empty()) req->SetRequestHeader("Authorization", "Bearer " + Http::token);
    // A redemption from the journal carries its id here; PostExchange passes an empty one and
    // sends no such header.
    if (!requestId.empty()) req->SetRequestHeader(RequestId::kHeader, requestId);
    req->timeout(kTimeOut);
    req->SendWebRequest();
    // The plain pointer stays valid during the wait, since the coroutine's frame owns the request
    // until the reset below.
    engine::WebRequest* pending = req.get();
    co_yield engine::WaitUntil([pending] { return pending->isDone(); });

    const bool transported = req->result() == engine::WebRequest::Result::Success;
    // The text is read even after a failed request: if it holds a readable reply, the service's
    // own code and message are kept instead of the local 404.
    std::optional<ExchangeInfo> info = uiexchange::ReadReply(req->text());
    if (!info) {
        LogMgr::LogRequestError("UI_Exchange: the reply does not read" +
                                (transported ? std::string() : ": " + req->error()));
        info = ExchangeInfo(
            404, transported ? uiexchange::kUnreadAfterTransport : uiexchange::kUnreadAfterFailure);
    }
    // The info already holds its own copy of the reply, so the request can be released before the
    // callback runs.
    req.reset();
    if (callback) callback(*info);
}

// Bypasses the journal: no id, no resend, and the coroutine belongs to this screen.
void UI_Exchange::PostExchange(const std::string& giftCode,
                               std::function<void(const ExchangeInfo&)> callback) {
    StartCoroutine(Send(RedeemBody(giftCode), {}, std::move(callback)));
}

std::vector<RewardConfig> UI_Exchange::GetRewardByInfo(const std::vector<ExchangePackInfo>& lines) {
    std::vector<RewardConfig> rows;
    for (const ExchangePackInfo& line : lines) {
        if (line.name.empty()) continue;
        std::string kind = line.name, param;
        // Splits at the underscore when there is exactly one: "Diamond_7" gives kind "Diamond" and
        // parameter "7". "Diamond" alone has an empty parameter, and a name with two underscores
        // is tried whole as a kind.
        if (size_t at = line.name.find('_');
            at != std::string::npos && line.name.find('_', at + 1) == std::string::npos) {
            kind = line.name.substr(0, at);
            param = line.name.substr(at + 1);
        }
        GameRewardType type{};
        // Unknown kinds, like amounts below 1, are logged and skipped one by one, so the remaining
        // lines of the pack still count.
        if (!EnumExtension::TryParse(kind, type)) {
            LogMgr::LogWaring("UI_Exchange: no reward kind " + line.name);
            continue;
        }
        if (line.number < 1) {
            LogMgr::LogWaring("UI_Exchange: no amount for " + line.name);
            continue;
        }
        rows.emplace_back(type, line.number, param);
    }
    return rows;
}

// Shows the result and grants nothing itself. A redemption that was not made shows the envelope's
// message; a made one has its rows read again from the same envelope.
void UI_Exchange::OnReply(bool made, const HttpEnvelope& e) {
    if (_load) _load->SetActive(false);
    if (!made) {
        TipManager::ShowNotification(LocalizationHelper::GetWord(e.message), kToastSeconds);
        return;
    }
    std::optional<std::vector<RewardConfig>> rows = uiexchange::RowsOf(e);
    if (!rows) {
        // A success whose pack does not read grants nothing and says so.
        TipManager::ShowNotification(LocalizationHelper::GetWord(uiexchange::kUnreadAfterTransport),
                                     kToastSeconds);
        return;
    }
    // The rows are copied into the callback because the window opens after this method has
    // returned.
    UIMgr::TryAsyncOpen<UI_RewardShow>("", [rows = *rows](UI_RewardShow* show) {
        if (show) show->Set(rows, UISystemType::BattlePass, nullptr);
    });
}
