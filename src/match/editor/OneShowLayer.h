#pragma once
// A layer toggle of the level editor: shows or hides the board tiles of one layer, and follows
// the editor's set of shown layers when it changes ("ShowLayerEvent").
#include "engine/core/MonoBehaviour.h"
#include "foundations/event/BusEventArgs.h"
#include "foundations/event/BusEventHandler.h"

namespace Engine {
class Text;
class Toggle;
}  // namespace Engine

namespace DrelkGame {

class OneShowLayer : public Engine::MonoBehaviour {
  public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

    void UpdateLayer(int layer);
    void OnToggleChanged(bool on);
    void OnShowLayerEvent(const BusEventSender& sender, BusEventArgs* args);

    // design names
    Engine::Text* text = nullptr;
    Engine::Toggle* toggle = nullptr;
    int layer = 0;

  private:
    bool m_Listening = false;
};

}  // namespace DrelkGame
