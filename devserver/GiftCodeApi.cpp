/*
 * Redeems gift codes through a chain of checks, each of which ends the request with its own error:
 * token, field types, sign, time window, character, code, earlier use. Past them, Submit credits
 * the ledger, marks the code as used for the account and answers the code's lines. Every outcome
 * goes out through Answer, in the service's own body form.
 */
#include "devserver/GiftCodeApi.h"

#include <openssl/evp.h>

#include <optional>
#include <string>
#include <string_view>

#include "devserver/GiftCodesData.h"
#include "devserver/LedgerApi.h"

namespace devserver {
namespace {

using Json = nlohmann::ordered_json;

// The reply code stays Success even for a refusal; the outcome is in the body's error field. The
// lines are dumped to text first, so a client parses content a second time, and no lines give the
// string "[]".
ApiReply Answer(int error, std::string message, const Json& lines = Json::array()) {
    ApiReply reply{Code::Success, message, nullptr};
    Json body = {{"content", lines.dump()}, {"error", error}, {"message", std::move(message)}};
    // The replace handler puts a substitute character for invalid UTF-8, where the default handler
    // would throw.
    reply.rawBody = body.dump(-1, ' ', false, Json::error_handler_t::replace);
    return reply;
}

// A missing key and a value of another type both give nullopt, but an empty string passes, so
// Submit tests characterId for emptiness itself.
std::optional<std::string> Text(const Json& data, const char* key) {
    auto it = data.find(key);
    if (it == data.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

// Two lowercase digits per byte, high half first: 0xAF gives 10 and 15, so "af". The sign is
// compared exactly, so uppercase hex does not match.
std::string Sha1Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha1(), nullptr);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < size; ++i) {
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 15];
    }
    return out;
}

const Json& Codes() {
    static const Json codes = [] {
        // With exceptions off, unparsable text gives a discarded value, which is no object, and
        // every code is then unknown.
        Json parsed = Json::parse(kGiftCodesJson, nullptr, false);
        return parsed.is_object() ? parsed : Json::object();
    }();
    return codes;
}

}  // namespace

// Null and an empty array differ: a code listed with no lines is known and can be redeemed.
Json GiftCodeApi::Lines(const std::string& code) {
    auto it = Codes().find(code);
    return it != Codes().end() && it->is_array() ? *it : Json(nullptr);
}

ApiReply GiftCodeApi::Submit(ApiContext& ctx) {
    // The redemption belongs to the player of the game token, whatever the signed fields say:
    // the sign is over values the caller picks, so it proves nothing about who is asking.
    constexpr std::string_view kBearer = "Bearer ";
    const std::string& auth = ctx.request.authorization;
    std::optional<std::string> account;
    if (auth.starts_with(kBearer))
        account = ctx.db.AccountOfToken(std::string_view(auth).substr(kBearer.size()), false, ctx.now);
    if (!account) return Answer(Error::NoToken, "请重新登录");
    // Set before the ledger call, which learns the account from ctx alone.
    ctx.account = *account;
    const Json& data = ctx.request.data;
    auto clientId = Text(data, "client_id");
    auto giftCode = Text(data, "gift_code");
    auto characterId = Text(data, "character_id");
    auto nonce = Text(data, "nonce_str");
    auto sign = Text(data, "sign");
    auto timestamp = data.find("timestamp");
    if (!clientId || !giftCode || !characterId || characterId->empty() || !nonce || !sign ||
        timestamp == data.end() || !timestamp->is_number_integer())
        return Answer(Error::Malformed, "bad request");
    const std::int64_t at = timestamp->get<std::int64_t>();
    if (Sha1Hex(std::to_string(at) + *nonce + *clientId) != *sign) return Answer(Error::BadSign, "bad sign");
    // Both ends are inclusive: 300 seconds off passes, 301 does not. Comparing against bounds
    // around now avoids subtracting a timestamp the caller picked, which could overflow.
    if (at < ctx.now - kWindow || at > ctx.now + kWindow) return Answer(Error::Stale, "request expired");

    auto character = ctx.db.FindId(*characterId);
    if (!character || character->playerId != ctx.account) return Answer(Error::OtherCharacter, "角色不符");

    Json lines = Lines(*giftCode);
    if (lines.is_null()) return Answer(Error::UnknownCode, "兑换码不存在");
    // Once per account, kept with the account; the code's JSON text keeps every code apart.
    const std::string used = kUsedPrefix + Json(*giftCode).dump();
    if (ctx.db.GetData(ctx.account, used)) return Answer(Error::UsedCode, "兑换码已使用");
    // The server-kept kinds are booked here, whatever their amount (the operator made the code);
    // the device pays the kinds it keeps from the lines answered.
    Json rewards = Json::array();
    for (const Json& line : lines) {
        std::string kind = line.value("name", "");
        // A name with exactly one underscore is cut there: "a_b" books as "a", while "a" and
        // "a_b_c" stay whole. The answered lines keep the full name. This at is a text position
        // and hides the timestamp above.
        if (size_t at = kind.find('_');
            at != std::string::npos && kind.find('_', at + 1) == std::string::npos)
            kind.resize(at);
        rewards.push_back({{"rewardType", kind}, {"amount", line.value("number", std::int64_t{0})}});
    }
    // Credited before the code is marked, so a refused credit leaves it unused and open to another
    // try.
    if (ApiReply credited = LedgerApi::CreditRewards(ctx, rewards); credited.code != Code::Success)
        return Answer(Error::Refused, credited.message);
    ctx.db.PutData(ctx.account, used, std::to_string(ctx.now));
    return Answer(Error::Success, "", lines);
}

}  // namespace devserver
