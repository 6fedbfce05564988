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
#include "net/Http.h"
#include "platform/SdkMgr.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"
#include "ui/UI_RewardShow.h"

using Fennick::LogMgr;

namespace uiexchange {

constexpr const char* kExchangeReason = "兑换码奖励";
constexpr const char* kUnreadAfterTransport = "兑换礼包信息错误1";
constexpr const char* kUnreadAfterFailure = "兑换礼包信息错误2";

// The reply, when it is an object with an integer error; none otherwise.
std::optional<ExchangeInfo> ReadReply(const std::string& text) {
    nlohmann::ordered_json doc;
    if (!engine::ParseJson(text, doc) || !doc.is_object()) return std::nullopt;
    auto error = doc.find("error");
    if (error == doc.end() || !error->is_number_integer()) return std::nullopt;
    ExchangeInfo info;
    if (!engine::json::Read(doc, info, "ExchangeInfo")) return std::nullopt;
    return info;
}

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
    PostExchange(input->text(), [self](const ExchangeInfo& info) {
        if (self) self->OnReply(info);
    });
}

void UI_Exchange::OnClose() {
    Close(false);
}

std::string UI_Exchange::ServiceUrl() {
    const auto& dict = Fennick::SdkMgr::Instance()->RemoteCfg().serverDict;
    if (dict)
        if (auto it = dict->find(kHostEntry); it != dict->end() && !it->second.empty())
            return it->second + EXCHANGEURL;
    return AppSecrets::Get(kHostSetting) + EXCHANGEURL;
}

std::string UI_Exchange::GetSign(std::int64_t timestamp, const std::string& nonce,
                                 const std::string& clientId) {
    return engine::Crypto::Sha1Hex(std::to_string(timestamp) + nonce + clientId);
}

void UI_Exchange::PostExchange(const std::string& giftCode,
                               std::function<void(const ExchangeInfo&)> callback) {
    auto task = [](std::string giftCode,
                   std::function<void(const ExchangeInfo&)> callback) -> engine::Routine {
        const std::int64_t timestamp =
            (engine::DateTime::UtcNow().Ticks() - engine::DateTime(1970, 1, 1).Ticks()) /
            engine::TimeSpan::TicksPerSecond;
        const std::string clientId = AppSecrets::Get(kClientIdSetting);
        const std::string nonce = AppSecrets::Get(kNonceSetting);
        GameManager* root = GameManager::Instance();
        // Written by the JSON writer, so a typed code is one string value whatever it holds.
        nlohmann::ordered_json body = {
            {"client_id", clientId},
            {"gift_code", giftCode},
            {"character_id", root && root->PlayerData ? root->PlayerData->playerId : std::string()},
            {"nonce_str", nonce},
            {"timestamp", timestamp},
            {"sign", GetSign(timestamp, nonce, clientId)}};
        auto req = engine::WebRequest::Post(
            ServiceUrl(), body.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
        req->SetRequestHeader("Content-Type", "application/json");
        // The service redeems for the player of the game token only.
        if (!Http::token.empty()) req->SetRequestHeader("Authorization", "Bearer " + Http::token);
        req->timeout(kTimeOut);
        req->SendWebRequest();
        engine::WebRequest* pending = req.get();
        co_yield engine::WaitUntil([pending] { return pending->isDone(); });

        const bool transported = req->result() == engine::WebRequest::Result::Success;
        std::optional<ExchangeInfo> info = uiexchange::ReadReply(req->text());
        if (!info) {
            LogMgr::LogRequestError("UI_Exchange: the reply does not read" +
                                    (transported ? std::string() : ": " + req->error()));
            info = ExchangeInfo(
                404, transported ? uiexchange::kUnreadAfterTransport : uiexchange::kUnreadAfterFailure);
        }
        req.reset();
        if (callback) callback(*info);
    };
    StartCoroutine(task(giftCode, std::move(callback)));
}

std::vector<RewardConfig> UI_Exchange::GetRewardByInfo(const std::vector<ExchangePackInfo>& lines) {
    std::vector<RewardConfig> rows;
    for (const ExchangePackInfo& line : lines) {
        if (line.name.empty()) continue;
        std::string kind = line.name, param;
        if (size_t at = line.name.find('_');
            at != std::string::npos && line.name.find('_', at + 1) == std::string::npos) {
            kind = line.name.substr(0, at);
            param = line.name.substr(at + 1);
        }
        GameRewardType type{};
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

void UI_Exchange::OnReply(const ExchangeInfo& info) {
    if (_load) _load->SetActive(false);
    if (info.error != 0) {
        TipManager::ShowNotification(LocalizationHelper::GetWord(info.message), kToastSeconds);
        return;
    }
    std::vector<ExchangePackInfo> lines;
    nlohmann::ordered_json doc;
    if (!engine::ParseJson(info.content, doc) || !engine::json::Read(doc, lines, "ExchangeInfo.content")) {
        // A success whose pack does not read grants nothing and says so.
        LogMgr::LogRequestError("UI_Exchange: the pack does not read");
        TipManager::ShowNotification(LocalizationHelper::GetWord(uiexchange::kUnreadAfterTransport),
                                     kToastSeconds);
        return;
    }
    const std::vector<RewardConfig> rows = GetRewardByInfo(lines);
    RewardH::GainMulti(rows, uiexchange::kExchangeReason, false);
    if (AccountManager* account = AccountManager::Instance())
        account->PushSaveData(true, nullptr, uiexchange::kExchangeReason);
    UIMgr::TryAsyncOpen<UI_RewardShow>("", [rows](UI_RewardShow* show) {
        if (show) show->Set(rows, UISystemType::BattlePass, nullptr);
    });
}
