/*
 * Runs submitted jobs on a small pool of threads that is built on first use. Submit queues a job
 * under the pool's mutex, a worker takes it in Loop, runs it outside the lock, marks it done and
 * wakes those blocked in Wait. One mutex guards the queue, the stop flag and both condition
 * variables.
 */
#include "engine/core/BackgroundWork.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/log/Log.h"
#include "engine/time/Clock.h"

namespace Engine {

namespace {
struct Pool {
    std::mutex mutex;
    std::condition_variable wake, finished;
    std::deque<std::shared_ptr<BackgroundWork::Job>> queue;
    std::vector<std::thread> workers;
    bool stop = false;
    std::atomic<int> unfinished{0};

    Pool() {
        unsigned hw = std::thread::hardware_concurrency();
        // A quarter of the hardware threads, from 1 to 3: 8 gives 2, 16 gives 3, and an unknown
        // count, reported as 0, gives 1.
        int n = std::clamp(int(hw) / 4, 1, 3);
        for (int i = 0; i < n; ++i) workers.emplace_back([this] { Loop(); });
    }
    ~Pool() {
        {
            // Set under the lock, or a worker between its check and its sleep would miss the
            // wake-up.
            std::lock_guard lock(mutex);
            stop = true;
        }
        wake.notify_all();
        // Workers leave only once the queue is empty, so this waits for all queued jobs.
        for (auto& t : workers) t.join();
    }
    void Loop();
};

Pool& P() {
    static Pool p;
    return p;
}

void RunJob(std::function<void()>& work) {
    // An exception leaving a thread's function would end the process.
    try {
        work();
    } catch (const std::exception& e) {
        Log::Error(Str("background work failed: ", e.what()));
    } catch (...) {
        Log::Error("background work failed");
    }
    // Frees what the work captured before the job counts as done.
    work = nullptr;
}
}  // namespace

// Job's friend, through which the pool reaches its private members.
struct JobAccess {
    static std::function<void()>& Work(BackgroundWork::Job& j);
    static void MarkDone(BackgroundWork::Job& j);
};

void Pool::Loop() {
    for (;;) {
        std::shared_ptr<BackgroundWork::Job> job;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [&] { return stop || !queue.empty(); });
            if (queue.empty()) {
                // Decoders may have left SDL's per-thread error text behind; SDL frees it only here.
                lock.unlock();
                SDL_TLSCleanup();
                return;  // stopping with nothing left
            }
            job = std::move(queue.front());
            queue.pop_front();
        }
        RunJob(JobAccess::Work(*job));
        {
            std::lock_guard lock(mutex);
            // Done under the mutex that Wait checks with, so the notification cannot fall between
            // that check and the sleep.
            JobAccess::MarkDone(*job);
        }
        unfinished.fetch_sub(1, std::memory_order_release);
        // Waiters for different jobs share this condition, so waking just one could wake the wrong
        // one.
        finished.notify_all();
    }
}

std::function<void()>& JobAccess::Work(BackgroundWork::Job& j) {
    return j.m_Work;
}
void JobAccess::MarkDone(BackgroundWork::Job& j) {
    j.m_Done.store(true, std::memory_order_release);
}

void BackgroundWork::Job::Wait() const {
    if (done()) return;
    Pool& p = P();
    std::unique_lock lock(p.mutex);
    p.finished.wait(lock, [&] { return done(); });
}

std::shared_ptr<BackgroundWork::Job> BackgroundWork::Submit(std::function<void()> work) {
    auto job = std::make_shared<Job>();
    job->m_Work = std::move(work);
    Pool& p = P();
    {
        std::lock_guard lock(p.mutex);
        if (!p.stop && !p.workers.empty()) {
            p.queue.push_back(job);
            // Counted before the lock is released, so no worker can finish the job first and take
            // the count below zero.
            p.unfinished.fetch_add(1, std::memory_order_relaxed);
            p.wake.notify_one();
            return job;
        }
    }
    RunJob(job->m_Work);
    // Nobody else holds the job yet, so there is no one to notify.
    job->m_Done.store(true, std::memory_order_release);
    return job;
}

bool BackgroundWork::Deterministic() {
    return CurrentClock().IsManual();
}

int BackgroundWork::unfinished() {
    return P().unfinished.load(std::memory_order_acquire);
}

int BackgroundWork::threads() {
    return int(P().workers.size());
}

}  // namespace Engine
