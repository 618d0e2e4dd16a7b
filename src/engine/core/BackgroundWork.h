#pragma once
// A few worker threads for work that must not hold up the frame loop: reading and decoding files,
// hashing downloads. A job runs on a worker and is looked at again on the main thread (done(),
// then its results); nothing a job touches may be touched by the main thread until it is done.
// On a manual clock (tests, the headless driver) callers wait for their jobs before answering, so
// answers come on the same frames whatever the machine's speed.
#include <atomic>
#include <functional>
#include <memory>

namespace Engine {

struct JobAccess;

class BackgroundWork {
  public:
    class Job {
      public:
        bool done() const { return m_Done.load(std::memory_order_acquire); }
        // Blocks until the job has run.
        void Wait() const;

      private:
        friend class BackgroundWork;
        friend struct JobAccess;
        std::function<void()> m_Work;
        std::atomic<bool> m_Done{false};
    };

    // Queues `work`; with no worker threads (or once shutting down) it runs inside the call.
    static std::shared_ptr<Job> Submit(std::function<void()> work);
    // Whether callers should wait for their jobs before answering (the clock is manual).
    static bool Deterministic();
    // Jobs queued or running: a loop that sleeps while nothing moves stays awake for them.
    static int unfinished();
    static int threads();
};

}  // namespace Engine
