#include "engine/render/BandPool.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

struct BandPool::Impl {
    std::mutex runMutex;  // one caller's job at a time owns the workers
    std::mutex mutex;
    std::condition_variable wake, done;
    std::vector<std::thread> workers;
    std::atomic<const std::function<void(int)>*> job{nullptr};
    std::atomic<int> count{0}, next{0};
    int finished = 0, active = 0;  // under the mutex
    uint64_t generation = 0;
    bool stop = false;

    // Takes bands until none are left; returns how many this thread did.
    int Drain() {
        int did = 0;
        for (int i; (i = next.fetch_add(1)) < count.load(); ++did) (*job.load())(i);
        return did;
    }
    void Loop() {
        uint64_t seen = 0;
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [&] { return stop || generation != seen; });
            if (stop) return;
            seen = generation;
            ++active;
            lock.unlock();
            int did = Drain();
            lock.lock();
            --active;
            finished += did;
            done.notify_all();
        }
    }
};

BandPool::BandPool() : m(new Impl) {
    unsigned hw = std::thread::hardware_concurrency();
    int extra = std::clamp(int(hw) - 1, 0, 7);
    for (int i = 0; i < extra; ++i) m->workers.emplace_back([this] { m->Loop(); });
}

BandPool::~BandPool() {
    {
        std::lock_guard lock(m->mutex);
        m->stop = true;
    }
    m->wake.notify_all();
    for (auto& t : m->workers) t.join();
    delete m;
}

BandPool& BandPool::Get() {
    static BandPool pool;
    return pool;
}

int BandPool::threads() const {
    return int(m->workers.size()) + 1;
}

void BandPool::Run(int count, const std::function<void(int)>& fn) {
    if (count <= 0) return;
    // The workers serve one job at a time. A caller that finds them busy (another renderer on
    // another thread) draws its bands itself rather than wait for them or take over their job.
    std::unique_lock run(m->runMutex, std::try_to_lock);
    if (count == 1 || m->workers.empty() || !run.owns_lock()) {
        for (int i = 0; i < count; ++i) fn(i);
        return;
    }
    std::unique_lock lock(m->mutex);
    // A worker still leaving the last run must be out before the job changes.
    m->done.wait(lock, [&] { return m->active == 0; });
    m->job = &fn;
    m->count = count;
    m->next = 0;
    m->finished = 0;
    ++m->generation;
    lock.unlock();
    m->wake.notify_all();
    int did = m->Drain();
    lock.lock();
    m->finished += did;
    // Every band finished and no worker still inside the job: fn may go away after this.
    m->done.wait(lock, [&] { return m->finished == m->count && m->active == 0; });
}

}  // namespace Engine
