#include "services/core/BatchedLineWriter.h"

#include "engine/io/Application.h"

namespace Services {

namespace {

// Lines waiting that wake the writer before its interval: above a busy frame's burst, so the
// writer rarely works beside the frame that fills the queue.
constexpr size_t kWakeAt = 512;

// Never destroyed: a writer may still run while the process's statics go.
std::mutex& HookMutex() {
    static auto* m = new std::mutex;
    return *m;
}

std::function<void()>& BeforeWrite() {
    static auto* hook = new std::function<void()>;
    return *hook;
}

}  // namespace

void BatchedLineWriter::SetBeforeWriteForTest(std::function<void()> hook) {
    std::lock_guard lock(HookMutex());
    BeforeWrite() = std::move(hook);
}

BatchedLineWriter::BatchedLineWriter(std::string fileName, Scrub scrub, std::chrono::milliseconds interval)
    : m_File(std::move(fileName)), m_Scrub(std::move(scrub)), m_Interval(interval) {
    m_Thread = std::thread([this] { Run(); });
}

BatchedLineWriter::~BatchedLineWriter() {
    {
        std::lock_guard lock(m_Mutex);
        m_Stop = true;
    }
    m_Wake.notify_all();
    m_Thread.join();
}

void BatchedLineWriter::SetMaxBytes(size_t maxBytes) {
    std::lock_guard lock(m_Mutex);
    m_MaxBytes = maxBytes;
}

void BatchedLineWriter::Append(nlohmann::json line) {
    const std::string& root = Engine::Application::persistentDataPath();
    if (root != m_LastRoot || !m_LastPath) {
        m_LastRoot = root;
        m_LastPath = std::make_shared<const std::string>(m_File.Path());
    }
    bool wake;
    {
        std::lock_guard lock(m_Mutex);
        m_Queue.push_back({m_LastPath, std::move(line)});
        ++m_Queued;
        wake = m_Queue.size() >= kWakeAt;
    }
    if (wake) m_Wake.notify_one();
}

void BatchedLineWriter::Flush() {
    std::unique_lock lock(m_Mutex);
    const uint64_t target = m_Queued;
    if (m_Written >= target) return;
    m_FlushAsked = true;
    m_Wake.notify_one();
    m_Done.wait(lock, [&] { return m_Written >= target; });
}

void BatchedLineWriter::Run() {
    std::unique_lock lock(m_Mutex);
    for (;;) {
        m_Wake.wait_for(lock, m_Interval,
                        [&] { return m_Stop || m_FlushAsked || m_Queue.size() >= kWakeAt; });
        m_FlushAsked = false;
        if (m_Queue.empty()) {
            if (m_Stop) return;
            continue;
        }
        std::vector<Pending> batch;
        batch.swap(m_Queue);
        m_Queue.swap(m_Spare);
        m_File.SetMaxBytes(m_MaxBytes);
        lock.unlock();
        WriteBatch(batch);
        const size_t written = batch.size();
        batch.clear();
        lock.lock();
        if (m_Spare.capacity() < batch.capacity()) m_Spare.swap(batch);
        m_Written += written;
        m_Done.notify_all();
    }
}

void BatchedLineWriter::WriteBatch(std::vector<Pending>& batch) {
    {
        std::lock_guard lock(HookMutex());
        if (BeforeWrite()) BeforeWrite()();
    }
    // One write per file: lines of one batch reach the disk together.
    size_t from = 0;
    while (from < batch.size()) {
        const std::string& path = *batch[from].path;
        std::string text;
        size_t to = from;
        for (; to < batch.size() && *batch[to].path == path; ++to) {
            if (m_Scrub) m_Scrub(batch[to].line, path);
            text += batch[to].line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            text.push_back('\n');
        }
        // A line a kill tore at the end of the file is closed off, so it never joins this one.
        if (m_Checked.insert(path).second && !JsonLineFile::EndsWithNewline(path)) text.insert(0, "\n");
        m_File.AppendText(path, text);
        from = to;
    }
}

}  // namespace Services
