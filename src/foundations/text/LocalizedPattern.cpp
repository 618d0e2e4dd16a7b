/*
 * Looks up patterns in the player's dictionary, falling back to the English text given by the
 * caller. Format fills the pattern Get returns, and Discount recognises a percent-off label and
 * rebuilds it through Format.
 */
#include "foundations/text/LocalizedPattern.h"

#include <vector>

#include "framework/core/Components.h"
#include "framework/localization/LocalizationComponent.h"

namespace DrelkGame {

std::string LocalizedPattern::Get(std::string_view key, std::string_view english) {
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    // Checking for the key first lets a missing one fall through to the English text.
    if (localization && localization->HasRawString(key)) return localization->GetString(key);
    return std::string(english);
}

std::string LocalizedPattern::Format(std::string_view key, std::string_view english,
                                     std::initializer_list<std::string> args) {
    const std::vector<std::string> texts(args);
    return Framework::LocalizationManager::Format(Get(key, english), texts);
}

std::string LocalizedPattern::Discount(const std::string& tableText) {
    std::string label;
    for (size_t k = 0; k < tableText.size(); ++k) {
        const bool lineBreak = tableText[k] == '\\' && k + 1 < tableText.size() && tableText[k + 1] == 'n';
        label += lineBreak ? '\n' : tableText[k];
        if (lineBreak) ++k;
    }
    size_t i = 0;
    // Skips blanks from i on and tells whether a line break was among them.
    const auto blanks = [&] {
        bool lineBreak = false;
        for (; i < label.size() && (label[i] == ' ' || label[i] == '\n' || label[i] == '\r'); ++i)
            lineBreak = lineBreak || label[i] == '\n';
        return lineBreak;
    };
    blanks();
    const size_t digits = i;
    while (i < label.size() && label[i] >= '0' && label[i] <= '9') ++i;
    const std::string percent = label.substr(digits, i - digits);
    blanks();
    // From here on, a label that does not fit is returned with its line breaks already converted.
    // "-50%" ends here, having no leading digits.
    if (percent.empty() || percent.size() > 3 || i >= label.size() || label[i] != '%') return label;
    ++i;
    // Only a break between the percent sign and the word selects the two-line pattern.
    const bool twoLines = blanks();
    std::string word;
    // Raises a to z only, so "50% off" matches too.
    for (; i < label.size() && label[i] != ' ' && label[i] != '\n'; ++i)
        word.push_back(static_cast<char>(label[i] >= 'a' && label[i] <= 'z' ? label[i] - 32 : label[i]));
    blanks();
    // Text after the word, as in "50% OFF today", also keeps the label as it is.
    if (word != "OFF" || i != label.size()) return label;
    return twoLines ? Format(kPercentOffTwoLines, "{0}%\nOFF", {percent})
                    : Format(kPercentOff, "{0}% OFF", {percent});
}

}  // namespace DrelkGame
