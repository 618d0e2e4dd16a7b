#pragma once
// Table "PumkinSkin". The collection skins of the pumpkin task; nothing reads them.
#include "player/tables/CollectionSkinRow.h"

namespace DrelkGame {

class DRPumkinSkin final : public CollectionSkinRow<DRPumkinSkin> {};  // design name

}  // namespace DrelkGame
