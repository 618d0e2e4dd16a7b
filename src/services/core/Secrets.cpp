/*
 * Turns secret values into short digests and makes random hex ids. MaskProperties walks a JSON
 * tree, asks IsSecretName about the keys it meets, and replaces matching strings and numbers with
 * Mask, which shortens the result of Sha256Hex.
 */
#include "services/core/Secrets.h"

#include <openssl/evp.h>

#include <array>
#include <cctype>
#include <random>

namespace Services {

std::string Secrets::Sha256Hex(std::string_view data) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1) return {};
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High four bits first, so byte 0xA7 becomes "a7".
        out.push_back(hex[digest[i] >> 4]);
        out.push_back(hex[digest[i] & 15]);
    }
    return out;
}

std::string Secrets::Mask(std::string_view value) {
    if (value.empty()) return {};
    return "sha256:" + Sha256Hex(value).substr(0, 16);
}

bool Secrets::IsSecretName(std::string_view name) {
    // Case and separators are dropped first, so "API_Key" folds to "apikey" and matches; the
    // search is for substrings, so "maxTokens" matches too.
    std::string folded;
    for (char c : name)
        if (c != '_' && c != '-' && c != '.' && c != ' ')
            folded.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    static const char* marks[] = {"password", "passwd", "secret", "token",
                                  "apikey",   "sdkkey", "appkey", "appid"};
    for (const char* m : marks)
        if (folded.find(m) != std::string::npos) return true;
    return false;
}

void Secrets::MaskProperties(nlohmann::json& properties) {
    if (properties.is_object()) {
        for (auto it = properties.begin(); it != properties.end(); ++it) {
            auto& v = it.value();
            // A number is masked through its JSON text, so 42 and "42" give the same digest.
            if (IsSecretName(it.key()) && (v.is_string() || v.is_number()))
                v = Mask(v.is_string() ? v.get<std::string>() : v.dump());
            else
                MaskProperties(v);
        }
    } else if (properties.is_array()) {
        for (auto& v : properties) MaskProperties(v);
    }
}

std::string Secrets::RandomHex(size_t digits) {
    static std::random_device device;
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(digits);
    // Keeps the low four bits of a fresh draw for each digit; 0 digits give an empty text.
    for (size_t i = 0; i < digits; ++i) out.push_back(hex[device() & 15]);
    return out;
}

}  // namespace Services
