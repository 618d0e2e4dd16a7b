#pragma once
// The skin composer of the makeover characters; it adds nothing to the base.
#include "makeover/skin/MixAndMatchSkinBaseManager.h"

namespace DrelkGame {

class RoleSkinManager : public MixAndMatchSkinBaseManager {};

}  // namespace DrelkGame
