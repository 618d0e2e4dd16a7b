#pragma once
// The driver's "buttons" report: what a finger could press right now. Every active control that
// takes clicks (an interactable one, when it is a selectable) with its screen rect (pixels, origin
// lower-left, as tapxy takes them), its text, and whether a tap at its centre reaches it (nothing
// drawn over it catches the tap first: a dialog above, a guide's dim outside its hole). It reads
// and changes nothing.
#include <nlohmann/json.hpp>

namespace DrelkGame {

nlohmann::json TapTargetsReport();

}  // namespace DrelkGame
