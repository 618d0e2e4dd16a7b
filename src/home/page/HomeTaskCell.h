#pragma once
// A finished task in the home page's bar of finished tasks: its picture in a bubble, mirrored on
// the left side of the screen. A tap opens the task's looks again.
//
// Template fields are paths below the cell.
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "makeover/tasks/DressUpTaskInfo.h"

namespace DrelkGame {

class HomeTaskCell : public Engine::MonoBehaviour {
  public:
    // design names
    std::string bg = "Bg";
    std::string ContenImg = "Icon";

    DressUpTaskRef cellData;                                 // design name
    std::function<void(const DressUpTaskRef&)> ClickAction;  // design name

    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    void RefreshUI(const DressUpTaskRef& data);
    void Click() {
        if (ClickAction) ClickAction(cellData);
    }
    // Left of the middle (x below 0) the bubble points the other way.
    static bool Mirrored(float x) { return x < 0.0f; }

  private:
    bool m_Bound = false;
};

}  // namespace DrelkGame
