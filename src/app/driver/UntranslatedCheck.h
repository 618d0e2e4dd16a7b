#pragma once
// Looks over the texts the screen shows now for English left in another language ("English
// left"): a text that is not from the player's dictionary but reads as the English one. A text
// passes when it is a value of the language's dictionary, or one of its patterns ("{0} Min.")
// whose filled-in parts carry no English word. It is reported when it fills an English pattern
// ("5min"), or carries an English word that the language's dictionary never uses, whether it is an
// English dictionary value or a text written in a template ("Full") or made in code. Names,
// numbers, the multiplier "x5", handles ("@lily_22"), emoji tags and words the language shares
// with English ("OK", "VIP", "Drelk", a German "Level 1") pass.
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace DrelkGame {

class EnglishLeftRules {
  public:
    using Entries = std::vector<std::pair<std::string, std::string>>;  // key, text

    // `authored`: the texts written in the templates (English, until code or a key replaces them).
    EnglishLeftRules(const Entries& english, const std::vector<std::string>& authored, const Entries& target);

    // Why `shown` reads as English left, or "" when it does not.
    std::string Why(std::string_view shown) const;

  private:
    struct Pattern {
        std::string key;
        std::vector<std::string> literals;  // the text around each placeholder, one more than they
    };
    static bool Parse(const std::string& key, const std::string& text, Pattern& out);
    static bool Match(const Pattern& p, std::string_view s, std::vector<std::string_view>& filled,
                      bool wordsWhole);
    static bool MatchFrom(const std::vector<std::string>& literals, size_t li, std::string_view s, size_t pos,
                          std::vector<std::string_view>& filled, bool wordsWhole);
    // The English words of `s`, lower-case, joined by spaces ("" when none).
    std::string EnglishWords(std::string_view s) const;

    std::unordered_set<std::string> m_TargetTexts, m_TargetWords, m_EnglishWords;
    std::unordered_map<std::string, std::string> m_EnglishTexts;  // text -> where it comes from
    std::vector<Pattern> m_TargetPatterns, m_EnglishPatterns;
};

class UntranslatedCheck {
  public:
    // Appends one "English left" fault to `faults` for each text in sight that reads as English in
    // a language other than English; the rules are read once per language from the data folder.
    // Returns the texts looked at.
    static int Run(nlohmann::json& faults);
};

}  // namespace DrelkGame
