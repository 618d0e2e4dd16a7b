/*
 * Moves each request along one path: AddWebRequest wraps it in a shared Task and queues it, Update
 * lets the queue start due tasks through Start, and Start hands a configured easy handle to
 * CurlMulti. While CurlMulti performs, libcurl calls WriteBody and WriteHeader, which fill the
 * buffers inside the Task. The completion callback then leads to Finish, which turns the outcome
 * into one WebRequestResult, fires an event and calls the request's own callback. The Task has to
 * outlive its transfer, because libcurl holds raw pointers into it.
 */
#include "framework/webrequest/WebRequestComponent.h"

#include <algorithm>
#include <cstring>

#include "engine/core/FrameWake.h"
#include "engine/log/Log.h"
#include "framework/core/Components.h"
#include "framework/event/EventComponent.h"
#include "framework/event/WebRequestEventArgs.h"

namespace Framework {
namespace {

// Where an answer's body goes, cut off past `limit` bytes (0: no limit).
struct BodySink {
    std::string body;
    size_t limit = 0;
    bool tooLarge = false;
};

}  // namespace

// One request from queueing to report. The easy handle keeps pointers to sink, headers, errorText,
// requestHeaders and the body in info, so a running Task must stay at one address and its body
// must not change; the shared_ptr provides the fixed address.
struct WebRequestComponent::Task {
    int serialId = 0;
    int64_t order = 0;
    WebRequestInfo info;
    std::any userData;
    Callback callback;
    CURL* easy = nullptr;
    curl_slist* requestHeaders = nullptr;
    BodySink sink;
    std::vector<std::pair<std::string, std::string>> headers;
    char errorText[CURL_ERROR_SIZE] = {};

    // Frees the header list, which libcurl uses without copying; the easy handle belongs to
    // CurlMulti and is not freed here.
    ~Task() {
        if (requestHeaders) curl_slist_free_all(requestHeaders);
    }
};

namespace {

// Appends a chunk unless it would take the body past the limit. With a limit of 10 and 8 bytes
// stored, a chunk of 2 is taken, while a chunk of 3 (8 + 3 = 11) is refused whole, so the body
// keeps its first 8 bytes and tooLarge is set.
size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<BodySink*>(user);
    if (sink->limit > 0 && sink->body.size() + size * count > sink->limit) {
        // Returning short makes libcurl end the transfer with a write error.
        sink->tooLarge = true;
        return 0;
    }
    sink->body.append(data, size * count);
    return size * count;
}

// Called by libcurl once for each header line. The split is at the first colon, so "Host: a:80"
// gives "Host" and "a:80", and "X-Empty:" gives an empty value. Lines without a colon, such as the
// blank one that ends the block, store nothing.
size_t WriteHeader(char* data, size_t size, size_t count, void* user) {
    auto* headers = static_cast<std::vector<std::pair<std::string, std::string>>*>(user);
    std::string line(data, size * count);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    // A new status line (after a redirect or a 100 Continue) starts a new header block.
    if (line.rfind("HTTP/", 0) == 0) headers->clear();
    size_t colon = line.find(':');
    if (colon != std::string::npos) {
        size_t v = line.find_first_not_of(' ', colon + 1);
        headers->emplace_back(line.substr(0, colon), v == std::string::npos ? "" : line.substr(v));
    }
    // Anything other than the full byte count would make libcurl abort the transfer, so skipped
    // lines report it too.
    return size * count;
}

EventComponent* Events() {
    return Components::Get<EventComponent>();
}

}  // namespace

// Defaulted here rather than in the header, where Task is only declared and the queue's members
// could not be destroyed.
WebRequestComponent::~WebRequestComponent() = default;

int WebRequestComponent::AddWebRequest(const std::string& uri, std::any userData) {
    WebRequestInfo info;
    info.uri = uri;
    return AddWebRequest(std::move(info), std::move(userData));
}

int WebRequestComponent::Post(const std::string& uri, std::string body,
                              std::vector<std::pair<std::string, std::string>> headers, std::any userData,
                              Callback callback) {
    WebRequestInfo info;
    info.uri = uri;
    info.body = std::move(body);
    info.headers = std::move(headers);
    return AddWebRequest(std::move(info), std::move(userData), std::move(callback));
}

// The other overloads end here. Ids are incremented before use, so the first request gets 1 and 0
// is left to mean refused. Nothing is sent yet; the transfer begins in a later StartDue.
int WebRequestComponent::AddWebRequest(WebRequestInfo request, std::any userData, Callback callback) {
    if (request.uri.empty()) {
        Engine::Log::Error("web request: an empty address is refused");
        return 0;
    }
    auto task = std::make_shared<Task>();
    task->serialId = ++m_Serial;
    task->order = ++m_Order;
    task->info = std::move(request);
    task->userData = std::move(userData);
    task->callback = std::move(callback);
    // Read before the move below leaves task empty.
    int id = task->serialId;
    m_Tasks.Add(std::move(task));
    return id;
}

bool WebRequestComponent::HasWebRequest(int serialId) const {
    return m_Tasks.Has(serialId);
}

bool WebRequestComponent::RemoveWebRequest(int serialId) {
    bool wasRunning = false;
    auto task = m_Tasks.Remove(serialId, wasRunning);
    // The local task keeps the buffers alive until CurlMulti has let go of the handle that points
    // into them. A waiting task has no transfer to abort.
    if (task && wasRunning && m_Multi) m_Multi->Remove(task->easy);
    return task != nullptr;
}

int WebRequestComponent::RemoveAllWebRequests() {
    int count = static_cast<int>(m_Tasks.count());
    // Transfers go first, tasks second: the other order could free buffers that a live handle
    // still points to.
    if (m_Multi) m_Multi->RemoveAll();
    m_Tasks.TakeAll();
    return count;
}

int WebRequestComponent::WorkingAgentCount() const {
    return static_cast<int>(m_Tasks.runningCount());
}
int WebRequestComponent::WaitingTaskCount() const {
    return static_cast<int>(m_Tasks.waitingCount());
}

void WebRequestComponent::Start(const std::shared_ptr<Task>& task) {
    if (!m_Multi) m_Multi = std::make_unique<CurlMulti>();
    CURL* easy = CurlMulti::NewEasy();
    const WebRequestInfo& info = task->info;
    if (easy) {
        curl_easy_setopt(easy, CURLOPT_URL, info.uri.c_str());
        float timeout = info.timeoutSeconds > 0 ? info.timeoutSeconds : m_Timeout;
        // The floor of 1 matters because libcurl reads 0 as no time-out at all: 0.0004 seconds
        // would truncate to 0 ms. A 30 second limit gives 30000 ms overall and 10000 ms for
        // connecting; a 5 second one gives 5000 ms for both.
        long ms = std::max(1L, static_cast<long>(timeout * 1000.0f));
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, ms);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, std::min(ms, 10000L));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, WriteBody);
        task->sink.limit = info.maxBodyBytes;
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &task->sink);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, WriteHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, &task->headers);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, task->errorText);
        if (info.body) {
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            // The explicit size lets the body contain zero bytes. CURLOPT_POSTFIELDS does not copy
            // the data, so the string in the task's info must stay untouched until the transfer
            // ends.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(info.body->size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, info.body->data());
        }
        // Set after the POST options, since it replaces only the method word: a PUT with a body is
        // still sent by the POST machinery.
        if (!info.method.empty()) curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, info.method.c_str());
        for (auto& [name, value] : info.headers)
            task->requestHeaders = curl_slist_append(task->requestHeaders, (name + ": " + value).c_str());
        // libcurl would otherwise wait for "100 Continue" before sending larger bodies.
        task->requestHeaders = curl_slist_append(task->requestHeaders, "Expect:");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, task->requestHeaders);
    }
    task->easy = easy;

    if (auto* events = Events()) {
        WebRequestStartEventArgs e;
        e.SerialId = task->serialId;
        e.WebRequestUri = info.uri;
        e.UserData = task->userData;
        events->FireNow(this, e);
    }
    // The callback held by CurlMulti keeps only a weak reference, so it does not prolong a dropped
    // task and does nothing once the task is gone.
    std::weak_ptr<Task> weak = task;
    bool added = m_Multi->Add(easy, [this, weak](CURL* handle, CURLcode code) {
        if (auto t = weak.lock()) Finish(t, handle, code);
    });
    // Covers a transfer that could not be added: the request still ends in a failure, with status
    // code 0 as there is no handle to ask.
    if (!added) Finish(task, nullptr, CURLE_FAILED_INIT);
}

void WebRequestComponent::Finish(const std::shared_ptr<Task>& task, CURL* easy, CURLcode code) {
    // A task the queue does not accept as finished reports nothing.
    if (!m_Tasks.Finished(task)) return;

    WebRequestResult result;
    result.serialId = task->serialId;
    result.uri = task->info.uri;
    if (easy) curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &result.statusCode);
    result.body = std::move(task->sink.body);
    result.headers = std::move(task->headers);
    // Checked before the transfer code, because the short write in WriteBody also arrives here as
    // a libcurl error and would hide the real reason.
    if (task->sink.tooLarge) {
        result.tooLarge = true;
        result.error = Engine::Str("the answer is longer than ", task->info.maxBodyBytes, " bytes");
    } else if (code != CURLE_OK) {
        result.timedOut = code == CURLE_OPERATION_TIMEDOUT;
        // errorText starts zeroed, so an empty first character means libcurl left no detail and
        // its general text for the code is used.
        result.error = task->errorText[0] ? task->errorText : curl_easy_strerror(code);
        if (result.timedOut) result.error = "timed out: " + result.error;
    } else if (result.statusCode < 200 || result.statusCode >= 300) {
        result.error = Engine::Str("HTTP ", result.statusCode);
    } else {
        result.success = true;
    }
    if (!result.success)
        Engine::Log::Warning(
            Engine::Str("web request ", result.serialId, " to ", result.uri, " failed: ", result.error));

    if (auto* events = Events()) {
        if (result.success) {
            WebRequestSuccessEventArgs e;
            e.SerialId = result.serialId;
            e.WebRequestUri = result.uri;
            e.StatusCode = result.statusCode;
            e.Body = result.body;
            e.UserData = task->userData;
            events->FireNow(this, e);
        } else {
            WebRequestFailureEventArgs e;
            e.SerialId = result.serialId;
            e.WebRequestUri = result.uri;
            e.ErrorMessage = result.error;
            e.UserData = task->userData;
            events->FireNow(this, e);
        }
    }
    if (task->callback) {
        try {
            // Runs after the event, so event listeners hear of the outcome first. A std::exception
            // is logged here instead of unwinding through Update.
            task->callback(result);
        } catch (const std::exception& ex) {
            Engine::Log::Error(
                Engine::Str("web request ", result.serialId, ": the callback failed: ", ex.what()));
        }
    }
}

void WebRequestComponent::Update() {
    // Starting comes before Perform, so a request begun now already makes progress in this frame.
    // The counts are read last and so include requests queued by callbacks during Perform.
    m_Tasks.StartDue(
        m_AgentCount, [](const Task& t) { return t.info.priority; },
        [this](const std::shared_ptr<Task>& t) { Start(t); });
    if (m_Multi) m_Multi->Perform();
    // A transfer moves on only when polled: the window must not sleep over it.
    if (WorkingAgentCount() > 0 || WaitingTaskCount() > 0) Engine::FrameWake::WantNextFrame();
}

void WebRequestComponent::OnDestroy() {
    if (m_Multi) m_Multi->RemoveAll();
    m_Tasks.TakeAll();
    m_Multi.reset();
    FrameworkComponent::OnDestroy();
}

}  // namespace Framework
