#pragma once
// Reusable plain objects (event data, dialog data) kept per type so busy paths do not allocate.
// Acquire hands out a cleared object that the caller owns until it gives it back with Release;
// Release clears it (IReference::Clear) and keeps it for the next Acquire. Giving back an object
// twice, or nothing, is refused with an error line. Safe to use from any thread.
#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Framework {

class IReference {
  public:
    virtual ~IReference() = default;
    // Back to the state of a new object.
    virtual void Clear() = 0;
};

struct ReferencePoolInfo {
    std::string typeName;
    int unusedCount = 0;   // kept, ready to hand out
    int usingCount = 0;    // handed out, not given back
    int acquireCount = 0;  // Acquire calls
    int releaseCount = 0;  // Release calls accepted
    int addCount = 0;      // objects made
    int removeCount = 0;   // kept objects deleted
};

class ReferencePool {
  public:
    template <class T>
    static T* Acquire() {
        static_assert(std::is_base_of_v<IReference, T>);
        return static_cast<T*>(Acquire(typeid(T), [] { return static_cast<IReference*>(new T()); }));
    }
    static void Release(IReference* reference);
    // Makes `count` objects ahead of need.
    template <class T>
    static void Add(int count) {
        Add(
            typeid(T), [] { return static_cast<IReference*>(new T()); }, count);
    }
    // Deletes up to `count` kept objects of T.
    template <class T>
    static void Remove(int count) {
        Remove(typeid(T), count);
    }
    template <class T>
    static void RemoveAll() {
        Remove(typeid(T), -1);
    }
    template <class T>
    static ReferencePoolInfo Info() {
        return Info(typeid(T));
    }
    static std::vector<ReferencePoolInfo> GetAllInfos();
    // Deletes every kept object and forgets every type's counts (objects in use stay the callers').
    static void ClearAll();
    static int TypeCount();

  private:
    using Factory = IReference* (*)();
    static IReference* Acquire(const std::type_info& type, Factory factory);
    static void Add(const std::type_info& type, Factory factory, int count);
    static void Remove(const std::type_info& type, int count);
    static ReferencePoolInfo Info(const std::type_info& type);
};

}  // namespace Framework
