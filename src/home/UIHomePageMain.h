#pragma once
// The home page screen (form 10104), in its small form until the home page code exists.
#include "shell/ui/UGuiForm.h"

namespace DrelkGame {

class UIHomePageMain : public UGuiForm {};

}  // namespace DrelkGame
