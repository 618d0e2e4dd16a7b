#pragma once
// Copies of one template object, kept inactive under the pool's own object for reuse. At creation
// the configured size is halved; that many copies are made at start. Copies are never destroyed
// by the pool.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace Engine {
class GameObject;
class Template;
}  // namespace Engine

namespace DrelkGame::MatchGame::Core {

class ObjectPool : public Engine::MonoBehaviour {
  public:
    // The template to copy: an object in the scene, or a template file by asset path.
    Engine::Ref<Engine::GameObject> prefab;
    std::shared_ptr<const Engine::Template> prefabTemplate;
    std::string prefabPath;
    int initialSize = 0;  // design name

    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    bool WantsUpdates() const override { return false; }

    Engine::GameObject* CreateInstance();
    // The last returned copy, or a new one when none is left; active and out of the pool.
    Engine::GameObject* GetObject();
    // Always false. Deactivates the object and keeps it once, however often it is returned.
    bool ReturnObject(Engine::GameObject* obj);
    bool IsPoolFull() const { return static_cast<int>(instances.size()) > initialSize; }
    size_t Count() const { return instances.size(); }

  private:
    std::vector<Engine::Ref<Engine::GameObject>> instances;  // design name
};

}  // namespace DrelkGame::MatchGame::Core
