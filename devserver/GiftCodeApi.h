// The gift-code redemption service, in the publishing platform's own form: a JSON body
// {client_id, gift_code, character_id, nonce_str, timestamp, sign} where sign is the SHA-1 hex of
// timestamp ‖ nonce ‖ client id, and the reply {content, error, message} with content the JSON
// text of the code's lines [{name, number}]. The caller is the account of the game token
// (Authorization: Bearer <token>) and character_id must be one of its ids. Codes come from
// data/GiftCodes.json; each redeems once per account, its server-kept kinds (diamonds, giant
// points, tickets...) booked on the account's ledger with the redemption.
#pragma once

#include <cstdint>

#include "devserver/Router.h"

namespace devserver {

class GiftCodeApi {
public:
    // The service's error codes.
    struct Error {
        static constexpr int Success = 0;
        static constexpr int Malformed = 1001;       ///< a field missing or of the wrong type
        static constexpr int BadSign = 1002;         ///< the sign does not match
        static constexpr int Stale = 1003;           ///< timestamp off the server clock by more than kWindow
        static constexpr int UnknownCode = 1004;     ///< no such gift code
        static constexpr int UsedCode = 1005;        ///< this account redeemed it already
        static constexpr int NoToken = 1006;         ///< no valid game token
        static constexpr int OtherCharacter = 1007;  ///< character_id is no id of the token's account
        static constexpr int Refused = 1008;         ///< the ledger refuses a line (past a balance's range)
    };
    static constexpr const char* kUsedPrefix =
        "giftcode.used:";                         ///< + the code's JSON text: its redemption time
    static constexpr std::int64_t kWindow = 300;  ///< seconds a sign's timestamp may differ from now

    // POST "v1.0/cdk/game/submit-simple".
    static ApiReply Submit(ApiContext& ctx);
    // The lines of a code, or null for an unknown one.
    static nlohmann::ordered_json Lines(const std::string& code);
};

}  // namespace devserver
