#pragma once
// Process-wide singleton component: on first use it makes a host object named after the class,
// keeps it across scene loads, and makes it again once the host is gone.
#include <string>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "foundations/singleton/TypeNames.h"

namespace DrelkGame {

template <class T>
class MonoSingleton : public Engine::MonoBehaviour {
  public:
    // The instance; a new host and component are made first when the host object is gone. While a
    // destroyed host lingers to the end of its frame, the answer is empty.
    static T* Instance() {
        if (!s_Host) {
            DestoryInstance();
            CreateInstance();
        }
        return s_Instance.get();
    }
    static T* CreateInstance() {
        if (s_Instance) return s_Instance.get();
        Engine::GameObject* host = Engine::GameObject::Create(SimpleTypeName<T>());
        s_Host = host;
        Engine::Object::DontDestroyOnLoad(host);
        // Stored only once added: the component's own Awake sees the previous state.
        T* added = host->AddComponent<T>();
        s_Instance = added;
        return added;
    }
    // Name kept as the game's code spells it.
    static void DestoryInstance() {  // design name
        if (s_Instance) s_Instance.reset();
        if (s_Host) Engine::Object::Destroy(s_Host.get());
    }

  private:
    static inline Engine::Ref<T> s_Instance;
    static inline Engine::Ref<Engine::GameObject> s_Host;
};

}  // namespace DrelkGame
