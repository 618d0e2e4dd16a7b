#pragma once
// One look of a task in the home page's skin view: the skin's picture on a round background that
// lights up when chosen, and the finger hint of the very first task.
//
// Template fields are paths below the cell.
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace DrelkGame {

class DRSkins;
class DRTasks;

class HomeTaskSkinCell : public Engine::MonoBehaviour {
  public:
    // design names
    std::string ContenImage = "Content";
    std::string BgImage = "Bg";
    std::string Finger = "Finger";
    std::string LockMark = "LockMark";

    const DRSkins* cellData = nullptr;                // design name
    const DRTasks* taskData = nullptr;                // design name
    std::function<void(const DRSkins*)> ClickAction;  // design name

    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    void RefreshUI(const DRSkins* data, bool isSelected, const DRTasks* task);
    void SetSelect(bool isSelected) { RefreshUI(cellData, isSelected, taskData); }
    void ShowFinger(bool show);
    void CleanFinger() { ShowFinger(false); }
    void Click() {
        if (ClickAction) ClickAction(cellData);
    }
    // The picture of a skin: its part drawn in the character's atlas ("Mia/dress2-02" is
    // "atlas/Characters/Mia:dress2-02"; a hairstyle shows its front).
    static std::string PictureKey(const std::string& spriteName, bool front);

  private:
    bool m_Bound = false;
};

}  // namespace DrelkGame
