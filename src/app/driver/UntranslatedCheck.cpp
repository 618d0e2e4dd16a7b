/*
 * Finds texts on the screen that read as English while the game runs in another language. Run
 * takes the rules for the current language, walks the scenes and gives each text in sight to
 * EnglishLeftRules::Why, whose non-empty answer becomes a fault. The constructor sorts the
 * dictionary values of both languages into whole texts, placeholder patterns and vocabularies. Why
 * tries the target language first, then English texts, English patterns and loose words, and the
 * first match decides. RulesFor keeps one rule set and rebuilds it when the language changes.
 */
#include "app/driver/UntranslatedCheck.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/io/Application.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf16.h"
#include "framework/core/Components.h"
#include "framework/localization/LocalizationComponent.h"
#include "settings/localization/CsvLocalizationHelper.h"

namespace DrelkGame {
namespace {

bool IsAsciiLetter(char16_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsLatinLetter(char16_t c) {
    // The range takes in the accented Latin letters; the two values left out are the
    // multiplication and division signs, which lie among them.
    return IsAsciiLetter(c) || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}
bool IsDigit(char16_t c) {
    return c >= '0' && c <= '9';
}
bool IsBlank(char16_t c) {
    // The last two are the no-break space and the wide space of Chinese and Japanese text.
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == 0xA0 || c == 0x3000;
}

// Markup and emoji tags ("[ok]") dropped, blanks trimmed.
std::string Normalize(std::string_view text) {
    std::string s = Engine::RichText::StripMarkup(std::string(text));
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '[') {
            size_t j = i + 1;
            while (j < s.size() && std::isalnum(static_cast<unsigned char>(s[j]))) ++j;
            // A tag needs at least one letter or digit and a closing bracket right after: "[ok]"
            // goes, while "[]" and "[a b]" stay as text.
            if (j > i + 1 && j < s.size() && s[j] == ']') {
                i = j;
                continue;
            }
        }
        out.push_back(s[i]);
    }
    // This works on UTF-8 bytes, so only ASCII blanks are trimmed; a no-break or wide space takes
    // several bytes and stays.
    const auto blank = [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; };
    size_t a = 0, b = out.size();
    while (a < b && blank(out[a])) ++a;
    while (b > a && blank(out[b - 1])) --b;
    return out.substr(a, b - a);
}

// Each Latin word of `s` that could be English, lower-case: ASCII letters only, and a single
// letter only as a unit after a number ("5h"), the multiplier "x" excepted. Handles and links
// ("@lily_22", "#tag", "https://...") are names, not words. `all`: every ASCII word, for the
// vocabulary of a dictionary.
template <class F>
void ForEachWord(std::string_view s, F&& f, bool all = false) {
    const std::u16string u = Engine::Utf8ToUtf16(s);
    size_t i = 0;
    while (i < u.size()) {
        while (i < u.size() && IsBlank(u[i])) ++i;
        size_t end = i;
        while (end < u.size() && !IsBlank(u[end])) ++end;
        const std::u16string_view chunk(u.data() + i, end - i);
        // A link is skipped even with `all`; a chunk with "@", "_" or "#" is skipped only without
        // it.
        const bool name = !all && chunk.find_first_of(u"@_#") != std::u16string_view::npos ||
                          chunk.find(u"://") != std::u16string_view::npos;
        for (size_t k = 0; !name && k < chunk.size();) {
            if (!IsLatinLetter(chunk[k])) {
                ++k;
                continue;
            }
            size_t e = k;
            bool ascii = true;
            std::string word;
            for (; e < chunk.size() && IsLatinLetter(chunk[e]); ++e) {
                ascii = ascii && IsAsciiLetter(chunk[e]);
                // The mask only keeps the value in range for tolower. It spoils a letter such as
                // "ü", but `ascii` is then false and the whole run is dropped, so "für" does not
                // come out as "f" and "r".
                word.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(chunk[e] & 0x7F))));
            }
            const bool afterNumber = k > 0 && IsDigit(chunk[k - 1]);
            // "5h" gives "h", "x5" and "5x" give nothing, and "don't" gives "don", since its "t"
            // stands alone and follows no digit.
            if (ascii && (all || word.size() > 1 || (afterNumber && word != "x"))) f(word);
            k = e;
        }
        i = end;
    }
}

// A file that cannot be opened reads as an empty string.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

EnglishLeftRules::EnglishLeftRules(const Entries& english, const std::vector<std::string>& authored,
                                   const Entries& target) {
    const auto words = [](const std::string& text, std::unordered_set<std::string>& into) {
        ForEachWord(
            text, [&](const std::string& w) { into.insert(w); }, true);
    };
    for (const auto& [key, value] : target) {
        const std::string text = Normalize(value);
        words(text, m_TargetWords);
        Pattern p;
        // A value with a usable placeholder can only be compared as a pattern; the others are
        // looked up whole.
        if (Parse(key, text, p))
            m_TargetPatterns.push_back(std::move(p));
        else
            m_TargetTexts.insert(text);
    }
    // The brand is the same word everywhere.
    m_TargetWords.insert("drelk");
    for (const auto& [key, value] : english) {
        const std::string text = Normalize(value);
        words(text, m_EnglishWords);
        Pattern p;
        if (Parse(key, text, p))
            m_EnglishPatterns.push_back(std::move(p));
        else
            m_EnglishTexts.emplace(text, "the English text of key " + key);
    }
    for (const std::string& a : authored) {
        const std::string text = Normalize(a);
        words(text, m_EnglishWords);
        // emplace keeps an entry that is already there, so a template text equal to an English
        // value is still reported under its key.
        m_EnglishTexts.emplace(text, "the text written in its template");
    }
}

// Splits a text at its placeholders: "{0} Min." gives the literals "" and " Min.", and "{0}{1}"
// gives three empty ones. The numbers are not kept, so the order of the placeholders makes no
// difference to a match. On false the caller treats the text as a whole one.
bool EnglishLeftRules::Parse(const std::string& key, const std::string& text, Pattern& out) {
    out.key = key;
    out.literals.assign(1, "");
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{') {
            size_t j = i + 1;
            while (j < text.size() && j - i <= 3 && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
            // One to three digits make a placeholder; "{}", "{name}" and "{1234}" stay part of the
            // literal.
            if (j > i + 1 && j < text.size() && text[j] == '}') {
                out.literals.emplace_back();
                i = j;
                continue;
            }
        }
        out.literals.back().push_back(text[i]);
    }
    if (out.literals.size() < 2) return false;
    // A pattern of placeholders and marks alone ("{0}/{1}") says nothing about the language.
    for (const std::string& l : out.literals)
        for (unsigned char c : l)
            if (c >= 0x80 || std::isalpha(c)) return true;
    out.literals.clear();
    return false;
}

// The first literal is fixed at the start of the text, and MatchFrom places the rest. The views in
// `filled` point into `s`, which must outlive them.
bool EnglishLeftRules::Match(const Pattern& p, std::string_view s, std::vector<std::string_view>& filled,
                             bool wordsWhole) {
    filled.clear();
    const std::string& first = p.literals.front();
    return s.substr(0, first.size()) == first &&
           MatchFrom(p.literals, 0, s, first.size(), filled, wordsWhole);
}

// Literals 0..li are matched and s[pos..] is left; the placeholder after literal li comes next.
bool EnglishLeftRules::MatchFrom(const std::vector<std::string>& lit, size_t li, std::string_view s,
                                 size_t pos, std::vector<std::string_view>& filled, bool wordsWhole) {
    // The last literal is placed, so this is a match only when no text is left over.
    if (li + 1 == lit.size()) return pos == s.size();
    const std::string& before = lit[li];
    const std::string& next = lit[li + 1];
    const bool last = li + 2 == lit.size();
    const auto letter = [](char c) { return IsAsciiLetter(static_cast<unsigned char>(c)); };
    // A placeholder takes at least one character, so "{0}h" does not match a bare "h", and `piece`
    // below is never empty. For "{0}-{1}" and "a-b-c" the first try puts the dash at 1, and the
    // parts become "a" and "b-c".
    for (size_t at = pos + 1; at <= s.size(); ++at) {
        if (last) {
            // The last literal has to end the text, so it has one possible place and no search is
            // needed. The length test comes first because the substr start would otherwise wrap
            // below zero.
            if (s.size() < next.size() + pos + 1 || s.substr(s.size() - next.size()) != next) return false;
            at = s.size() - next.size();
        } else if ((at = s.find(next, at)) == std::string_view::npos) {
            return false;
        }
        // `wordsWhole`: a placeholder never holds the start or the end of a word whose rest is the
        // pattern's own ("Each" does not fill "{0}h"; a German "{0}s" does take "Mias").
        const std::string_view piece = s.substr(pos, at - pos);
        // For "{0}h", "Each" would leave "Eac" against "h", two letters side by side, so it is
        // refused; "5h" leaves "5", which is no letter, and passes.
        const bool glued =
            wordsWhole && ((letter(piece.back()) && !next.empty() && letter(next.front())) ||
                           (letter(piece.front()) && !before.empty() && letter(before.back())));
        if (!glued) {
            filled.push_back(piece);
            if (MatchFrom(lit, li + 1, s, at + next.size(), filled, wordsWhole)) return true;
            // Takes back the part of a failed try, so that the next place for this literal starts
            // with the list as it was.
            filled.pop_back();
        }
        if (last) return false;
    }
    return false;
}

// A word counts when the English vocabulary has it and the target vocabulary does not. Each is
// listed once, in the order met.
std::string EnglishLeftRules::EnglishWords(std::string_view s) const {
    std::string out;
    std::unordered_set<std::string> seen;
    ForEachWord(s, [&](const std::string& w) {
        if (m_EnglishWords.count(w) && !m_TargetWords.count(w) && seen.insert(w).second)
            out += (out.empty() ? "" : " ") + w;
    });
    return out;
}

std::string EnglishLeftRules::Why(std::string_view shown) const {
    const std::string s = Normalize(shown);
    bool latin = false;
    ForEachWord(s, [&](const std::string&) { latin = true; });
    // A text without a Latin word, such as "12/30", has nothing to judge. The target's own texts
    // pass before English is looked at, because a value may be the same in both languages.
    if (!latin || m_TargetTexts.count(s)) return {};
    std::vector<std::string_view> filled;
    // The first target pattern that fits decides, and only its filled parts are searched for
    // English: "Full Min." in "{0} Min." is judged by "Full". The parts are joined with spaces so
    // that neighbours do not run together into one word.
    for (const Pattern& p : m_TargetPatterns)
        if (Match(p, s, filled, false)) {
            std::string parts;
            for (auto f : filled) parts += std::string(f) + " ";
            const std::string words = EnglishWords(parts);
            return words.empty() ? std::string()
                                 : "English words (" + words + ") in the pattern of key " + p.key;
        }
    // An English text whose every word the language uses too ("VIP", a German "Level 1") reads as
    // the player's own.
    if (auto it = m_EnglishTexts.find(s); it != m_EnglishTexts.end())
        return EnglishWords(s).empty() ? std::string() : it->second;
    // A pattern that both languages share was settled by the target patterns above, so a match
    // here is reported without looking at its words.
    for (const Pattern& p : m_EnglishPatterns)
        if (Match(p, s, filled, true)) return "the English pattern of key " + p.key;
    const std::string words = EnglishWords(s);
    return words.empty() ? std::string() : "English words: " + words;
}

namespace {

using Engine::GameObject;
using Engine::Rect;

// Intersect gives negative sides for rects that do not meet: 0 to 10 and 20 to 30 give a width of
// -10. Without the clamp, two negative sides would multiply to a positive area.
float Area(const Rect& r) {
    return std::max(0.0f, r.width) * std::max(0.0f, r.height);
}
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

// In sight: drawn, not faded out, and some of it on the screen and inside its scroll view.
bool InSight(GameObject* go, const Engine::Text& text) {
    // The text's alpha is multiplied by that of each active group above it: 0.5 in a group at 0.08
    // gives 0.04, under the limit, and counts as faded out.
    float alpha = text.color().a;
    for (GameObject* g = go; g; g = g->parent())
        for (auto* cg : g->GetComponents<Engine::CanvasGroup>())
            if (cg->isActiveAndEnabled()) alpha *= cg->alpha();
    if (alpha < 0.05f) return false;
    Rect r;
    if (!Engine::RectTransformUtility::CanvasScreenRect(go, r)) return false;
    // Starts at the parent, so a mask on the text's own object does not cut it. Nested masks
    // narrow the rect one after another, and a mask without a screen rect is passed over.
    for (GameObject* g = go->parent(); g; g = g->parent()) {
        auto* m2 = g->GetComponent<Engine::RectMask2D>();
        auto* m = g->GetComponent<Engine::Mask>();
        Rect clip;
        if (((m2 && m2->isActiveAndEnabled()) || (m && m->MaskEnabled())) &&
            Engine::RectTransformUtility::CanvasScreenRect(g, clip))
            r = Intersect(r, clip);
    }
    const Rect screen{0, 0, float(Engine::Screen::width()), float(Engine::Screen::height())};
    return Area(Intersect(r, screen)) >= 1;
}

// A parse error is logged and does not stop the check, which goes on with the entries it has.
EnglishLeftRules::Entries ReadDictionary(const std::filesystem::path& path) {
    EnglishLeftRules::Entries entries;
    std::string error;
    if (!CsvLocalizationHelper::ParseEntries(ReadFile(path), entries, error))
        Engine::Log::Error("English-left check: cannot read " + path.string() + ": " + error);
    return entries;
}

// Collects the strings under "text" keys at any depth. A "text" that holds an object or a list is
// searched like other values.
void CollectTexts(const nlohmann::json& j, std::vector<std::string>& out) {
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it)
            if (it.key() == "text" && it.value().is_string())
                out.push_back(it.value().get<std::string>());
            else
                CollectTexts(it.value(), out);
    } else if (j.is_array()) {
        for (const auto& v : j) CollectTexts(v, out);
    }
}

// The texts written in the templates and prefabs of the data folder.
std::vector<std::string> AuthoredTexts(const std::filesystem::path& data) {
    std::vector<std::string> out;
    for (const char* folder : {"ui", "templates", "Prefabs", "DialogPanel", "scenes"}) {
        std::error_code ec;
        // A missing folder sets the error code and is skipped, and the next folder is still read.
        // A file that is not valid JSON parses to a discarded value, in which CollectTexts finds
        // nothing.
        for (std::filesystem::recursive_directory_iterator it(data / folder, ec), end; !ec && it != end;
             it.increment(ec))
            if (it->path().extension() == ".json")
                CollectTexts(nlohmann::json::parse(ReadFile(it->path()), nullptr, false), out);
    }
    return out;
}

// The pointer belongs to the static and holds until a call with another language replaces the
// rules. Building them reads both dictionaries and the authored files, so the result is kept
// between runs.
const EnglishLeftRules* RulesFor(Framework::Language language) {
    static std::unique_ptr<EnglishLeftRules> s_Rules;
    static Framework::Language s_Language = Framework::Language::Unspecified;
    if (!s_Rules || s_Language != language) {
        const std::filesystem::path data = Engine::Application::dataPath();
        const auto dictionary = [&](Framework::Language l) {
            return ReadDictionary(data / "localization" /
                                  ("uiText_" + std::string(Framework::LanguageName(l)) + ".csv"));
        };
        s_Rules = std::make_unique<EnglishLeftRules>(dictionary(Framework::Language::English),
                                                     AuthoredTexts(data), dictionary(language));
        s_Language = language;
    }
    return s_Rules.get();
}

}  // namespace

int UntranslatedCheck::Run(nlohmann::json& faults) {
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    // Without a localization component, or in English, nothing is looked at and `faults` stays as
    // it was.
    if (!localization || localization->GetLanguage() == Framework::Language::English) return 0;
    const EnglishLeftRules* rules = RulesFor(localization->GetLanguage());
    int looked = 0;
    for (Engine::Scene* scene : Engine::SceneManager::AllScenes()) {
        if (!scene) continue;
        for (GameObject* root : scene->GetRootGameObjects())
            root->ForEachInTree(
                [&](GameObject* g) {
                    auto* t = g->GetComponent<Engine::Text>();
                    // The cheap tests come first, since InSight climbs the parents and works out
                    // screen rects.
                    if (!t || !t->isActiveAndEnabled() || t->text().empty() || !InSight(g, *t)) return;
                    ++looked;
                    const std::string shown = t->displayedText();
                    if (std::string why = rules->Why(shown); !why.empty()) {
                        std::string oneLine;  // a fault is one line of the sweep's report
                        for (char c : shown) oneLine += c == '\n' ? std::string("\\n") : std::string(1, c);
                        faults.push_back({{"kind", "English left"},
                                          {"path", g->Path()},
                                          {"detail", "\"" + oneLine + "\": " + why}});
                    }
                },
                false);
    }
    return looked;
}

}  // namespace DrelkGame
