#pragma once
// Amount texts under reward icons, by the item row's display style.
#include <cstdint>
#include <string>

namespace DrelkGame {

class DRItem;

enum class ItemShowStype : int32_t { Add = 1, Mult = 2, Step = 3, Time = 4, Empty = 5 };  // design name

class ItemAmountFormat {
  public:
    // "+{0}" for items shown by addition; see FormatAmount for the rest. Empty without a row.
    static std::string FormatAmountSigned(const DRItem* row, int32_t amount);
    // "{0}" for items shown by addition, "x{0}" by multiplication, "{0} moves" for the two
    // extra-move items, a duration for timed ones, the bare number for plain ones.
    static std::string FormatAmount(const DRItem* row, int32_t amount);
    // "{0}min" up to 3599 s, else "{0}h" or "{0}h{1}min", in the player's language.
    static std::string FormatDuration(int32_t seconds);

  private:
    static std::string Format(const DRItem* row, int32_t amount, bool signedAdd);
};

}  // namespace DrelkGame
