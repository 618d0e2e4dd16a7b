#pragma once
// A few worker threads that share out bands of a frame. Run(n, fn) calls fn(0..n-1), each once,
// spread over the workers and the calling thread, and returns when all have finished. Any thread
// may call Run; while one caller's job has the workers, another's runs on its own thread.
#include <functional>

namespace Engine {

class BandPool {
  public:
    static BandPool& Get();
    // Threads that take part, the caller included (at least 1).
    int threads() const;
    void Run(int count, const std::function<void(int)>& fn);
    ~BandPool();

  private:
    BandPool();
    struct Impl;
    Impl* m;
};

}  // namespace Engine
