#pragma once
// Lines for a JSON line file, written off the main thread: Append only queues; a writer thread
// writes what has gathered in one write about every `interval` (sooner when many wait), so no
// frame waits on the disk. Flush waits until everything queued is on disk (pause, quit, tests).
// A kill loses at most the last short batch; a line torn by it is closed off before the next
// run's first line, so it never joins another.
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
    void Flush();
    std::string Path() const { return m_File.Path(); }
    void SetMaxBytes(size_t maxBytes);

    // Tests: runs on the writer thread before each batch is written (a stalled disk).
    static void SetBeforeWriteForTest(std::function<void()> hook);

  private:
    struct Pending {
        std::shared_ptr<const std::string> path;  // shared: an append copies no text
        nlohmann::json line;
    };
    void Run();
    void WriteBatch(std::vector<Pending>& batch);

    JsonLineFile m_File;
    Scrub m_Scrub;
    std::chrono::milliseconds m_Interval;
    std::mutex m_Mutex;
    std::condition_variable m_Wake, m_Done;
    std::vector<Pending> m_Queue;
    // The written batch's emptied storage, handed back to the queue so appends rarely allocate.
    std::vector<Pending> m_Spare;
    uint64_t m_Queued = 0, m_Written = 0;
    size_t m_MaxBytes = 1024 * 1024;
    bool m_Stop = false;
    bool m_FlushAsked = false;
    // Files this writer has looked at the end of (writer thread only).
    std::set<std::string> m_Checked;
    // The main thread's last folder and its file path, so an append does no path work.
    std::string m_LastRoot;
    std::shared_ptr<const std::string> m_LastPath;
    std::thread m_Thread;
};

}  // namespace Services
