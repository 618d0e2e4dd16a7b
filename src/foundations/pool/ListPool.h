#pragma once
// One process-wide pool of lists per element type, for per-call scratch lists. Released lists are
// emptied but keep their storage, so a hot path stops allocating once warmed up.
#include <memory>
#include <vector>

#include "foundations/pool/ObjectPool.h"

namespace DrelkGame {

template <class T>
class ListPool {
  public:
    using List = std::vector<T>;

    static std::shared_ptr<List> Get() { return Pool().Get(); }
    static void Release(std::shared_ptr<List> toRelease) { Pool().Release(std::move(toRelease)); }

  private:
    static ObjectPool<List>& Pool() {
        static ObjectPool<List> pool(nullptr, [](List& l) { l.clear(); });
        return pool;
    }
};

}  // namespace DrelkGame
