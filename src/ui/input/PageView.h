#pragma once
// Snaps a horizontally scrolled content to whole pages after a drag, keeps page toggles and
// optional tabs in step and reports page changes. Pages are the children of `content`.
//
// Template fields are paths below the component's object.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/events/EventInterfaces.h"

namespace Engine {
class RectTransform;
class ScrollRect;
class Toggle;
}  // namespace Engine

namespace DrelkGame {

class PageView : public Engine::MonoBehaviour,
                 public Engine::IBeginDragHandler,
                 public Engine::IEndDragHandler {
  public:
    std::string toggleList;                    // design name
    std::string content = "Viewport/Content";  // design name
    std::vector<std::string> tabs;             // design name
    float tabOnY = 0, tabOffY = 0;             // design name
    bool hasTab = false;                       // design name
    float smooting = 4.0f;                     // design name
    float sensitivity = 0.0f;                  // design name
    std::function<void(int)> OnPageChanged;

    void Reflect(Engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void OnBeginDrag(Engine::PointerEventData& e) override;
    void OnEndDrag(Engine::PointerEventData& e) override;

    void pageTo(int index, bool toggleSwitch);  // design name
    // Turns to a page with the drag snap's motion, toggles and tabs following. Jumps when the pager
    // is not running, since no frame would move it.
    void SlideTo(int index);
    void SetPageChangeCallback(std::function<void(int)> callback) { OnPageChanged = std::move(callback); }
    int GetPageIndex() const { return currentPage; }
    // Only toggle `index` on.
    void GetIndex(int index);
    void SetTabIndex(int index);

    const std::vector<float>& PagePositions() const { return pagePositions; }
    bool SnapFinished() const { return snapFinished; }

  private:
    Engine::ScrollRect* scrollRect = nullptr;  // design name
    Engine::RectTransform* Content() const;
    std::vector<Engine::Ref<Engine::Toggle>> toggles;  // design name
    std::vector<float> pagePositions;                  // design name
    int currentPage = -1;                              // design name
    float targetPosition = 0;                          // design name
    bool isDragging = false;                           // design name
    bool snapFinished = true;                          // design name
    float snapTime = 0;                                // design name
    float dragStartPosition = 0;                       // design name
};

}  // namespace DrelkGame
