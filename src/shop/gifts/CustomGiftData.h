#pragma once
// The open data of the story gift dialog (form 10098): what runs when it closes.
#include <cstdint>
#include <functional>

namespace DrelkGame {

struct CustomGiftData {
    int32_t source = 0;
    std::function<void()> OnCloseCallBack;
};

}  // namespace DrelkGame
