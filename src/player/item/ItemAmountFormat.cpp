#include "player/item/ItemAmountFormat.h"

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
            return row->Id() == 13 ? "3 moves" : row->Id() == 14 ? "5 moves" : std::string();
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
    if (seconds <= 3599) return std::to_string(m) + "min";
    if (m <= 0) return std::to_string(h) + "h";
    return std::to_string(h) + "h" + std::to_string(m) + "min";
}

}  // namespace DrelkGame
