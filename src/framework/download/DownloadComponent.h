#pragma once
// The download queue. Each download writes to "<path>.download" and is renamed to <path> only when
// it finished whole and, when asked, its length and digest matched; on any failure (transport
// error, HTTP error status, a transfer cut off before its announced length, a length or digest
// mismatch, a file that cannot be written) the temporary file is deleted, the final file is left
// as it was and the failure notice goes out. Waiting downloads start by priority (higher first,
// then in order) as agents free up; running ones report their progress at most once a frame.
// Driven by libcurl from Update; main thread only.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/TaskQueue.h"

#include "framework/core/FrameworkComponent.h"
#include "framework/download/FileHash.h"
#include "framework/webrequest/CurlMulti.h"

namespace Framework {

struct DownloadRequest {
    std::string downloadPath;
    std::string uri;
    int priority = 0;
    int64_t expectedLength = -1;  // -1: not checked
    std::string expectedHash;     // hex; empty: not checked
    HashAlgorithm hashAlgorithm = HashAlgorithm::Sha256;
};

struct DownloadResult {
    int serialId = 0;
    std::string downloadPath;
    std::string uri;
    bool success = false;
    int64_t length = 0;
    std::string error;
};

class DownloadComponent : public FrameworkComponent {
  public:
    using Callback = std::function<void(const DownloadResult& result)>;
    static constexpr const char* kTempSuffix = ".download";

    ~DownloadComponent() override;

    // 0 (logged) for an empty path or address.
    int AddDownload(const std::string& downloadPath, const std::string& downloadUri, std::any userData = {},
                    int priority = 0);
    int AddDownload(DownloadRequest request, std::any userData = {}, Callback callback = {});

    // Cancels a waiting or running download (its temporary file is deleted; nothing is reported).
    bool RemoveDownload(int serialId);
    int RemoveAllDownloads();
    bool HasDownload(int serialId) const;

    int AgentCount() const { return m_AgentCount; }
    void SetAgentCount(int count) { m_AgentCount = count > 0 ? count : 1; }
    // Seconds without any data before a running download fails.
    float Timeout() const { return m_Timeout; }
    void SetTimeout(float seconds) { m_Timeout = seconds > 0 ? seconds : m_Timeout; }
    int WorkingAgentCount() const { return static_cast<int>(m_Tasks.runningCount()); }
    int WaitingTaskCount() const { return static_cast<int>(m_Tasks.waitingCount()); }

    void Update() override;
    void OnDestroy() override;

  private:
    struct Task;
    void Start(const std::shared_ptr<Task>& task);
    void Finish(const std::shared_ptr<Task>& task, CURL* easy, CURLcode code);
    // Checks the digest (when one was asked for), moves the file into place and reports success.
    void Complete(const std::shared_ptr<Task>& task);
    void Fail(const std::shared_ptr<Task>& task, const std::string& error);
    void Abort(Task& task);

    int m_AgentCount = 3;
    float m_Timeout = 30.0f;
    int m_Serial = 0;
    int64_t m_Order = 0;
    TaskQueue<Task> m_Tasks;
    std::unique_ptr<CurlMulti> m_Multi;
};

}  // namespace Framework
