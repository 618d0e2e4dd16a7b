#pragma once
// What the events' driver commands share: a command cut into words, and a count word read whole.
#include <sstream>
#include <string>
#include <vector>

namespace DrelkGame::EventDebugWords {

inline std::vector<std::string> Split(const std::string& command) {
    std::istringstream in(command);
    std::vector<std::string> words;
    for (std::string s; in >> s;) words.push_back(s);
    return words;
}

// A whole number from 0 to 1,000,000; anything else (a sign, a fraction, trailing text) is refused.
inline bool Count(const std::string& text, int& out) {
    try {
        size_t used = 0;
        const long v = std::stol(text, &used);
        if (used != text.size() || v < 0 || v > 1'000'000) return false;
        out = static_cast<int>(v);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace DrelkGame::EventDebugWords
