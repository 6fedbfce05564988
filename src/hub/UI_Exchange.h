// The gift-code screen: the typed code is redeemed at the publishing platform's gift-code
// service (not the game server), and the pack it answers is granted here and pushed.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "economy/RewardConfig.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "hub/ExchangeInfo.h"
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
    // Sends the code, run on this screen; the callback always hears one reply.
    void PostExchange(const std::string& giftCode, std::function<void(const ExchangeInfo&)> callback);
    // The SHA-1 hex (lower case) of the timestamp's decimal text, the nonce and the client id.
    static std::string GetSign(std::int64_t timestamp, const std::string& nonce, const std::string& clientId);
    // The lines as reward rows; a line without a known kind or with an amount below 1 is skipped.
    static std::vector<RewardConfig> GetRewardByInfo(const std::vector<ExchangePackInfo>& lines);
    static std::string ServiceUrl();

    ENGINE_COMPONENT_FIELDS(UI_Exchange, UIBase, enterBtn, closeBtn, _load)

private:
    void OnReply(const ExchangeInfo& info);
};
