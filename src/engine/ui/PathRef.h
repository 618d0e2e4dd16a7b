#pragma once
// A control's link to a component on another object (a scroll rect's content, a toggle's group),
// kept as a live reference and as a path from the control's own object, so templates can name it
// ("Viewport/Content") and copies re-link to their own objects. Paths: "." the object itself,
// "a/b" below it, "../x" from its parent, "/Root/a" from a scene root.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"

namespace Engine {

// The path from `from` to `to` in the forms above ("" when either is missing).
std::string RelativeObjectPath(const GameObject* from, const GameObject* to);
GameObject* ResolveObjectPath(const GameObject* from, const std::string& path);

template <class T>
class PathRef {
  public:
    // The target: the live reference, else the first T on the object at the path.
    T* Get(const Component* owner) const {
        if (T* t = m_Ref.get()) return t;
        if (m_Path.empty() || !owner || !owner->gameObject()) return nullptr;
        GameObject* go = ResolveObjectPath(owner->gameObject(), m_Path);
        T* t = go ? go->GetComponent<T>() : nullptr;
        if (t) m_Ref = t;
        return t;
    }
    void Set(T* target) {
        m_Ref = target;
        m_Path.clear();
    }
    const std::string& path() const { return m_Path; }
    void SetPath(std::string p) {
        m_Path = std::move(p);
        m_Ref.reset();
    }
    // Writes the live target as a path; reading a path drops the old target.
    void Reflect(FieldVisitor& v, const char* name, const Component* owner) {
        std::string p = m_Path;
        if (!v.reading() && owner) {
            if (T* t = m_Ref.get()) p = RelativeObjectPath(owner->gameObject(), t->gameObject());
        }
        v.Field(name, p);
        if (v.reading() && p != m_Path) SetPath(p);
    }

  private:
    mutable Ref<T> m_Ref;
    std::string m_Path;
};

}  // namespace Engine
