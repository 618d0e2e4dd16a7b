/*
 * Holds the process's single hook table, built empty on first use.
 */
#include "app/driver/DriverHooks.h"

namespace DrelkGame {

DriverHooks& DriverHooks::Get() {
    static DriverHooks hooks;
    return hooks;
}

}  // namespace DrelkGame
