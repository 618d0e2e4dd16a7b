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
    std::string toggleList;
    std::string content = "Viewport/Content";
    std::vector<std::string> tabs;
    float tabOnY = 0, tabOffY = 0;
    bool hasTab = false;
    float smooting = 4.0f;
    float sensitivity = 0.0f;
    std::function<void(int)> OnPageChanged;

    void Reflect(Engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void OnBeginDrag(Engine::PointerEventData& e) override;
    void OnEndDrag(Engine::PointerEventData& e) override;

    void pageTo(int index, bool toggleSwitch);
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
    Engine::ScrollRect* scrollRect = nullptr;
    Engine::RectTransform* Content() const;
    std::vector<Engine::Ref<Engine::Toggle>> toggles;
    std::vector<float> pagePositions;
    int currentPage = -1;
    float targetPosition = 0;
    bool isDragging = false;
    bool snapFinished = true;
    float snapTime = 0;
    float dragStartPosition = 0;
};

}  // namespace DrelkGame
