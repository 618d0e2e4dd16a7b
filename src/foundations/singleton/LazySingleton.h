#pragma once
// Process-wide singleton for classes without a public constructor, made on first use under a lock.
// A class that still has a public default, copy or move constructor cannot be enforced as a
// singleton and does not compile.
#include <memory>
#include <mutex>
#include <type_traits>

namespace DrelkGame {

// Whether T can be held to one instance: no public default, copy or move constructor. (The
// language cannot list other constructors; a singleton should declare none in public.)
template <class T>
inline constexpr bool LazySingletonEnforceable =
    !std::is_default_constructible_v<T> && !std::is_copy_constructible_v<T> &&
    !std::is_move_constructible_v<T>;

template <class T>
class LazySingleton {
  public:
    static T& Instance() {
        static_assert(LazySingletonEnforceable<T>,
                      "a LazySingleton has an accessible constructor, which makes it impossible to enforce "
                      "singleton behaviour");
        std::lock_guard lock(s_Lock);
        if (!s_Instance) s_Instance.reset(new T());
        return *s_Instance;
    }
    // Drops the instance; the next use builds it afresh (a new run, tests).
    static void DestroyInstance() {
        std::lock_guard lock(s_Lock);
        s_Instance.reset();
    }

    LazySingleton(const LazySingleton&) = delete;
    LazySingleton& operator=(const LazySingleton&) = delete;

  protected:
    LazySingleton() = default;

  private:
    static inline std::mutex s_Lock;
    static inline std::unique_ptr<T> s_Instance;
};

// Derived classes keep their default constructor private and let the base call it:
//   class ServerClock : public LazySingleton<ServerClock> {
//       DRELK_LAZY_SINGLETON(ServerClock)
//       ServerClock() = default;
//   public: ...
//   };
#define DRELK_LAZY_SINGLETON(Type) friend class ::DrelkGame::LazySingleton<Type>;

}  // namespace DrelkGame
