/*
 * Makes live copies by building a detached tree from a template and then attaching it to a parent
 * or to the active scene. An existing object is first captured into a temporary template, so both
 * kinds of source go through Build and Attach. The overloads differ mainly in which pose they pass
 * on: none keeps the template's local values, while a world pose is converted to fit the new
 * parent. InstantiateComponent copies the whole object and then finds the counterpart by position.
 */
#include "engine/core/Instantiate.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"

namespace Engine {

namespace {

struct Pose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

Pose WorldPose(const Transform& t) {
    return {t.position(), t.rotation(), t.lossyScale()};
}

// Attaches a finished detached tree. When a world pose is to be applied, the root is attached
// switched off and switched on once placed, so its Awake and OnEnable see the final transform.
GameObject* Attach(std::unique_ptr<GameObject> root, Transform* parent, const Pose* worldPose) {
    GameObject* raw = root.get();
    if (parent && !parent->IsAlive()) parent = nullptr;
    // Only a root that is active itself needs the off and on switch; an inactive one must stay
    // inactive after placing.
    bool wake = worldPose && raw->activeSelf();
    if (wake) raw->SetActive(false);
    if (parent)
        raw->AttachTo(parent->gameObject(), std::move(root));
    else
        SceneManager::GetActiveScene()->AddRoot(std::move(root));
    if (worldPose) {
        Transform* t = raw->transform();
        t->SetRotation(worldPose->rotation);
        t->SetPosition(worldPose->position);
        // World scale 6 under a parent scale of 2 gives local 3; under a parent scale of 0 the 6
        // is kept.
        Vector3 ps = parent ? parent->lossyScale() : Vector3::one();
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        t->SetLocalScale(
            {div(worldPose->scale.x, ps.x), div(worldPose->scale.y, ps.y), div(worldPose->scale.z, ps.z)});
        if (wake) raw->SetActive(true);
    }
    // Layout owners re-arrange when a child arrives, as they do for SetParent.
    if (parent && parent->IsAlive())
        for (auto& c : parent->gameObject()->components())
            if (c->IsAlive()) c->OnTransformChildrenChanged();
    // Waking may have destroyed the copy, so callers must expect nullptr even after a successful
    // build.
    return (raw && raw->IsAlive()) ? raw : nullptr;
}

GameObject* Build(const Template& tpl, Transform* parent, const Pose* worldPose, bool takeOwnPose) {
    std::unique_ptr<GameObject> root;
    // A template that fails to build is logged and yields nullptr, and nothing has been attached
    // by then.
    try {
        root = tpl.BuildDetached();
    } catch (const std::exception& e) {
        Log::Error(Str("template ", tpl.source(), ": could not be built: ", e.what()));
        return nullptr;
    }
    root->SetName(root->name() + "(Clone)");
    // A template's root values stand for a world pose when asked to keep it.
    Pose own;
    if (takeOwnPose) {
        own = WorldPose(*root->transform());
        worldPose = &own;
    }
    return Attach(std::move(root), parent, worldPose);
}

}  // namespace

GameObject* Instantiate(const Template& tpl, Transform* parent, bool worldPositionStays) {
    // Without a parent the root's local values already are its world values, so no pose is needed.
    return Build(tpl, parent, nullptr, parent && worldPositionStays);
}

GameObject* Instantiate(const std::shared_ptr<const Template>& tpl, Transform* parent,
                        bool worldPositionStays) {
    if (!tpl) return nullptr;
    return Instantiate(*tpl, parent, worldPositionStays);
}

GameObject* Instantiate(GameObject* original, Transform* parent, bool worldPositionStays) {
    if (!(original && original->IsAlive())) {
        Log::Error("Instantiate was given an object that no longer exists");
        return nullptr;
    }
    auto captured = Template::Capture(original, false);
    if (!captured) return nullptr;
    Pose pose = WorldPose(*original->transform());
    // At the scene root the original's local values would lose the effect of its parents, so the
    // world pose is used there regardless of the flag.
    bool keepWorld = !parent || worldPositionStays;
    return Build(*captured, parent, keepWorld ? &pose : nullptr, false);
}

Component* InstantiateComponent(Component* original, Transform* parent, bool worldPositionStays) {
    if (!(original && original->IsAlive()) || !original->gameObject()) {
        Log::Error("Instantiate was given a component that no longer exists");
        return nullptr;
    }
    GameObject* source = original->gameObject();
    // The copy holds the copyable components in the same order; find the original's place.
    bool isTransform = original == source->transform();
    // Counts the registered components before the original, leaving out the transform. With
    // Transform, A, an unregistered B and the original C, index is 1; the copy holds Transform, A,
    // C, and the loop below passes A and returns C.
    int index = 0;
    bool copyable = isTransform;
    if (!isTransform) {
        for (auto& c : source->components()) {
            if (!c->IsAlive() || c.get() == source->transform()) continue;
            if (c.get() == original) {
                // An unregistered component has no counterpart in the copy, so the result will be
                // nullptr.
                copyable = !ComponentRegistry::NameOf(*c).empty();
                break;
            }
            if (!ComponentRegistry::NameOf(*c).empty()) ++index;
        }
    }
    GameObject* copy = Instantiate(source, parent, worldPositionStays);
    if (!copy || !copyable) return nullptr;
    // Compared by role, not position, since the transform was left out of the count.
    if (isTransform) return copy->transform();
    for (auto& c : copy->components()) {
        if (!c->IsAlive() || c.get() == copy->transform()) continue;
        if (index-- == 0) return c.get();
    }
    return nullptr;
}

}  // namespace Engine
