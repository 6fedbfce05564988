/*
 * Implements digests, Base64, AES-128 and RSA encryption. The digests share one routine that
 * hashes and renders hexadecimal, the AES calls differ in the mode, direction and padding they
 * hand to one cipher runner, and Base64 is worked by hand, six bits at a time. The class keeps no
 * state between calls, and OpenSSL objects sit in owning pointers so that early returns free them.
 */
#include "engine/net/Crypto.h"

#include <openssl/decoder.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <memory>

namespace engine {
namespace {

std::string Hex(const unsigned char* bytes, size_t n) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out(n * 2, '0');
    for (size_t i = 0; i < n; ++i) {
        // High half first: the byte 0x3A becomes "3a".
        out[2 * i] = kDigits[bytes[i] >> 4];
        out[2 * i + 1] = kDigits[bytes[i] & 15];
    }
    return out;
}

std::string Digest(const EVP_MD* md, std::string_view data) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    // A failed digest gives an empty string, which no successful one can be.
    if (EVP_Digest(data.data(), data.size(), out, &n, md, nullptr) != 1) return {};
    return Hex(out, n);
}

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// One whole-buffer run of an AES-128 cipher. Decryption with padding fails on a bad final block.
std::optional<std::string> RunCipher(const EVP_CIPHER* cipher, bool encrypt, bool padding,
                                     std::string_view key, std::string_view iv, std::string_view input) {
    if (key.size() != 16) return std::nullopt;
    // ECB has an IV length of 0, so it passes with an empty IV; CFB8 must bring 16 bytes.
    if (EVP_CIPHER_get_iv_length(cipher) > 0 && iv.size() != 16) return std::nullopt;
    CipherCtx ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!ctx) return std::nullopt;
    auto k = reinterpret_cast<const unsigned char*>(key.data());
    auto v = iv.empty() ? nullptr : reinterpret_cast<const unsigned char*>(iv.data());
    if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, k, v, encrypt ? 1 : 0) != 1) return std::nullopt;
    EVP_CIPHER_CTX_set_padding(ctx.get(), padding ? 1 : 0);
    // Padding can add up to a whole block: 16 bytes of plain text encrypt to 32. The spare 16
    // bytes give the final step room to write.
    std::string out(input.size() + 16, '\0');
    int n1 = 0, n2 = 0;
    auto o = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_CipherUpdate(ctx.get(), o, &n1, reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) != 1)
        return std::nullopt;
    // The final step writes behind the n1 bytes already there; the resize below then cuts the
    // buffer to what both steps produced.
    if (EVP_CipherFinal_ex(ctx.get(), o + n1, &n2) != 1) return std::nullopt;
    out.resize(static_cast<size_t>(n1 + n2));
    return out;
}

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool IsBase64Space(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

std::string Crypto::Md5Hex(std::string_view data) {
    return Digest(EVP_md5(), data);
}
std::string Crypto::Sha1Hex(std::string_view data) {
    return Digest(EVP_sha1(), data);
}
std::string Crypto::Sha256Hex(std::string_view data) {
    return Digest(EVP_sha256(), data);
}

std::string Crypto::Base64Encode(std::string_view bytes) {
    std::string out;
    // Rounds up to whole groups of three: 4 bytes reserve (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    auto b = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
    size_t i = 0;
    // Three bytes form 24 bits, read out as four symbols of 6 bits from the top.
    for (; i + 3 <= bytes.size(); i += 3) {
        unsigned v = b(i) << 16 | b(i + 1) << 8 | b(i + 2);
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    if (size_t rest = bytes.size() - i; rest > 0) {
        // One or two bytes are left, placed as if zeros followed. "M" is 77, so the first two
        // symbols have the values 19 and 16, and the result is "TQ==".
        unsigned v = b(i) << 16 | (rest == 2 ? b(i + 1) << 8 : 0);
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<std::string> Crypto::Base64Decode(std::string_view text) {
    std::string out;
    out.reserve(text.size() / 4 * 3);
    unsigned acc = 0;
    int count = 0;    // symbols in the current quantum
    int padding = 0;  // '=' seen; only white space may follow the quantum they close
    for (char c : text) {
        if (IsBase64Space(c)) continue;
        if (c == '=') {
            // Padding may only fill a quantum that has two or three symbols, so a leading "=", one
            // after a complete quantum, or a third one is refused.
            if (count < 2 || count + padding >= 4) return std::nullopt;
            ++padding;
            if (count + padding == 4) {
                // Two symbols hold 12 bits, of which the top 8 are the byte; three hold 18 bits
                // and give two bytes. "TQ==" leaves 19 * 64 + 16 = 1232 in acc, and 1232 >> 4 is
                // 77, "M".
                out += static_cast<char>(acc >> (count == 2 ? 4 : 10));
                if (count == 3) out += static_cast<char>((acc >> 2) & 0xFF);
            }
            continue;
        }
        int v = Base64Value(c);
        // A symbol after "=" is refused too, so no second quantum can follow a padded one.
        if (v < 0 || padding > 0) return std::nullopt;
        acc = acc << 6 | static_cast<unsigned>(v);
        if (++count == 4) {
            out += static_cast<char>(acc >> 16);
            out += static_cast<char>((acc >> 8) & 0xFF);
            out += static_cast<char>(acc & 0xFF);
            acc = 0;
            count = 0;
        }
    }
    // The text must end on a full quantum: "TQ=" fails with 2 + 1, and "TQ" fails for leaving two
    // symbols open.
    if (padding > 0 ? count + padding != 4 : count != 0) return std::nullopt;
    return out;
}

std::optional<std::string> Crypto::AesEcbEncrypt(std::string_view key, std::string_view plain) {
    return RunCipher(EVP_aes_128_ecb(), true, true, key, {}, plain);
}

std::optional<std::string> Crypto::AesEcbDecrypt(std::string_view key, std::string_view cipher) {
    // Padded ECB output is whole blocks. Empty input passes this test but fails in the final step,
    // since padded text has at least one block.
    if (cipher.size() % 16 != 0) return std::nullopt;
    return RunCipher(EVP_aes_128_ecb(), false, true, key, {}, cipher);
}

std::optional<std::string> Crypto::AesCfb8Encrypt(std::string_view key, std::string_view iv,
                                                  std::string_view plain) {
    return RunCipher(EVP_aes_128_cfb8(), true, false, key, iv, plain);
}

std::optional<std::string> Crypto::AesCfb8Decrypt(std::string_view key, std::string_view iv,
                                                  std::string_view cipher) {
    return RunCipher(EVP_aes_128_cfb8(), false, false, key, iv, cipher);
}

std::optional<std::string> Crypto::RsaOaepEncrypt(std::string_view publicKeyPem, std::string_view plain) {
    EVP_PKEY* raw = nullptr;
    // The decoder stores the key it builds in raw. The structure argument is null, so both PEM
    // forms of an RSA public key are accepted.
    std::unique_ptr<OSSL_DECODER_CTX, decltype(&OSSL_DECODER_CTX_free)> dec(
        OSSL_DECODER_CTX_new_for_pkey(&raw, "PEM", nullptr, "RSA", EVP_PKEY_PUBLIC_KEY, nullptr, nullptr),
        OSSL_DECODER_CTX_free);
    if (!dec) return std::nullopt;
    auto data = reinterpret_cast<const unsigned char*>(publicKeyPem.data());
    size_t len = publicKeyPem.size();
    if (OSSL_DECODER_from_data(dec.get(), &data, &len) != 1 || !raw) return std::nullopt;
    // From here the key is owned and is freed on each return below.
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(raw, EVP_PKEY_free);

    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> ctx(EVP_PKEY_CTX_new(key.get(), nullptr),
                                                                    EVP_PKEY_CTX_free);
    // The padding mode must be set before the OAEP digests, which only apply to it. The side that
    // decrypts must use the same digest and mask. With SHA-1, OAEP takes 42 bytes, so a 2048-bit
    // key carries at most 256 - 42 = 214 bytes.
    if (!ctx || EVP_PKEY_encrypt_init(ctx.get()) != 1 ||
        EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_OAEP_PADDING) != 1 ||
        EVP_PKEY_CTX_set_rsa_oaep_md(ctx.get(), EVP_sha1()) != 1 ||
        EVP_PKEY_CTX_set_rsa_mgf1_md(ctx.get(), EVP_sha1()) != 1)
        return std::nullopt;
    auto in = reinterpret_cast<const unsigned char*>(plain.data());
    size_t outLen = 0;
    // With a null output this call only reports the room needed; the second call encrypts and sets
    // the length actually written.
    if (EVP_PKEY_encrypt(ctx.get(), nullptr, &outLen, in, plain.size()) != 1) return std::nullopt;
    std::string out(outLen, '\0');
    if (EVP_PKEY_encrypt(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &outLen, in,
                         plain.size()) != 1)
        return std::nullopt;
    out.resize(outLen);
    return out;
}

}  // namespace engine
