#pragma once
// Null-safe object and component operations (CUtility::Mono) and keeping a UI element on screen
// (CUtility::UGUITools). "Empty" objects are null or already destroyed; every helper treats them as
// absent instead of touching them.
#include <algorithm>
#include <cmath>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"

namespace DrelkGame {

class CUtility {
  public:
    class Mono {
      public:
        // Deferred to the end of the frame, as the engine destroys.
        static void Destroy(Engine::GameObject* obj);
        // Destroys the component's whole object.
        template <class T>
        requires std::is_base_of_v<Engine::Component, T>
        static void Destroy(T* component) {
            if (component && component->IsAlive()) Destroy(component->gameObject());
        }

        // Destroys the object of every element in order, then empties the collection; nothing for a
        // missing or empty one. Elements already gone are skipped.
        template <class C>
        static void DestoryCollectionMono(C* collection) {  // design name
            if (!collection || collection->empty()) return;
            for (auto& element : *collection) Destroy(RawOf(element));
            collection->clear();
        }
        template <class C>
        static void DestoryCollectionMono(C& collection) {  // design name
            DestoryCollectionMono(&collection);
        }

        // The object's T, adding one when it has none.
        template <class T>
        static T* AddComponent(Engine::GameObject* obj) {
            if (!(obj && obj->IsAlive())) return nullptr;
            if (T* existing = obj->GetComponent<T>()) return existing;
            return obj->AddComponent<T>();
        }
        template <class T>
        static T* GetComponent(Engine::GameObject* obj) {
            return (obj && obj->IsAlive()) ? obj->GetComponent<T>() : nullptr;
        }
        template <class T>
        static T* GetComponentInChildren(Engine::GameObject* obj) {
            return (obj && obj->IsAlive()) ? obj->GetComponentInChildren<T>() : nullptr;
        }
        // The first T on an ancestor, nearest first; the object itself is not looked at.
        template <class T>
        static T* GetParentFirstComponent(Engine::GameObject* obj) {
            if (!(obj && obj->IsAlive())) return nullptr;
            for (Engine::GameObject* p = obj->parent(); p; p = p->parent())
                if (T* found = p->GetComponent<T>()) return found;
            return nullptr;
        }

        // A copy of the source under the parent, reset to the parent's origin with unit scale, and
        // active. Works on a component (returns the copy's matching component) or a whole object.
        template <class T>
        static T* Instantiate(T* source, Engine::Transform* parent) {
            if (!(source && source->IsAlive())) return nullptr;
            T* copy = nullptr;
            if constexpr (std::is_same_v<T, Engine::GameObject>)
                copy = Engine::Instantiate(source, parent, false);
            else
                copy = Engine::Instantiate<T>(source, parent, false);
            if (!copy) return nullptr;
            Engine::GameObject* obj = ObjectOf(copy);
            Engine::Transform* t = obj->transform();
            t->SetPosition(Engine::Vector3::zero());
            t->SetRotation(Engine::Quaternion::identity());
            t->SetLocalPosition(Engine::Vector3::zero());
            t->SetLocalRotation(Engine::Quaternion::identity());
            t->SetLocalScale(Engine::Vector3::one());
            obj->SetActive(true);
            return copy;
        }

        // In-place sort by one coordinate (axis 0 x, 1 y, 2 z; any other axis compares all equal).
        // The order of equal elements is not kept. NaN coordinates sort last, so the order stays a
        // valid one for the sort.
        static void SortVector3(std::vector<Engine::Vector3>& list, int axis, bool ascending);
        // The same by each element's world position; destroyed elements sort last.
        template <class T>
        requires std::is_base_of_v<Engine::Component, T>
        static void SortTransform(std::vector<T*>& list, int axis, bool ascending) {
            SortByKey(list, axis, ascending, [](T* e, Engine::Vector3& out) {
                if (!(e && e->IsAlive())) return false;
                out = e->transform()->position();
                return true;
            });
        }

        static bool isApplicationPlaying() { return true; }  // design name

      private:
        template <class E>
        static Engine::GameObject* RawOf(E& element) {
            if constexpr (requires { element.get(); })
                return element ? ObjectOf(element.get()) : nullptr;
            else
                return ObjectOf(element);
        }
        template <class T>
        static Engine::GameObject* ObjectOf(T* p) {
            if (!(p && p->IsAlive())) return nullptr;
            if constexpr (std::is_same_v<T, Engine::GameObject>)
                return p;
            else
                return p->gameObject();
        }
        static bool KeyBefore(float a, float b, bool ascending);
        static float Coordinate(const Engine::Vector3& v, int axis);
        template <class E, class Key>
        static void SortByKey(std::vector<E>& list, int axis, bool ascending, Key key) {
            if (axis < 0 || axis > 2) return;  // everything compares equal: any order is the sorted one
            struct Item {
                E element;
                bool valid;
                float k;
            };
            std::vector<Item> items;
            items.reserve(list.size());
            for (auto& e : list) {
                Engine::Vector3 v;
                bool ok = key(e, v);
                items.push_back({e, ok, ok ? Coordinate(v, axis) : 0.0f});
            }
            std::sort(items.begin(), items.end(), [ascending](const Item& a, const Item& b) {
                if (a.valid != b.valid) return a.valid;
                return a.valid && KeyBefore(a.k, b.k, ascending);
            });
            for (size_t i = 0; i < items.size(); ++i) list[i] = items[i].element;
        }
    };

    class UGUITools {
      public:
        // The offset that moves the target back inside the area (bounds relative to `root`): right
        // when its left edge is left of the area's x, left when its right edge passes half the
        // area's width, and likewise vertically. True when no move is needed. A missing target or
        // root gives a zero offset and false.
        static bool UIInScreen(Engine::RectTransform* target, Engine::Rect area, Engine::Transform* root,
                               Engine::Vector2& offset);
    };
};

}  // namespace DrelkGame
