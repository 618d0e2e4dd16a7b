#include "foundations/io/LogSecretFilter.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <vector>

#include "engine/log/Log.h"

namespace DrelkGame {
namespace {

constexpr size_t kMinSecretLength = 6;

struct Secrets {
    std::mutex mutex;
    std::vector<std::string> values;
};

Secrets& S() {
    static Secrets* s = new Secrets;  // logging may run during static teardown
    return *s;
}

constexpr std::string_view kKeys[] = {"password", "passward",      "passwd", "pwd",    "token",
                                      "secret",   "authorization", "cookie", "apikey", "api_key"};

bool IsIdent(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
}

bool IsValueEnd(char c) {
    return std::isspace(static_cast<unsigned char>(c)) || c == ',' || c == ';' || c == '&' || c == ')' ||
           c == ']' || c == '}' || c == '"' || c == '\'';
}

bool StartsWithNoCase(std::string_view s, size_t pos, std::string_view word) {
    if (pos + word.size() > s.size()) return false;
    for (size_t i = 0; i < word.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[pos + i])) != word[i]) return false;
    return true;
}

// After a key at [pos, pos + keyLength): finds the value that follows "key=", "key: ", "\"key\":\"".
// Returns false when no separator follows.
bool FindValue(std::string_view s, size_t afterKey, size_t& valueStart, size_t& valueEnd) {
    size_t i = afterKey;
    // "tokens", "token_id", "access-token": a plural or a suffix after "_"/"-", not "tokenize".
    auto alnum = [&](size_t at) { return at < s.size() && std::isalnum(static_cast<unsigned char>(s[at])); };
    if (i < s.size() && (s[i] == 's' || s[i] == 'S') && !alnum(i + 1)) ++i;
    if (i < s.size() && (s[i] == '_' || s[i] == '-'))
        while (i < s.size() && IsIdent(s[i])) ++i;
    if (alnum(i)) return false;
    if (i < s.size() && (s[i] == '"' || s[i] == '\'')) ++i;
    while (i < s.size() && s[i] == ' ') ++i;
    if (i >= s.size() || (s[i] != '=' && s[i] != ':')) return false;
    ++i;
    while (i < s.size() && s[i] == ' ') ++i;
    if (i < s.size() && (s[i] == '"' || s[i] == '\'')) {
        char quote = s[i++];
        size_t j = i;
        while (j < s.size() && s[j] != quote) j += (s[j] == '\\' && j + 1 < s.size()) ? 2 : 1;
        valueStart = i;
        valueEnd = std::min(j, s.size());
        return true;
    }
    for (std::string_view scheme : {std::string_view("bearer "), std::string_view("basic ")})
        if (StartsWithNoCase(s, i, scheme)) i += scheme.size();
    size_t j = i;
    while (j < s.size() && !IsValueEnd(s[j])) ++j;
    valueStart = i;
    valueEnd = j;
    return true;
}

std::string MaskKeys(std::string_view message) {
    std::string lower(message);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Collect the value ranges first, then rebuild once.
    std::vector<std::pair<size_t, size_t>> ranges;
    for (std::string_view key : kKeys) {
        for (size_t pos = lower.find(key); pos != std::string::npos; pos = lower.find(key, pos + 1)) {
            size_t start, end;
            if (FindValue(message, pos + key.size(), start, end) && end > start)
                ranges.emplace_back(start, end);
        }
    }
    if (ranges.empty()) return std::string(message);
    std::sort(ranges.begin(), ranges.end());
    std::string out;
    size_t at = 0;
    for (auto [start, end] : ranges) {
        if (end <= at) continue;
        if (start < at) start = at;
        out.append(message.substr(at, start - at));
        out += LogSecretFilter::kMask;
        at = end;
    }
    out.append(message.substr(at));
    return out;
}

}  // namespace

std::string LogSecretFilter::Mask(std::string_view message) {
    std::string out = MaskKeys(message);
    auto& s = S();
    std::lock_guard lock(s.mutex);
    for (const std::string& secret : s.values) {
        for (size_t pos = out.find(secret); pos != std::string::npos; pos = out.find(secret, pos + 3))
            out.replace(pos, secret.size(), kMask);
    }
    return out;
}

void LogSecretFilter::AddSecret(const std::string& value) {
    if (value.size() < kMinSecretLength) return;
    auto& s = S();
    std::lock_guard lock(s.mutex);
    if (std::find(s.values.begin(), s.values.end(), value) == s.values.end()) s.values.push_back(value);
}

void LogSecretFilter::RemoveSecret(const std::string& value) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    s.values.erase(std::remove(s.values.begin(), s.values.end(), value), s.values.end());
}

void LogSecretFilter::ClearSecrets() {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    s.values.clear();
}

void LogSecretFilter::Install() {
    Engine::Log::SetFilter([](std::string_view m) { return Mask(m); });
}

}  // namespace DrelkGame
