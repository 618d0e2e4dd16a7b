#pragma once
// A face icon of the level editor: a palette icon (kind 0) chooses the face to draw with, or adds
// it to the random pool while the editor's pool toggle is on; a random-pool icon (kind 1) stands
// for a face of the pool and takes it out when clicked.
#include "engine/core/MonoBehaviour.h"
#include "foundations/event/BusEventArgs.h"
#include "foundations/event/BusEventHandler.h"

namespace Engine {
class GameObject;
class Image;
}  // namespace Engine

namespace DrelkGame {

class TileImageIcon : public Engine::MonoBehaviour {
  public:
    static constexpr const char* kRandomFace = "atlas/TileEditor/random_face";

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

    void ShowImage(int id, int type);
    void OnSelectIconEvent(const BusEventSender& sender, BusEventArgs* args);
    void OnClick();

    // design names
    Engine::Image* image = nullptr;
    int id = 0;
    int type = 0;
    Engine::GameObject* select = nullptr;

  private:
    void StopListening();
    bool m_Listening = false;
};

}  // namespace DrelkGame
