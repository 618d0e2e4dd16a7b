/*
 * Instantiates the row base for a class that adds no members of its own.
 */
#include "player/tables/DRPumkinSkin.h"

#include "foundations/tables/DataRowColumns.h"

namespace DrelkGame {

template class DataRow<DRPumkinSkin>;

}  // namespace DrelkGame
