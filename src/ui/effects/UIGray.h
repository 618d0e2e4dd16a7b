#pragma once
// Greys every UI image under an object (one shared material of "Custom/UI/Gray") and gives them
// back their default material. Images under inactive objects are left as they are.
#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/render/Material.h"

namespace DrelkGame {

class UIGray : public Engine::MonoBehaviour {
  public:
    bool WantsUpdates() const override { return false; }
    void Reflect(Engine::FieldVisitor& v) override;

    bool IsGray() const { return isGray; }
    // Switches only when the value differs from the last one stored.
    void SetIsGray(bool value);
    void SetGray(bool gray);
    static std::shared_ptr<Engine::Material> GrayMaterial();

    bool isGray = false;  // design name

  private:
    static std::shared_ptr<Engine::Material> _defaultGrayMaterial;  // design name
};

}  // namespace DrelkGame
