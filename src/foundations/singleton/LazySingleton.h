#pragma once
// Process-wide singleton for classes without a public constructor, made on first use under a lock.
// A class that still has a public default constructor cannot be enforced as a singleton and fails
// on every access.
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "foundations/singleton/TypeNames.h"

namespace DrelkGame {

template <class T>
class LazySingleton {
  public:
    static T& Instance() {
        std::lock_guard lock(s_Lock);
        if (!s_Instance) {
            if constexpr (std::is_default_constructible_v<T>) {
                throw std::logic_error(
                    SimpleTypeName<T>() +
                    " has at least one accesible ctor making it impossible to enforce singleton behaviour");
            } else {
                s_Instance.reset(new T());
            }
        }
        return *s_Instance;
    }
    // Drops the instance; the next use builds it afresh (a new run, tests).
    static void DestroyInstance() {
        std::lock_guard lock(s_Lock);
        s_Instance.reset();
    }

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
