#pragma once
// Request body of the resource bundle list: the common fields only.
#include "net/NetRequest.h"

namespace DrelkGame {

struct ResBundleRequest : NetRequest {};

}  // namespace DrelkGame
