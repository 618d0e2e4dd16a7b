#pragma once
// The base of the timed events' cells on the continue pages of a failed level: each cell fills its
// own numbers in its own UpdateUI (called on the concrete type) and names its event in ItemName,
// which the page puts into its tip sentence.
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace Engine {
class Text;
}

namespace DrelkGame {

class ActivityContinueCell : public Engine::MonoBehaviour {
  public:
    // The event's localized name; empty until UpdateUI has run.
    std::string ItemName;  // design name

    bool WantsUpdates() const override { return false; }

  protected:
    // The localized text of a key (the key itself without a localization component).
    static std::string Localized(const std::string& key);
    // The text at a path below the cell; none when absent.
    Engine::Text* TextAt(const std::string& path) const;
};

}  // namespace DrelkGame
