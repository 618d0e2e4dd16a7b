#include "player/item/ItemAmountFormat.h"

#include "framework/core/Components.h"
#include "framework/localization/LocalizationComponent.h"
#include "player/tables/DRItem.h"

namespace DrelkGame {

namespace {

// The dictionary's pattern of `key` in the player's language; the English pattern while no
// dictionary is read.
template <class... Args>
std::string Pattern(const char* key, std::string_view english, const Args&... args) {
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    if (localization && localization->HasRawString(key)) return localization->GetString(key, args...);
    const std::string texts[] = {std::string(args)...};
    return Framework::LocalizationManager::Format(english, texts);
}

}  // namespace

std::string ItemAmountFormat::FormatAmountSigned(const DRItem* row, int32_t amount) {
    return Format(row, amount, true);
}

std::string ItemAmountFormat::FormatAmount(const DRItem* row, int32_t amount) {
    return Format(row, amount, false);
}

std::string ItemAmountFormat::Format(const DRItem* row, int32_t amount, bool signedAdd) {
    if (!row) return {};
    const std::string n = std::to_string(amount);
    switch (static_cast<ItemShowStype>(row->Style())) {
        case ItemShowStype::Add:
            return signedAdd ? "+" + n : n;
        case ItemShowStype::Mult:
            return "x" + n;
        // The extra-move items always show their fixed move count.
        case ItemShowStype::Step:
            return row->Id() == 13   ? Pattern("39405", "{0} moves", "3")
                   : row->Id() == 14 ? Pattern("39405", "{0} moves", "5")
                                     : std::string();
        case ItemShowStype::Time:
            return FormatDuration(amount);
        case ItemShowStype::Empty:
            return n;
        default:
            return {};
    }
}

std::string ItemAmountFormat::FormatDuration(int32_t seconds) {
    const int32_t h = seconds / 3600;
    const int32_t m = seconds / 60 - h * 60;
    if (seconds <= 3599) return Pattern("39402", "{0}min", std::to_string(m));
    if (m <= 0) return Pattern("39403", "{0}h", std::to_string(h));
    return Pattern("39404", "{0}h{1}min", std::to_string(h), std::to_string(m));
}

}  // namespace DrelkGame
