// The POST body cipher that the game client and the devserver share: AES-128 in CFB mode with
// 8-bit feedback, no padding, carried as Base64. Key and IV are the two halves of the MD5 text of
// the two shared secrets joined, used as the bytes of their hexadecimal characters. Every body
// starts from the same IV, so equal bodies give equal cipher texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class BodyCipher {
public:
    BodyCipher(std::string_view appId, std::string_view sign);

    // "" for an empty text; else the Base64 text of the cipher bytes; none when the cipher fails.
    std::optional<std::string> Encrypt(std::string_view plain) const;
    // "" for an empty text; none for text that is not Base64 or when the cipher fails.
    std::optional<std::string> Decrypt(std::string_view base64) const;

private:
    std::string key_;  ///< 16 lower-case hexadecimal characters
    std::string iv_;   ///< 16 lower-case hexadecimal characters
};

}  // namespace engine
