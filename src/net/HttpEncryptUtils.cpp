#include "net/HttpEncryptUtils.h"

#include "core/AppSecrets.h"
#include "core/LogMgr.h"
#include "engine/net/Crypto.h"

const engine::BodyCipher& HttpEncryptUtils::Cipher() {
    if (!cipher) cipher.emplace(AppSecrets::Get(kAppIdSetting), AppSecrets::Get(kSignSetting));
    return *cipher;
}

std::string HttpEncryptUtils::Encrypt(std::string_view data) {
    if (data.empty()) return "";
    auto text = Cipher().Encrypt(data);
    if (!text) {
        Fennick::LogMgr::LogError("HttpEncryptUtils: the body cipher could not be set up");
        return "";
    }
    return *text;
}

std::string HttpEncryptUtils::Decrypt(std::string_view data) {
    if (data.empty()) return "";
    if (!engine::Crypto::Base64Decode(data)) {
        Fennick::LogMgr::LogError("HttpEncryptUtils: the text to decipher is not Base64");
        return "";
    }
    auto plain = Cipher().Decrypt(data);
    if (!plain) {
        Fennick::LogMgr::LogError("HttpEncryptUtils: the body cipher could not be set up");
        return "";
    }
    return *plain;
}

void HttpEncryptUtils::ResetForTests() {
    cipher.reset();
}
