// The POST body cipher: AES-128 in CFB mode with 8-bit feedback, no padding, carried as Base64.
// Key and IV are the two halves of the MD5 text of the two shared secrets joined, used as the
// bytes of their hexadecimal characters; both are built on first use and never logged. Every
// body starts from the same IV, so equal bodies give equal cipher texts.
#pragma once

#include <string>
#include <string_view>

class HttpEncryptUtils {
public:
    // Settings holding the two secrets shared with the server (20 and 14 characters).
    static constexpr const char* kAppIdSetting = "HttpEncryptAppId";
    static constexpr const char* kSignSetting = "HttpEncryptSign";

    // "" for an empty text; else the Base64 text of the cipher bytes of the UTF-8 bytes.
    static std::string Encrypt(std::string_view data);
    // "" for an empty text, and (with an error line) for text that is not Base64.
    static std::string Decrypt(std::string_view data);

    static void ResetForTests();

private:
    static void EnsureKeys();

    static inline std::string keySpec;  ///< 16 lower-case hexadecimal characters
    static inline std::string ivSpec;   ///< 16 lower-case hexadecimal characters
};
