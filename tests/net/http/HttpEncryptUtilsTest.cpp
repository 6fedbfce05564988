// The POST body cipher against texts enciphered independently (openssl enc -aes-128-cfb8 with
// the hexadecimal key and IV texts as bytes), with test secrets.
#include "net/HttpEncryptUtils.h"

#include <gtest/gtest.h>

#include "core/AppSecrets.h"
#include "engine/base/Debug.h"
#include "support/EngineFixture.h"

namespace http_encrypt_utils_test {

namespace {

// Within this namespace the fixture's name hides the class it tests, so the tests reach that class
// with a leading ::.
class HttpEncryptUtils : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ::HttpEncryptUtils::ResetForTests();
        // The two secrets are joined in this order before hashing, so a change to either one
        // changes key and IV and breaks the cipher texts below.
        AppSecrets::Set(::HttpEncryptUtils::kAppIdSetting, "ABCDEFGHIJ0123456789");
        AppSecrets::Set(::HttpEncryptUtils::kSignSetting, "abcdefghijklmn");
    }
    void TearDown() override {
        ::HttpEncryptUtils::ResetForTests();
        AppSecrets::ResetForTests();
        EngineTest::TearDown();
    }
};

TEST_F(HttpEncryptUtils, EnciphersWithTheHexTextsOfTheSecretsDigestAsKeyAndIv) {
    // md5("ABCDEFGHIJ0123456789abcdefghijklmn") = fecc494b9deaacfb e040c81ae4019401
    struct Case {
        const char* plain;
        const char* cipher;
    } cases[] = {
        {R"({"playerId":"10000001"})", "+mWYvQyKa2R+s87jKA0QhTDRHnfcHwg="},
        {"中文 body", "ZZfK2YI4PPcIMKM="},
    };
    for (const Case& c : cases) {
        // The cipher works on bytes, not characters: the second text is 6 bytes of UTF-8 plus 5 of
        // ASCII, and 11 bytes give 16 Base64 characters with one pad.
        EXPECT_EQ(::HttpEncryptUtils::Encrypt(c.plain), c.cipher) << c.plain;
        EXPECT_EQ(::HttpEncryptUtils::Decrypt(c.cipher), c.plain) << c.cipher;
    }
}

TEST_F(HttpEncryptUtils, KeepsTheLengthAndGivesEqualTextsForEqualBodies) {
    EXPECT_EQ(::HttpEncryptUtils::Encrypt(""), "");
    EXPECT_EQ(::HttpEncryptUtils::Decrypt(""), "");
    for (size_t n : {1u, 2u, 3u, 4u, 5u, 6u, 100u, 4097u}) {
        std::string plain(n, 'x');
        std::string cipher = ::HttpEncryptUtils::Encrypt(plain);
        // CFB8 adds no padding, so only Base64 lengthens the text: n = 3 gives 4 * (5 / 3) = 4 and
        // n = 4 gives 4 * (6 / 3) = 8.
        EXPECT_EQ(cipher.size(), 4 * ((n + 2) / 3)) << n;
        EXPECT_EQ(::HttpEncryptUtils::Encrypt(plain), cipher) << "every body starts from the same IV";
        EXPECT_EQ(::HttpEncryptUtils::Decrypt(cipher), plain) << n;
    }
}

TEST_F(HttpEncryptUtils, RefusesTextThatIsNotBase64) {
    // An empty result is also what an empty body gives, so the logged error is what shows the
    // refusal.
    EXPECT_EQ(::HttpEncryptUtils::Decrypt("not base64!"), "");
    EXPECT_TRUE(engine::Debug::CaptureContains("not Base64", engine::LogType::Error));
}

}  // namespace

}  // namespace http_encrypt_utils_test
