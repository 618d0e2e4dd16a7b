#pragma once
// Looks over what the screen shows now and reports what a player would find broken:
// - "covered": a control whose middle another object's tap catches (a full-screen dialog's blocker
//   excepted: a dialog covers what lies under it on purpose), or part of which lies under a strip
//   of another canvas (the banner ad);
// - "overlap": two exposed controls whose tap areas overlap, neither marked OverlapAllowed;
// - "offscreen": a control partly outside the safe area or the screen (one wholly off it, a drawer
//   slid away, is neither seen nor tapped);
// - "cut": a text in sight whose lines were dropped, or whose glyphs run out of its rect;
// - "word-break": a line that breaks inside a word without a hyphen, in a language that breaks
//   words at spaces;
// - "placeholder": a flat placeholder colour where a picture is due.
// Each fault names its object's path; the report is one JSON object.
#include <nlohmann/json.hpp>

namespace DrelkGame {

class LayoutCheck {
  public:
    static nlohmann::json Run();
};

}  // namespace DrelkGame
