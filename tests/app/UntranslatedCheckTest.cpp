// The layout check's "English left": what a German or a Russian player must never read in English,
// and what passes though it is written in Latin letters.
#include <gtest/gtest.h>

#include "app/driver/UntranslatedCheck.h"

namespace {

using DrelkGame::EnglishLeftRules;

// The game's English texts by dictionary key. The translated lists below use the same keys, so a
// text can be compared with its own translation; {0} marks where a value is filled in.
const EnglishLeftRules::Entries kEnglish = {{"1", "Full"},
                                            {"2", "OK"},
                                            {"3", "{0}min"},
                                            {"4", "Level {0}"},
                                            {"5", "Play {0}'s story"},
                                            {"6", "Mia"},
                                            {"7", "{0}/{1}"},
                                            {"8", "Drelk"},
                                            {"9", "Watch a video and get {0} coins"},
                                            {"10", "Collect"},
                                            {"11", "VIP club"},
                                            {"12", "{0}h"},
                                            {"13", "<color=#ff0>Free</color> gift"}};
// Texts written straight into the templates, with no dictionary key. Words such as "Well Done!"
// count as English left, while "0", "x1" and "VIP" must not make harmless texts fail.
const std::vector<std::string> kAuthored = {"Tap to continue", "0", "x1", "Well Done!", "VIP"};

// A text as the player sees it, and whether it must be reported as English.
struct Case {
    const char* shown;
    bool english;
};

// Why gives an empty string for a text that passes and a reason otherwise, so a case holds if
// having a reason agrees with its flag. The reason is printed on failure, and the remaining cases
// still run.
void Expect(const EnglishLeftRules& rules, const std::vector<Case>& cases, const char* language) {
    for (const Case& c : cases)
        EXPECT_EQ(!rules.Why(c.shown).empty(), c.english)
            << language << ": \"" << c.shown << "\" -> " << rules.Why(c.shown);
}

// German shares its alphabet and some whole texts with English, so the letters decide nothing: a
// text has to be compared with both dictionaries.
TEST(UntranslatedCheckTest, GermanScreenTexts) {
    const EnglishLeftRules::Entries german = {{"1", "Voll"},
                                              {"2", "OK"},
                                              {"3", "{0} Min."},
                                              {"4", "Level {0}"},
                                              {"5", "Spiel {0}s Geschichte"},
                                              {"6", "Mia"},
                                              {"7", "{0}/{1}"},
                                              {"8", "Drelk"},
                                              {"9", "Sieh dir ein Video an und erhalte {0} Münzen"},
                                              {"10", "Einsammeln"},
                                              {"11", "VIP-Klub"},
                                              {"12", "{0} Std."},
                                              {"13", "<color=#ff0>Gratis</color>-Geschenk"}};
    const EnglishLeftRules rules(kEnglish, kAuthored, german);
    // "Level 46" passes because key 4 reads the same in both languages, but "Level Full" does not,
    // as what fills {0} is itself English. "5min" fits English "{0}min" and not German "{0} Min.".
    // "Free gift" is found though its entry has a colour tag, and the spaces and line break round
    // "Full" do not hide it.
    Expect(rules,
           {
               // From the German dictionary, its patterns filled with numbers and names.
               {"Voll", false},
               {"5 Min.", false},
               {"Level 46", false},
               {"Spiel Mias Geschichte", false},
               {"Sieh dir ein Video an und erhalte 50 Münzen", false},
               {"Gratis-Geschenk", false},
               // Shared with English, names, numbers, the multiplier, emoji tags, handles, brand.
               {"OK", false},
               {"Mia", false},
               {"Drelk", false},
               {"x5", false},
               {"3/5", false},
               {"12:30", false},
               {"0", false},
               {"[smile][heart]", false},
               {"@sunny_collect22", false},
               {"VIP", false},
               // English left: dictionary texts, template texts, English patterns, English words.
               {"Full", true},
               {"Collect", true},
               {"Tap to continue", true},
               {"Well Done!", true},
               {"5min", true},
               {"2h", true},
               {"Free gift", true},
               {"Level 46 coins", true},
               {"Level Full", true},
               {"  Full\n", true},
           },
           "German");
    // The reason names the dictionary key, which leads straight to the entry.
    EXPECT_NE(rules.Why("Full").find("key 1"), std::string::npos);
}

// In Cyrillic text Latin letters stand out, yet names, shared texts and "VIP" must still pass.
TEST(UntranslatedCheckTest, RussianScreenTexts) {
    const EnglishLeftRules::Entries russian = {{"1", "Полно"},
                                               {"2", "OK"},
                                               {"3", "{0} мин"},
                                               {"4", "Уровень {0}"},
                                               {"5", "Сыграй историю {0}"},
                                               {"6", "Mia"},
                                               {"7", "{0}/{1}"},
                                               {"8", "Drelk"},
                                               {"9", "Посмотри видео и получи {0} монет"},
                                               {"10", "Собрать"},
                                               {"11", "VIP-клуб"},
                                               {"12", "{0} ч"},
                                               {"13", "Бесплатный подарок"}};
    // Same English entries and template texts as in the German test; the third argument alone sets
    // the language.
    const EnglishLeftRules rules(kEnglish, kAuthored, russian);
    // "Level 12" passes in German but is reported here, since key 4 has its own Russian wording. A
    // Russian sentence does not excuse an English word in it: the story pattern filled with "Mia"
    // passes and filled with "Full" fails, and "Collect" is found after the colon.
    Expect(rules,
           {
               {"Уровень 12", false},
               {"5 мин", false},
               {"VIP-клуб", false},
               {"Сыграй историю Mia", false},
               {"Mia", false},
               {"VIP", false},
               {"Each", false},  // not an English word of the game's, nor "{0}h" filled
               {"Level 12", true},
               {"5min", true},
               {"Сыграй историю Full", true},
               {"Посмотри видео: Collect", true},
               {"1h", true},
           },
           "Russian");
}

}  // namespace
