/*
 * Encrypts body text to Base64 and decrypts it back, under a key and IV fixed at construction.
 */
#include "engine/net/BodyCipher.h"

#include "engine/net/Crypto.h"

namespace engine {

BodyCipher::BodyCipher(std::string_view appId, std::string_view sign) {
    const std::string digest = Crypto::Md5Hex(std::string(appId) + std::string(sign));
    // The MD5 text has 32 characters, so each half gives the 16 bytes that the cipher demands of
    // key and IV.
    key_ = digest.substr(0, 16);
    iv_ = digest.substr(16, 16);
}

std::optional<std::string> BodyCipher::Encrypt(std::string_view plain) const {
    if (plain.empty()) return std::string();
    auto cipher = Crypto::AesCfb8Encrypt(key_, iv_, plain);
    if (!cipher) return std::nullopt;
    return Crypto::Base64Encode(*cipher);
}

std::optional<std::string> BodyCipher::Decrypt(std::string_view base64) const {
    if (base64.empty()) return std::string();
    auto bytes = Crypto::Base64Decode(base64);
    if (!bytes) return std::nullopt;
    return Crypto::AesCfb8Decrypt(key_, iv_, *bytes);
}

}  // namespace engine
