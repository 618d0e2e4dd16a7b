/*
 * Makes and checks signed texts of the form version.payload.signature. The payload is the claims
 * as JSON in unpadded base64url, and the signature is an HMAC-SHA256 over everything before the
 * second dot. Verify checks the signature before it parses the claims. It returns the expiry and
 * nonce without judging them, so that is up to its caller.
 */
#include "services/signin/SignedToken.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <nlohmann/json.hpp>

namespace Services {
namespace {
constexpr const char* kVersion = "v1";

std::string Hex(const unsigned char* bytes, size_t count) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(count * 2);
    for (size_t i = 0; i < count; ++i) {
        // High half first, so the byte 0xa7 becomes "a7".
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}
}  // namespace

std::string SignedToken::Base64UrlEncode(const std::string& bytes) {
    // Four characters for each started group of three bytes, plus one for the terminating zero
    // that EVP_EncodeBlock writes. Four bytes need 9 here; 8 are kept, and dropping "==" leaves 6.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    int n =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(n > 0 ? static_cast<size_t>(n) : 0);
    while (!out.empty() && out.back() == '=') out.pop_back();
    for (char& c : out) c = c == '+' ? '-' : c == '/' ? '_' : c;
    return out;
}

std::optional<std::string> SignedToken::Base64UrlDecode(const std::string& text) {
    std::string s = text;
    // Maps the URL alphabet back to the standard one, and refuses the standard signs and padding,
    // which the encoder does not produce.
    for (char& c : s) {
        if (c == '-')
            c = '+';
        else if (c == '_')
            c = '/';
        else if (c == '+' || c == '/' || c == '=')
            return std::nullopt;
    }
    // One character left over carries six bits, too few for a byte.
    if (s.size() % 4 == 1) return std::nullopt;
    size_t pad = (4 - s.size() % 4) % 4;
    s.append(pad, '=');
    std::string out(3 * (s.size() / 4) + 1, '\0');
    int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(s.data()), static_cast<int>(s.size()));
    if (n < 0) return std::nullopt;
    // EVP_DecodeBlock counts padding as decoded zero bytes: 6 characters padded to 8 give 6, and
    // taking off 2 leaves the 4 real ones.
    out.resize(static_cast<size_t>(n) - pad);
    return out;
}

std::string SignedToken::HmacSha256(const std::string& key, const std::string& message) {
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
         reinterpret_cast<const unsigned char*>(message.data()), message.size(), mac, &length);
    // These are 32 raw bytes that may include zeros, so the length must be passed along.
    return std::string(reinterpret_cast<char*>(mac), length);
}

std::string SignedToken::Sha256Hex(const std::string& text) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    return Hex(digest, sizeof digest);
}

std::string SignedToken::NewNonce() {
    unsigned char bytes[16];
    // Gives 32 hex digits, or an empty text when the random source fails.
    if (RAND_bytes(bytes, sizeof bytes) != 1) return {};
    return Hex(bytes, sizeof bytes);
}

std::string SignedToken::Sign(const TokenClaims& claims, const std::string& key) {
    if (key.empty()) return {};
    nlohmann::json j = {{"sub", claims.subject},
                        {"nonce", claims.nonce},
                        {"iat", claims.issuedAt},
                        {"exp", claims.expiresAt}};
    std::string body = std::string(kVersion) + "." + Base64UrlEncode(j.dump());
    // The signature covers the version as well, so a changed prefix no longer matches.
    return body + "." + Base64UrlEncode(HmacSha256(key, body));
}

std::optional<TokenClaims> SignedToken::Verify(const std::string& token, const std::string& key) {
    if (key.empty() || token.size() > 4096) return std::nullopt;
    size_t first = token.find('.');
    // Passes npos on when there is no first dot; adding 1 to it would wrap to 0 and search from
    // the start.
    size_t second = first == std::string::npos ? first : token.find('.', first + 1);
    if (second == std::string::npos || token.substr(0, first) != kVersion) return std::nullopt;
    std::string body = token.substr(0, second);
    auto mac = Base64UrlDecode(token.substr(second + 1));
    std::string expected = HmacSha256(key, body);
    // Sizes are compared first because CRYPTO_memcmp reads the same count from both sides. Its
    // running time does not depend on where the bytes differ.
    if (!mac || mac->size() != expected.size() ||
        CRYPTO_memcmp(mac->data(), expected.data(), expected.size()) != 0)
        return std::nullopt;
    auto text = Base64UrlDecode(token.substr(first + 1, second - first - 1));
    if (!text) return std::nullopt;
    // With exceptions off, broken JSON gives a discarded value, which the object test below turns
    // away.
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    TokenClaims c;
    // A missing claim makes at() throw and a text in place of a number makes get() throw; both end
    // as nullopt.
    try {
        c.subject = j.at("sub").get<std::string>();
        c.nonce = j.at("nonce").get<std::string>();
        c.issuedAt = j.at("iat").get<int64_t>();
        c.expiresAt = j.at("exp").get<int64_t>();
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
    return c;
}

}  // namespace Services
