#pragma once
// Keys, tokens and identifiers of outside services never reach a file or the log in the clear:
// they are written as a short SHA-256 digest, which still lets two records be matched.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Services {

class Secrets {
  public:
    // Lower-case hex SHA-256 of the bytes.
    static std::string Sha256Hex(std::string_view data);
    // "sha256:" and the first 16 hex digits of the digest; empty stays empty.
    static std::string Mask(std::string_view value);
    // Whether a property name looks like it carries a secret (password, token, key, app id ...).
    static bool IsSecretName(std::string_view name);
    // Masks, in place, every string or number under a secret-looking name, at any depth.
    static void MaskProperties(nlohmann::json& properties);
    // A fresh random hex text (ids that the local services make up).
    static std::string RandomHex(size_t digits);
};

}  // namespace Services
