#pragma once
// Puts its object at a fixed offset above the nearest enclosing canvas: as a canvas of its own with
// override sorting (isUI), or by setting the sorting order of every renderer beneath it. Forms
// refresh it after each depth change; it also refreshes itself on its first frame.
#include "engine/core/MonoBehaviour.h"
#include "shell/ui/IFormDepthRefresh.h"

namespace DrelkGame {

class UIDepth : public Engine::MonoBehaviour, public IFormDepthRefresh {
  public:
    int order = 0;     // design name
    bool isUI = true;  // design name

    void Reflect(Engine::FieldVisitor& v) override;
    bool WantsUpdates() const override { return false; }
    void Start() override { Refresh(); }

    void Refresh() override;
    // False removes the object's own canvas (renderer orders set earlier stay).
    void Enable(bool enable);
    bool IsRefreshed() const { return m_Refreshed; }

  private:
    bool m_Refreshed = false;
};

}  // namespace DrelkGame
