#pragma once
// Downloads the bundles the check found new or newer, with a progress bar, and stores them. Each
// download lands in a temporary file ("<path>.1") and only once its size (and its digest, when the
// list gives one) checks out; the bundles replace the installed files only when every download
// succeeded. A bundle whose file name would leave the read-write folder is refused. A failed round
// shows the network error panel, cancels the rest and tries again after a pause; after the last
// try start-up goes on with what is installed.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "boot/procedure/ProcedureBase.h"
#include "net/ResBundleInfo.h"

namespace DrelkGame {

class ProcedureUpdateResources : public ProcedureBase {
  public:
    static constexpr int kMaxRounds = 3;
    static constexpr float kRetryDelaySeconds = 3.0f;
    // An installed bundle steps aside under this suffix while the new set moves in.
    static constexpr const char* kOldSuffix = ".old";

    static std::string GetTempDownloadPath(const std::string& path) { return path + ".1"; }

    void DownloadResource(const ResBundleInfo& record, int priority);

    bool Completed() const { return m_Completed; }
    bool Checked() const { return m_Checked; }
    int FailCount() const { return m_FailCount; }
    int Round() const { return m_Round; }
    int64_t TotalSize() const { return totalSize; }
    // True when start-up went on without the downloads.
    bool GaveUp() const { return m_GaveUp; }

  protected:
    void OnEnter(Framework::ProcedureOwner& owner) override;
    void OnUpdate(Framework::ProcedureOwner& owner, float elapsed, float realElapsed) override;
    void OnLeave(Framework::ProcedureOwner& owner, bool isShutdown) override;

  private:
    void StartRound();
    void OnDownloadDone(int32_t resourceId, bool success, const std::string& error);
    void OnDownloadUpdate(int32_t resourceId, int64_t length);
    void CheckCompletion();
    bool StoreDownloads();
    void DropTemporaryFiles();

    std::vector<ResBundleInfo> bundleInfoList;                // design name
    std::map<int32_t, ResBundleInfo> downloadingBundleInfos;  // design name
    std::vector<ResBundleInfo> downloadSucceedBundleInfos;    // design name
    std::map<int32_t, int64_t> DownLoadProgressDic;           // design name
    int m_FailCount = 0;
    bool m_Completed = false;
    bool m_Checked = false;
    bool m_GaveUp = false;
    int64_t totalSize = 0;  // design name
    int m_Round = 0;
    float m_RetryIn = -1.0f;
    uint64_t m_UpdateToken = 0;
    int m_Visit = 0;
};

}  // namespace DrelkGame
