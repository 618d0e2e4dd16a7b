#pragma once
// An endless picture carousel: advances by itself every 2.5 s, can be dragged, snaps to the
// nearest slot and marks the current picture's dot. At least five slots, laid side by side in
// `scrollContent`, all as wide as the first.
//
// Template fields are paths below the component's object, and sprite keys.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/events/EventInterfaces.h"

namespace Engine {
class RectTransform;
}

namespace DrelkGame {

class LoopScrollHelper : public Engine::MonoBehaviour,
                         public Engine::IBeginDragHandler,
                         public Engine::IEndDragHandler {
  public:
    static constexpr float AutoSeconds = 2.5f;
    static constexpr float MoveSeconds = 0.5f;

    // design names
    std::vector<std::string> imgList;
    std::vector<std::string> dotList;
    std::vector<std::string> spriteList;
    std::string selectedDot, normalDot;
    std::string scrollContent = "Content";

    void Reflect(Engine::FieldVisitor& v) override;
    bool WantsUpdates() const override { return false; }
    void Awake() override;
    void OnBeginDrag(Engine::PointerEventData& e) override;
    void OnEndDrag(Engine::PointerEventData& e) override;

    void MovePage(int slot, std::function<void()> end);
    void Recentre();
    // The slot whose position is nearest to the content's x (ties to the higher slot).
    int NearestSlot(float x) const;

    // design names
    int currentIndex = 0;
    int centerSlot = 0;
    std::vector<float> slotPositions;

  private:
    Engine::RectTransform* Content() const;
    Engine::Coroutine Auto();
    Engine::CoroutineHandle autoRoutine;  // design name
    bool m_AutoRunning = false;
};

}  // namespace DrelkGame
