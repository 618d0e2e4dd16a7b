#pragma once
// The dress-up main screen (form 10100), in its small form until the dress-up code exists: an
// empty screen the home scene opens; the main page opens over it.
#include "shell/ui/UGuiForm.h"

namespace DrelkGame {

class UIDressMain : public UGuiForm {};

}  // namespace DrelkGame
