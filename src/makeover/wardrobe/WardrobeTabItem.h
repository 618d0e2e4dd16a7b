#pragma once
// One part tab of the wardrobe's bottom panel: shown for the open top tab when the character has
// items on its part; the tab of the shown part is drawn bright.
#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/core/MonoBehaviour.h"
#include "shell/event/EventDelegate.h"

namespace DrelkGame {

class WardrobeTabItem : public Engine::MonoBehaviour {
  public:
    // Template fields (design names).
    int ButtonType = 101;
    bool IsSexualRelevant = false;
    std::string MaleIcon, FemaleIcon;  // sprite keys
    std::string bgImg = ".";
    std::string iconImg = "Icon";

    void OnClickWardrobeTab();
    void OnWardrobeTab(const EventArgs& args = {});
    void OnChangeWardrobe(const EventArgs& args = {});

    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }
    void Reflect(Engine::FieldVisitor& v) override;
};

}  // namespace DrelkGame
