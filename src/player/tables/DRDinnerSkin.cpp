/*
 * Instantiates the row code for columns inherited from CollectionSkinRow.
 */
#include "player/tables/DRDinnerSkin.h"

#include "foundations/tables/DataRowColumns.h"

namespace DrelkGame {

template class DataRow<DRDinnerSkin>;

}  // namespace DrelkGame
