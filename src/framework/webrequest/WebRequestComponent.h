#pragma once
// HTTP requests through libcurl, driven from this component's Update (no threads). A request
// returns a serial id at once; it waits for a free agent (higher priority first, then in order),
// runs, and reports on a later frame through the event component (start, success, failure) and,
// when given, its own callback. A 2xx answer is a success; any other status, a transport error or
// the time-out is a failure (the result still carries what the server sent).
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/TaskQueue.h"

#include "framework/core/FrameworkComponent.h"
#include "framework/webrequest/CurlMulti.h"

namespace Framework {

struct WebRequestInfo {
    std::string uri;
    // Empty: GET, or POST when there is a body.
    std::string method;
    std::optional<std::string> body;
    std::vector<std::pair<std::string, std::string>> headers;
    // Seconds for the whole request; 0 takes the component's time-out.
    float timeoutSeconds = 0.0f;
    int priority = 0;
    // An answer longer than this many bytes is cut off as a failure (tooLarge); 0: no limit.
    size_t maxBodyBytes = 0;
};

struct WebRequestResult {
    int serialId = 0;
    std::string uri;
    bool success = false;
    long statusCode = 0;  // 0 when no answer came
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;  // response headers, in order
    std::string error;                                         // empty on success
    bool timedOut = false;
    bool tooLarge = false;  // cut off at the request's maxBodyBytes
};

class WebRequestComponent : public FrameworkComponent {
  public:
    using Callback = std::function<void(const WebRequestResult& result)>;

    ~WebRequestComponent() override;

    // GET.
    int AddWebRequest(const std::string& uri, std::any userData = {});
    int AddWebRequest(WebRequestInfo request, std::any userData = {}, Callback callback = {});
    int Post(const std::string& uri, std::string body,
             std::vector<std::pair<std::string, std::string>> headers = {}, std::any userData = {},
             Callback callback = {});

    // Drops a waiting or running request; it reports nothing. False when unknown.
    bool RemoveWebRequest(int serialId);
    int RemoveAllWebRequests();
    bool HasWebRequest(int serialId) const;

    float Timeout() const { return m_Timeout; }
    void SetTimeout(float seconds) { m_Timeout = seconds > 0 ? seconds : m_Timeout; }
    int AgentCount() const { return m_AgentCount; }
    void SetAgentCount(int count) { m_AgentCount = count > 0 ? count : 1; }
    int WorkingAgentCount() const;
    int WaitingTaskCount() const;

    void Update() override;
    void OnDestroy() override;

  private:
    struct Task;
    void Start(const std::shared_ptr<Task>& task);
    void Finish(const std::shared_ptr<Task>& task, CURL* easy, CURLcode code);

    float m_Timeout = 30.0f;
    int m_AgentCount = 4;
    int m_Serial = 0;
    int64_t m_Order = 0;
    TaskQueue<Task> m_Tasks;
    std::unique_ptr<CurlMulti> m_Multi;
};

}  // namespace Framework
