/*
 * Chooses an amount text by the row's Style number. Both public amount methods go through Format
 * and differ only in the flag that adds the plus sign. Timed items go on to FormatDuration, and
 * texts with words or units are built by LocalizedPattern from a key and a pattern.
 */
#include "player/item/ItemAmountFormat.h"

#include "foundations/text/LocalizedPattern.h"
#include "player/tables/DRItem.h"

namespace DrelkGame {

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
            // The amount plays no part here, and an id other than 13 or 14 with this style gets an
            // empty text.
            return row->Id() == 13   ? LocalizedPattern::Format("39405", "{0} moves", {"3"})
                   : row->Id() == 14 ? LocalizedPattern::Format("39405", "{0} moves", {"5"})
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
    // Minutes beyond the full hours, rounded down: 5400 seconds give h = 1 and m = 90 - 60 = 30.
    const int32_t m = seconds / 60 - h * 60;
    using P = LocalizedPattern;
    if (seconds <= 3599) return P::Format(P::kMinutes, "{0}min", {std::to_string(m)});
    // 7230 seconds give h = 2 and m = 0, so the text shows hours alone and the spare 30 seconds
    // are dropped.
    if (m <= 0) return P::Format(P::kHours, "{0}h", {std::to_string(h)});
    return P::Format(P::kHoursMinutes, "{0}h{1}min", {std::to_string(h), std::to_string(m)});
}

}  // namespace DrelkGame
