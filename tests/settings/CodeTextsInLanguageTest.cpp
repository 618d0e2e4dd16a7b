// Texts that code puts together (durations, discount badges, character names) read in the player's
// language from the shipped dictionaries, and in English while no dictionary holds their keys.
#include <gtest/gtest.h>

#include "foundations/text/LocalizedPattern.h"
#include "framework/localization/LocalizationComponent.h"
#include "player/item/ItemAmountFormat.h"
#include "player/util/CharacterNameText.h"
#include "settings/localization/CsvLocalizationHelper.h"
#include "support/PlayerTestFixture.h"
#include "support/TextFile.h"

using namespace DrelkGame;
using P = LocalizedPattern;

namespace {

class CodeTextsInLanguageTest : public PlayerTest {
  protected:
    void Read(const char* language) {
        auto& dictionary = Framework::Components::Get<Framework::LocalizationComponent>()->Manager();
        // The former language's entries must go first, or a key that the new file lacks would
        // still show the old language.
        dictionary.RemoveAllRawStrings();
        CsvLocalizationHelper::Entries entries;
        std::string error;
        ASSERT_TRUE(CsvLocalizationHelper::ParseEntries(
            TestSupport::ReadText(std::string(DRELK_DATA) + "/localization/uiText_" + language + ".csv"),
            entries, error))
            << error;
        for (const auto& [key, text] : entries) dictionary.AddRawString(key, text);
    }
};

TEST_F(CodeTextsInLanguageTest, DurationsBadgesAndNamesFollowTheDictionary) {
    // A lambda, so that the texts are built anew for each language after the dictionary has
    // changed; a list built once would keep the first language's wording.
    const auto texts = [] {
        return std::vector<std::string>{ItemAmountFormat::FormatDuration(1800),
                                        ItemAmountFormat::FormatDuration(5400),
                                        P::Format(P::kSeconds, "{0}s", {"45"}),
                                        P::Format(P::kDaysHours, "{0}d {1}h", {"2", "5"}),
                                        P::Format(P::kShortHoursMinutes, "{0}h{1}m", {"1", "5"}),
                                        P::Discount("50%\\nOFF"),
                                        P::Discount("30% off"),
                                        P::Discount("-50%"),
                                        P::Discount("Best\\nValue"),
                                        CharacterNameText::Of("Mia"),
                                        CharacterNameText::Of("Velmora")};
    };
    // Each row lists the results in the order of the calls above. 1800 seconds is 30 minutes, and
    // 5400 is 90 minutes, hence 1h30min. With no dictionary "30% off" still becomes "30% OFF", and
    // a backslash followed by n becomes a real line break. "-50%", "Best\nValue" and "Velmora"
    // come out the same in all four rows, while "Mia" changes in Russian and Japanese only.
    const std::vector<std::pair<const char*, std::vector<std::string>>> cases = {
        {"",
         {"30min", "1h30min", "45s", "2d 5h", "1h5m", "50%\nOFF", "30% OFF", "-50%", "Best\nValue", "Mia",
          "Velmora"}},
        {"German",
         {"30 Min.", "1 Std. 30 Min.", "45 Sek.", "2 T. 5 Std.", "1 Std. 5 Min.", "50 %\nRABATT",
          "30 % RABATT", "-50%", "Best\nValue", "Mia", "Velmora"}},
        {"Russian",
         {"30 мин", "1 ч 30 мин", "45 с", "2 д 5 ч", "1 ч 5 мин", "СКИДКА\n50%", "СКИДКА 30%", "-50%",
          "Best\nValue", "Мия", "Velmora"}},
        {"Japanese",
         {"30分", "1時間30分", "45秒", "2日5時間", "1時間5分", "50%\nオフ", "30%オフ", "-50%", "Best\nValue",
          "ミア", "Velmora"}},
    };
    for (const auto& [language, expected] : cases) {
        SCOPED_TRACE(*language ? language : "no dictionary");
        // The empty name stands for no dictionary. A failed ASSERT inside Read leaves only Read,
        // so the wrapper is needed to stop this test before it compares texts against a dictionary
        // that was never filled.
        if (*language)
            ASSERT_NO_FATAL_FAILURE(Read(language));
        else
            Framework::Components::Get<Framework::LocalizationComponent>()->Manager().RemoveAllRawStrings();
        EXPECT_EQ(texts(), expected);
    }
}

}  // namespace
