#pragma once
// One object kept by an object pool: a name to spawn it by, the target it stands for (its
// identity in Unspawn), a lock and a priority that keep it from release, and the hooks the pool
// calls. Release frees the target; the pool then drops the ObjectBase.
#include <string>
#include <utility>

namespace Framework {

class ObjectPoolBase;

class ObjectBase {
  public:
    ObjectBase(std::string name, const void* target, bool locked = false, int priority = 0)
        : m_Name(std::move(name)), m_Target(target), m_Locked(locked), m_Priority(priority) {}
    virtual ~ObjectBase() = default;
    ObjectBase(const ObjectBase&) = delete;
    ObjectBase& operator=(const ObjectBase&) = delete;

    const std::string& Name() const { return m_Name; }
    const void* Target() const { return m_Target; }
    bool Locked() const { return m_Locked; }
    void SetLocked(bool locked) { m_Locked = locked; }
    int Priority() const { return m_Priority; }
    void SetPriority(int priority) { m_Priority = priority; }
    // Real seconds since start-up of the last spawn or unspawn.
    double LastUseTime() const { return m_LastUseTime; }
    // An object may refuse release for reasons of its own.
    virtual bool CustomCanReleaseFlag() const { return true; }

  protected:
    friend class ObjectPoolBase;
    virtual void OnSpawn() {}
    virtual void OnUnspawn() {}
    virtual void Release(bool isShutdown) = 0;

  private:
    std::string m_Name;
    const void* m_Target;
    bool m_Locked;
    int m_Priority;
    double m_LastUseTime = 0.0;
};

}  // namespace Framework
