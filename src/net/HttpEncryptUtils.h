// The POST body cipher of the game client (engine::BodyCipher, which the devserver shares) over the
// two secrets of the settings; its key and IV are built on first use and never logged.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/net/BodyCipher.h"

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
    static const engine::BodyCipher& Cipher();

    static inline std::optional<engine::BodyCipher> cipher;
};
