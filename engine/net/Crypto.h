// Digests, ciphers and Base64 over OpenSSL. Bytes travel in std::string; a result the input
// cannot give (bad key size, bad padding, bad Base64, bad PEM) is std::nullopt, never a throw.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Crypto {
public:
    // Digests as lower-case hexadecimal text.
    static std::string Md5Hex(std::string_view data);
    static std::string Sha1Hex(std::string_view data);
    static std::string Sha256Hex(std::string_view data);

    // Standard alphabet with padding. Decoding skips white space between characters (as .NET
    // does) and refuses anything else outside the alphabet, misplaced padding and bad lengths.
    static std::string Base64Encode(std::string_view bytes);
    static std::optional<std::string> Base64Decode(std::string_view text);

    // AES-128, ECB mode with PKCS#7 padding; key of 16 bytes.
    static std::optional<std::string> AesEcbEncrypt(std::string_view key, std::string_view plain);
    static std::optional<std::string> AesEcbDecrypt(std::string_view key, std::string_view cipher);

    // AES-128, CFB mode with 8-bit feedback, no padding (output as long as input); key and IV of
    // 16 bytes each.
    static std::optional<std::string> AesCfb8Encrypt(std::string_view key, std::string_view iv,
                                                     std::string_view plain);
    static std::optional<std::string> AesCfb8Decrypt(std::string_view key, std::string_view iv,
                                                     std::string_view cipher);

    // RSA with OAEP padding (SHA-1 digest and mask, the common default) under a PEM public key
    // ("PUBLIC KEY" or "RSA PUBLIC KEY"). Randomised: equal inputs give different outputs.
    // Fails when the key does not read or the input is longer than the key allows.
    static std::optional<std::string> RsaOaepEncrypt(std::string_view publicKeyPem, std::string_view plain);
};

}  // namespace engine
