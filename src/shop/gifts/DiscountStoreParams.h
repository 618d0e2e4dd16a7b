#pragma once
// The open data of the discount store dialog (form 10072).
#include <cstdint>
#include <functional>

namespace DrelkGame {

struct DiscountStoreParams {
    static constexpr int32_t Automatic = 5;
    static constexpr int32_t GuideEntrance = 1;
    int32_t source = Automatic;   // also the purchase's source type
    bool countGuideShow = false;  // counts a purchase guide showing
    std::function<void()> onClose;
};

}  // namespace DrelkGame
