/*
 * Checks Crypto's digests, Base64, AES and RSA encryption against fixed vectors where the output
 * is determined, and by round trip where it is not. The hex helpers turn printed vectors into raw
 * bytes and back, so failures show readable text. Refusals are tested as an empty optional, which
 * keeps them apart from a valid empty result. For RSA the tests make their own key pair, write its
 * public half as PEM for Crypto and decrypt with OpenSSL directly, so the encryption is judged by
 * other code than its own.
 */
#include "engine/net/Crypto.h"

#include <gtest/gtest.h>
#include <openssl/encoder.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <memory>
#include <string>

namespace crypto_test {

using engine::Crypto;

namespace {

// Takes two digits at a time, so "6b" becomes the byte 107. An odd last digit is dropped without
// notice, and std::stoi throws if a pair does not start with a hex digit.
std::string FromHex(std::string_view hex) {
    std::string out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return out;
}

std::string ToHex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    // The bytes are read as unsigned: with a signed char, 0x80 and above would shift to a negative
    // index into kDigits. 0xad gives 10 and 13, hence "ad".
    for (unsigned char c : bytes) {
        out += kDigits[c >> 4];
        out += kDigits[c & 15];
    }
    return out;
}

}  // namespace

TEST(Crypto, DigestsMatchPublishedVectors) {
    struct Case {
        std::string input, md5, sha1, sha256;
    };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e", "da39a3ee5e6b4b0d3255bfef95601890afd80709",
         "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72", "a9993e364706816aba3e25717850c26c9cd0d89d",
         "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6",
         "2fd4e1c67a2d28fced849ee1bb76e7391b93eb12",
         "d7a8fbb307d7809469ca9abcb0082e4f8d5651e46d3cdb762d02d0bf37c9e592"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Crypto::Md5Hex(c.input), c.md5) << c.input;
        EXPECT_EQ(Crypto::Sha1Hex(c.input), c.sha1) << c.input;
        EXPECT_EQ(Crypto::Sha256Hex(c.input), c.sha256) << c.input;
    }
}

TEST(Crypto, Base64MatchesRfc4648AndRoundTrips) {
    // The last case passes its length because the text starts with a zero byte, where a plain C
    // string would end. Its bits split into 0, 15, 63 and 62, which covers the two symbols '/' and
    // '+'.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\0\xff\xfe", 3), "AP/+"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Crypto::Base64Encode(plain), encoded);
        // For the empty case this asks for an optional that holds "", not for nullopt.
        EXPECT_EQ(Crypto::Base64Decode(encoded), plain) << encoded;
    }
    // White space between symbols is skipped, as .NET does.
    EXPECT_EQ(Crypto::Base64Decode(" Zm9v\r\nYmFy\t"), "foobar");
}

TEST(Crypto, Base64DecodeRefusesBadInput) {
    // Wrong lengths, missing, surplus or misplaced '=', data after the padding, and symbols
    // outside the standard alphabet, among them the '-' of the URL-safe one.
    for (std::string_view bad :
         {"Zm9", "Zm9vY", "Zg=", "Z===", "=Zm9", "Zg==Zm8=", "Zm9v!", "Zg==A", "Zm-v", "Zm9v=", "中文"}) {
        EXPECT_EQ(Crypto::Base64Decode(bad), std::nullopt) << bad;
    }
}

TEST(Crypto, AesEcbMatchesNistVectorAndPadsWithPkcs7) {
    // SP 800-38A F.1.1, first block: a full block gains one more block of padding.
    std::string key = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
    std::string plain = FromHex("6bc1bee22e409f96e93d7e117393172a");
    auto cipher = Crypto::AesEcbEncrypt(key, plain);
    ASSERT_TRUE(cipher);
    ASSERT_EQ(cipher->size(), 32u);
    // The second block encrypts the padding alone and is not part of the vector, so just the first
    // 16 bytes are compared.
    EXPECT_EQ(ToHex(cipher->substr(0, 16)), "3ad77bb40d7a3660a89ecaf32466ef97");
    EXPECT_EQ(Crypto::AesEcbDecrypt(key, *cipher), plain);

    for (std::string text :
         {std::string(), std::string("{\"a\":1}"), std::string(100, 'x'), std::string("中文记录")}) {
        auto c = Crypto::AesEcbEncrypt(key, text);
        ASSERT_TRUE(c);
        // Whole blocks plus one: 0 and 7 bytes give 16, 100 bytes give 112.
        EXPECT_EQ(c->size(), (text.size() / 16 + 1) * 16);
        EXPECT_EQ(Crypto::AesEcbDecrypt(key, *c), text);
    }
}

TEST(Crypto, AesEcbRefusesBadKeysLengthsAndPadding) {
    std::string key(16, 'k');
    EXPECT_FALSE(Crypto::AesEcbEncrypt(std::string(15, 'k'), "x"));
    // 32 bytes would be a valid AES-256 key, but this function takes AES-128 keys alone.
    EXPECT_FALSE(Crypto::AesEcbEncrypt(std::string(32, 'k'), "x"));
    EXPECT_FALSE(Crypto::AesEcbDecrypt(key, std::string(15, 'c')));
    // Padding adds at least one byte, so even an empty text encrypts to one block and an empty
    // cipher text cannot be genuine.
    EXPECT_FALSE(Crypto::AesEcbDecrypt(key, ""));
    auto c = Crypto::AesEcbEncrypt(key, "hello");
    ASSERT_TRUE(c);
    // Another key reads the last block as garbage padding (almost surely).
    EXPECT_FALSE(Crypto::AesEcbDecrypt(std::string(16, 'j'), *c));
}

TEST(Crypto, AesCfb8MatchesNistVectorWithoutPadding) {
    // SP 800-38A F.3.7 CFB8-AES128.Encrypt.
    std::string key = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
    std::string iv = FromHex("000102030405060708090a0b0c0d0e0f");
    // 18 bytes, more than one block and no multiple of 16, so added padding would show in the
    // length.
    std::string plain = FromHex("6bc1bee22e409f96e93d7e117393172aae2d");
    auto cipher = Crypto::AesCfb8Encrypt(key, iv, plain);
    ASSERT_TRUE(cipher);
    EXPECT_EQ(ToHex(*cipher), "3b79424c9c0dd436bace9e0ed4586a4f32b9");
    EXPECT_EQ(Crypto::AesCfb8Decrypt(key, iv, *cipher), plain);

    EXPECT_EQ(Crypto::AesCfb8Encrypt(key, iv, ""), "");
    EXPECT_FALSE(Crypto::AesCfb8Encrypt(key, "short", plain));
    EXPECT_FALSE(Crypto::AesCfb8Decrypt("short", iv, plain));
}

TEST(Crypto, BodyCipherOfHexKeyTextKeepsLengthAndRoundTrips) {
    // Request bodies: key and IV are the two halves of an MD5 hex text, used as characters.
    std::string digest = Crypto::Md5Hex("key material of the build");
    // The 32 hex characters split into 16 and 16, each the size AES-128 needs. Decoded from hex,
    // each half would be 8 bytes and be refused.
    std::string key = digest.substr(0, 16), iv = digest.substr(16);
    for (size_t n : {1u, 2u, 3u, 4u, 17u, 1000u}) {
        std::string body(n, 'b');
        auto cipher = Crypto::AesCfb8Encrypt(key, iv, body);
        ASSERT_TRUE(cipher);
        std::string text = Crypto::Base64Encode(*cipher);
        // Four symbols for each started group of three bytes: 17 gives 24, 1000 gives 1336. It
        // holds because the cipher text is as long as the body; one byte padded to 16 would give
        // 24 instead of 4.
        EXPECT_EQ(text.size(), 4 * ((n + 2) / 3));
        auto back = Crypto::Base64Decode(text);
        ASSERT_TRUE(back);
        EXPECT_EQ(Crypto::AesCfb8Decrypt(key, iv, *back), body);
    }
    // The same body under the same IV gives the same cipher text.
    EXPECT_EQ(Crypto::AesCfb8Encrypt(key, iv, "{}"), Crypto::AesCfb8Encrypt(key, iv, "{}"));
}

namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

// The structure name picks the container the key is written in. A failed encoding returns an empty
// string, which the caller's search for the PEM header then catches.
std::string PublicPem(EVP_PKEY* key, const char* structure) {
    std::unique_ptr<OSSL_ENCODER_CTX, decltype(&OSSL_ENCODER_CTX_free)> enc(
        OSSL_ENCODER_CTX_new_for_pkey(key, EVP_PKEY_PUBLIC_KEY, "PEM", structure, nullptr),
        OSSL_ENCODER_CTX_free);
    // Starting from null makes OpenSSL allocate the buffer, so it must be released with
    // OPENSSL_free once it has been copied.
    unsigned char* data = nullptr;
    size_t len = 0;
    if (!enc || OSSL_ENCODER_to_data(enc.get(), &data, &len) != 1) return {};
    std::string pem(reinterpret_cast<char*>(data), len);
    OPENSSL_free(data);
    return pem;
}

std::string OaepDecrypt(EVP_PKEY* key, const std::string& cipher) {
    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> ctx(EVP_PKEY_CTX_new(key, nullptr),
                                                                    EVP_PKEY_CTX_free);
    EVP_PKEY_decrypt_init(ctx.get());
    EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_OAEP_PADDING);
    // The digest must be the one used to encrypt, or the OAEP check fails and the marker text
    // comes back instead of the message.
    EVP_PKEY_CTX_set_rsa_oaep_md(ctx.get(), EVP_sha1());
    std::string out(512, '\0');
    // Passed in as the room available and set by the call to the length of the message, to which
    // the buffer is then cut.
    size_t len = out.size();
    auto in = reinterpret_cast<const unsigned char*>(cipher.data());
    if (EVP_PKEY_decrypt(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &len, in, cipher.size()) !=
        1)
        return "<decrypt failed>";
    out.resize(len);
    return out;
}

}  // namespace

TEST(Crypto, RsaOaepEncryptsForThePrivateKeyHolder) {
    Key key(EVP_RSA_gen(2048), EVP_PKEY_free);
    ASSERT_TRUE(key);
    std::string spki = PublicPem(key.get(), "SubjectPublicKeyInfo");
    std::string pkcs1 = PublicPem(key.get(), "type-specific");
    // Neither header contains the other, so these two checks prove that the containers differ.
    ASSERT_NE(spki.find("BEGIN PUBLIC KEY"), std::string::npos);
    ASSERT_NE(pkcs1.find("BEGIN RSA PUBLIC KEY"), std::string::npos);

    for (const std::string& pem : {spki, pkcs1}) {
        std::string message = "42abcdef0123456789signature";
        auto a = Crypto::RsaOaepEncrypt(pem, message);
        auto b = Crypto::RsaOaepEncrypt(pem, message);
        ASSERT_TRUE(a && b);
        // The cipher text has the size of the modulus, 2048 / 8, however short the message is.
        EXPECT_EQ(a->size(), 256u);
        EXPECT_NE(*a, *b);  // OAEP is randomised
        EXPECT_EQ(OaepDecrypt(key.get(), *a), message);
        EXPECT_EQ(OaepDecrypt(key.get(), *b), message);
    }
    // A 2048-bit key with SHA-1 OAEP takes at most 256 - 2 * 20 - 2 = 214 bytes.
    EXPECT_TRUE(Crypto::RsaOaepEncrypt(spki, std::string(214, 'm')));
    EXPECT_FALSE(Crypto::RsaOaepEncrypt(spki, std::string(215, 'm')));
}

TEST(Crypto, RsaOaepRefusesKeysThatDoNotRead) {
    EXPECT_FALSE(Crypto::RsaOaepEncrypt("", "m"));
    // Well-formed PEM lines round a body that decodes to three zero bytes, so the refusal must
    // come from reading the key, not from finding the header.
    EXPECT_FALSE(Crypto::RsaOaepEncrypt("-----BEGIN PUBLIC KEY-----\nAAAA\n-----END PUBLIC KEY-----\n", "m"));
    EXPECT_FALSE(Crypto::RsaOaepEncrypt("not a key", "m"));
}

}  // namespace crypto_test
