#pragma once
// Child creation and removal, array and list searches, and small conversions. "Same object" means
// identity (the same address), never value equality.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "foundations/time/DateTime.h"

namespace DrelkGame {

class TransformHelper {
  public:
    // Detaches every direct child and destroys it at the end of the frame: the node is empty as
    // soon as the call returns, so new children made in the same frame count from index 0.
    static void DestroyAllChildren(Engine::Transform* node);
    // The same with immediate destruction.
    static void DestroyAllChildrenImmediate(Engine::Transform* node);

    // A copy of the source placed at the parent's world position and rotation, made its child
    // (keeping that placement), then given the source's local scale and local position. nullptr
    // (logged) for a missing parent or source.
    static Engine::Transform* InstantiateAsChild(Engine::Transform* parent, Engine::Transform* source);
    static Engine::GameObject* InstantiateAsChild(Engine::Transform* parent, Engine::GameObject* source);
    static Engine::Transform* InstantiateAsChild(Engine::GameObject* parent, Engine::Transform* source);
    static Engine::GameObject* InstantiateAsChild(Engine::GameObject* parent, Engine::GameObject* source);

    template <class T>
    static std::vector<T> CopyList(const std::vector<T>& list) {
        return list;
    }
    // The first element the predicate accepts, or an empty (default) value.
    template <class T, class Pred>
    static T FindFirst(const std::vector<T>& array, Pred match) {
        for (const T& e : array)
            if (match(e)) return e;
        return T{};
    }
    template <class T, class Pred>
    static std::vector<T> FindAll(const std::vector<T>& array, Pred match) {
        std::vector<T> out;
        for (const T& e : array)
            if (match(e)) out.push_back(e);
        return out;
    }
    template <class T, class Pred>
    static std::vector<int32_t> FindIndices(const std::vector<T>& list, Pred match) {
        std::vector<int32_t> out;
        for (size_t i = 0; i < list.size(); ++i)
            if (match(list[i])) out.push_back(static_cast<int32_t>(i));
        return out;
    }
    template <class T>
    static int32_t IndexOfSame(const std::vector<T*>& array, const T* element) {
        for (size_t i = 0; i < array.size(); ++i)
            if (array[i] == element) return static_cast<int32_t>(i);
        return -1;
    }

    // The object itself, then its descendants depth-first, inactive ones included.
    static Engine::GameObject* FindChildByName(Engine::GameObject* obj, const std::string& name);

    static void SetPositionX(Engine::Transform* node, float x);
    // Sets the active flag of the object of the node's (or component's) parent.
    static void SetParentActive(Engine::Component* nodeOrComponent, bool active);

    // Moves value toward target by |rate| per second of this frame's game time, never past it.
    static float MoveTowardsPerSecond(float value, float target, float rate);
    static float MoveTowardsPerSecond(float value, float target, float rateUp, float rateDown);

    // "[RRGGBB]"; alpha is ignored. Channels outside 0..1 are clamped so the tag stays six digits.
    static std::string ColorToHexTag(Engine::Color color);
    // From "RRGGBB" (more characters are ignored); text that is not six hex digits gives opaque
    // white, logged.
    static Engine::Color HexToColor(const std::string& hex);
    // Whole seconds from 1970-01-01 00:00 to the date-time, both as plain clock values; dates
    // outside what 32 unsigned bits hold are clamped to its range.
    static uint32_t ToUnixTimestamp32(const DateTime& dateTime);
};

}  // namespace DrelkGame
