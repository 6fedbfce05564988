// The gift-code screen: the typed code is redeemed at the publishing platform's gift-code
// service (not the game server) through the change journal: the service books the server-kept
// kinds, and the device's kinds of the pack it answers are paid once with its success.
#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "economy/RewardConfig.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "hub/ExchangeInfo.h"
#include "net/Http.h"
#include "ui/UIBase.h"

class UI_Exchange : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_Exchange";
    static constexpr const char* EXCHANGEURL = "/api/v1.0/cdk/game/submit-simple";  ///< after the host
    // Names of the settings and of the publish configuration's entry.
    static constexpr const char* kHostEntry = "GiftCodeUrl";     ///< serverDict
    static constexpr const char* kHostSetting = "GiftCodeHost";  ///< while serverDict has none
    static constexpr const char* kClientIdSetting = "GiftCodeClientId";
    static constexpr const char* kNonceSetting = "GiftCodeNonce";
    static constexpr double kTimeOut = 15;  ///< seconds of wall time
    static constexpr float kToastSeconds = 2.5f;

    engine::Ref<engine::InputField> input;
    engine::Ref<engine::Button> enterBtn;  ///< "BG/Receive"
    engine::Ref<engine::Button> closeBtn;  ///< "BG/Close"
    engine::Ref<engine::GameObject> _load;

    void Awake() override;
    void OnReceive();
    void OnClose();
    // The journal's route of a redemption: the change is sent to ServiceUrl() under its id.
    static constexpr const char* kRedeemRoute = "cdk/game/submit-simple";

    // Sends the code once, run on this screen, outside the journal; the callback always hears one reply.
    void PostExchange(const std::string& giftCode, std::function<void(const ExchangeInfo&)> callback);
    // The signed request of a code, as the service reads it.
    static nlohmann::ordered_json RedeemBody(const std::string& giftCode);
    // The request sent; requestId, when given, goes as "X-Request-Id".
    static engine::Routine Send(nlohmann::ordered_json body, std::string requestId,
                                std::function<void(const ExchangeInfo&)> callback);
    // The SHA-1 hex (lower case) of the timestamp's decimal text, the nonce and the client id.
    static std::string GetSign(std::int64_t timestamp, const std::string& nonce, const std::string& clientId);
    // The lines as reward rows; a line without a known kind or with an amount below 1 is skipped.
    static std::vector<RewardConfig> GetRewardByInfo(const std::vector<ExchangePackInfo>& lines);
    static std::string ServiceUrl();

    ENGINE_COMPONENT_FIELDS(UI_Exchange, UIBase, enterBtn, closeBtn, _load)

private:
    // The redemption's redraw: its rewards are paid already when made.
    void OnReply(bool made, const HttpEnvelope& e);
};
