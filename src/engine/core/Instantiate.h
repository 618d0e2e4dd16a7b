#pragma once
// Live copies of templates and of objects already in a scene. The copy is built whole, outside any
// scene, then attached, so its Awake calls run after every child exists and can find them by path.
// The copy's root is named after the original with "(Clone)"; children keep their names.
#include <memory>
#include <type_traits>

#include "engine/core/Component.h"

namespace Engine {

class GameObject;
class Template;
class Transform;

// Under `parent`, or at the root of the active scene. With worldPositionStays the template root's
// position, rotation and scale are taken as world values; otherwise as values local to `parent`.
// nullptr for an empty template.
GameObject* Instantiate(const Template& tpl, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject* Instantiate(const std::shared_ptr<const Template>& tpl, Transform* parent = nullptr,
                        bool worldPositionStays = false);

// Copies `original` in its current state: active flags, names, layers, tags, the reflected fields
// and enabled flags of every registered component (others are skipped with a warning). Without a
// parent, or with worldPositionStays, the copy takes the original's world position, rotation and
// scale; under a parent without it, the original's local values.
GameObject* Instantiate(GameObject* original, Transform* parent = nullptr, bool worldPositionStays = false);

// Copies the component's object and returns the matching component of the copy (nullptr when that
// component could not be copied).
Component* InstantiateComponent(Component* original, Transform* parent = nullptr,
                                bool worldPositionStays = false);

template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(T* original, Transform* parent = nullptr,
                                                        bool worldPositionStays = false) {
    return dynamic_cast<T*>(InstantiateComponent(original, parent, worldPositionStays));
}

}  // namespace Engine
