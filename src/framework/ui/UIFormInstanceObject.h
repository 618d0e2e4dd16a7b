#pragma once
// A form instance as the UI instance pool keeps it: named by its asset, identified by its root
// object, destroyed when released.
#include <string>

#include "engine/core/GameObject.h"
#include "framework/objectpool/ObjectBase.h"

namespace Framework {

class UIFormInstanceObject final : public ObjectBase {
  public:
    UIFormInstanceObject(const std::string& assetName, Engine::GameObject* instance)
        : ObjectBase(assetName, instance), m_Instance(instance) {}
    Engine::GameObject* Instance() const { return m_Instance.get(); }

  protected:
    void Release(bool /*isShutdown*/) override {
        if (m_Instance) Engine::Object::Destroy(m_Instance.get());
    }

  private:
    Engine::Ref<Engine::GameObject> m_Instance;
};

}  // namespace Framework
