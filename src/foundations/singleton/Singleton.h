#pragma once
// Process-wide plain singleton: the instance is made on first use with T's default constructor.
#include <memory>

namespace DrelkGame {

template <class T>
class Singleton {
  public:
    static T& Instance() {
        if (!s_Instance) CreateInstance();
        return *s_Instance;
    }
    static void CreateInstance() {
        if (!s_Instance) s_Instance = std::make_unique<T>();
    }
    static void DestroyInstance() { s_Instance.reset(); }
    static bool HasInstance() { return static_cast<bool>(s_Instance); }

  protected:
    Singleton() = default;

  private:
    static inline std::unique_ptr<T> s_Instance;
};

}  // namespace DrelkGame
