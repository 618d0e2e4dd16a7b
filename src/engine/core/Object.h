#pragma once
// Base of every scene object and component, and Ref<T>, the only safe way to hold one: a Ref tests
// empty once its target has been destroyed (at the end of the frame for Destroy, at once for
// DestroyImmediate), so stale handles are caught instead of touched.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace Engine {

class GameObject;
class Component;

struct LifeToken {
    bool alive = true;
};

class MissingReferenceError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int64_t GetInstanceID() const { return m_InstanceId; }
    bool IsAlive() const { return m_Token->alive; }
    const std::shared_ptr<LifeToken>& lifeToken() const { return m_Token; }

    virtual std::string name() const = 0;

    // Destroys a game object (with its children) or a component at the end of this frame, after
    // `delaySeconds` of game time when given.
    static void Destroy(Object* obj, float delaySeconds = 0.0f);
    static void DestroyImmediate(Object* obj);
    // Moves a root object into the scene that survives scene loads.
    static void DontDestroyOnLoad(GameObject* obj);

  protected:
    void MarkDead() { m_Token->alive = false; }

  private:
    std::shared_ptr<LifeToken> m_Token;
    int64_t m_InstanceId;
};

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* ptr) : m_Ptr(ptr), m_Token(ptr ? ptr->lifeToken() : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : m_Ptr(o.raw()), m_Token(o.token()) {}

    bool alive() const { return m_Ptr && m_Token && m_Token->alive; }
    explicit operator bool() const { return alive(); }
    // The target, or nullptr once destroyed.
    T* get() const { return alive() ? m_Ptr : nullptr; }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    void reset() {
        m_Ptr = nullptr;
        m_Token.reset();
    }

    template <class U>
    Ref<U> As() const {
        if (!alive()) return {};
        return Ref<U>(dynamic_cast<U*>(m_Ptr));
    }
    // Identity, even after death (a destroyed target still equals itself, never a live one).
    template <class U>
    bool operator==(const Ref<U>& o) const {
        return m_Token == o.token() && (m_Token || o.token() == nullptr);
    }
    bool operator==(std::nullptr_t) const { return !alive(); }
    bool operator==(const T* p) const { return alive() ? m_Ptr == p : p == nullptr; }

    T* raw() const { return m_Ptr; }
    const std::shared_ptr<LifeToken>& token() const { return m_Token; }

  private:
    T* Checked() const {
        if (!alive()) throw MissingReferenceError("the object behind this reference has been destroyed");
        return m_Ptr;
    }
    T* m_Ptr = nullptr;
    std::shared_ptr<LifeToken> m_Token;
};

// Liveness is asked of a Ref, never of a raw pointer: a pointer kept past the end of the frame
// that destroyed its object points at freed memory, or at a new object that took its address.
// A pointer known to be valid (an argument, an owned child) may ask `p && p->IsAlive()`.
bool IsAlive(const Object*) = delete;
template <class T>
bool IsAlive(const Ref<T>& r) {
    return r.alive();
}

}  // namespace Engine
