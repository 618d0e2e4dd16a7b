#pragma once
// The open data of the currency bar (form 10128, SimpleValueAreaUI): which balance it shows. Here
// so the screens that open the bar and the bar itself share it.
#include <cstdint>

namespace DrelkGame {

enum class ValueAreaKind : int32_t { Diamond = 1, Coin = 2 };

struct ValueAreaParams {
    ValueAreaKind valueKind = ValueAreaKind::Coin;  // design name
};

}  // namespace DrelkGame
