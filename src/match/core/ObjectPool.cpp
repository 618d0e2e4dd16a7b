/*
 * Hands out copies of a template and takes them back through a last-in, first-out list. Awake
 * settles the template, Start fills the list, and GetObject draws from it, falling back to
 * CreateInstance when it runs dry. Each copy carries a PooledObject that names this pool, which is
 * how a holder such as SoundFx finds its way back to ReturnObject.
 */
#include "match/core/ObjectPool.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Template.h"
#include "engine/io/Application.h"
#include "engine/log/Log.h"
#include "match/core/FileUtils.h"
#include "match/core/PooledObject.h"

namespace DrelkGame::MatchGame::Core {

void ObjectPool::Reflect(Engine::FieldVisitor& v) {
    v.Field("prefabPath", prefabPath);
    v.Field("initialSize", initialSize);
}

void ObjectPool::Awake() {
    // Integer division, so 5 becomes 2; Start and IsPoolFull both work with the halved value.
    initialSize /= 2;
    if (!prefabTemplate && !prefabPath.empty()) {
        if (auto file = FileUtils::ResolveAsset(prefabPath))
            prefabTemplate = Engine::Template::LoadFile(*file);
        if (!prefabTemplate) Engine::Log::Error(Engine::Str("ObjectPool: no template at ", prefabPath));
    }
}

void ObjectPool::Start() {
    for (int i = 0; i < initialSize; ++i) {
        Engine::GameObject* copy = CreateInstance();
        // Without a template every further try would fail too, so stopping here logs the error
        // once.
        if (!copy) break;
        copy->SetActive(false);
        instances.emplace_back(copy);
        copy->GetComponent<PooledObject>()->isInpool = true;
    }
}

// The scene object wins over the loaded template when both are set. Callers may rely on a
// PooledObject being present on a non-null result, as Start does.
Engine::GameObject* ObjectPool::CreateInstance() {
    Engine::GameObject* copy = nullptr;
    if (prefab)
        copy = Engine::Instantiate(prefab.get(), transform(), false);
    else if (prefabTemplate)
        copy = Engine::Instantiate(*prefabTemplate, transform(), false);
    if (!copy) {
        Engine::Log::Error(Engine::Str("ObjectPool ", gameObject()->name(), ": nothing to copy"));
        return nullptr;
    }
    auto* pooled = copy->GetComponent<PooledObject>();
    if (!pooled) pooled = copy->AddComponent<PooledObject>();
    pooled->pool = this;
    return copy;
}

Engine::GameObject* ObjectPool::GetObject() {
    Engine::GameObject* obj = nullptr;
    // A reference can come back null from the list; such entries are dropped until a live copy
    // turns up.
    while (!obj && !instances.empty()) {
        obj = instances.back().get();
        instances.pop_back();
    }
    if (!obj) obj = CreateInstance();
    if (!obj) return nullptr;
    if (auto* pooled = obj->GetComponent<PooledObject>()) pooled->isInpool = false;
    obj->SetActive(true);
    return obj;
}

bool ObjectPool::ReturnObject(Engine::GameObject* obj) {
    if (!obj) return false;
    if (obj->activeSelf()) obj->SetActive(false);
    // An object listed twice could be handed to two users at once, so a repeated return adds no
    // second entry.
    const bool held = std::any_of(instances.begin(), instances.end(),
                                  [obj](const Engine::Ref<Engine::GameObject>& r) { return r.get() == obj; });
    if (!held) instances.emplace_back(obj);
    if (auto* pooled = obj->GetComponent<PooledObject>()) pooled->isInpool = true;
    return false;
}

}  // namespace DrelkGame::MatchGame::Core
