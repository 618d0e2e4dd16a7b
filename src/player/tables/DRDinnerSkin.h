#pragma once
// Table "DinnerSkin". The collection skins of the book-dinner task.
#include "player/tables/CollectionSkinRow.h"

namespace DrelkGame {

class DRDinnerSkin final : public CollectionSkinRow<DRDinnerSkin> {};

}  // namespace DrelkGame
