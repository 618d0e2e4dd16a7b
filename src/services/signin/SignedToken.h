#pragma once
// The credentials the local sign-in stand-ins hand out, in a form the game server can check:
// "v1.<claims>.<mac>", the claims a base64url JSON object and the mac its HMAC-SHA256 under the
// provider's key (a setting, never built in). The claims carry the account ("sub"), a fresh
// nonce per attempt and the times ("iat", "exp", unix seconds).
#include <cstdint>
#include <optional>
#include <string>

namespace Services {

struct TokenClaims {
    std::string subject;
    std::string nonce;
    int64_t issuedAt = 0;
    int64_t expiresAt = 0;
};

class SignedToken {
  public:
    // Empty when the key is empty.
    static std::string Sign(const TokenClaims& claims, const std::string& key);
    // The claims when the token is well formed and its mac matches; times are not checked here.
    static std::optional<TokenClaims> Verify(const std::string& token, const std::string& key);
    // A random text of 32 hex digits from the system's generator.
    static std::string NewNonce();

    static std::string Base64UrlEncode(const std::string& bytes);
    static std::optional<std::string> Base64UrlDecode(const std::string& text);
    static std::string HmacSha256(const std::string& key, const std::string& message);
    static std::string Sha256Hex(const std::string& text);
};

}  // namespace Services
