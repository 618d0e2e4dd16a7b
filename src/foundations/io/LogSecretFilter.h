#pragma once
// Keeps secrets out of every log: values after token, password, secret, authorization and cookie
// keys ("token=...", "\"password\":\"...\"", "Authorization: Bearer ...") and any value registered
// as secret (the login token, once known) become "***" before a log sink sees the message.
#include <string>
#include <string_view>

namespace DrelkGame {

class LogSecretFilter {
  public:
    static constexpr const char* kMask = "***";

    static std::string Mask(std::string_view message);
    // Masks this exact value wherever it appears. Values shorter than 6 characters are ignored,
    // so placeholders like "null" do not blank out ordinary words.
    static void AddSecret(const std::string& value);
    static void RemoveSecret(const std::string& value);
    static void ClearSecrets();
    // Makes Mask the engine log's filter.
    static void Install();
};

}  // namespace DrelkGame
