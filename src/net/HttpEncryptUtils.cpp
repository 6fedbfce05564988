#include "net/HttpEncryptUtils.h"

#include "core/AppSecrets.h"
#include "core/LogMgr.h"
#include "data/MD5Utils.h"
#include "engine/net/Crypto.h"

void HttpEncryptUtils::EnsureKeys() {
    if (!keySpec.empty() && !ivSpec.empty()) return;
    std::string material = AppSecrets::Get(kAppIdSetting) + AppSecrets::Get(kSignSetting);
    std::string digest = MD5Utils::GetMD5(material, MD5Type::FromContent);
    keySpec = digest.substr(0, 16);
    ivSpec = digest.substr(16, 16);
}

std::string HttpEncryptUtils::Encrypt(std::string_view data) {
    if (data.empty()) return "";
    EnsureKeys();
    auto cipher = engine::Crypto::AesCfb8Encrypt(keySpec, ivSpec, data);
    if (!cipher) {
        Fennick::LogMgr::LogError("HttpEncryptUtils: the body cipher could not be set up");
        return "";
    }
    return engine::Crypto::Base64Encode(*cipher);
}

std::string HttpEncryptUtils::Decrypt(std::string_view data) {
    if (data.empty()) return "";
    EnsureKeys();
    auto bytes = engine::Crypto::Base64Decode(data);
    if (!bytes) {
        Fennick::LogMgr::LogError("HttpEncryptUtils: the text to decipher is not Base64");
        return "";
    }
    auto plain = engine::Crypto::AesCfb8Decrypt(keySpec, ivSpec, *bytes);
    if (!plain) {
        Fennick::LogMgr::LogError("HttpEncryptUtils: the body cipher could not be set up");
        return "";
    }
    return *plain;
}

void HttpEncryptUtils::ResetForTests() {
    keySpec.clear();
    ivSpec.clear();
}
