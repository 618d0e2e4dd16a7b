#pragma once
// The tile game's screens built in code use the shared UI helpers under their old name.
#include "ui/UiBuild.h"

namespace DrelkGame {
namespace MatchUiBuild = UiBuild;
}
