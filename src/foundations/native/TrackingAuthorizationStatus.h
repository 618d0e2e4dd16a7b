#pragma once
#include <cstdint>

namespace DrelkGame {

// The phone's answer about ad tracking permission.
enum class TrackingAuthorizationStatus : int32_t {
    ATTAuthorizationStatusSystemTooLow = -1,
    ATTAuthorizationStatusNotDetermined = 0,
    ATTAuthorizationStatusRestricted = 1,
    ATTAuthorizationStatusDenied = 2,
    ATTAuthorizationStatusAuthorized = 3,
};

}  // namespace DrelkGame
