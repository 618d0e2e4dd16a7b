/*
 * Gives objects their id and life token, and carries out destruction and moves between scenes.
 * Refs share the token, so it outlasts the object and can still report its death.
 */
#include "engine/core/Object.h"

#include <atomic>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {
// Atomic, so objects created on different threads get distinct ids, starting at 1.
std::atomic<int64_t> g_NextId{1};
}

Object::Object() : m_Token(std::make_shared<LifeToken>()), m_InstanceId(g_NextId++) {}

Object::~Object() {
    m_Token->alive = false;
}

void Object::Destroy(Object* obj, float delaySeconds) {
    if (!obj || !obj->IsAlive()) return;
    // A negative delay counts as none.
    Runtime::QueueDestroy(obj, Time::timeAsDouble() + (delaySeconds > 0 ? delaySeconds : 0));
}

void Object::DestroyImmediate(Object* obj) {
    if (!obj || !obj->IsAlive()) return;
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        go->DestroyNow();
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        // Only the transform its object currently uses is protected; another one is removed like
        // any component.
        if (dynamic_cast<Transform*>(c) && c->gameObject()->transform() == c) {
            Log::Error("a transform cannot be destroyed on its own; destroy its game object");
            return;
        }
        c->gameObject()->RemoveComponent(c);
    }
}

void Object::DontDestroyOnLoad(GameObject* obj) {
    if (!obj || !obj->IsAlive()) return;
    if (obj->parent()) {
        Log::Warning(Str("DontDestroyOnLoad only works on root objects: ", obj->name()));
        return;
    }
    Scene* from = obj->scene();
    Scene* to = SceneManager::PersistentScene();
    // Nothing to move if it already persists or belongs to no scene.
    if (from == to || !from) return;
    auto owned = from->TakeRoot(obj);
    to->AddRoot(std::move(owned));
}

}  // namespace Engine
