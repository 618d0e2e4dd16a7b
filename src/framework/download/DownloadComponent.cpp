/*
 * Moves queued downloads through start, transfer, checking and completion, paced by Update. Update
 * starts due tasks, lets libcurl run, completes those whose digest is ready and then sends
 * progress notices. A transfer that ends reaches Finish, which closes the file and checks the
 * length, then either calls Complete or leaves the task running while a worker hashes the file.
 * Failures along this path meet in Fail, which releases what the task holds through Abort. Final
 * notices go out only after the queue has been told that the task is finished.
 */
#include "framework/download/DownloadComponent.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "engine/core/BackgroundWork.h"
#include "engine/core/FrameWake.h"
#include "engine/io/SafeFile.h"
#include "engine/log/Log.h"
#include "framework/core/Components.h"
#include "framework/event/DownloadEventArgs.h"
#include "framework/event/EventComponent.h"

namespace Framework {

namespace fs = std::filesystem;

// State of one download from queueing to its end. easy and file are set during the transfer and
// cleared by Finish; hashJob and digest are used only after that.
struct DownloadComponent::Task {
    int serialId = 0;
    int64_t order = 0;
    DownloadRequest request;
    std::string tempPath;
    std::any userData;
    Callback callback;
    CURL* easy = nullptr;
    std::FILE* file = nullptr;
    int64_t received = 0;
    // Starts at -1 so that a task with 0 bytes received still differs and gets a first progress
    // notice.
    int64_t reported = -1;
    char errorText[CURL_ERROR_SIZE] = {};
    // The digest of a finished file, worked out off the frame loop.
    std::shared_ptr<Engine::BackgroundWork::Job> hashJob;
    std::shared_ptr<std::string> digest;
    int64_t length = 0;

    ~Task() {
        if (file) std::fclose(file);
    }
};

namespace {

// user points at the pair made by Start: the stream and the task's received counter. The item size
// given to fwrite is 1, so the result is in bytes, as libcurl expects.
size_t WriteFile(char* data, size_t size, size_t count, void* user) {
    auto* task = static_cast<std::pair<std::FILE*, int64_t*>*>(user);
    size_t written = std::fwrite(data, 1, size * count, task->first);
    *task->second += static_cast<int64_t>(written);
    return written;  // short: libcurl stops with a write error
}

EventComponent* Events() {
    return Components::Get<EventComponent>();
}

template <class Args>
void FillArgs(Args& e, int serialId, const DownloadRequest& r, int64_t length, const std::any& userData) {
    e.SerialId = serialId;
    e.DownloadPath = r.downloadPath;
    e.DownloadUri = r.uri;
    e.CurrentLength = length;
    e.UserData = userData;
}

// The error_code overload keeps a failed delete from throwing, so Abort also works for tasks that
// never created a file.
void RemoveFile(const std::string& path) {
    std::error_code ec;
    fs::remove(path, ec);
}

}  // namespace

DownloadComponent::~DownloadComponent() = default;

int DownloadComponent::AddDownload(const std::string& downloadPath, const std::string& downloadUri,
                                   std::any userData, int priority) {
    DownloadRequest request;
    request.downloadPath = downloadPath;
    request.uri = downloadUri;
    request.priority = priority;
    return AddDownload(std::move(request), std::move(userData));
}

int DownloadComponent::AddDownload(DownloadRequest request, std::any userData, Callback callback) {
    if (request.downloadPath.empty() || request.uri.empty()) {
        Engine::Log::Error("download: a download needs a path and an address");
        return 0;
    }
    auto task = std::make_shared<Task>();
    // Serial ids start at 1, which leaves 0 free to mean a refused request.
    task->serialId = ++m_Serial;
    task->order = ++m_Order;
    task->tempPath = request.downloadPath + kTempSuffix;
    task->request = std::move(request);
    task->userData = std::move(userData);
    task->callback = std::move(callback);
    int id = task->serialId;
    m_Tasks.Add(std::move(task));
    return id;
}

bool DownloadComponent::HasDownload(int serialId) const {
    return m_Tasks.Has(serialId);
}

// The handle leaves the multi before the stream is closed, so the transfer cannot write to a
// closed file. Null fields are skipped, which lets this run on a half-started task.
void DownloadComponent::Abort(Task& task) {
    if (m_Multi && task.easy) m_Multi->Remove(task.easy);
    task.easy = nullptr;
    if (task.file) {
        std::fclose(task.file);
        task.file = nullptr;
    }
    RemoveFile(task.tempPath);
}

bool DownloadComponent::RemoveDownload(int serialId) {
    bool wasRunning = false;
    auto task = m_Tasks.Remove(serialId, wasRunning);
    if (task && wasRunning) Abort(*task);
    return task != nullptr;
}

int DownloadComponent::RemoveAllDownloads() {
    int count = static_cast<int>(m_Tasks.count());
    for (auto& t : m_Tasks.TakeAll()) Abort(*t);
    return count;
}

void DownloadComponent::Start(const std::shared_ptr<Task>& task) {
    if (!m_Multi) m_Multi = std::make_unique<CurlMulti>();
    const DownloadRequest& r = task->request;

    std::error_code ec;
    fs::path parent = fs::path(r.downloadPath).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);
    task->file = Engine::SafeFile::CreateFreshStream(task->tempPath);
    if (!task->file) {
        Fail(task, "cannot write " + task->tempPath);
        return;
    }
    CURL* easy = CurlMulti::NewEasy();
    if (!easy) {
        Fail(task, "libcurl could not make a transfer");
        return;
    }
    task->easy = easy;
    // The callback writes through this pair; it lives as long as the task.
    auto sink = std::make_shared<std::pair<std::FILE*, int64_t*>>(task->file, &task->received);
    curl_easy_setopt(easy, CURLOPT_URL, r.uri.c_str());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, WriteFile);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, sink.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, task->errorText);
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    // Rounded to whole seconds and at least 1: 0.2 gives 1, while 30.0 gives 30 with the connect
    // phase capped at 10. Together with the low-speed limit of 1 byte per second this bounds a
    // stall, not the length of the whole download.
    long seconds = std::max(1L, static_cast<long>(m_Timeout + 0.5f));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, std::min(seconds, 10L));
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, seconds);

    if (auto* events = Events()) {
        DownloadStartEventArgs e;
        FillArgs(e, task->serialId, r, 0, task->userData);
        events->FireNow(this, e);
    }
    // Held weakly so the stored completion does not keep a cancelled task alive; if the task is
    // gone, the result is dropped.
    std::weak_ptr<Task> weak = task;
    bool added = m_Multi->Add(easy, [this, weak, sink](CURL* handle, CURLcode code) {
        if (auto t = weak.lock()) Finish(t, handle, code);
    });
    if (!added) {
        // Cleared so that Abort, reached through Fail, does not ask the multi to remove a handle
        // it did not take.
        task->easy = nullptr;
        Fail(task, "libcurl refused the transfer");
    }
}

// The queue is told first and the temporary file deleted next; handlers and the callback come
// last. After a length, digest or rename failure easy and file are already null, so Abort just
// deletes the file.
void DownloadComponent::Fail(const std::shared_ptr<Task>& task, const std::string& error) {
    m_Tasks.Finished(task);
    Abort(*task);
    const DownloadRequest& r = task->request;
    Engine::Log::Warning(
        Engine::Str("download ", task->serialId, " of ", r.uri, " to ", r.downloadPath, " failed: ", error));
    if (auto* events = Events()) {
        DownloadFailureEventArgs e;
        e.SerialId = task->serialId;
        e.DownloadPath = r.downloadPath;
        e.DownloadUri = r.uri;
        e.ErrorMessage = error;
        e.UserData = task->userData;
        events->FireNow(this, e);
    }
    if (task->callback) {
        DownloadResult result{task->serialId, r.downloadPath, r.uri, false, task->received, error};
        task->callback(result);
    }
}

void DownloadComponent::Finish(const std::shared_ptr<Task>& task, CURL* easy, CURLcode code) {
    task->easy = nullptr;  // cleaned up by the multi after this returns
    const DownloadRequest& r = task->request;
    if (code != CURLE_OK) {
        long status = 0;
        if (easy) curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        std::string why = task->errorText[0] ? task->errorText : curl_easy_strerror(code);
        // FAILONERROR turns an HTTP error status into this code, and the message then becomes, for
        // example, "HTTP 404".
        if (code == CURLE_HTTP_RETURNED_ERROR && status > 0) why = Engine::Str("HTTP ", status);
        Fail(task, why);
        return;
    }
    // Buffered data may reach the disk only on fclose, so a full disk can show up here. Closing
    // must also come before the length is measured and the file hashed.
    bool closed = std::fclose(task->file) == 0;
    task->file = nullptr;
    if (!closed) {
        Fail(task, "cannot finish writing " + task->tempPath);
        return;
    }
    int64_t length = FileLength(task->tempPath);
    // A negative expectation skips the check, but 0 is a real one. FileLength gives -1 when it
    // cannot measure, which equals no checked expectation.
    if (r.expectedLength >= 0 && length != r.expectedLength) {
        Fail(task, Engine::Str("length ", length, " is not the expected ", r.expectedLength));
        return;
    }
    task->length = length;
    if (!r.expectedHash.empty()) {
        // Hashed on a worker; Update completes the download once the digest is known (at once on
        // a manual clock, so tests see the same frames as before).
        auto digest = std::make_shared<std::string>();
        // The worker gets copies and its own hold on the digest string, not the Task, so it does
        // not depend on the download still existing.
        std::string path = task->tempPath;
        HashAlgorithm algorithm = r.hashAlgorithm;
        task->digest = digest;
        task->hashJob = Engine::BackgroundWork::Submit(
            [digest, path, algorithm] { *digest = HashFile(path, algorithm); });
        if (Engine::BackgroundWork::Deterministic()) {
            task->hashJob->Wait();
            Complete(task);
        }
        return;
    }
    Complete(task);
}

void DownloadComponent::Complete(const std::shared_ptr<Task>& task) {
    const DownloadRequest& r = task->request;
    const int64_t length = task->length;
    // Set only when a hash was asked for. An unreadable file yields an empty digest, which
    // SameDigest refuses.
    if (task->hashJob) {
        task->hashJob.reset();
        const std::string& digest = *task->digest;
        if (!SameDigest(digest, r.expectedHash)) {
            Fail(task, Engine::Str(HashAlgorithmName(r.hashAlgorithm), " ", digest, " is not the expected ",
                                   r.expectedHash));
            return;
        }
    }
    std::error_code ec;
    // The temporary name is the final path plus a suffix, so both lie in one directory and the
    // move needs no copying.
    fs::rename(task->tempPath, r.downloadPath, ec);
    if (ec) {
        Fail(task, "cannot move the file into place: " + ec.message());
        return;
    }
    m_Tasks.Finished(task);
    if (auto* events = Events()) {
        // The last progress notice reaches the full length, even for a file that came in one go.
        if (task->reported != length) {
            DownloadUpdateEventArgs u;
            FillArgs(u, task->serialId, r, length, task->userData);
            events->FireNow(this, u);
        }
        DownloadSuccessEventArgs e;
        FillArgs(e, task->serialId, r, length, task->userData);
        events->FireNow(this, e);
    }
    if (task->callback) {
        DownloadResult result{task->serialId, r.downloadPath, r.uri, true, length, {}};
        task->callback(result);
    }
}

void DownloadComponent::Update() {
    m_Tasks.StartDue(
        m_AgentCount, [](const Task& t) { return t.request.priority; },
        [this](const std::shared_ptr<Task>& t) { Start(t); });
    if (!m_Multi) return;
    m_Multi->Perform();
    // A transfer moves on only when polled: the window must not sleep over it.
    if (WorkingAgentCount() > 0 || WaitingTaskCount() > 0) Engine::FrameWake::WantNextFrame();
    {
        auto running = m_Tasks.running();  // completing may start handlers that cancel others
        // The Has test skips tasks in the copied list that a handler removed earlier in this loop.
        for (auto& t : running)
            if (t->hashJob && t->hashJob->done() && m_Tasks.Has(t->serialId)) Complete(t);
    }
    if (auto* events = Events()) {
        auto running = m_Tasks.running();  // handlers may cancel downloads
        for (auto& t : running) {
            if (t->received == t->reported) continue;
            t->reported = t->received;
            DownloadUpdateEventArgs e;
            FillArgs(e, t->serialId, t->request, t->received, t->userData);
            events->FireNow(this, e);
        }
    }
}

void DownloadComponent::OnDestroy() {
    // Comes before the reset because Abort needs the multi to detach running handles.
    RemoveAllDownloads();
    m_Multi.reset();
    FrameworkComponent::OnDestroy();
}

}  // namespace Framework
