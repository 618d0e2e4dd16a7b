#include "services/core/BatchedLineWriter.h"

#include "engine/io/Application.h"
#include "engine/log/Log.h"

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
    : m_State(std::make_shared<State>(std::move(fileName), std::move(scrub), interval)) {
    m_Thread = std::thread([s = m_State] { Run(s); });
}

template <class Ready>
bool BatchedLineWriter::WaitBounded(std::unique_lock<std::mutex>& lock, const char* what, Ready ready) {
    if (m_GivenUp) return ready();
    if (m_State->done.wait_for(lock, kWaitBound, ready)) return true;
    m_GivenUp = true;
    Engine::Log::Error(Engine::Str("service records: ", m_State->file.Path(), " did not answer in ",
                                   kWaitBound.count(), " ms (", what, "); ",
                                   m_State->queued - m_State->written, " lines not written"));
    return false;
}

BatchedLineWriter::~BatchedLineWriter() {
    bool ended;
    {
        std::unique_lock lock(m_State->mutex);
        m_State->stop = true;
        m_State->wake.notify_all();
        ended = WaitBounded(lock, "quit", [&] { return m_State->ended; });
    }
    // A thread stuck in the disk keeps its own share of the state and ends whenever it answers.
    if (ended)
        m_Thread.join();
    else
        m_Thread.detach();
}

void BatchedLineWriter::SetMaxBytes(size_t maxBytes) {
    std::lock_guard lock(m_State->mutex);
    m_State->maxBytes = maxBytes;
}

void BatchedLineWriter::Append(nlohmann::json line) {
    const std::string& root = Engine::Application::persistentDataPath();
    if (root != m_LastRoot || !m_LastPath) {
        m_LastRoot = root;
        m_LastPath = std::make_shared<const std::string>(m_State->file.Path());
    }
    bool wake;
    {
        std::lock_guard lock(m_State->mutex);
        m_State->queue.push_back({m_LastPath, std::move(line)});
        ++m_State->queued;
        wake = m_State->queue.size() >= kWakeAt;
    }
    if (wake) m_State->wake.notify_one();
}

bool BatchedLineWriter::Flush() {
    std::unique_lock lock(m_State->mutex);
    const uint64_t target = m_State->queued;
    if (m_State->written >= target) return true;
    m_State->flushAsked = true;
    m_State->wake.notify_one();
    return WaitBounded(lock, "flush", [&] { return m_State->written >= target; });
}

void BatchedLineWriter::Run(const std::shared_ptr<State>& state) {
    State& s = *state;
    std::unique_lock lock(s.mutex);
    for (;;) {
        s.wake.wait_for(lock, s.interval,
                        [&] { return s.stop || s.flushAsked || s.queue.size() >= kWakeAt; });
        s.flushAsked = false;
        if (s.queue.empty()) {
            if (!s.stop) continue;
            s.ended = true;
            s.done.notify_all();
            return;
        }
        std::vector<Pending> batch;
        batch.swap(s.queue);
        s.queue.swap(s.spare);
        s.file.SetMaxBytes(s.maxBytes);
        lock.unlock();
        WriteBatch(s, batch);
        const size_t written = batch.size();
        batch.clear();
        lock.lock();
        if (s.spare.capacity() < batch.capacity()) s.spare.swap(batch);
        s.written += written;
        s.done.notify_all();
    }
}

void BatchedLineWriter::WriteBatch(State& s, std::vector<Pending>& batch) {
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
            if (s.scrub) s.scrub(batch[to].line, path);
            text += batch[to].line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            text.push_back('\n');
        }
        // A line a kill tore at the end of the file is closed off, so it never joins this one.
        if (s.checked.insert(path).second && !JsonLineFile::EndsWithNewline(path)) text.insert(0, "\n");
        s.file.AppendText(path, text);
        from = to;
    }
}

}  // namespace Services
