#pragma once
// Reusable vectors for per-rebuild scratch lists, so mesh effects make no new list per rebuild.
// Main thread only.
#include <memory>
#include <vector>

namespace Engine {

template <class T>
class ListPool {
  public:
    static std::vector<T>* Get() {
        auto& free = FreeLists();
        if (free.empty()) return new std::vector<T>();
        std::vector<T>* v = free.back().release();
        free.pop_back();
        return v;
    }
    static void Release(std::vector<T>* v) {
        if (!v) return;
        v->clear();
        FreeLists().emplace_back(v);
    }
    // Borrows a list for a scope.
    class Scoped {
      public:
        Scoped() : m_List(Get()) {}
        ~Scoped() { Release(m_List); }
        Scoped(const Scoped&) = delete;
        Scoped& operator=(const Scoped&) = delete;
        std::vector<T>& operator*() const { return *m_List; }
        std::vector<T>* operator->() const { return m_List; }

      private:
        std::vector<T>* m_List;
    };

  private:
    static std::vector<std::unique_ptr<std::vector<T>>>& FreeLists() {
        static std::vector<std::unique_ptr<std::vector<T>>> lists;
        return lists;
    }
};

}  // namespace Engine
