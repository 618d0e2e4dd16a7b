#pragma once
// How the guide overlay lays out each step, by its line and status: the tip text and head, the
// hole's size and shape, where the arrow sits and points, where the tip panel goes, and whether
// the screen darkens. A pair the table does not list gets a plain circle and no tip. Also the
// steps' reports to the tracker and the hole's arithmetic.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/math/Vector.h"

namespace DrelkGame {

enum class GuideHead { Veza, Wiley, Bryan };

struct GuideStepLayout {
    std::string tipKey;  // empty: no tip panel
    GuideHead head = GuideHead::Veza;
    float scale = 1.0f;
    bool circle = true;
    float angle = 0.0f;
    // The arrow's offset: constant plus a multiple of the arrow holder's width and height.
    float dx = 0.0f, dxPerW = 0.0f;
    float dy = 0.0f, dyPerH = 0.0f;
    float tipDy = 0.0f;
    bool dark = true;
};

struct GuideTrackReport {
    enum class Kind { GuideStep, SeasonPassStart, SeasonPass };
    Kind kind = Kind::GuideStep;
    std::string step;
    int32_t order = 0;
};

class NewPlayerGuideLayout {
  public:
    static GuideStepLayout For(int32_t currentDimen, int32_t status);
    // The close report of a completed step (none for the steps without one).
    static std::optional<GuideTrackReport> CloseReport(int32_t currentDimen, int32_t status);
    // The hole over `bounds` (the highlighted object's bounds in the overlay's own space, origin at
    // the overlay's pivot in its middle) as fractions of the overlay `size` from its bottom-left
    // corner, `scale` / 2 times the object's size. The win-streak start step sits 0.02 further right.
    static Engine::Rect Hole(Engine::Rect bounds, Engine::Vector2 size, float scale, bool shiftRight);
};

}  // namespace DrelkGame
