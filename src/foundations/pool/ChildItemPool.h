#pragma once
// A row or list of like UI items: copies of one template, children of one parent. SetCount shows
// the first N (copying the template when there are too few) and hides the rest without destroying
// them, so the next fill reuses them. Item order is the pool's own list, not the sibling order.
#include <cstdint>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"

namespace DrelkGame {

template <class T>
requires std::is_base_of_v<Engine::Component, T>
class ChildItemPool {
  public:
    ChildItemPool() = default;

    // Binds the pool and adopts, in child order, every direct child of the parent that carries a T
    // (the template too, when it is one of them). The previous list is dropped, its items untouched.
    void Init(T* itemTemplate, Engine::Transform* parent, bool hideTemplate) {
        m_Template = itemTemplate;
        m_Parent = parent;
        if (hideTemplate && m_Template) m_Template->gameObject()->SetActive(false);
        m_Items.emplace();
        if (!m_Parent) {
            Engine::Log::Error("ChildItemPool.Init: the parent is missing; the pool has no items");
            return;
        }
        for (int i = 0; i < m_Parent->childCount(); ++i)
            if (T* item = m_Parent->GetChild(i)->gameObject()->template GetComponent<T>())
                m_Items->emplace_back(item);
    }

    // Shows the first `count` items, creating the missing ones, and hides the rest. An item that
    // other code destroyed is replaced by a new copy in its place. When copies cannot be made (no
    // Init, or after DestroyAll) the error is logged and Count is the number actually shown.
    void SetCount(int32_t count) {
        if (count < 0) {
            Engine::Log::Error(Engine::Str("ChildItemPool.SetCount: negative count ", count, " taken as 0"));
            count = 0;
        }
        if (!m_Items) m_Items.emplace();
        auto& items = *m_Items;
        int32_t shown = 0;
        for (; shown < count; ++shown) {
            size_t i = static_cast<size_t>(shown);
            if (i < items.size() && items[i]) {
                items[i]->gameObject()->SetActive(true);
                continue;
            }
            T* created = CreateItem();
            if (!created) break;
            if (i < items.size())
                items[i] = created;
            else
                items.emplace_back(created);
            created->gameObject()->SetActive(true);
        }
        if (shown < count)
            Engine::Log::Error(Engine::Str("ChildItemPool.SetCount: ", count, " items asked for, only ",
                                           shown, " could be shown (no template bound)"));
        for (size_t i = static_cast<size_t>(shown); i < items.size(); ++i)
            if (items[i]) items[i]->gameObject()->SetActive(false);
        m_Count = shown;
    }

    // The item at that list position, shown or hidden; nullptr past the end, before Init, or when
    // the item has been destroyed.
    T* GetItem(int32_t index) const {
        if (!m_Items || index < 0 || static_cast<size_t>(index) >= m_Items->size()) return nullptr;
        return (*m_Items)[static_cast<size_t>(index)].get();
    }

    int32_t IndexOf(const T* item) const {
        if (!m_Items) return -1;
        for (size_t i = 0; i < m_Items->size(); ++i)
            if (item && (*m_Items)[i].get() == item) return static_cast<int32_t>(i);
        return -1;
    }

    // Moves the item to the end of the list (appending it when it was not listed); the scene order,
    // visibility and Count stay as they are.
    void MoveToEnd(T* item) {
        if (!item) return;
        if (!m_Items) {
            Engine::Log::Error("ChildItemPool.MoveToEnd before Init");
            return;
        }
        int32_t at = IndexOf(item);
        if (at >= 0) m_Items->erase(m_Items->begin() + at);
        m_Items->emplace_back(item);
    }

    // Destroys the objects of every item, shown or hidden, empties the list and forgets the
    // template; Count keeps its value.
    void DestroyAll() {
        m_Template.reset();
        if (!m_Items) return;
        for (auto& item : *m_Items)
            if (item) Engine::Object::Destroy(item->gameObject());
        m_Items->clear();
    }

    int32_t Count() const { return m_Count; }

  private:
    // A copy of the template's whole object in its current active state, as the parent's last child,
    // at the world origin with no rotation.
    T* CreateItem() {
        if (!m_Template || !m_Parent) return nullptr;
        Engine::GameObject* copy = Engine::Instantiate(m_Template->gameObject(), m_Parent.get(), false);
        if (!copy) return nullptr;
        copy->transform()->SetPosition(Engine::Vector3::zero());
        copy->transform()->SetRotation(Engine::Quaternion::identity());
        T* item = copy->template GetComponent<T>();
        if (!item) {
            Engine::Log::Error(Engine::Str("ChildItemPool: the copy of ", m_Template->gameObject()->name(),
                                           " carries no item component (is its type registered?)"));
            Engine::Object::Destroy(copy);
        }
        return item;
    }

    Engine::Ref<T> m_Template;
    Engine::Ref<Engine::Transform> m_Parent;
    int32_t m_Count = 0;
    std::optional<std::vector<Engine::Ref<T>>> m_Items;
};

}  // namespace DrelkGame
