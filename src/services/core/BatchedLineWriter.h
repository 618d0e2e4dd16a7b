#pragma once
// Lines for a JSON line file, written off the main thread: Append only queues; a writer thread
// writes what has gathered in one write about every `interval` (sooner when many wait), so no
// frame waits on the disk. Flush waits until everything queued is on disk (pause, quit, tests).
// A kill loses at most the last short batch; a line torn by it is closed off before the next
// run's first line, so it never joins another. A disk that does not answer never holds the game:
// Flush and the destructor wait at most kWaitBound, then give the writer up (one log line) and
// lose only the lines it had not written; the writer's state outlives it on its own thread.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/core/JsonLineFile.h"

namespace Services {

class BatchedLineWriter {
  public:
    // What to do with a line on the writer thread before it is written (masking, placeholders),
    // given the file it goes to.
    using Scrub = std::function<void(nlohmann::json&, const std::string& path)>;

    explicit BatchedLineWriter(std::string fileName, Scrub scrub = {},
                               std::chrono::milliseconds interval = std::chrono::milliseconds(200));
    ~BatchedLineWriter();
    BatchedLineWriter(const BatchedLineWriter&) = delete;
    BatchedLineWriter& operator=(const BatchedLineWriter&) = delete;

    // Queues the line for the file under the current persistent folder.
    void Append(nlohmann::json line);
    // False when the writer did not answer within the bound (what waits is then lost at quit).
    bool Flush();
    std::string Path() const { return m_State->file.Path(); }
    void SetMaxBytes(size_t maxBytes);

    // Tests: runs on the writer thread before each batch is written (a stalled disk).
    static void SetBeforeWriteForTest(std::function<void()> hook);

    // The longest Flush or the destructor waits on the writer thread.
    static constexpr std::chrono::milliseconds kWaitBound{2000};

  private:
    struct Pending {
        std::shared_ptr<const std::string> path;  // shared: an append copies no text
        nlohmann::json line;
    };
    // Everything the writer thread touches, shared with it so a writer given up can still finish.
    struct State {
        State(std::string fileName, Scrub scrub, std::chrono::milliseconds interval)
            : file(std::move(fileName)), scrub(std::move(scrub)), interval(interval) {}
        JsonLineFile file;
        Scrub scrub;
        std::chrono::milliseconds interval;
        std::mutex mutex;
        std::condition_variable wake, done;
        std::vector<Pending> queue;
        // The written batch's emptied storage, handed back to the queue so appends rarely allocate.
        std::vector<Pending> spare;
        uint64_t queued = 0, written = 0;
        size_t maxBytes = 1024 * 1024;
        bool stop = false;
        bool flushAsked = false;
        bool ended = false;
        // Files this writer has looked at the end of (writer thread only).
        std::set<std::string> checked;
    };
    static void Run(const std::shared_ptr<State>& s);
    static void WriteBatch(State& s, std::vector<Pending>& batch);
    // Waits (lock held) until `ready` or the bound; false when the writer was given up.
    template <class Ready>
    bool WaitBounded(std::unique_lock<std::mutex>& lock, const char* what, Ready ready);

    std::shared_ptr<State> m_State;
    // Set once a wait ran out: later ones do not wait again.
    bool m_GivenUp = false;
    // The main thread's last folder and its file path, so an append does no path work.
    std::string m_LastRoot;
    std::shared_ptr<const std::string> m_LastPath;
    std::thread m_Thread;
};

}  // namespace Services
